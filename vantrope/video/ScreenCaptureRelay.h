#pragma once

#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/video/ScreenCaptureConsumer.h"

#include <memory>

namespace vantrope {
class Call;
class Core;
} // namespace vantrope

namespace vantrope::internal {

// What a call's screen capture delivers: frames go on to `stream` (the call's video), and a
// failure also reaches the call's listeners, at the core's next iterate(), as its video source
// no longer working (onCameraNotWorking with the reason), so that the user hears of it.
class ScreenCaptureRelay : public ScreenCaptureConsumer {
public:
	// Made in the core's thread, for a call of `core`; `stream` may be null.
	ScreenCaptureRelay(const std::shared_ptr<Call> &call, const std::shared_ptr<Core> &core,
	                   std::shared_ptr<ScreenCaptureConsumer> stream);

	void onScreenFrame(ScreenFrame &frame) override;
	void onScreenCaptureFailed(const std::string &reason) override;

private:
	const std::weak_ptr<Call> mCall;
	const std::shared_ptr<ScreenCaptureConsumer> mStream;
	const CoreQueueRelay mRelay;
};

} // namespace vantrope::internal
