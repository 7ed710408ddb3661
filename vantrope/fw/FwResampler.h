#pragma once

#include <atomic>
#include <vector>

#include "vantrope/fw/FwFilter.h"

namespace vantrope::fw {

// Converts frames to the configured output rate and channel count, by linear
// interpolation that carries its position from one frame to the next.
class Resampler : public FWFilter {
public:
	Resampler() : FWFilter(FW_RESAMPLE_ID) {}
	int callMethod(unsigned int id, void *arg) override;
	void receive(Frame &frame) override;

	// Channel mapping: copy mono out, average down to mono, else take the nearest channel.
	static std::vector<int16_t> convertChannels(const std::vector<int16_t> &in, int inChannels, int outChannels);

private:
	std::atomic<int> mInputRate{8000};
	std::atomic<int> mOutputRate{8000};
	std::atomic<int> mInputChannels{1};
	std::atomic<int> mOutputChannels{1};
	// Ticker thread only.
	double mPosition = 1.0;
	std::vector<int16_t> mPrevious;
	int mStateRate = 0;
	int mStateOutRate = 0;
	int mStateChannels = 0;
};

} // namespace vantrope::fw
