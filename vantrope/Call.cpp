/*
 * Represents one call towards the application. Requests check the call's state, then hand a task
 * to the core, which runs it against the network services or the call's session; what comes of
 * them arrives later through methods that update the members and tell the listeners. The tasks
 * capture values and the call's id, not the Call itself. The core is locked anew for each use, and
 * a request does nothing, or returns -1, once it is gone. Closing the log and announcing the final
 * state are separate steps.
 */
#include "vantrope/Call.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/ErrorInfo.h"
#include "vantrope/call/CallControlEvents.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/internal/CallLogAccess.h"
#include "vantrope/internal/CallParamsAccess.h"
#include "vantrope/internal/CallStatsAccess.h"
#include "vantrope/internal/ConferenceAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipReason.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/media/Dtmf.h"
#include "vantrope/media/MediaFileWriter.h"
#include "vantrope/video/SharedScreenCapture.h"
#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/VideoTarget.h"

namespace vantrope {

namespace {
// A busy or declining callee refused the call; anything else aborted it.
Call::Status statusOfFailure(Reason reason) {
	return reason == Reason::Busy || reason == Reason::Declined ? Call::Status::Declined : Call::Status::Aborted;
}
} // namespace

// The log is built from the members mLocal and mRemote, as the arguments have been moved from by
// then; the class must therefore declare those two before mLog. params must not be null, since the
// body reads it at once.
Call::Call(const std::shared_ptr<Core> &core, int id, Dir dir, std::shared_ptr<Address> local,
           std::shared_ptr<Address> remote, std::shared_ptr<CallParams> params) :
    mCore(core),
    mId(id), mDir(dir), mLocal(std::move(local)), mRemote(std::move(remote)), mParams(std::move(params)),
    mLog(internal::CallLogAccess::start(dir, mLocal, mRemote)), mAudioStats(std::make_shared<CallStats>()),
    mRemoteVideo(std::make_shared<internal::VideoTarget>()) {
	mMicMuted = !mParams->micEnabled();
}

Call::~Call() = default;

void *Call::createNativeVideoWindowId() const {
	// Each use allocates a new renderer and the call keeps no pointer to it. It shows nothing of
	// this call until it is passed to setNativeVideoWindowId.
	return new internal::VideoRenderer();
}

void Call::setNativeVideoWindowId(void *windowId) {
	mRemoteVideo->setWindowId(windowId);
}

void *Call::getNativeVideoWindowId() const {
	return mRemoteVideo->windowId();
}

std::shared_ptr<internal::VideoTarget> Call::remoteVideo() const {
	return mRemoteVideo;
}

void Call::setVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor) {
	// In a conference the choice is handed to the conference instead of being stored in this call.
	if (const auto conference = getConference())
		conference->setVideoSource(descriptor);
	else
		useVideoSource(descriptor);
}

void Call::useVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor) {
	// Remembered even with no capture attached; attachScreenCapture passes it on when one comes.
	mVideoSource = descriptor;
	if (mScreenCapture) mScreenCapture->setSource(descriptor);
}

void Call::attachScreenCapture(const std::shared_ptr<internal::SharedScreenCapture> &capture) {
	mScreenCapture = capture;
	// Cleared on every attachment, so code that wants the flag set must do so after this method. A
	// null capture detaches the present one and leaves mVideoSource for the next.
	mConferenceCapture = false;
	if (capture) capture->setSource(mVideoSource);
}

std::shared_ptr<const Address> Call::getToAddress() const {
	// The called party is the local side for an incoming call and the remote side for an outgoing
	// one.
	return mDir == Dir::Incoming ? mLocal : mRemote;
}

std::shared_ptr<const CallParams> Call::getCurrentParams() const {
	// Works on a clone: the values in force are laid over the requested ones, and mParams keeps
	// what was asked for.
	auto current = mParams->clone();
	// Once the offer/answer settled them, the directions in force (call control).
	if (mNegotiated) {
		current->setAudioDirection(mDirection);
		// MediaDirection::Invalid stands for no video, so it switches video off and is not passed
		// on as a direction.
		current->enableVideo(mVideoDirection != MediaDirection::Invalid);
		if (mVideoDirection != MediaDirection::Invalid) current->setVideoDirection(mVideoDirection);
	}
	// The video that runs, as its last figures tell.
	if (mVideoStats && mVideoDirection != MediaDirection::Invalid)
		internal::CallParamsAccess::useVideo(*current, mVideoCodec, *mVideoStats);
	// The protection whose keys are in force, none before they come (media security).
	current->setMediaEncryption(mEncryption.encryption);
	return current;
}

int Call::getDuration() const {
	if (!mAnswered) return 0;
	// Once the log is finished its figure is final. The test of mLogged matters for a call logged
	// with 0 seconds, which would otherwise go on counting. Before that, the time since the answer
	// is measured on the steady clock, which changes to the system time do not affect.
	if (mLog->getDuration() > 0 || mLogged) return mLog->getDuration();
	return static_cast<int>(
	    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - mAnsweredAt).count());
}

std::string Call::getCallId() const {
	return mLog->getCallId();
}

int Call::accept() {
	return acceptWithParams(nullptr);
}

int Call::acceptWithParams(const std::shared_ptr<const CallParams> &params) {
	const auto core = mCore.lock();
	// Only an incoming call that is still ringing can be accepted; in other states nothing is
	// changed or sent.
	if (!core || mDir != Dir::Incoming || mState != State::IncomingReceived) return -1;
	if (params) {
		// A copy is kept, so later changes to the caller's object do not reach the call. It also
		// replaces the microphone choice made while ringing; with null parameters that choice
		// stands.
		auto copy = params->clone();
		mParams = copy;
		mMicMuted = !copy->micEnabled();
	}
	auto media = core->calls().media(*mParams);
	// The screen source has to be put into the options before the task below copies media.
	core->calls().shareScreen(*this, media.options.video);
	media.micMuted = mMicMuted;
	media.remoteVideo = mRemoteVideo;
	const int id = mId;
	core->runInNetwork([id, media](internal::SipServices &services) { services.calls().accept(id, media); });
	// 0 means that the request was handed over, not that the call is connected; the state changes
	// later.
	return 0;
}

int Call::decline(Reason reason) {
	const auto core = mCore.lock();
	if (!core || mDir != Dir::Incoming || mState != State::IncomingReceived) return -1;
	const auto refusal = internal::refusalFor(reason);
	// Kept for the log: close does not overwrite the reason of an incoming call, so finishLog
	// writes this one.
	mReason = reason;
	const int id = mId;
	core->runInNetwork([id, refusal](internal::SipServices &services) {
		services.calls().reject(id, refusal.status, refusal.phrase);
	});
	return 0;
}

// Works in any state but the three final ones, ringing included. The state is left alone here and
// changes when the end is reported.
int Call::terminate() {
	const auto core = mCore.lock();
	if (!core || mState == State::End || mState == State::Released || mState == State::Error) return -1;
	const int id = mId;
	core->runInNetwork([id](internal::SipServices &services) { services.calls().terminate(id); });
	return 0;
}

int Call::terminateWithErrorInfo(const std::shared_ptr<const ErrorInfo> &info) {
	// Without error details, or when there is no ringing incoming call to refuse, this is an
	// ordinary terminate.
	if (!info || mDir != Dir::Incoming || mState != State::IncomingReceived) return terminate();
	const auto core = mCore.lock();
	if (!core) return -1;
	// A code that is no final refusal would not end the transaction: the reason's own answer then.
	const auto refusal = internal::refusalFor(info->getReason());
	int status = refusal.status;
	std::string phrase = refusal.phrase;
	// A code of 404 replaces the status that belongs to the reason, while 0 or 200 leaves it. The
	// phrase is replaced only along with the code, and only when one was given.
	if (info->getProtocolCode() >= 400 && info->getProtocolCode() < 700) {
		status = info->getProtocolCode();
		if (!info->getPhrase().empty()) phrase = info->getPhrase();
	}
	mReason = info->getReason();
	const int id = mId;
	core->runInNetwork(
	    [id, status, phrase](internal::SipServices &services) { services.calls().reject(id, status, phrase); });
	return 0;
}

void Call::setMicrophoneMuted(bool muted) {
	// Stored before the core is asked, so a call muted while ringing is answered muted:
	// acceptWithParams reads this flag.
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

void Call::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	useAudioDevice(device, true);
}

void Call::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	useAudioDevice(device, false);
}

void Call::useAudioDevice(const std::shared_ptr<AudioDevice> &device, bool input) {
	const auto core = mCore.lock();
	if (!core) return;
	// Kept in the parameters too: an incoming call answered later opens it from there.
	if (input)
		mParams->setInputAudioDevice(device);
	else
		mParams->setOutputAudioDevice(device);
	// Null means the core's device for that direction. The parameters above keep the null itself,
	// not the device it stood for at this moment. With no device at all the id sent is empty.
	const auto chosen = device ? device : input ? core->getInputAudioDevice() : core->getOutputAudioDevice();
	const std::string id = chosen ? chosen->getId() : std::string();
	core->runInSession(mId, [input, id](internal::CallSession &session) { session.useAudioDevice(input, id); });
}

void Call::applyAudioDevices(const std::shared_ptr<AudioDevice> &input, const std::shared_ptr<AudioDevice> &output) {
	// shared_from_this needs the call to be owned by a shared_ptr; self also keeps it alive should
	// a listener drop the last other reference.
	const auto self = shared_from_this();
	for (const auto &[device, current] : {std::pair{input, &mInputDevice}, std::pair{output, &mOutputDevice}}) {
		// A null device means no news about that direction, and an unchanged one is not announced.
		// If both changed, the listeners are called twice, input first.
		if (!device || device == *current) continue;
		*current = device;
		// Captured by name: clang 14 (the fuzzers' compiler) cannot capture a structured binding.
		const std::shared_ptr<AudioDevice> &changed = device;
		mListeners.notify([&](CallListener &listener) { listener.onAudioDeviceChanged(self, changed); });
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
	// The path comes from the parameters and must be set beforehand. A second start while
	// recording is ignored.
	if (!core || mParams->getRecordFile().empty() || mParams->isRecording()) return;
	const std::string path = mParams->getRecordFile();
	// The recorder opens the file later, in the network thread, where a failure reaches nobody: a
	// file that cannot be written is refused now, and the call does not count as recording.
	if (!media::MediaFileWriter::writable(path)) {
		internal::logWarning("Call recording: cannot write " + path + ": " + strerror(errno));
		return;
	}
	// The flag also serves a call whose media does not run yet: runMedia reads it and starts the
	// recording then.
	internal::CallParamsAccess::setRecording(*mParams, true);
	core->runInSession(mId, [path](internal::CallSession &session) { session.startRecording(path); });
}

void Call::stopRecording() {
	const auto core = mCore.lock();
	if (!core || !mParams->isRecording()) return;
	internal::CallParamsAccess::setRecording(*mParams, false);
	core->runInSession(mId, [](internal::CallSession &session) { session.stopRecording(); });
}

int Call::sendDtmf(char dtmf) {
	// Goes through the string version, so a single digit meets the same checks.
	return sendDtmfs(std::string(1, dtmf));
}

int Call::sendDtmfs(const std::string &dtmfs) {
	const auto core = mCore.lock();
	// Tones are accepted from the answer on, also while the other party holds the call or an
	// update is under way; in other states the result is -1.
	const bool running = mState == State::StreamsRunning || mState == State::Connected ||
	                     mState == State::PausedByRemote || mState == State::UpdatedByRemote ||
	                     mState == State::Updating;
	// One unsuitable character refuses the whole string, so no part of it is sent.
	if (!core || !running || dtmfs.empty() || !std::all_of(dtmfs.begin(), dtmfs.end(), media::isDtmfCharacter))
		return -1;
	core->runInSession(mId, [dtmfs](internal::CallSession &session) { session.sendDtmf(dtmfs); });
	return 0;
}

void Call::receivedDtmf(char dtmf) {
	const auto self = shared_from_this();
	// The call's own listeners hear of the digit before the core's.
	mListeners.notify([&](CallListener &listener) { listener.onDtmfReceived(self, dtmf); });
	if (const auto core = mCore.lock())
		core->notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onDtmfReceived(c, self, dtmf); });
}

void Call::decodedVideoFrame() {
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onNextVideoFrameDecoded(self); });
}

void Call::setState(State state, const std::string &message) {
	// Split in two so that endAtStop can change the state without telling the listeners. Entering
	// the present state again announces nothing.
	if (enterState(state)) announceState(state, message);
}

bool Call::enterState(State state) {
	if (state == mState) return false;
	mState = state;
	// Only the first Connected sets the start time; coming back to that state later does not
	// restart the duration.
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
	// The conference is told after the listeners, who may have changed the state in the meantime.
	// That is why the test below looks at mState as well as at the state being announced.
	const auto conference = getConference();
	if (!conference) return;
	internal::ConferenceAccess::callStateChanged(*conference, self);
	// Free for a change again (or for the first time): what its conference wants of it may follow.
	if (state == State::StreamsRunning && mState == State::StreamsRunning && mControl == Control::None)
		internal::ConferenceAccess::callSettled(*conference, self);
}

void Call::updateStats(const std::shared_ptr<const CallStats> &stats, float recordLevel, float playLevel) {
	// New figures replace the object that applyEncryption completed, so the ZRTP algorithms are
	// added again at each update. stats must not be null.
	mAudioStats = internal::CallStatsAccess::withZrtp(*stats, mEncryption.algorithms);
	mRecordLevel = recordLevel;
	mPlayLevel = playLevel;
	announceStats(mAudioStats);
}

void Call::updateVideoStats(const std::shared_ptr<CallStats> &stats, std::shared_ptr<const PayloadType> codec) {
	// Kept together with the codec because getCurrentParams describes the running video from both.
	mVideoStats = stats;
	mVideoCodec = std::move(codec);
	announceStats(mVideoStats);
}

void Call::announceStats(const std::shared_ptr<const CallStats> &stats) {
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onStatsUpdated(self, stats); });
	if (const auto core = mCore.lock())
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onCallStatsUpdated(c, self, stats);
		});
}

void Call::finishLog(Status status) {
	// The first status wins; later attempts change nothing.
	if (mLogged) return;
	// The duration must be taken before mLogged is set: afterwards getDuration answers from the
	// log instead of the clock.
	internal::CallLogAccess::finish(*mLog, status, getDuration(), mReason);
	mLogged = true;
}

void Call::noteCallId(const std::string &callId) {
	// An empty id is ignored, so it cannot wipe one already noted.
	if (!callId.empty()) internal::CallLogAccess::setCallId(*mLog, callId);
}

void Call::connect(const std::string &callId, std::shared_ptr<const AudioDevice> input,
                   std::shared_ptr<const AudioDevice> output, std::shared_ptr<const PayloadType> codec,
                   const internal::MediaDirections &directions) {
	noteCallId(callId);
	// A null device or codec keeps the present one. All of these and the directions are set before
	// the state changes, so listeners told of Connected already find them in place.
	if (input) mInputDevice = std::move(input);
	if (output) mOutputDevice = std::move(output);
	if (codec) internal::CallParamsAccess::useAudio(*mParams, std::move(codec));
	setDirections(directions);
	setState(State::Connected, "Connected");
}

void Call::runMedia() {
	// Recording asked for before the media ran starts now.
	if (mParams->isRecording()) {
		if (const auto core = mCore.lock()) {
			const std::string path = mParams->getRecordFile();
			core->runInSession(mId, [path](internal::CallSession &session) { session.startRecording(path); });
		}
	}
	// The recording is requested before this, because listeners run inside setState and may stop
	// it; their stop then follows the start.
	setState(steadyState(), mRemoteHold ? "Call paused by the other party" : "Streams running");
}

// Picks the log status and winds the call up, without changing the state. An unanswered incoming
// call that the caller gives up is Missed, and the same given up here is Aborted. An answered call
// ended with a status below 300 is a Success. An outgoing call takes its reason from the status.
Call::Status Call::close(int status, bool byPeer) {
	Status logStatus = Status::Success;
	if (status >= 300) {
		if (mDir == Dir::Outgoing) {
			mReason = internal::reasonFromStatus(status);
			logStatus = statusOfFailure(mReason);
		} else {
			logStatus = Status::Declined; // refused here
		}
	} else if (!mAnswered) {
		// Given up before an answer: by the caller (missed for us) or by ourselves.
		logStatus = mDir == Dir::Incoming && byPeer ? Status::Missed : Status::Aborted;
	}
	// The log is finished before the conference hears of the end, so its duration does not include
	// that work.
	finishLog(logStatus);
	stopScreenSharing();
	if (const auto conference = getConference()) internal::ConferenceAccess::callEnded(*conference, shared_from_this());
	return logStatus;
}

void Call::end(int status, const std::string &reason, bool byPeer) {
	// A refusal counts as a failure only for the side that placed the call. Status 603 on an
	// outgoing call leads to Error, while on an incoming one, refused here, it leads to End.
	const bool failed = status == -1 || (status >= 300 && mDir == Dir::Outgoing);
	if (failed)
		setState(State::Error, reason.empty() ? "Call failed" : reason);
	else
		setState(State::End, byPeer ? "Call ended by the other party" : "Call terminated");
}

void Call::endAtStop() {
	// Has no effect on a call that close has already logged.
	finishLog(mAnswered ? Status::Success : Status::Aborted);
	stopScreenSharing();
	if (const auto conference = getConference()) internal::ConferenceAccess::callEnded(*conference, shared_from_this());
	// Sets the state without announceState: neither the call's listeners nor the core's are told,
	// though the conference has been.
	enterState(State::End);
}

// Media security.

void Call::checkAuthenticationTokenSelected(const std::string &token) {
	// Only passes the token on. The outcome is not known when this returns.
	if (const auto core = mCore.lock())
		core->runInSession(mId, [token](internal::CallSession &session) { session.checkAuthenticationToken(token); });
}

void Call::applyEncryption(const media::EncryptionState &state) {
	// Stored whole, since later statistics and getCurrentParams read from it.
	mEncryption = state;
	// The statistics name the ZRTP algorithms from now on, the ones already given included.
	mAudioStats = internal::CallStatsAccess::withZrtp(*mAudioStats, state.algorithms);
	// Listeners are called in either case: when protection ends they get false.
	const bool on = state.encryption != MediaEncryption::None;
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onEncryptionChanged(self, on, state.sas); });
	if (const auto core = mCore.lock())
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onCallEncryptionChanged(c, self, on, state.sas);
		});
}

void Call::applyTokenVerdict(bool verified) {
	// Changes the verdict alone and leaves the rest of the encryption state. Unlike
	// applyEncryption, it tells only the call's own listeners.
	mEncryption.verified = verified;
	const auto self = shared_from_this();
	mListeners.notify([&](CallListener &listener) { listener.onAuthenticationTokenVerified(self, verified); });
}

} // namespace vantrope
