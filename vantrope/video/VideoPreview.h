#pragma once

#include "vantrope/video/CameraCapture.h"
#include "vantrope/video/VideoTarget.h"

#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QTimer>
#include <QVideoSink>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

class QCamera;

namespace vantrope::internal {

// The local camera preview of a core, in the core's thread: the chosen
// camera captured into a video sink, whose frames go to the renderer given as
// the preview's window id, and to the calls that send them (one camera, opened
// once: a second capture of the same device would find it busy).
class VideoPreview {
public:
	VideoPreview();
	~VideoPreview();

	// Captures from `camera`; a null device (no camera present) captures
	// nothing and the renderer stays black. Restarts on another camera.
	void start(const QCameraDevice &camera);
	// Shows a test pattern device's pictures, at its rate.
	void startPattern(std::shared_ptr<media::VideoCapture> pattern, int framesPerSecond);
	void stop();
	bool isRunning() const { return mRunning; }
	// Whether the renderer gets the frames: a camera may run for calls alone.
	void setShowing(bool showing);
	// Calls' captures that take the camera's frames from now on, or no longer.
	void addTap(const std::shared_ptr<CameraCapture::Latest> &tap);
	void removeTap(const std::shared_ptr<CameraCapture::Latest> &tap);
	bool hasTaps() const;
	// Told, in the core's thread outside iterate(), when the camera reports an error.
	void setFailed(std::function<void(const std::string &reason)> failed) { mFailed = std::move(failed); }

	// A renderer made by the library, or null to detach: an id the library
	// does not know, or whose renderer is gone, detaches too.
	void setWindowId(void *windowId) { mTarget.setWindowId(windowId); }
	void *windowId() const { return mTarget.windowId(); }

	// Where the capture delivers its frames.
	QVideoSink *sink() { return &mSink; }

private:
	void present(const QVideoFrame &frame);

	QVideoSink mSink;
	// Only while a camera captures: a session with no camera makes the backend complain.
	std::unique_ptr<QMediaCaptureSession> mSession;
	std::unique_ptr<QCamera> mCamera;
	QCameraDevice mDevice;
	bool mRunning = false;
	// The test pattern, drawn in the core's thread.
	std::unique_ptr<QTimer> mPattern;
	// Frames may come in a thread of the capture backend.
	VideoTarget mTarget;
	std::atomic<bool> mShowing{true};
	mutable std::mutex mTapsMutex;
	std::set<std::shared_ptr<CameraCapture::Latest>> mTaps;
	std::function<void(const std::string &reason)> mFailed;
};

} // namespace vantrope::internal
