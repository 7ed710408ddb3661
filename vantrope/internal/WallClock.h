#pragma once

#include <chrono>
#include <ctime>

namespace vantrope::internal {

// The date of an event in seconds. time() reads the kernel's coarse clock, which lags the
// precise one by up to a tick: a date stamped with it could fall before a moment the
// application read just earlier, around a second's turn.
inline time_t wallClockNow() {
	return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

} // namespace vantrope::internal
