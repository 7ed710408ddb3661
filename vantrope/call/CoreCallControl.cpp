// Call control as the core sees it: the outcome of re-INVITEs, transfers asked of us
// and by us, and calls that replace others.
#include <strings.h>

#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/PayloadType.h"
#include "vantrope/call/CallControlEvents.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/internal/Log.h"

namespace vantrope {

void Core::noteUsedCodec(const std::shared_ptr<Call> &call, const std::string &codec, int clockRate) {
	for (const auto &payload : getAudioPayloadTypes())
		if (payload->getClockRate() == clockRate && strcasecmp(payload->getMimeType().c_str(), codec.c_str()) == 0)
			call->mParams->mUsedAudio = payload;
}

void Core::onCallModified(int id, const internal::CallModified &change) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	auto call = found->second;
	const bool wasRemoteHold = call->mRemoteHold;
	if (change.status == 200) {
		noteUsedCodec(call, change.codec, change.clockRate);
		call->setDirections(change.directions.local, change.directions.remote, change.directions.remoteHold);
	}
	if (!change.byPeer) {
		// The outcome of our own change settles the state.
		const auto control = call->mControl;
		call->mControl = Call::Control::None;
		std::string message;
		if (change.status != 200) {
			// Refused: the call is as it was before we asked.
			if (control == Call::Control::Pausing) call->mLocalHold = false;
			if (control == Call::Control::Resuming) call->mLocalHold = true;
			message = "The other party refused the change (" + std::to_string(change.status) + ")";
		}
		const auto state = call->steadyState();
		if (message.empty())
			message = state == Call::State::Paused           ? "Call paused"
			          : state == Call::State::PausedByRemote ? "Call paused by the other party"
			                                                 : "Streams running";
		call->setState(state, message);
		return;
	}
	// A change of the peer while ours is under way: ours settles the state when it ends.
	if (call->mControl != Call::Control::None) return;
	const auto before = call->mState;
	const auto after = call->steadyState();
	if (after != before) {
		call->setState(after, change.directions.remoteHold != wasRemoteHold && change.directions.remoteHold
		                          ? "Call paused by the other party"
		                          : "Call resumed by the other party");
		return;
	}
	call->setState(Call::State::UpdatedByRemote, "Call updated by the other party");
	call->setState(after, after == Call::State::StreamsRunning ? "Streams running" : "Call paused");
}

void Core::onReferRequested(int id, const internal::CallRefer &refer) {
	const auto found = mCalls.find(id);
	const auto target = Address::create(refer.target);
	if (found == mCalls.end() || !target) {
		runInSession(id, [](internal::CallSession &session) { session.reportTransfer(400, "Bad Request"); });
		return;
	}
	auto call = found->second;
	call->mListeners.notify([&](CallListener &listener) { listener.onReferRequested(call, target); });
	call->setState(Call::State::Referred, "Referred to " + target->asStringUriOnly());
	// The new call speaks for the same account, with the same protection, and says who sent it.
	auto params = createCallParams(nullptr);
	params->setAccount(call->mParams->getAccount());
	params->setMediaEncryption(call->mParams->getMediaEncryption());
	if (!refer.referredBy.empty()) params->addCustomHeader("Referred-By", refer.referredBy);
	if (!refer.replaces.empty()) params->addCustomHeader("Replaces", refer.replaces);
	const auto placed = inviteAddressWithParams(target, params);
	if (!placed) {
		runInSession(id, [](internal::CallSession &session) { session.reportTransfer(503, "Service Unavailable"); });
	} else {
		placed->mReferrer = id;
	}
	// The party that transferred us waits on hold meanwhile.
	if (call->mLocalHold)
		call->setState(call->steadyState(), "Call paused");
	else
		call->pause();
}

void Core::tellReferrer(const std::shared_ptr<Call> &call, int status, const std::string &phrase) {
	const int referrer = call->mReferrer;
	if (!referrer) return;
	// Told once: the first final status ends the transferor's subscription.
	call->mReferrer = 0;
	runInSession(referrer,
	             [status, phrase](internal::CallSession &session) { session.reportTransfer(status, phrase); });
}

void Core::onTransferProgress(int id, int status) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	auto call = found->second;
	Call::State state = Call::State::OutgoingProgress;
	if (status < 0 || status >= 300)
		state = Call::State::Error;
	else if (status >= 200)
		state = Call::State::Connected;
	else if (status == 180 || status == 183)
		state = Call::State::OutgoingRinging;
	call->setTransferState(state);
	if (state != Call::State::Connected) return;
	// Transferred: our part is over.
	call->mReason = Reason::Transferred;
	call->terminate();
}

void Core::takeOverReplacedCall(const std::shared_ptr<Call> &call, int replaced) {
	const auto found = mCalls.find(replaced);
	if (found == mCalls.end()) {
		call->decline(Reason::Gone);
		return;
	}
	auto old = found->second;
	// The newcomer takes the old call's place at once, as the party we talked to arranged.
	auto params = createCallParams(nullptr);
	params->setAccount(old->mParams->getAccount());
	params->setMediaEncryption(old->mParams->getMediaEncryption());
	call->acceptWithParams(params);
	old->mReason = Reason::Transferred;
	old->terminate();
}

} // namespace vantrope
