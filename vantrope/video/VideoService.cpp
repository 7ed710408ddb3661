#include "vantrope/video/VideoService.h"

#include <QString>
#include <algorithm>

#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/TestPatternCapture.h"
#include "vantrope/video/VideoPreview.h"

namespace vantrope::internal {

VideoService::VideoService(Core &core, DeviceService &devices) : mCore(core), mDevices(devices) {}

VideoService::~VideoService() = default;

void VideoService::enablePreview(bool enable) {
	mCore.getConfig()->setBool("video", "show_local", enable);
	if (enable) {
		startPreview(mDevices.videoDevice());
		mPreview->setShowing(true);
	} else if (mPreview && mPreview->hasTaps()) {
		// The calls still send the camera's pictures.
		mPreview->setShowing(false);
	} else if (mPreview) {
		mPreview->stop();
	}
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
	if (mPreview) return *mPreview;
	mPreview = std::make_unique<VideoPreview>();
	// Qt reports a failure from its event loop: the calls hear of it at the next iterate().
	const CoreQueueRelay relay(mCore.shared_from_this(), mCore.getEventQueue());
	// The job runs while the core, and so this service, lives.
	mPreview->setFailed([this, relay](const std::string &reason) {
		relay.post([this, reason](Core &) { cameraFailed(mDevices.videoDevice(), reason); });
	});
	return *mPreview;
}

void VideoService::useCamera(const std::string &id) {
	// A camera running for the calls alone follows them as they open the new one.
	if (mPreview && mPreview->isRunning() && previewEnabled()) startPreview(id);
}

std::function<std::unique_ptr<media::VideoCapture>()> VideoService::captureOpener(const std::string &device) {
	const auto settings = captureSettings();
	const int width = settings.width, height = settings.height;
	if (DeviceCenter::isTestPattern(device)) {
		// Each test pattern device draws its number: "TestPattern: Test pattern 2" draws 2.
		const auto space = device.find_last_of(' ');
		const int number = space == std::string::npos ? 0 : std::atoi(device.c_str() + space + 1);
		const auto pattern = static_cast<uint16_t>(number > 0 ? number : 1);
		// Test interface: the pattern's numbers start at the id times 2^24, so that the receiver knows whose it is.
		const auto first = static_cast<uint32_t>(std::max(0, mCore.getConfig()->getInt("video", "test_pattern_id", 0)))
		                   << 24;
		return [width, height, pattern, first] {
			return std::make_unique<media::TestPatternCapture>(width, height, pattern, first);
		};
	}
	// Made here: the network thread that opens the capture must not hold the core itself.
	const CoreQueueRelay relay(mCore.shared_from_this(), mCore.getEventQueue());
	return [relay, video = this, device, width, height]() -> std::unique_ptr<media::VideoCapture> {
		return std::make_unique<CameraCapture>(relay, *video, device, width, height);
	};
}

void VideoService::openCallCamera(const std::shared_ptr<CameraCapture::Latest> &latest, const std::string &device) {
	const QCameraDevice camera = mDevices.camera(device);
	if (camera.isNull()) {
		cameraFailed(device, "the camera cannot be opened");
		return;
	}
	// The preview's camera, running on for the calls while the preview is off.
	const bool shown = mPreview && mPreview->isRunning() && previewEnabled();
	preview().start(camera);
	preview().setShowing(shown);
	preview().addTap(latest);
}

void VideoService::closeCallCamera(const std::shared_ptr<CameraCapture::Latest> &latest) {
	if (!mPreview) return;
	mPreview->removeTap(latest);
	if (!mPreview->hasTaps() && !previewEnabled()) mPreview->stop();
}

void VideoService::cameraFailed(const std::string &device, const std::string &reason) {
	logWarning("Video: camera " + device + " not working: " + reason);
	for (const auto &call : mCore.getCalls()) {
		const auto params = call->getParams();
		if (!params || !params->videoEnabled() || !params->cameraEnabled()) continue;
		CallAccess::notifyListeners(*call, [&](CallListener &listener) { listener.onCameraNotWorking(call, device); });
	}
}

void VideoService::startPreview(const std::string &device) {
	if (DeviceCenter::isTestPattern(device)) {
		// The pictures the calls send with it.
		preview().startPattern(captureOpener(device)(), captureSettings().framesPerSecond);
	} else {
		preview().start(mDevices.camera(device));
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
