#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vantrope/media/VideoCapture.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/video/CameraCapture.h"

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class DeviceService;
class VideoPreview;

// The local camera preview of a core, kept on or off as "video/show_local", and the camera
// it captures from, which the calls' captures share.
class VideoService {
public:
	VideoService(Core &core, DeviceService &devices);
	~VideoService();
	VideoService(const VideoService &) = delete;
	VideoService &operator=(const VideoService &) = delete;

	void enablePreview(bool enable);
	bool previewEnabled() const;
	// Null, or an id this library did not make, detaches the preview.
	void setWindowId(void *windowId);
	// Made on first use: the capture backend loads only when video is wanted.
	VideoPreview &preview();
	// Another camera was chosen: a running preview captures from it (the calls are handed
	// captureOpener(id) by the core).
	void useCamera(const std::string &id);
	// Where a call's pictures come from with `device`, at the capture size: a test pattern, or a
	// camera, opened while a call's stream uses it. Called in the network thread.
	std::function<std::unique_ptr<media::VideoCapture>()> captureOpener(const std::string &device);
	// A call's stream opens or lets go of a camera (CameraCapture, at the next iterate). One that
	// cannot be opened, or fails later, is told to the calls with their camera on as not working.
	void openCallCamera(const std::shared_ptr<CameraCapture::Latest> &latest, const std::string &device);
	void closeCallCamera(const std::shared_ptr<CameraCapture::Latest> &latest);
	// The camera is let go.
	void stop();
	// The size and rate pictures are captured and sent at: "video/size" (WIDTHxHEIGHT) and "video/framerate".
	media::VideoEncoderSettings captureSettings() const;

private:
	void startPreview(const std::string &device);
	void cameraFailed(const std::string &device, const std::string &reason);

	Core &mCore;
	DeviceService &mDevices;
	std::unique_ptr<VideoPreview> mPreview;
};

} // namespace vantrope::internal
