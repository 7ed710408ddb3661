#include "vantrope/headset/HeadsetService.h"

#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallService.h"
#include "vantrope/headset/HeadsetKeys.h"
#include "vantrope/headset/HeadsetMonitor.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
bool rings(const Call &call) {
	const auto state = call.getState();
	return call.getDir() == Call::Dir::Incoming &&
	       (state == Call::State::IncomingReceived || state == Call::State::IncomingEarlyMedia ||
	        state == Call::State::PushIncomingReceived);
}

bool placing(const Call &call) {
	const auto state = call.getState();
	return state == Call::State::OutgoingInit || state == Call::State::OutgoingProgress ||
	       state == Call::State::OutgoingRinging || state == Call::State::OutgoingEarlyMedia;
}
} // namespace

HeadsetService::HeadsetService(Core &core, CallService &calls) :
    mCore(core), mCalls(calls), mMonitor(std::make_unique<HeadsetMonitor>([this](int code) {
	    // Read in the event loop; the calls are looked at, and their listeners told, inside iterate().
	    mCore.post([this, code] { onPressed(code); });
    })) {}

HeadsetService::~HeadsetService() = default;

void HeadsetService::start() {
	if (mMonitor->running()) return;
	logMessage("Core: headset detection started");
	mMonitor->start();
}

void HeadsetService::stop() {
	if (!mMonitor->running()) return;
	mMonitor->stop();
	logMessage("Core: headset detection stopped");
}

void HeadsetService::onPressed(int code) {
	// A press read just before the detection stopped is not acted on.
	if (!mMonitor->running()) return;
	std::shared_ptr<Call> ringing;
	std::shared_ptr<Call> active = mCalls.current();
	for (const auto &call : mCalls.list()) {
		if (!ringing && rings(*call)) ringing = call;
		if (!active && placing(*call)) active = call;
	}
	const auto request = HeadsetKeys::requestFor(code, {ringing != nullptr, active != nullptr});
	if (!request) return;
	logDebug("Headset: key " + std::to_string(code) + " pressed");
	switch (*request) {
	case HeadsetKeys::Request::Answer:
		CallAccess::notifyListeners(*ringing, [&](CallListener &l) { l.onHeadsetAnswerCallRequested(ringing); });
		break;
	case HeadsetKeys::Request::Reject:
		CallAccess::notifyListeners(*ringing, [&](CallListener &l) { l.onHeadsetRejectCallRequested(ringing); });
		break;
	case HeadsetKeys::Request::End:
		CallAccess::notifyListeners(*active, [&](CallListener &l) { l.onHeadsetEndCallRequested(active); });
		break;
	case HeadsetKeys::Request::ToggleMute: {
		const bool mute = !active->getMicrophoneMuted();
		CallAccess::notifyListeners(*active, [&](CallListener &l) { l.onHeadsetMicrophoneMuteToggled(active, mute); });
		break;
	}
	}
}

} // namespace vantrope::internal
