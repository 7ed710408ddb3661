#pragma once

#include "vantrope/video/VideoTarget.h"

#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QTimer>
#include <QVideoSink>
#include <memory>

class QCamera;

namespace vantrope::internal {

// The local camera preview of a core, in the core's thread: the chosen
// camera captured into a video sink, whose frames go to the renderer given as
// the preview's window id.
class VideoPreview {
public:
	VideoPreview();
	~VideoPreview();

	// Captures from `camera`; a null device (no camera present) captures
	// nothing and the renderer stays black. Restarts on another camera.
	void start(const QCameraDevice &camera);
	// Shows the test pattern device's pictures, at its size and rate.
	void startPattern(int width, int height, int framesPerSecond);
	void stop();
	bool isRunning() const { return mRunning; }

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
};

} // namespace vantrope::internal
