// The calls of a core: placing and answering them, their states, logs and media.
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <sys/socket.h>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/PayloadType.h"
#include "vantrope/call/CallControlEvents.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/account/AccountService.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/CallLogBook.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipReason.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

namespace {
std::shared_ptr<Address> parseHeaderAddress(const std::string &text) {
	auto address = Address::create(text);
	if (address) {
		address->setParam("tag", "");
		address->clean();
	}
	return address;
}

// A busy or declining callee refused the call; anything else aborted it.
Call::Status statusOfFailure(Reason reason) {
	return reason == Reason::Busy || reason == Reason::Declined ? Call::Status::Declined : Call::Status::Aborted;
}
} // namespace

void Core::startSignalling() {
	if (!mEngine) return;
	auto incoming = callMedia(*createCallParams(nullptr));
	// Milliseconds a MESSAGE or PUBLISH waits for its final answer.
	const auto timeout = static_cast<uint32_t>(std::max(
	    1, mConfig->getInt("sip", "transaction_timeout", static_cast<int>(internal::kDefaultTransactionTimeoutMs))));
	runInNetwork([incoming, timeout](internal::SipServices &services) {
		services.calls().setIncomingMedia(incoming);
		services.setTransactionTimeout(timeout);
	});
}

void Core::stopSignalling() {
	endCallsAtStop();
	endConferencesAtStop();
}

void Core::endCallsAtStop() {
	// The engine's stop sends the BYEs. Listeners are told at the next iterate, not while stop() runs:
	// one that ends another call or starts a new one from its callback finds the calls already gone.
	auto calls = std::move(mCalls);
	mCalls.clear();
	for (auto &[id, call] : calls) {
		call->finishLog(call->mAnswered ? Call::Status::Success : Call::Status::Aborted);
		if (const auto conference = call->getConference()) conference->onCallEnded(call);
		call->enterState(Call::State::End);
		storeCallLog(call);
		call->enterState(Call::State::Released);
	}
	if (calls.empty()) return;
	post([this, calls] {
		for (const auto &[id, call] : calls) {
			call->announceState(Call::State::End, "Call terminated");
			const auto log = call->mLog;
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallLogUpdated(c, log); });
			call->announceState(Call::State::Released, "Call released");
		}
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onLastCallEnded(c); });
	});
}

void Core::refreshIncomingMedia() {
	if (!mEngine) return;
	auto incoming = callMedia(*createCallParams(nullptr));
	runInNetwork([incoming](internal::SipServices &services) { services.calls().setIncomingMedia(incoming); });
}

void Core::runInNetwork(std::function<void(internal::SipServices &)> task) {
	if (mEngine) mEngine->withServices(std::move(task));
}

void Core::runInSession(int id, std::function<void(internal::CallSession &)> task) {
	runInNetwork([id, task = std::move(task)](internal::SipServices &services) {
		if (auto *session = services.calls().find(id)) task(*session);
	});
}

internal::CallMedia Core::callMedia(const CallParams &params) {
	internal::CallMedia media;
	for (const auto &payload : getAudioPayloadTypes())
		if (payload->enabled())
			if (const auto codec = media::findAudioCodec(payload->getMimeType(), payload->getClockRate()))
				media.options.codecs.push_back(*codec);
	setCallSecurity(params, media);
	const auto direction = params.getAudioDirection();
	media.options.send = direction == MediaDirection::SendRecv || direction == MediaDirection::SendOnly;
	media.options.receive = direction == MediaDirection::SendRecv || direction == MediaDirection::RecvOnly;
	media.micMuted = !params.micEnabled();
	// The call's own choice, else the core's current devices.
	const auto input = params.getInputAudioDevice() ? params.getInputAudioDevice() : mInputDevice;
	const auto output = params.getOutputAudioDevice() ? params.getOutputAudioDevice() : mOutputDevice;
	media.captureDevice = input ? input->getId() : std::string();
	media.playbackDevice = output ? output->getId() : std::string();
	media.cards = getFwFactory()->cardManager();
	// Test interface: the null capture plays this WAV file instead of silence.
	media.captureWav = mConfig->getString("sound", "null_capture_wav", "");
	media.playbackWav = mConfig->getString("sound", "null_playback_wav", "");
	// Test interface: loss on purpose, for the figures of the call statistics.
	media.options.dropOneIn = static_cast<unsigned>(std::max(0, mConfig->getInt("rtp", "test_drop_one_in", 0)));
	return media;
}

std::shared_ptr<CallParams> Core::createCallParams(const std::shared_ptr<Call> &call) {
	if (call) return call->mParams->clone();
	auto params = std::make_shared<CallParams>();
	params->setMediaEncryption(getMediaEncryption());
	params->setAccount(getDefaultAccount());
	params->enableVideo(mConfig->getBool("video", "automatically_initiate", false));
	return params;
}

std::shared_ptr<Account> Core::accountFor(const std::shared_ptr<const Address> &local) const {
	return mAccounts->accountFor(local);
}

internal::SipRoute Core::routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const {
	return mAccounts->routeFor(account, toUri);
}

std::shared_ptr<Call> Core::inviteAddress(const std::shared_ptr<const Address> &address) {
	return inviteAddressWithParams(address, createCallParams(nullptr));
}

std::shared_ptr<Call> Core::inviteAddressWithParams(const std::shared_ptr<const Address> &address,
                                                    const std::shared_ptr<const CallParams> &params) {
	if (!address || !address->isValid() || mState != GlobalState::On || !mEngine) return nullptr;
	auto callParams = params ? params->clone() : createCallParams(nullptr);
	const auto account = callParams->getAccount() ? callParams->getAccount() : getDefaultAccount();
	const auto route = routeFor(account, address->asString());
	auto local = Address::create(route.fromUri);
	if (local && !route.fromName.empty()) local->setDisplayName(route.fromName);
	auto remote = address->clone();
	const int id = mNextCallId++;
	auto call = std::make_shared<Call>(shared_from_this(), id, Call::Dir::Outgoing, local, remote, callParams);
	mCalls[id] = call;
	const auto media = callMedia(*callParams);
	const auto headers = callParams->customHeaders();
	runInNetwork([id, route, headers, media](internal::SipServices &services) {
		services.calls().connect(id, route, headers, media);
	});
	// The call is in progress when this returns; listeners hear of it at the next iterate, before
	// anything the network says about it. The first call also starts the call period.
	const bool first = mCalls.size() == 1;
	call->enterState(Call::State::OutgoingProgress);
	post([this, call, first] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallCreated(c, call); });
		if (first)
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onFirstCallStarted(c); });
		call->announceState(Call::State::OutgoingInit, "Starting outgoing call");
		call->announceState(Call::State::OutgoingProgress, "Outgoing call in progress");
	});
	return call;
}

void Core::onIncomingCall(int id, const std::string &from, const std::string &to, const std::string &callId,
                          MediaEncryption encryption, int replaces) {
	auto remote = parseHeaderAddress(from);
	auto local = parseHeaderAddress(to);
	if (!remote || !local) {
		runInNetwork([id](internal::SipServices &services) { services.calls().reject(id, 400, "Bad Request"); });
		return;
	}
	auto params = createCallParams(nullptr);
	if (const auto account = accountFor(local)) params->setAccount(account);
	// The call is answered with the protection its offer asked for.
	params->setMediaEncryption(encryption);
	auto call = std::make_shared<Call>(shared_from_this(), id, Call::Dir::Incoming, local, remote, params);
	call->mLog->mCallId = callId;
	mCalls[id] = call;
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallCreated(c, call); });
	if (mCalls.size() == 1)
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onFirstCallStarted(c); });
	call->setState(Call::State::IncomingReceived, "Incoming call");
	if (replaces) takeOverReplacedCall(call, replaces);
}

void Core::onCallProgress(int id, int status, bool earlyMedia) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	// A 183 without a description changes nothing we can show.
	if (earlyMedia)
		found->second->setState(Call::State::OutgoingEarlyMedia, "Early media");
	else if (status == 180)
		found->second->setState(Call::State::OutgoingRinging, "Remote ringing");
}

void Core::onCallEstablished(int id, const std::string &codec, int clockRate, const std::string &callId,
                             const std::string &captureDevice, const std::string &playbackDevice,
                             const internal::MediaDirections &directions) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	auto call = found->second;
	if (!callId.empty()) call->mLog->mCallId = callId;
	for (const auto &device : getExtendedAudioDevices()) {
		if (device->getId() == captureDevice) call->mInputDevice = device;
		if (device->getId() == playbackDevice) call->mOutputDevice = device;
	}
	noteUsedCodec(call, codec, clockRate);
	call->setDirections(directions.local, directions.remote, directions.remoteHold);
	call->setState(Call::State::Connected, "Connected");
	tellReferrer(call, 200, "OK");
	// Recording asked for before the media ran starts now.
	if (call->mParams->mRecording) {
		const std::string path = call->mParams->getRecordFile();
		runInSession(id, [path](internal::CallSession &session) { session.startRecording(path); });
	}
	call->setState(call->steadyState(), call->mRemoteHold ? "Call paused by the other party" : "Streams running");
}

void Core::onCallClosed(int id, int status, const std::string &reason, bool byPeer) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	auto call = found->second;
	Call::Status logStatus = Call::Status::Success;
	if (status >= 300) {
		if (call->mDir == Call::Dir::Outgoing) {
			call->mReason = internal::reasonFromStatus(status);
			logStatus = statusOfFailure(call->mReason);
		} else {
			logStatus = Call::Status::Declined; // refused here
		}
	} else if (!call->mAnswered) {
		// Given up before an answer: by the caller (missed for us) or by ourselves.
		logStatus = call->mDir == Call::Dir::Incoming && byPeer ? Call::Status::Missed : Call::Status::Aborted;
	}
	call->finishLog(logStatus);
	if (const auto conference = call->getConference()) conference->onCallEnded(call);
	if (logStatus == Call::Status::Missed) {
		if (const auto account = accountFor(call->mLocal))
			internal::AccountAccess::countMissedCall(*account);
		else
			++mMissedCallsWithoutAccount;
	}
	if (status >= 300)
		tellReferrer(call, status, reason.empty() ? "Failed" : reason);
	else
		tellReferrer(call, status == 0 ? 487 : 503, status == 0 ? "Request Terminated" : "Service Unavailable");
	const bool failed = status == -1 || (status >= 300 && call->mDir == Call::Dir::Outgoing);
	if (failed)
		call->setState(Call::State::Error, reason.empty() ? "Call failed" : reason);
	else
		call->setState(Call::State::End, byPeer ? "Call ended by the other party" : "Call terminated");
	mCalls.erase(found);
	storeCallLog(call);
	const auto log = call->mLog;
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallLogUpdated(c, log); });
	call->setState(Call::State::Released, "Call released");
	if (mCalls.empty())
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onLastCallEnded(c); });
}

void Core::storeCallLog(const std::shared_ptr<Call> &call) {
	if (!mStore) return;
	internal::Store::CallRecord record;
	record.callId = call->mLog->mCallId;
	record.dir = static_cast<int>(call->mDir);
	record.local = call->mLocal ? call->mLocal->asString() : "";
	record.remote = call->mRemote ? call->mRemote->asString() : "";
	record.status = static_cast<int>(call->mLog->mStatus);
	record.start = call->mLog->mStart;
	record.duration = call->mLog->mDuration;
	record.reason = static_cast<int>(call->mReason);
	call->mLog->mStoreId = mStore->insertCallLog(record);
	callLogBook().remember(call->mLog);
}

void Core::onCallStats(int id, const std::shared_ptr<media::AudioStreamStats> &snapshot) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	auto call = found->second;
	auto stats = std::make_shared<CallStats>();
	const auto &s = *snapshot;
	const auto previous = call->mAudioStats;
	stats->mAtMs = s.atMs;
	stats->mPacketsSent = s.packetsSent;
	stats->mPacketsReceived = s.packetsReceived;
	stats->mBytesSent = s.bytesSent;
	stats->mBytesReceived = s.bytesReceived;
	// Rates over the time since the previous figures, or since the stream started.
	const uint64_t since = previous->mAtMs ? previous->mAtMs : s.startedAtMs;
	const uint64_t elapsedMs = since && s.atMs > since ? s.atMs - since : 0;
	const auto kbps = [elapsedMs](uint64_t now, uint64_t before) {
		return elapsedMs ? static_cast<float>((now - std::min(now, before)) * 8.0 / elapsedMs) : 0.f;
	};
	stats->mUploadKbps = kbps(s.bytesSent, previous->mBytesSent);
	stats->mDownloadKbps = kbps(s.bytesReceived, previous->mBytesReceived);
	const uint64_t expected = s.packetsReceived + s.packetsLost;
	stats->mReceiverLoss = expected ? 100.f * static_cast<float>(s.packetsLost) / static_cast<float>(expected) : 0.f;
	stats->mSenderLoss = static_cast<float>(100.0 * s.peerFractionLost);
	stats->mJitterMs = static_cast<float>(s.jitterMs);
	stats->mJitterBufferMs = static_cast<float>(s.jitterBufferMs);
	stats->mSenderJitterMs = static_cast<float>(s.peerJitterMs);
	stats->mRoundTripS = static_cast<float>(s.roundTripUs) / 1e6f;
	stats->mFamily = s.addressFamily == AF_INET    ? CallStats::AddressFamily::Inet
	                 : s.addressFamily == AF_INET6 ? CallStats::AddressFamily::Inet6
	                                               : CallStats::AddressFamily::Unspec;
	stats->mSrtpSuite = s.srtpSuite;
	stats->mPlaybackPeak = s.playbackPeak;
	call->updateStats(stats, s.captureLevel, s.playbackLevel);
}

void Core::onCallDtmf(int id, char dtmf) {
	const auto found = mCalls.find(id);
	if (found != mCalls.end()) found->second->receivedDtmf(dtmf);
}

std::list<std::shared_ptr<Call>> Core::getCalls() const {
	std::list<std::shared_ptr<Call>> calls;
	for (const auto &[id, call] : mCalls)
		calls.push_back(call);
	return calls;
}

std::shared_ptr<Call> Core::getCurrentCall() const {
	for (const auto &[id, call] : mCalls)
		if (call->getState() == Call::State::StreamsRunning || call->getState() == Call::State::Connected) return call;
	return nullptr;
}

std::shared_ptr<Call> Core::getCallByRemoteAddress2(const std::shared_ptr<const Address> &address) const {
	for (const auto &[id, call] : mCalls)
		if (address && call->mRemote && call->mRemote->weakEqual(address)) return call;
	return nullptr;
}

void Core::terminateAllCalls() {
	for (const auto &call : getCalls())
		call->terminate();
}

std::shared_ptr<ConferenceInfo> Core::findConferenceInformationFromUri(const std::shared_ptr<const Address> &) const {
	return nullptr;
}

std::list<std::shared_ptr<PayloadType>> Core::getAudioPayloadTypes() {
	// The objects already listed stay; codecs that plug-ins brought since join at the end.
	for (const auto &codec : media::supportedAudioCodecs()) {
		const bool listed = std::any_of(mPayloadTypes.begin(), mPayloadTypes.end(), [&](const auto &payload) {
			return payload->getMimeType() == codec.name && payload->getClockRate() == codec.clockRate;
		});
		if (!listed)
			mPayloadTypes.push_back(
			    std::make_shared<PayloadType>(mConfig, codec.name, codec.clockRate, codec.channels, codec.payloadType));
	}
	return mPayloadTypes;
}

void Core::reloadFwPlugins(const std::string &) {
	// Codec libraries loaded since the last look offer their codecs now.
	media::loadCodecPlugins();
	getAudioPayloadTypes();
	refreshIncomingMedia();
	internal::logMessage("Core: media plug-ins reloaded");
}

int Core::getMissedCallsCount() const {
	int count = mMissedCallsWithoutAccount;
	for (const auto &account : getAccountList())
		count += account->getMissedCallsCount();
	return count;
}

void Core::resetMissedCallsCount() {
	mMissedCallsWithoutAccount = 0;
	for (const auto &account : getAccountList())
		account->resetMissedCallsCount();
}

int Core::getUnreadChatMessageCountFromActiveLocals() const {
	int count = 0;
	for (const auto &account : getAccountList())
		count += account->getUnreadChatMessageCount();
	return count;
}

} // namespace vantrope
