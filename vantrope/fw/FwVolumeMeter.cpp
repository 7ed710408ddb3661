#include "vantrope/fw/FwVolumeMeter.h"

#include "vantrope/media/AudioIo.h"

namespace vantrope::fw {

int VolumeMeter::callMethod(unsigned int id, void *arg) {
	switch (id) {
	case FW_VOLUME_GET:
		*static_cast<float *>(arg) = mLevel.load();
		return 0;
	case FW_VOLUME_SET_GAIN:
		// Kept for the caller's sake: the meter measures, it does not change the sound.
		mGain.store(*static_cast<float *>(arg));
		return 0;
	default:
		return FWFilter::callMethod(id, arg);
	}
}

void VolumeMeter::receive(Frame &frame) {
	mLevel.store(media::frameLevel(frame.samples.data(), frame.samples.size()));
	forward(frame);
}

} // namespace vantrope::fw
