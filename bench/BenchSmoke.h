#pragma once

// The smoke pass (ctest -L bench, ORVIA_BENCH_SMOKE set) runs every benchmark once on a tiny input so
// that none stops working unseen: there a case takes two rounds and no minimum time, whatever its
// measured run asks for. Two rounds, because the first one often takes another path (a cold cache,
// a first window).

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace bench {

inline bool smoke() {
	static const bool on = std::getenv("ORVIA_BENCH_SMOKE") != nullptr;
	return on;
}

inline int64_t iterations(int64_t measured) {
	return smoke() ? std::min<int64_t>(measured, 2) : measured;
}

inline double minTime(double measured) {
	return smoke() ? 0.001 : measured;
}

} // namespace bench
