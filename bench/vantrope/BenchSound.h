#pragma once

// What the sound benchmarks share: the thread's CPU clock, and speech-like sound to process.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace benchsound {

inline double threadCpuMs() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Two seconds of speech-like sound, looped: a tone whose pitch and loudness wander, with a little noise.
inline std::vector<int16_t> speech(int rate, double pitch = 180) {
	std::vector<int16_t> samples(static_cast<size_t>(2 * rate));
	for (size_t i = 0; i < samples.size(); ++i) {
		const double t = static_cast<double>(i) / rate;
		const double envelope = 0.5 + 0.5 * std::sin(2 * M_PI * 3 * t);
		const double phase = 2 * M_PI * (pitch * t - 60 / (2 * M_PI * 0.5) * std::cos(2 * M_PI * 0.5 * t));
		samples[i] = static_cast<int16_t>(6000 * envelope * std::sin(phase) + (std::rand() % 200 - 100));
	}
	return samples;
}

} // namespace benchsound
