#include "vantrope/video/VideoService.h"

#include <QString>
#include <algorithm>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/video/VideoPreview.h"

namespace vantrope::internal {

VideoService::VideoService(Core &core) : mCore(core) {}

VideoService::~VideoService() = default;

void VideoService::enablePreview(bool enable) {
	mCore.getConfig()->setBool("video", "show_local", enable);
	if (enable)
		startPreview(mCore.getVideoDevice());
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
	if (mPreview && mPreview->isRunning()) startPreview(id);
}

void VideoService::startPreview(const std::string &device) {
	if (DeviceCenter::isTestPattern(device)) {
		const auto settings = captureSettings();
		preview().startPattern(settings.width, settings.height, settings.framesPerSecond);
	} else {
		preview().start(mCore.devices().camera(device));
	}
}

media::VideoEncoderSettings VideoService::captureSettings() const {
	media::VideoEncoderSettings settings;
	const auto config = mCore.getConfig();
	const QString size = QString::fromStdString(config->getString("video", "size", ""));
	const auto parts = size.split('x');
	// Even sizes only: the chroma planes take half of each.
	if (parts.size() == 2 && parts[0].toInt() >= 16 && parts[1].toInt() >= 16 && parts[0].toInt() <= 1920 &&
	    parts[1].toInt() <= 1080) {
		settings.width = parts[0].toInt() & ~1;
		settings.height = parts[1].toInt() & ~1;
	}
	settings.framesPerSecond = std::clamp(config->getInt("video", "framerate", settings.framesPerSecond), 1, 60);
	return settings;
}

void VideoService::stop() {
	if (mPreview) mPreview->stop();
}

} // namespace vantrope::internal
