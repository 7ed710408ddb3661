#pragma once

#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QVideoSink>
#include <functional>
#include <memory>
#include <string>

#include "vantrope/video/CameraCapture.h"

class QCamera;

namespace vantrope::internal {

// A camera opened for a call, in the core's thread: its frames go to the call's capture.
class CameraFeed {
public:
	// `failed` runs in the core's thread, outside iterate(), with the reason, when the camera stops working.
	CameraFeed(const QCameraDevice &device, std::shared_ptr<CameraCapture::Latest> latest,
	           std::function<void(const std::string &reason)> failed);
	~CameraFeed();
	CameraFeed(const CameraFeed &) = delete;
	CameraFeed &operator=(const CameraFeed &) = delete;

private:
	const std::shared_ptr<CameraCapture::Latest> mLatest;
	QVideoSink mSink;
	std::unique_ptr<QCamera> mCamera;
	std::unique_ptr<QMediaCaptureSession> mSession;
};

} // namespace vantrope::internal
