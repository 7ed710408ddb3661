#pragma once

#include "vantrope/video/ScreenFrame.h"

#include <string>

namespace vantrope::internal {

// Where a screen capture delivers: the call's video stream. Both run in the
// capture's own thread and must return quickly; a frame is valid only during the call.
class ScreenCaptureConsumer {
public:
	virtual ~ScreenCaptureConsumer() = default;
	// The consumer may take the frame's planes, leaving buffers of its own (of any size) in their
	// place: the capture writes its next frame into whatever the frame holds then.
	virtual void onScreenFrame(ScreenFrame &frame) { (void)frame; }
	// Frames stop, for the reason given (once until frames come again).
	virtual void onScreenCaptureFailed(const std::string &reason) { (void)reason; }
};

} // namespace vantrope::internal
