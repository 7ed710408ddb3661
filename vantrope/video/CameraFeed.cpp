#include "vantrope/video/CameraFeed.h"

#include <QCamera>

namespace vantrope::internal {

CameraFeed::CameraFeed(const QCameraDevice &device, std::shared_ptr<CameraCapture::Latest> latest,
                       std::function<void(const std::string &reason)> failed) :
    mLatest(std::move(latest)) {
	// Frames may come in a thread of the capture backend: they are only handed over there.
	QObject::connect(
	    &mSink, &QVideoSink::videoFrameChanged, &mSink,
	    [latest = mLatest](const QVideoFrame &frame) {
		    std::lock_guard<std::mutex> lock(latest->mutex);
		    latest->frame = frame;
	    },
	    Qt::DirectConnection);
	mCamera = std::make_unique<QCamera>(device);
	QObject::connect(mCamera.get(), &QCamera::errorOccurred, mCamera.get(),
	                 [failed](QCamera::Error, const QString &text) { failed(text.toStdString()); });
	mSession = std::make_unique<QMediaCaptureSession>();
	mSession->setCamera(mCamera.get());
	mSession->setVideoSink(&mSink);
	mCamera->start();
}

CameraFeed::~CameraFeed() {
	mCamera->stop();
	mSession.reset();
	mCamera.reset();
	// The call's sender stops showing the camera's last frame.
	std::lock_guard<std::mutex> lock(mLatest->mutex);
	mLatest->frame = QVideoFrame();
}

} // namespace vantrope::internal
