/*
 * Converts each frame in two steps, channels first and then rate, and passes the result on.
 * Settings are atomics that any thread may change; the interpolation state belongs to the ticker's
 * thread and restarts when a rate or the channel count changes.
 */
#include "vantrope/fw/FwResampler.h"

#include <algorithm>
#include <cmath>

namespace vantrope::fw {

int Resampler::callMethod(unsigned int id, void *arg) {
	// Read before the identifier is looked at, so the argument must point to an int whatever the
	// method.
	const int value = *static_cast<int *>(arg);
	switch (id) {
	case FW_FILTER_SET_SAMPLE_RATE:
		mInputRate.store(value);
		return 0;
	case FW_FILTER_SET_OUTPUT_SAMPLE_RATE:
		mOutputRate.store(value);
		return 0;
	case FW_FILTER_SET_NCHANNELS:
		mInputChannels.store(value);
		return 0;
	case FW_FILTER_SET_OUTPUT_NCHANNELS:
		mOutputChannels.store(value);
		return 0;
	default:
		return FWFilter::callMethod(id, arg);
	}
}

std::vector<int16_t> Resampler::convertChannels(const std::vector<int16_t> &in, int inChannels, int outChannels) {
	if (inChannels == outChannels || inChannels <= 0 || outChannels <= 0) return in;
	const size_t frames = in.size() / inChannels;
	std::vector<int16_t> out(frames * outChannels);
	for (size_t i = 0; i < frames; ++i) {
		const int16_t *source = &in[i * inChannels];
		int16_t *target = &out[i * outChannels];
		if (outChannels == 1) {
			int sum = 0;
			for (int c = 0; c < inChannels; ++c)
				sum += source[c];
			target[0] = static_cast<int16_t>(sum / inChannels);
		} else {
			// Outputs beyond the last input channel repeat it: stereo to four channels gives left,
			// right, right, right.
			for (int c = 0; c < outChannels; ++c)
				target[c] = source[std::min(c, inChannels - 1)];
		}
	}
	return out;
}

void Resampler::receive(Frame &frame) {
	// The frame says what it holds; the configured input only fills what it lacks.
	const int inRate = frame.rate > 0 ? frame.rate : mInputRate.load();
	const int inChannels = frame.channels > 0 ? frame.channels : mInputChannels.load();
	const int outRate = std::max(1, mOutputRate.load());
	const int channels = std::max(1, mOutputChannels.load());
	std::vector<int16_t> in = convertChannels(frame.samples, inChannels, channels);
	const size_t count = in.size() / channels;
	if (inRate != mStateRate || outRate != mStateOutRate || channels != mStateChannels) {
		mStateRate = inRate;
		mStateOutRate = outRate;
		mStateChannels = channels;
		// Position 1 is the first sample of this frame, so a restart does not interpolate from the
		// zeros put in as the previous sample.
		mPosition = 1.0;
		mPrevious.assign(channels, 0);
	}
	Frame out;
	out.rate = outRate;
	out.channels = channels;
	if (count == 0) return;
	if (inRate == outRate) {
		out.samples = std::move(in);
	} else {
		// Index 0 is the last sample of the previous frame, index k the (k-1)th of this one.
		auto at = [&](size_t index, int channel) -> double {
			return index == 0 ? mPrevious[channel] : in[(index - 1) * channels + channel];
		};
		const double step = static_cast<double>(inRate) / outRate;
		out.samples.reserve(static_cast<size_t>(count / step + 2) * channels);
		while (true) {
			const size_t index = static_cast<size_t>(mPosition);
			// Interpolating needs the sample at index + 1, which must lie in this frame. From 8000
			// to 16000 Hz the step is 0.5: a first frame of two samples yields positions 1 and
			// 1.5, then stops at 2.
			if (index + 1 > count) break;
			const double fraction = mPosition - index;
			for (int c = 0; c < channels; ++c) {
				const double a = at(index, c);
				const double b = at(index + 1, c);
				out.samples.push_back(static_cast<int16_t>(std::lround(a + (b - a) * fraction)));
			}
			mPosition += step;
		}
		// Rebases the position on the next frame, where this frame's last sample becomes index 0.
		// In the example 2 becomes 0, so the next two samples yield four outputs. The loop ends at
		// or past count, so the result is not negative.
		mPosition -= static_cast<double>(count);
		for (int c = 0; c < channels; ++c)
			mPrevious[c] = in[(count - 1) * channels + c];
	}
	forward(out);
}

} // namespace vantrope::fw
