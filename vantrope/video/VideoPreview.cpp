/*
 * Runs one picture source at a time, a camera or a timed test pattern. Camera frames arrive at the
 * sink and pass through present(), which hands them to the taps and, while showing, to the target
 * as images; pattern pictures go straight to the target. The taps have a mutex because frames may
 * come in another thread than the one that adds and removes them.
 */
#include "vantrope/video/VideoPreview.h"

#include "vantrope/internal/Log.h"
#include "vantrope/video/VideoFrameImage.h"

#include <QCamera>
#include <QVideoFrame>
#include <algorithm>

namespace vantrope::internal {

// The direct connection runs present() in the thread that emits the frame, whichever that is.
VideoPreview::VideoPreview() {
	QObject::connect(
	    &mSink, &QVideoSink::videoFrameChanged, &mSink, [this](const QVideoFrame &frame) { present(frame); },
	    Qt::DirectConnection);
}

// Without the stop, the taps and the target would be destroyed before the camera, which is
// declared ahead of them.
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
	                 [this](QCamera::Error, const QString &text) {
		                 logWarning("Video preview: " + text.toStdString());
		                 if (mFailed) mFailed(text.toStdString());
	                 });
	mSession = std::make_unique<QMediaCaptureSession>();
	mSession->setCamera(mCamera.get());
	mSession->setVideoSink(&mSink);
	mCamera->start();
}

void VideoPreview::startPattern(std::shared_ptr<media::VideoCapture> pattern, int framesPerSecond) {
	stop();
	mRunning = true;
	mPattern = std::make_unique<QTimer>();
	QObject::connect(mPattern.get(), &QTimer::timeout, mPattern.get(), [this, capture = std::move(pattern)] {
		mTarget.present(std::make_shared<const ShownPicture>(capture->capture()));
	});
	// Whole milliseconds: 30 pictures a second give 33, and a rate of 0 or less counts as 1.
	mPattern->start(1000 / std::max(1, framesPerSecond));
}

void VideoPreview::stop() {
	mPattern.reset();
	if (mCamera) {
		mCamera->stop();
		// The session was given a bare pointer to the camera, so it goes first.
		mSession.reset();
		mCamera.reset();
	}
	mRunning = false;
	mDevice = QCameraDevice();
	// The renderer keeps showing the preview's last picture otherwise.
	present(QVideoFrame());
}

void VideoPreview::setShowing(bool showing) {
	mShowing = showing;
	if (!showing) mTarget.present(QImage());
}

void VideoPreview::addTap(const std::shared_ptr<CameraCapture::Latest> &tap) {
	std::lock_guard<std::mutex> lock(mTapsMutex);
	mTaps.insert(tap);
}

void VideoPreview::removeTap(const std::shared_ptr<CameraCapture::Latest> &tap) {
	{
		std::lock_guard<std::mutex> lock(tap->mutex);
		tap->frame = QVideoFrame();
	}
	std::lock_guard<std::mutex> lock(mTapsMutex);
	mTaps.erase(tap);
}

bool VideoPreview::hasTaps() const {
	std::lock_guard<std::mutex> lock(mTapsMutex);
	return !mTaps.empty();
}

void VideoPreview::present(const QVideoFrame &frame) {
	{
		// The calls convert the frame in their own threads.
		std::lock_guard<std::mutex> lock(mTapsMutex);
		// The set's lock is taken before a tap's own; nesting them the other way round elsewhere
		// could deadlock.
		for (const auto &tap : mTaps) {
			std::lock_guard<std::mutex> frameLock(tap->mutex);
			tap->frame = frame;
		}
	}
	if (mShowing) mTarget.present(imageOfFrame(frame));
}

} // namespace vantrope::internal
