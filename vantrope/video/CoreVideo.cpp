#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/video/VideoPreview.h"
#include "vantrope/video/VideoRenderer.h"

namespace vantrope {

void Core::enableVideoPreview(bool enable) {
	mConfig->setBool("video", "show_local", enable);
	if (enable)
		videoPreview().start(mDevices->camera(getVideoDevice()));
	else if (mPreview)
		mPreview->stop();
}

bool Core::videoPreviewEnabled() const {
	return mConfig->getBool("video", "show_local", false);
}

void *Core::createNativePreviewWindowId(void *) {
	return new internal::VideoRenderer();
}

void Core::setNativePreviewWindowId(void *windowId) {
	// Detaching asks for no capture machinery.
	if (!windowId && !mPreview) return;
	videoPreview().setWindowId(windowId);
}

internal::VideoPreview &Core::videoPreview() {
	if (!mPreview) mPreview = std::make_unique<internal::VideoPreview>();
	return *mPreview;
}

} // namespace vantrope
