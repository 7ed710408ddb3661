#include "vantrope/video/VideoService.h"

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/video/VideoPreview.h"

namespace vantrope::internal {

VideoService::VideoService(Core &core) : mCore(core) {}

VideoService::~VideoService() = default;

void VideoService::enablePreview(bool enable) {
	mCore.getConfig()->setBool("video", "show_local", enable);
	if (enable)
		preview().start(mCore.devices().camera(mCore.getVideoDevice()));
	else if (mPreview)
		mPreview->stop();
}

bool VideoService::previewEnabled() const {
	return mCore.getConfig()->getBool("video", "show_local", false);
}

void VideoService::setWindowId(void *windowId) {
	// Detaching asks for no capture machinery.
	if (!windowId && !mPreview) return;
	preview().setWindowId(windowId);
}

VideoPreview &VideoService::preview() {
	if (!mPreview) mPreview = std::make_unique<VideoPreview>();
	return *mPreview;
}

void VideoService::useCamera(const std::string &id) {
	if (mPreview && mPreview->isRunning()) mPreview->start(mCore.devices().camera(id));
}

void VideoService::stop() {
	if (mPreview) mPreview->stop();
}

} // namespace vantrope::internal
