#include "vantrope/Call.h"

#include <algorithm>

#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/ErrorInfo.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/internal/SipReason.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/WallClock.h"
#include "vantrope/media/Dtmf.h"

namespace vantrope {

Call::Call(const std::shared_ptr<Core> &core, int id, Dir dir, std::shared_ptr<Address> local,
           std::shared_ptr<Address> remote, std::shared_ptr<CallParams> params) :
    mCore(core),
    mId(id), mDir(dir), mLocal(std::move(local)), mRemote(std::move(remote)), mParams(std::move(params)),
    mLog(std::make_shared<CallLog>()), mAudioStats(std::make_shared<CallStats>()) {
	mLog->mDir = dir;
	mLog->mLocal = mLocal;
	mLog->mRemote = mRemote;
	mLog->mStart = internal::wallClockNow();
	mMicMuted = !mParams->micEnabled();
}

Call::~Call() = default;

std::shared_ptr<const Address> Call::getToAddress() const {
	return mDir == Dir::Incoming ? mLocal : mRemote;
}

std::shared_ptr<const CallParams> Call::getCurrentParams() const {
	auto current = mParams->clone();
	// Once the offer/answer settled them, the directions in force (call control).
	if (mNegotiated) current->mAudioDirection = mDirection;
	// The protection whose keys are in force, none before they come (media security).
	current->setMediaEncryption(mEncryption.encryption);
	return current;
}

int Call::getDuration() const {
	if (!mAnswered) return 0;
	if (mLog->mDuration > 0 || mLogged) return mLog->mDuration;
	return static_cast<int>(
	    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - mAnsweredAt).count());
}

std::string Call::getCallId() const {
	return mLog->mCallId;
}

int Call::accept() {
	return acceptWithParams(nullptr);
}

int Call::acceptWithParams(const std::shared_ptr<const CallParams> &params) {
	const auto core = mCore.lock();
	if (!core || mDir != Dir::Incoming || mState != State::IncomingReceived) return -1;
	if (params) {
		auto copy = params->clone();
		mParams = copy;
		mMicMuted = !copy->micEnabled();
	}
	auto media = core->callMedia(*mParams);
	media.micMuted = mMicMuted;
	const int id = mId;
	core->runInNetwork([id, media](internal::SipServices &services) { services.calls().accept(id, media); });
	return 0;
}

int Call::decline(Reason reason) {
	const auto core = mCore.lock();
	if (!core || mDir != Dir::Incoming || mState != State::IncomingReceived) return -1;
	const auto refusal = internal::refusalFor(reason);
	mReason = reason;
	const int id = mId;
	core->runInNetwork([id, refusal](internal::SipServices &services) {
		services.calls().reject(id, refusal.status, refusal.phrase);
	});
	return 0;
}

int Call::terminate() {
	const auto core = mCore.lock();
	if (!core || mState == State::End || mState == State::Released || mState == State::Error) return -1;
	const int id = mId;
	core->runInNetwork([id](internal::SipServices &services) { services.calls().terminate(id); });
	return 0;
}

int Call::terminateWithErrorInfo(const std::shared_ptr<const ErrorInfo> &info) {
	if (!info || mDir != Dir::Incoming || mState != State::IncomingReceived) return terminate();
	const auto core = mCore.lock();
	if (!core) return -1;
	// A code that is no final refusal would not end the transaction: the reason's own answer then.
	const auto refusal = internal::refusalFor(info->getReason());
	int status = refusal.status;
	std::string phrase = refusal.phrase;
	if (info->getProtocolCode() >= 400 && info->getProtocolCode() < 700) {
		status = info->getProtocolCode();
		if (!info->getPhrase().empty()) phrase = info->getPhrase();
	}
	mReason = info->getReason();
	const int id = mId;
	core->runInNetwork([id, status, phrase](internal::SipServices &services) {
		services.calls().reject(id, status, phrase);
	});
	return 0;
}

void Call::setMicrophoneMuted(bool muted) {
	mMicMuted = muted;
	// Parameters made from the call's keep it: an update with them leaves the microphone as it is.
	mParams->enableMic(!muted);
	if (const auto core = mCore.lock()) {
		core->runInSession(mId, [muted](internal::CallSession &session) { session.setMicrophoneMuted(muted); });
	}
}

void Call::setSpeakerMuted(bool muted) {
	mSpeakerMuted = muted;
	if (const auto core = mCore.lock()) {
		core->runInSession(mId, [muted](internal::CallSession &session) { session.setSpeakerMuted(muted); });
	}
}

float Call::getRecordVolume() const {
	return mRecordLevel;
}

float Call::getPlayVolume() const {
	return mPlayLevel;
}

float Call::getCurrentQuality() const {
	if (mState != State::StreamsRunning) return 0.f;
	// 5 for a clean line, minus what loss and jitter take away.
	const float loss = std::max(mAudioStats->getReceiverLossRate(), mAudioStats->getSenderLossRate());
	const float quality = 5.f - loss / 4.f - mAudioStats->getReceiverInterarrivalJitter() / 100.f;
	return std::clamp(quality, 0.f, 5.f);
}

void Call::startRecording() {
	const auto core = mCore.lock();
	if (!core || mParams->getRecordFile().empty() || mParams->mRecording) return;
	mParams->mRecording = true;
	const std::string path = mParams->getRecordFile();
	core->runInSession(mId, [path](internal::CallSession &session) { session.startRecording(path); });
}

void Call::stopRecording() {
	const auto core = mCore.lock();
	if (!core || !mParams->mRecording) return;
	mParams->mRecording = false;
	core->runInSession(mId, [](internal::CallSession &session) { session.stopRecording(); });
}

int Call::sendDtmf(char dtmf) {
	return sendDtmfs(std::string(1, dtmf));
}

int Call::sendDtmfs(const std::string &dtmfs) {
	const auto core = mCore.lock();
	const bool running = mState == State::StreamsRunning || mState == State::Connected ||
	                     mState == State::PausedByRemote || mState == State::UpdatedByRemote ||
	                     mState == State::Updating;
	if (!core || !running || dtmfs.empty() || !std::all_of(dtmfs.begin(), dtmfs.end(), media::isDtmfCharacter))
		return -1;
	core->runInSession(mId, [dtmfs](internal::CallSession &session) { session.sendDtmf(dtmfs); });
	return 0;
}

void Call::receivedDtmf(char dtmf) {
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onDtmfReceived(self, dtmf); });
	if (const auto core = mCore.lock())
		core->notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onDtmfReceived(c, self, dtmf); });
}

void Call::setState(State state, const std::string &message) {
	if (enterState(state)) announceState(state, message);
}

bool Call::enterState(State state) {
	if (state == mState) return false;
	mState = state;
	if (state == State::Connected && !mAnswered) {
		mAnswered = true;
		mAnsweredAt = std::chrono::steady_clock::now();
	}
	return true;
}

void Call::announceState(State state, const std::string &message) {
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onStateChanged(self, state, message); });
	if (const auto core = mCore.lock())
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onCallStateChanged(c, self, state, message);
		});
}

void Call::updateStats(const std::shared_ptr<CallStats> &stats, float recordLevel, float playLevel) {
	stats->mZrtp = mEncryption.algorithms;
	mAudioStats = stats;
	mRecordLevel = recordLevel;
	mPlayLevel = playLevel;
	const auto self = shared_from_this();
	std::shared_ptr<const CallStats> snapshot = stats;
	mListeners.notify([&](CallListener &listener) { listener.onStatsUpdated(self, snapshot); });
	if (const auto core = mCore.lock())
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onCallStatsUpdated(c, self, snapshot);
		});
}

void Call::finishLog(Status status) {
	if (mLogged) return;
	mLog->mStatus = status;
	mLog->mDuration = getDuration();
	mLog->mReason = mReason;
	mLogged = true;
}

// Media security.

void Call::checkAuthenticationTokenSelected(const std::string &token) {
	if (const auto core = mCore.lock())
		core->runInSession(mId, [token](internal::CallSession &session) { session.checkAuthenticationToken(token); });
}

void Call::applyEncryption(const media::EncryptionState &state) {
	mEncryption = state;
	// The statistics name the ZRTP algorithms from now on, the ones already given included.
	auto stats = std::make_shared<CallStats>(*mAudioStats);
	stats->mZrtp = state.algorithms;
	mAudioStats = stats;
	const bool on = state.encryption != MediaEncryption::None;
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onEncryptionChanged(self, on, state.sas); });
	if (const auto core = mCore.lock())
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onCallEncryptionChanged(c, self, on, state.sas);
		});
}

void Call::applyTokenVerdict(bool verified) {
	mEncryption.verified = verified;
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onAuthenticationTokenVerified(self, verified); });
}

} // namespace vantrope
