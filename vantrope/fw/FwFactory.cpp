/*
 * Builds the sound card manager with the factory and makes filters by kind; the caller owns each
 * filter, and an unknown kind gives null.
 */
#include "vantrope/fw/FwFactory.h"

#include "vantrope/fw/FwResampler.h"
#include "vantrope/fw/FwVolumeMeter.h"

FWFactory::FWFactory(std::function<std::string()> nullCaptureFile) :
    mCards(std::make_unique<FWSndCardManager>(std::move(nullCaptureFile))) {}

FWFactory::~FWFactory() = default;

FWFilter *FWFactory::createFilter(int kind) {
	switch (kind) {
	case FW_VOLUME_METER_ID:
		return new vantrope::fw::VolumeMeter();
	case FW_RESAMPLE_ID:
		return new vantrope::fw::Resampler();
	default:
		return nullptr;
	}
}
