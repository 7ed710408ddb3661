#include "vantrope/video/VideoPreview.h"

#include "vantrope/internal/Log.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/TestPatternCapture.h"
#include "vantrope/video/VideoFrameImage.h"

#include <QCamera>
#include <QVideoFrame>
#include <algorithm>

namespace vantrope::internal {

VideoPreview::VideoPreview() {
	QObject::connect(
	    &mSink, &QVideoSink::videoFrameChanged, &mSink, [this](const QVideoFrame &frame) { present(frame); },
	    Qt::DirectConnection);
}

VideoPreview::~VideoPreview() {
	stop();
}

void VideoPreview::start(const QCameraDevice &camera) {
	if (mRunning && camera == mDevice) return;
	stop();
	mRunning = true;
	mDevice = camera;
	if (camera.isNull()) return;
	mCamera = std::make_unique<QCamera>(camera);
	QObject::connect(mCamera.get(), &QCamera::errorOccurred, mCamera.get(),
	                 [](QCamera::Error, const QString &text) { logWarning("Video preview: " + text.toStdString()); });
	mSession = std::make_unique<QMediaCaptureSession>();
	mSession->setCamera(mCamera.get());
	mSession->setVideoSink(&mSink);
	mCamera->start();
}

void VideoPreview::startPattern(int width, int height, int framesPerSecond) {
	if (mRunning && mPattern) return;
	stop();
	mRunning = true;
	mPattern = std::make_unique<QTimer>();
	auto capture = std::make_shared<media::TestPatternCapture>(width, height);
	QObject::connect(mPattern.get(), &QTimer::timeout, mPattern.get(),
	                 [this, capture] { mTarget.present(media::PictureConverter::toImage(capture->capture())); });
	mPattern->start(1000 / std::max(1, framesPerSecond));
}

void VideoPreview::stop() {
	mPattern.reset();
	if (mCamera) {
		mCamera->stop();
		mSession.reset();
		mCamera.reset();
	}
	mRunning = false;
	mDevice = QCameraDevice();
	// The renderer keeps showing the preview's last picture otherwise.
	present(QVideoFrame());
}

void VideoPreview::present(const QVideoFrame &frame) {
	mTarget.present(imageOfFrame(frame));
}

} // namespace vantrope::internal
