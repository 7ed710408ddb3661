#include "vantrope/media/ProgressTones.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vantrope::media {

namespace {
// A burst of `frequency` Hz, or silence at 0, for `ms`.
struct Burst {
	int frequency;
	int ms;
};

// 425 Hz is the tone of most networks outside North America (ITU-T E.180).
constexpr Burst kRingback[] = {{425, 1000}, {0, 4000}};
constexpr Burst kBusy[] = {{425, 500}, {0, 500}, {425, 500}, {0, 500}, {425, 500}};
// Falling, and unlike the others: the call is over.
constexpr Burst kCallEnded[] = {{620, 150}, {0, 50}, {480, 250}};
constexpr Burst kCallWaiting[] = {{425, 200}, {0, 200}, {425, 200}};

// About -12 dBFS: heard beside a call's sound without covering it.
constexpr double kAmplitude = 8000;
// Each burst fades in and out over this, so that it starts and stops without a click.
constexpr int kFadeMs = 5;

std::span<const Burst> burstsOf(ProgressTone tone) {
	switch (tone) {
	case ProgressTone::Ringback:
		return kRingback;
	case ProgressTone::Busy:
		return kBusy;
	case ProgressTone::CallEnded:
		return kCallEnded;
	case ProgressTone::CallWaiting:
		return kCallWaiting;
	}
	return {};
}
} // namespace

std::vector<int16_t> progressTone(ProgressTone tone, int rate) {
	std::vector<int16_t> samples;
	if (rate <= 0) return samples;
	const size_t fade = std::max<size_t>(1, static_cast<size_t>(rate) * kFadeMs / 1000);
	for (const Burst &burst : burstsOf(tone)) {
		const size_t count = static_cast<size_t>(rate) * static_cast<size_t>(burst.ms) / 1000;
		const double step = 2 * M_PI * burst.frequency / rate;
		for (size_t i = 0; i < count; ++i) {
			const double edge = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
			samples.push_back(burst.frequency
			                      ? static_cast<int16_t>(std::lround(kAmplitude * edge * std::sin(step * i)))
			                      : int16_t(0));
		}
	}
	return samples;
}

} // namespace vantrope::media
