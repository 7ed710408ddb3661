// A call's control: hold, resume, update and transfer (Call's own part).
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/call/ReferTo.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope {

namespace {
bool sends(MediaDirection direction) {
	return direction == MediaDirection::SendOnly || direction == MediaDirection::SendRecv;
}
bool receives(MediaDirection direction) {
	return direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv;
}
bool isRunning(Call::State state) {
	return state == Call::State::StreamsRunning || state == Call::State::Paused || state == Call::State::PausedByRemote;
}
} // namespace

Call::State Call::steadyState() const {
	if (mLocalHold) return State::Paused;
	return mRemoteHold ? State::PausedByRemote : State::StreamsRunning;
}

void Call::setDirections(MediaDirection local, MediaDirection remote, bool remoteHold) {
	mNegotiated = true;
	mDirection = local;
	mRemoteHold = remoteHold;
	// What the peer said of itself: audio only, no video.
	auto remoteParams = std::make_shared<CallParams>();
	remoteParams->mAudioDirection = remote;
	remoteParams->mVideoDirection = MediaDirection::Inactive;
	remoteParams->mUsedAudio = mParams->mUsedAudio;
	mRemoteParams = remoteParams;
}

int Call::pause() {
	// A call the peer referred elsewhere is held while the new call is placed.
	if (mControl != Control::None ||
	    (mState != State::StreamsRunning && mState != State::PausedByRemote && mState != State::Referred))
		return -1;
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

int Call::update(const std::shared_ptr<const CallParams> &params) {
	if (mControl != Control::None || !isRunning(mState)) return -1;
	if (params) {
		auto copy = params->clone();
		// What the call itself knows stays: its recording and its codec.
		copy->mRecording = mParams->mRecording;
		copy->mUsedAudio = mParams->mUsedAudio;
		mParams = copy;
		mMicMuted = !copy->micEnabled();
	}
	startControl(Control::Updating, State::Updating, "Updating call");
	return 0;
}

void Call::startControl(Control control, State state, const std::string &message) {
	const auto core = mCore.lock();
	if (!core) return;
	mControl = control;
	internal::CallSession::Change change;
	change.hold = mLocalHold;
	change.send = sends(mParams->getAudioDirection());
	change.receive = receives(mParams->getAudioDirection());
	change.micMuted = mMicMuted;
	// The state is in force now; listeners hear of it inside iterate(), before the outcome.
	enterState(state);
	core->tell([self = shared_from_this(), state, message] { self->announceState(state, message); });
	core->runInSession(mId, [change](internal::CallSession &session) { session.modify(change); });
}

bool Call::canTransfer() const {
	const bool transferring = mTransferState == State::OutgoingInit || mTransferState == State::OutgoingProgress ||
	                          mTransferState == State::OutgoingRinging;
	return !transferring && isRunning(mState) && mControl == Control::None;
}

int Call::transferTo(const std::shared_ptr<const Address> &address) {
	const auto core = mCore.lock();
	if (!core || !address || !address->isValid() || !canTransfer()) return -1;
	const std::string referTo = internal::referToHeader(address->asString(), {});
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

} // namespace vantrope
