#pragma once

#include <atomic>

namespace vantrope::media {

// The user's voice processing switches and the echo delay measured by the calibration.
// Written in the core's thread; read by the calls' and conferences' sound at each frame,
// so that a change applies to those running.
struct VoiceSwitches {
	std::atomic<bool> echoCancellation{true};
	std::atomic<bool> noiseSuppression{false};
	std::atomic<int> echoDelayMs{0};
};

} // namespace vantrope::media
