#pragma once

#include "vantrope/video/ScreenFrame.h"

#include <string>

namespace vantrope::internal {

// Where a screen capture delivers: the call's video stream. Both run in the
// capture's own thread and must return quickly; a frame is valid only during the call.
class ScreenCaptureConsumer {
public:
	virtual ~ScreenCaptureConsumer() = default;
	virtual void onScreenFrame(const ScreenFrame &frame) { (void)frame; }
	// Frames stop, for the reason given (once until frames come again).
	virtual void onScreenCaptureFailed(const std::string &reason) { (void)reason; }
};

} // namespace vantrope::internal
