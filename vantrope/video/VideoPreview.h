#pragma once

#include "vantrope/video/VideoOutput.h"

#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QVideoSink>
#include <memory>
#include <mutex>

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
	void stop();
	bool isRunning() const { return mRunning; }

	// A renderer made by the library, or null to detach: an id the library
	// does not know, or whose renderer is gone, detaches too.
	void setWindowId(void *windowId);
	void *windowId() const { return mWindowId; }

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
	void *mWindowId = nullptr;
	// Frames may come in a thread of the capture backend.
	std::mutex mOutputMutex;
	std::weak_ptr<VideoOutput> mOutput;
};

} // namespace vantrope::internal
