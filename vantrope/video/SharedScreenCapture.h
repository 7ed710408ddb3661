#pragma once

#include "vantrope/VideoSourceDescriptor.h"

#include <memory>

namespace vantrope::internal {

class ScreenCapture;
class ScreenCaptureConsumer;
class ScreenCaptureFanOut;

// One screen capture for all the calls that send it: a call alone has its own, the calls of a
// local conference share the conference's, so that the screen is grabbed and converted once
// however many peers see it. It runs while anyone is joined. Core's thread.
class SharedScreenCapture {
public:
	SharedScreenCapture();
	~SharedScreenCapture();
	SharedScreenCapture(const SharedScreenCapture &) = delete;
	SharedScreenCapture &operator=(const SharedScreenCapture &) = delete;

	// `consumer` gets the frames from now on; the capture starts if it was not running.
	void join(const std::shared_ptr<ScreenCaptureConsumer> &consumer);
	// Nothing more reaches `consumer` once this returns; the last one out stops the capture.
	void leave(const std::shared_ptr<ScreenCaptureConsumer> &consumer);
	void setSource(std::shared_ptr<const VideoSourceDescriptor> descriptor);
	std::shared_ptr<const VideoSourceDescriptor> getSource() const;
	bool isRunning() const;

private:
	const std::shared_ptr<ScreenCaptureFanOut> mFanOut;
	const std::unique_ptr<ScreenCapture> mCapture;
};

} // namespace vantrope::internal
