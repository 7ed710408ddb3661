/*
 * Sits between a screen capture and a call's video: frames pass straight through in the capture's
 * thread, while a failure goes to the stream at once and to the call's listeners through the
 * core's queue.
 */
#include "vantrope/video/ScreenCaptureRelay.h"

#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallAccess.h"

namespace vantrope::internal {

ScreenCaptureRelay::ScreenCaptureRelay(const std::shared_ptr<Call> &call, const std::shared_ptr<Core> &core,
                                       std::shared_ptr<ScreenCaptureConsumer> stream) :
    mCall(call),
    mStream(std::move(stream)), mRelay(core, core->getEventQueue()) {}

void ScreenCaptureRelay::onScreenFrame(ScreenFrame &frame) {
	if (mStream) mStream->onScreenFrame(frame);
}

void ScreenCaptureRelay::onScreenCaptureFailed(const std::string &reason) {
	if (mStream) mStream->onScreenCaptureFailed(reason);
	// The call is held weakly, so a waiting job doesn't prolong its life; if it has gone, nobody
	// is told.
	mRelay.post([call = mCall, reason](Core &) {
		const auto locked = call.lock();
		if (!locked) return;
		CallAccess::notifyListeners(*locked,
		                            [&](CallListener &listener) { listener.onCameraNotWorking(locked, reason); });
	});
}

} // namespace vantrope::internal
