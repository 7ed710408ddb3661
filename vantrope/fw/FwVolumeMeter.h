#pragma once

#include <atomic>

#include "vantrope/fw/FwFilter.h"

namespace vantrope::fw {

// Measures the level of the frames that pass through it, in dBFS; -120 is silence.
class VolumeMeter : public FWFilter {
public:
	VolumeMeter() : FWFilter(FW_VOLUME_METER_ID) {}
	int callMethod(unsigned int id, void *arg) override;
	void receive(Frame &frame) override;

private:
	std::atomic<float> mLevel{-120.f};
	std::atomic<float> mGain{1.f};
};

} // namespace vantrope::fw
