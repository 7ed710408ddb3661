#include "vantrope/Core.h"
#include "vantrope/headset/HeadsetService.h"

namespace vantrope {

void Core::startHidDevicesDetection() {
	mHeadsets->start();
}

void Core::stopHidDevicesDetection() {
	mHeadsets->stop();
}

} // namespace vantrope
