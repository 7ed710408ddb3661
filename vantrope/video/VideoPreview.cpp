#include "vantrope/video/VideoPreview.h"

#include "vantrope/internal/Log.h"
#include "vantrope/video/VideoFrameImage.h"
#include "vantrope/video/VideoRenderer.h"

#include <QCamera>
#include <QVideoFrame>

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

void VideoPreview::stop() {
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

void VideoPreview::setWindowId(void *windowId) {
	auto output = VideoRenderer::outputOf(windowId);
	mWindowId = output ? windowId : nullptr;
	std::lock_guard<std::mutex> lock(mOutputMutex);
	mOutput = output;
}

void VideoPreview::present(const QVideoFrame &frame) {
	std::shared_ptr<VideoOutput> output;
	{
		std::lock_guard<std::mutex> lock(mOutputMutex);
		output = mOutput.lock();
	}
	if (output) output->present(imageOfFrame(frame));
}

} // namespace vantrope::internal
