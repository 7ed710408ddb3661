// A call's control: hold, resume, update and transfer, and how the peer's answers and
// changes move the call between its states.
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/call/CallControlEvents.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/call/ReferTo.h"
#include "vantrope/internal/CallParamsAccess.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope {

namespace {
bool sends(MediaDirection direction) {
	return direction == MediaDirection::SendOnly || direction == MediaDirection::SendRecv;
}
bool directionReceives(MediaDirection direction) {
	return direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv;
}
// The settled states. Pausing, Resuming, Updating and Referred are left out, so update() and the
// transfers are turned down in them.
bool isRunning(Call::State state) {
	return state == Call::State::StreamsRunning || state == Call::State::Paused || state == Call::State::PausedByRemote;
}
} // namespace

// Our own hold wins over the peer's: with both set the call is Paused, and once ours is lifted it
// lands in PausedByRemote, not StreamsRunning.
Call::State Call::steadyState() const {
	if (mLocalHold) return State::Paused;
	return mRemoteHold ? State::PausedByRemote : State::StreamsRunning;
}

// Stores one offer/answer result. The hold flag changes here but the call's state does not;
// applyChange() works that out afterwards with steadyState().
void Call::setDirections(const internal::MediaDirections &directions) {
	mNegotiated = true;
	mDirection = directions.local;
	mVideoDirection = directions.videoLocal;
	mRemoteHold = directions.remoteHold;
	// What the peer said of itself.
	auto remoteParams = std::make_shared<CallParams>();
	remoteParams->setAudioDirection(directions.remote);
	// Invalid means no video was agreed; the peer's parameters then show video off and Inactive.
	remoteParams->enableVideo(directions.videoRemote != MediaDirection::Invalid);
	remoteParams->setVideoDirection(directions.videoRemote == MediaDirection::Invalid ? MediaDirection::Inactive
	                                                                                  : directions.videoRemote);
	remoteParams->enableScreenSharing(directions.peerSharesScreen);
	internal::CallParamsAccess::useAudio(*remoteParams, mParams->getUsedAudioPayloadType());
	mRemoteParams = remoteParams;
}

int Call::pause() {
	// A call the peer referred elsewhere is held while the new call is placed.
	if (mControl != Control::None ||
	    (mState != State::StreamsRunning && mState != State::PausedByRemote && mState != State::Referred))
		return -1;
	// Set before startControl(), which copies it into the change for the session; applyChange()
	// takes it back if the peer refuses.
	mLocalHold = true;
	startControl(Control::Pausing, State::Pausing, "Pausing call");
	return 0;
}

int Call::resume() {
	// A ringing call, or one being changed, cannot be resumed.
	if (mControl != Control::None || mState != State::Paused) return -1;
	mLocalHold = false;
	startControl(Control::Resuming, State::Resuming, "Resuming call");
	return 0;
}

// Null parameters renegotiate with the present ones. Returns -1, with nothing touched, while
// another change is under way or the call is not settled.
int Call::update(const std::shared_ptr<const CallParams> &params) {
	if (mControl != Control::None || !isRunning(mState)) return -1;
	if (params) {
		// A clone, so later edits to the caller's object do not reach the call.
		auto copy = params->clone();
		// What the call itself knows stays: its recording and its codec.
		internal::CallParamsAccess::setRecording(*copy, mParams->isRecording());
		internal::CallParamsAccess::useAudio(*copy, mParams->getUsedAudioPayloadType());
		mParams = copy;
		mMicMuted = !copy->micEnabled();
	}
	startControl(Control::Updating, State::Updating, "Updating call");
	return 0;
}

// Takes in a finished re-INVITE. Only one of ours clears mControl, which lets the next pause,
// resume or update through.
void Call::applyChange(const internal::CallModified &change, std::shared_ptr<const PayloadType> codec) {
	const bool wasRemoteHold = mRemoteHold;
	if (change.status == 200) {
		// The codec goes in first because setDirections() copies it from mParams into the peer's
		// parameters. A null one leaves the codec as it was.
		if (codec) internal::CallParamsAccess::useAudio(*mParams, std::move(codec));
		setDirections(change.directions);
	}
	if (!change.byPeer) {
		// The outcome of our own change settles the state.
		const auto control = mControl;
		mControl = Control::None;
		std::string message;
		if (change.status != 200) {
			// Refused: the call is as it was before we asked.
			if (control == Control::Pausing) mLocalHold = false;
			if (control == Control::Resuming) mLocalHold = true;
			message = "The other party refused the change (" + std::to_string(change.status) + ")";
		}
		// A pause refused with 488, for example, has cleared mLocalHold again, so this gives
		// StreamsRunning, or PausedByRemote if the peer holds us.
		const auto state = steadyState();
		if (message.empty())
			message = state == State::Paused           ? "Call paused"
			          : state == State::PausedByRemote ? "Call paused by the other party"
			                                           : "Streams running";
		setState(state, message);
		return;
	}
	// A change of the peer while ours is under way: ours settles the state when it ends.
	if (mControl != Control::None) return;
	const auto before = mState;
	const auto after = steadyState();
	// A new hold by the peer takes StreamsRunning to PausedByRemote. While we hold, steadyState()
	// stays Paused whatever the peer does, so a Paused call goes on to the update below.
	if (after != before) {
		setState(after, change.directions.remoteHold != wasRemoteHold && change.directions.remoteHold
		                    ? "Call paused by the other party"
		                    : "Call resumed by the other party");
		return;
	}
	setState(State::UpdatedByRemote, "Call updated by the other party");
	setState(after, after == State::StreamsRunning ? "Streams running" : "Call paused");
}

// Common path of pause(), resume() and update(): marks the change as under way, enters the passing
// state and hands the session the wanted media. applyChange() ends it.
void Call::startControl(Control control, State state, const std::string &message) {
	const auto core = mCore.lock();
	if (!core) return;
	mControl = control;
	internal::CallSession::Change change;
	change.hold = mLocalHold;
	// The directions come from the parameters even on hold; the hold is a flag of its own, so
	// resuming finds them intact.
	change.send = sends(mParams->getAudioDirection());
	change.receive = directionReceives(mParams->getAudioDirection());
	change.micMuted = mMicMuted;
	change.video = core->calls().videoOptions(*mParams);
	core->calls().shareScreen(*this, change.video);
	// The state is in force now; listeners hear of it inside iterate(), before the outcome.
	enterState(state);
	core->tell([self = shared_from_this(), state, message] { self->announceState(state, message); });
	core->runInSession(mId, [change](internal::CallSession &session) { session.modify(change); });
}

// One transfer at a time, and none during a hold or update of ours. A transfer that ended in Error
// does not block another try.
bool Call::canTransfer() const {
	const bool transferring = mTransferState == State::OutgoingInit || mTransferState == State::OutgoingProgress ||
	                          mTransferState == State::OutgoingRinging;
	return !transferring && isRunning(mState) && mControl == Control::None;
}

int Call::transferTo(const std::shared_ptr<const Address> &address) {
	const auto core = mCore.lock();
	if (!core || !address || !address->isValid() || !canTransfer()) return -1;
	const std::string referTo = internal::referToHeader(address->asString(), {});
	// Checked before setTransferState(), so a target that gives no header leaves the transfer
	// state alone.
	if (referTo.empty()) return -1;
	const std::string referredBy = mLocal ? "<" + mLocal->asStringUriOnly() + ">" : std::string();
	setTransferState(State::OutgoingInit);
	core->runInSession(mId,
	                   [referTo, referredBy](internal::CallSession &session) { session.refer(referTo, referredBy); });
	return 0;
}

int Call::transferToAnother(const std::shared_ptr<Call> &call) {
	const auto core = mCore.lock();
	if (!core || !call || call.get() == this || !call->mRemote || !isRunning(call->mState) || !canTransfer()) return -1;
	// Cloned because the display name is cleared for the transfer, and the other call must keep
	// its own.
	auto target = call->mRemote->clone();
	target->setDisplayName("");
	const std::string uri = target->asString();
	const std::string referredBy = mLocal ? "<" + mLocal->asStringUriOnly() + ">" : std::string();
	setTransferState(State::OutgoingInit);
	const int id = mId;
	const int otherId = call->mId;
	core->runInNetwork([id, otherId, uri, referredBy](internal::SipServices &services) {
		services.calls().transferToAnother(id, otherId, uri, referredBy);
	});
	return 0;
}

// Repeats are dropped: 180 followed by 183 means OutgoingRinging twice but is reported once.
void Call::setTransferState(State state) {
	if (state == mTransferState) return;
	mTransferState = state;
	const auto core = mCore.lock();
	if (!core) return;
	core->tell([self = shared_from_this(), state] {
		self->mListeners.notify([&](CallListener &listener) { listener.onTransferStateChanged(self, state); });
		if (const auto c = self->mCore.lock())
			c->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &owner) {
				listener.onTransferStateChanged(owner, self, state);
			});
	});
}

// Listeners hear of the request before the state becomes Referred. pause() accepts that state,
// which holdForTransfer() relies on.
void Call::referred(const std::shared_ptr<const Address> &target) {
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onReferRequested(self, target); });
	setState(State::Referred, "Referred to " + target->asStringUriOnly());
}

// A call we already hold needs no second re-INVITE; its state just goes from Referred back to
// Paused.
void Call::holdForTransfer() {
	if (mLocalHold)
		setState(steadyState(), "Call paused");
	else
		pause();
}

// Maps the reported status: 100 gives OutgoingProgress, 180 or 183 OutgoingRinging, 202 Connected,
// 302 or -1 Error. Only success ends this call.
void Call::transferProgressed(int status) {
	State state = State::OutgoingProgress;
	if (status < 0 || status >= 300)
		state = State::Error;
	else if (status >= 200)
		state = State::Connected;
	else if (status == 180 || status == 183)
		state = State::OutgoingRinging;
	setTransferState(state);
	if (state == State::Connected) endTransferred();
}

void Call::endTransferred() {
	mReason = Reason::Transferred;
	terminate();
}

// Hands out the referrer's call id once; a second call gets 0.
int Call::takeReferrer() {
	const int referrer = mReferrer;
	mReferrer = 0;
	return referrer;
}

} // namespace vantrope
