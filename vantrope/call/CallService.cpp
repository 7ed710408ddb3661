/*
 * Keeps the core's live calls in a map by id and stands between the application and the network
 * thread. Requests build a CallMedia from parameters and current settings, then hand it over by
 * value in a task, so the network thread works on a snapshot. Reports come back with a call id,
 * are matched against the map and turned into state changes and listener calls; a report for an id
 * no longer there is dropped. A call therefore has to be in the map before the network hears of
 * it, and it leaves the map before its release is announced.
 */
#include "vantrope/call/CallService.h"

#include <algorithm>
#include <strings.h>

#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/PayloadType.h"
#include "vantrope/call/CallLogService.h"
#include "vantrope/call/CallSecurityService.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/device/SoundService.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendDeviceBook.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/CallStatsAccess.h"
#include "vantrope/internal/ConferenceAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/media/AudioCodec.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/media/VideoStream.h"
#include "vantrope/video/VideoService.h"

namespace vantrope::internal {

namespace {
// Gives null when the text is no address, which the caller has to check. The tag marks one SIP
// dialog, not a party, so it is blanked before the address is kept as the caller's or the
// callee's.
std::shared_ptr<Address> parseHeaderAddress(const std::string &text) {
	auto address = Address::create(text);
	if (address) {
		address->setParam("tag", "");
		address->clean();
	}
	return address;
}
} // namespace

// The services are held by reference, not owned, so they have to outlive this object.
CallService::CallService(Core &core, AccountRegistry &accounts, DeviceService &devices, SoundService &sound,
                         VideoService &video, CallSecurityService &security, CallLogService &logs,
                         ContactService &contacts) :
    mCore(core),
    mAccounts(accounts), mDevices(devices), mSound(sound), mVideo(video), mSecurity(security), mLogs(logs),
    mContacts(contacts), mForwarding(core, accounts) {}

CallService::~CallService() = default;

std::shared_ptr<CallParams> CallService::createParams(const std::shared_ptr<Call> &call) const {
	// A clone, so that editing the result leaves the running call's own parameters alone.
	if (call) return call->getParams()->clone();
	auto params = std::make_shared<CallParams>();
	params->setMediaEncryption(mCore.getMediaEncryption());
	params->setAccount(mAccounts.defaultAccount());
	params->enableVideo(mCore.getConfig()->getBool("video", "automatically_initiate", false));
	return params;
}

std::shared_ptr<CallParams> CallService::paramsLike(const Call &call) const {
	// Starts from the settings and not from a clone of the call: its video, audio devices and
	// custom headers are not carried over, only the account and the encryption set below.
	auto params = createParams(nullptr);
	params->setAccount(call.getParams()->getAccount());
	params->setMediaEncryption(call.getParams()->getMediaEncryption());
	return params;
}

void CallService::acceptVideoByPolicy(CallParams &params) const {
	const auto config = mCore.getConfig();
	if (!config->getBool("video", "automatically_accept", false)) return;
	auto direction = static_cast<MediaDirection>(
	    config->getInt("video", "automatically_accept_direction", static_cast<int>(MediaDirection::SendRecv)));
	// The direction is a plain number in the settings, so anything other than the three named here
	// falls back to both ways: a stored 99 becomes SendRecv.
	if (direction != MediaDirection::SendOnly && direction != MediaDirection::RecvOnly &&
	    direction != MediaDirection::Inactive)
		direction = MediaDirection::SendRecv;
	params.enableVideo(true);
	params.setVideoDirection(direction);
	// The camera follows the sending half of the direction: with RecvOnly the video is on but the
	// camera stays off.
	params.enableCamera(direction == MediaDirection::SendRecv || direction == MediaDirection::SendOnly);
}

// Collects everything the network side needs into one value, so it need not read the settings or
// the device lists itself. Later changes to them do not reach a CallMedia already built; it has to
// be built again, as refreshIncomingMedia() does.
CallMedia CallService::media(const CallParams &params) {
	CallMedia media;
	// The codecs keep the order of the payload list. One that is enabled but has no implementation
	// for its name and clock rate is left out.
	for (const auto &payload : audioPayloadTypes())
		if (payload->enabled())
			if (const auto codec = media::findAudioCodec(payload->getMimeType(), payload->getClockRate()))
				media.options.codecs.push_back(*codec);
	mSecurity.configure(params, media);
	const auto direction = params.getAudioDirection();
	// Each half is true for its own direction and for SendRecv: SendOnly gives send without
	// receive, and Inactive gives neither.
	media.options.send = direction == MediaDirection::SendRecv || direction == MediaDirection::SendOnly;
	media.options.receive = direction == MediaDirection::SendRecv || direction == MediaDirection::RecvOnly;
	media.micMuted = !params.micEnabled();
	// The call's own choice, else the core's current devices.
	const auto input = params.getInputAudioDevice() ? params.getInputAudioDevice() : mDevices.input();
	const auto output = params.getOutputAudioDevice() ? params.getOutputAudioDevice() : mDevices.output();
	media.captureDevice = input ? input->getId() : std::string();
	media.playbackDevice = output ? output->getId() : std::string();
	media.cards = mDevices.fwFactory()->cardManager();
	const auto config = mCore.getConfig();
	// Test interface: the null capture plays this WAV file instead of silence.
	media.captureWav = config->getString("sound", "null_capture_wav", "");
	media.playbackWav = config->getString("sound", "null_playback_wav", "");
	media.testEchoPath.gain = config->getFloat("sound", "test_echo_gain", 0);
	media.testEchoPath.delayMs = config->getInt("sound", "test_echo_delay_ms", 0);
	media.voice = mSound.voiceSwitches();
	// Test interface: loss on purpose, for the figures of the call statistics.
	media.options.dropOneIn = static_cast<unsigned>(std::max(0, config->getInt("rtp", "test_drop_one_in", 0)));
	media.options.video = videoOptions(params);
	// Set after videoOptions(), whose result replaces the whole video part. The figure was raised
	// to at least 0 before its conversion to unsigned, where -1 would have become a huge number.
	media.options.video.dropOneIn = media.options.dropOneIn;
	return media;
}

media::VideoMedia::Options CallService::videoOptions(const CallParams &params) {
	const auto sends = [](MediaDirection d) { return d == MediaDirection::SendRecv || d == MediaDirection::SendOnly; };
	const auto receives = [](MediaDirection d) {
		return d == MediaDirection::SendRecv || d == MediaDirection::RecvOnly;
	};
	media::VideoMedia::Options video;
	video.enabled = params.videoEnabled();
	// Pictures go out only when the parameters turn the camera on, the direction includes sending
	// and the core allows capture; one of them missing is enough to stop them. Receiving depends
	// on the direction alone.
	video.send = params.cameraEnabled() && sends(params.getVideoDirection()) && mCore.videoCaptureEnabled();
	video.receive = receives(params.getVideoDirection());
	video.codecs = mVideoCodecs.enabledCodecs(mCore.getConfig());
	video.encoding = mVideo.captureSettings();
	video.refuseSlides = mCore.getConfig()->getBool("video", "test_refuse_slides", false);
	// The most the video may send; the peer's reports steer it below (kbit/s, 0: no limit of the user's).
	const int upload = mCore.getConfig()->getInt("net", "upload_bw", 0);
	// Replaces the bitrate of the capture settings: an upload_bw of 512 gives 512 kbit/s, while 0
	// or a negative value leaves the bitrate as it was.
	if (upload > 0) video.encoding.bitrateKbps = upload;
	video.openCapture = mVideo.captureOpener(mDevices.videoDevice());
	return video;
}

void CallService::shareScreen(Call &call, media::VideoMedia::Options &video) {
	// The opener is empty when the call shares no screen, and the video options then stay as
	// videoOptions() made them.
	video.openScreen = CallAccess::shareScreen(call);
	// A peer that takes no line of its own for the screen gets it on the main one: that line sends.
	const auto direction = call.getParams()->getVideoDirection();
	if (!video.openScreen || (direction != MediaDirection::SendRecv && direction != MediaDirection::SendOnly)) return;
	// The camera stays as the user set it: off, the line carries the screen or nothing.
	if (!video.send) video.openCapture = nullptr;
	// Has to come after the check above, which still reads send as whether the camera sends. With
	// the camera off and direction SendRecv, openCapture is cleared first and then send becomes
	// true, so the line can carry the screen without starting the camera.
	video.send = true;
}

// Running calls switch to the given opener within their sessions. The options for incoming calls
// do not use it: they are built again from the device mDevices names now, so the new camera has to
// be selected there before this is called.
void CallService::useCamera(const std::function<std::unique_ptr<media::VideoCapture>()> &openCapture) {
	for (const auto &[id, call] : mCalls)
		mCore.runInSession(id, [openCapture](CallSession &session) { session.useCamera(openCapture); });
	refreshIncomingMedia();
}

void CallService::refreshIncomingMedia() {
	// Without an engine there is nobody to answer calls, so nothing is prepared. Otherwise the
	// media is built here, on the caller's side, and the task carries a copy of it.
	if (!mCore.engine()) return;
	auto incoming = media(*createParams(nullptr));
	mCore.runInNetwork([incoming](SipServices &services) { services.calls().setIncomingMedia(incoming); });
}

// Makes the call, puts it in the map, queues its announcement and then asks the network thread to
// connect. The order of these steps matters, because the network's reports find the call only
// through its id in the map.
std::shared_ptr<Call> CallService::invite(const std::shared_ptr<const Address> &address,
                                          const std::shared_ptr<const CallParams> &params,
                                          const std::vector<std::string> &recipients) {
	if (!address || !address->isValid() || mCore.getGlobalState() != GlobalState::On || !mCore.engine()) return nullptr;
	// A copy, so that the caller can go on changing its parameters without touching this call.
	auto callParams = params ? params->clone() : createParams(nullptr);
	const auto account = callParams->getAccount() ? callParams->getAccount() : mAccounts.defaultAccount();
	// The target becomes the Request-URI and the To header's URI: a display name has no place there.
	auto target = address->clone();
	target->setDisplayName("");
	// The route is worked out from the target without its display name, and also yields our own
	// address: fromUri becomes the local address, with fromName as its display name if there is
	// one.
	const auto route = mAccounts.routeFor(account, target->asString());
	auto local = Address::create(route.fromUri);
	if (local && !route.fromName.empty()) local->setDisplayName(route.fromName);
	auto remote = address->clone();
	const int id = mNextCallId++;
	auto call = std::make_shared<Call>(mCore.shared_from_this(), id, Call::Dir::Outgoing, local, remote, callParams);
	mLogs.noteMeeting(*call);
	mCalls[id] = call;
	auto callMedia = media(*callParams);
	// Possible only now, since sharing the screen needs the finished Call object, whereas media()
	// gets by with the parameters.
	shareScreen(*call, callMedia.options.video);
	callMedia.remoteVideo = call->remoteVideo();
	callMedia.recipients = recipients;
	const auto headers = callParams->customHeaders();
	// The call is in progress when this returns; listeners hear of it at the next iterate, before
	// anything the network says about it: the announcement is queued before the network thread is
	// asked to send, or a quick 180 would be told first and then overtaken by "in progress".
	// The first call also starts the call period.
	const bool first = mCalls.size() == 1;
	// The state changes at once but is announced later: a caller that asks the returned call sees
	// OutgoingProgress, while listeners are still told of OutgoingInit first and OutgoingProgress
	// after it.
	CallAccess::enterState(*call, Call::State::OutgoingProgress);
	// The task holds the call itself, so the object survives until it is announced even if it has
	// left the map by then. Whether it was the first is decided beforehand for the same reason:
	// the map may have changed when the task runs.
	mCore.post([this, call, first] {
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallCreated(c, call); });
		if (first)
			mCore.notifyListeners(
			    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onFirstCallStarted(c); });
		CallAccess::announceState(*call, Call::State::OutgoingInit, "Starting outgoing call");
		CallAccess::announceState(*call, Call::State::OutgoingProgress, "Outgoing call in progress");
	});
	mCore.runInNetwork([id, route, headers, callMedia](SipServices &services) {
		services.calls().connect(id, route, headers, callMedia);
	});
	return call;
}

// A list of its own, ordered by id, which stays valid while calls are added to or removed from the
// map.
std::list<std::shared_ptr<Call>> CallService::list() const {
	std::list<std::shared_ptr<Call>> calls;
	for (const auto &[id, call] : mCalls)
		calls.push_back(call);
	return calls;
}

std::shared_ptr<Call> CallService::find(int id) const {
	const auto found = mCalls.find(id);
	return found == mCalls.end() ? nullptr : found->second;
}

// The call with the lowest id that is connected or has its streams running. Calls in other states,
// such as ringing ones, do not count, so null does not mean that there are no calls.
std::shared_ptr<Call> CallService::current() const {
	for (const auto &[id, call] : mCalls)
		if (call->getState() == Call::State::StreamsRunning || call->getState() == Call::State::Connected) return call;
	return nullptr;
}

std::shared_ptr<Call> CallService::byRemoteAddress(const std::shared_ptr<const Address> &address) const {
	for (const auto &[id, call] : mCalls)
		if (address && call->getRemoteAddress() && call->getRemoteAddress()->weakEqual(address)) return call;
	return nullptr;
}

void CallService::terminateAll() {
	// Goes through the copy list() returns, so a call that leaves the map while it is being
	// terminated does not disturb the loop.
	for (const auto &call : list())
		call->terminate();
}

void CallService::endAtStop() {
	// The engine's stop sends the BYEs. Listeners are told at the next iterate, not while stop() runs:
	// one that ends another call or starts a new one from its callback finds the calls already gone.
	auto calls = std::move(mCalls);
	// A map that has been moved from is valid but its content is unspecified; clearing it makes
	// sure that find() and count() see no calls from here on.
	mCalls.clear();
	for (auto &[id, call] : calls) {
		// The call is ended before its log is stored, so that the record is written from the
		// finished log.
		CallAccess::endAtStop(*call);
		mLogs.store(call->getCallLog());
		CallAccess::enterState(*call, Call::State::Released);
	}
	// Without calls there was no call period to close, so listeners do not hear onLastCallEnded
	// either.
	if (calls.empty()) return;
	// The task takes its own copy of the map, which keeps the calls alive until listeners have
	// been told. For each call they hear End, the log and Released in that order, and
	// onLastCallEnded once after the last one.
	mCore.post([this, calls] {
		for (const auto &[id, call] : calls) {
			CallAccess::announceState(*call, Call::State::End, "Call terminated");
			const auto log = call->getCallLog();
			mCore.notifyListeners(
			    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallLogUpdated(c, log); });
			CallAccess::announceState(*call, Call::State::Released, "Call released");
		}
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onLastCallEnded(c); });
	});
}

int CallService::missedCount() const {
	// Starts with the calls that matched no account: 1 of those and two accounts with 2 and 3
	// missed calls make 6.
	int count = mMissedWithoutAccount;
	for (const auto &account : mAccounts.accounts())
		count += account->getMissedCallsCount();
	return count;
}

void CallService::resetMissedCount() {
	mMissedWithoutAccount = 0;
	for (const auto &account : mAccounts.accounts())
		account->resetMissedCallsCount();
}

std::list<std::shared_ptr<PayloadType>> CallService::audioPayloadTypes() {
	// The objects already listed stay; codecs that plug-ins brought since join at the end.
	for (const auto &codec : media::supportedAudioCodecs()) {
		// Name and clock rate together identify an entry, so one codec at 8000 and 16000 Hz is
		// listed twice. Entries already there are kept because their objects may be in the
		// application's hands, and media() reads the enabled state from them.
		const bool listed = std::any_of(mPayloadTypes.begin(), mPayloadTypes.end(), [&](const auto &payload) {
			return payload->getMimeType() == codec.name && payload->getClockRate() == codec.clockRate;
		});
		if (!listed)
			mPayloadTypes.push_back(std::make_shared<PayloadType>(mCore.getConfig(), codec.name, codec.clockRate,
			                                                      codec.channels, codec.payloadType));
	}
	return mPayloadTypes;
}

// The clock rate has to be equal, while the name is compared without regard to case, as SDP does:
// "pcmu" finds "PCMU". The loop runs to the end, so the last of several matches is returned.
std::shared_ptr<const PayloadType> CallService::payloadFor(const std::string &codec, int clockRate) {
	std::shared_ptr<const PayloadType> found;
	for (const auto &payload : audioPayloadTypes())
		if (payload->getClockRate() == clockRate && strcasecmp(payload->getMimeType().c_str(), codec.c_str()) == 0)
			found = payload;
	return found;
}

std::list<std::shared_ptr<PayloadType>> CallService::videoPayloadTypes() {
	return mVideoCodecs.payloadTypes(mCore.getConfig());
}

void CallService::reloadCodecs() {
	// Codec libraries loaded since the last look offer their codecs now.
	media::loadCodecPlugins();
	// Called for its effect on mPayloadTypes, which gains the codecs just loaded. The incoming
	// media is refreshed last, so that calls answered from now on can use the new audio and video
	// codecs.
	audioPayloadTypes();
	const std::string data = mCore.dataFolder();
	// Video codecs are looked for in the "codecs" folder below the data folder; without a data
	// folder this step is left out.
	if (!data.empty()) mVideoCodecs.reload(data + "/codecs");
	refreshIncomingMedia();
	logMessage("Core: media plug-ins reloaded");
}

void CallService::onIncomingCall(int id, const std::string &from, const std::string &to, const std::string &callId,
                                 MediaEncryption encryption, int replaces, bool offersVideo) {
	auto remote = parseHeaderAddress(from);
	auto local = parseHeaderAddress(to);
	// A call whose parties cannot be read is refused before it enters the map, so listeners never
	// hear of it.
	if (!remote || !local) {
		mCore.runInNetwork([id](SipServices &services) { services.calls().reject(id, 400, "Bad Request"); });
		return;
	}
	auto params = createParams(nullptr);
	// When no account matches the address called, the default account that createParams() chose
	// stays in place.
	if (const auto account = mAccounts.accountFor(local)) params->setAccount(account);
	// The call is answered with the protection its offer asked for.
	params->setMediaEncryption(encryption);
	if (offersVideo) acceptVideoByPolicy(*params);
	auto call = std::make_shared<Call>(mCore.shared_from_this(), id, Call::Dir::Incoming, local, remote, params);
	// The Call-ID and the meeting are noted before the first listener is told, so both are there
	// in onCallCreated.
	CallAccess::noteCallId(*call, callId);
	mLogs.noteMeeting(*call);
	mCalls[id] = call;
	mCore.notifyListeners(
	    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallCreated(c, call); });
	if (mCalls.size() == 1)
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onFirstCallStarted(c); });
	CallAccess::setState(*call, Call::State::IncomingReceived, "Incoming call");
	// Comes after IncomingReceived has been told, so that listeners know the new call before it is
	// accepted or declined on their behalf. An id of 0 means that it replaces none.
	if (replaces) takeOverReplacedCall(call, replaces);
}

// Early media is looked at before the status: a 180 that brings media leads to OutgoingEarlyMedia,
// not to OutgoingRinging.
void CallService::onCallProgress(int id, int status, bool earlyMedia) {
	const auto call = find(id);
	if (!call) return;
	// A 183 without a description changes nothing we can show.
	if (earlyMedia)
		CallAccess::setState(*call, Call::State::OutgoingEarlyMedia, "Early media");
	else if (status == 180)
		CallAccess::setState(*call, Call::State::OutgoingRinging, "Remote ringing");
}

void CallService::onCallEstablished(int id, const CallEvents::Established &established) {
	const auto call = find(id);
	if (!call) return;
	// The peer's contact and agent are put on the call first, because seen() is given nothing but
	// the call to learn about the peer's device.
	CallAccess::notePeer(*call, established.peerContact, established.peerAgent);
	mContacts.devices().seen(*call);
	// A call to a server's conference is part of it from the start: the call's first running state tells of it.
	// Our call to a factory already is in the conference the server created, which then follows its state.
	if (!established.peerFocus.empty() && mFocusReached) mFocusReached(call, established.peerFocus);
	CallAccess::connect(*call, established.callId, deviceById(established.captureDevice),
	                    deviceById(established.playbackDevice), payloadFor(established.codec, established.clockRate),
	                    established.directions);
	// Does nothing unless the call was placed for a referral; otherwise the peer that referred us
	// learns that it succeeded.
	tellReferrer(call, 200, "OK");
	CallAccess::runMedia(*call);
}

void CallService::onCallAudioDevices(int id, const std::string &captureDevice, const std::string &playbackDevice) {
	if (const auto call = find(id))
		CallAccess::applyAudioDevices(*call, deviceById(captureDevice), deviceById(playbackDevice));
}

std::shared_ptr<AudioDevice> CallService::deviceById(const std::string &id) const {
	// Null for an identifier that matches none of the present devices, for instance one that has
	// been unplugged in the meantime.
	for (const auto &device : mDevices.audioDevices())
		if (device->getId() == id) return device;
	return nullptr;
}

void CallService::onCallClosed(int id, int status, const std::string &reason, bool byPeer) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	// Holds the call through the rest of the method; the map's reference goes away with erase()
	// below.
	auto call = found->second;
	const auto logStatus = CallAccess::close(*call, status, byPeer);
	// Counted before onCallLogUpdated goes out, so a listener that reads missedCount() there finds
	// this call included.
	if (logStatus == Call::Status::Missed) {
		if (const auto account = mAccounts.accountFor(call->getCallLog()->getLocalAddress()))
			AccountAccess::countMissedCall(*account);
		else
			++mMissedWithoutAccount;
	}
	// The referring peer needs a final failure status. A 486 is passed on as it is, with "Failed"
	// if it has no reason text; 0 becomes 487, and any other value below 300, such as 200, becomes
	// 503.
	if (status >= 300)
		tellReferrer(call, status, reason.empty() ? "Failed" : reason);
	else
		tellReferrer(call, status == 0 ? 487 : 503, status == 0 ? "Request Terminated" : "Service Unavailable");
	CallAccess::end(*call, status, reason, byPeer);
	// Erased by id and not through the iterator found earlier: listeners may have changed the map
	// since then, and erasing an id that is gone does no harm.
	mCalls.erase(id);
	mLogs.store(call->getCallLog());
	const auto log = call->getCallLog();
	mCore.notifyListeners(
	    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onCallLogUpdated(c, log); });
	CallAccess::setState(*call, Call::State::Released, "Call released");
	// Looked at after Released has been told: if a listener has placed a new call from that
	// callback, the map is not empty and the call period goes on.
	if (mCalls.empty())
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onLastCallEnded(c); });
}

void CallService::tellReferrer(const std::shared_ptr<Call> &call, int status, const std::string &phrase) {
	// The referrer is the id of the call over which we were referred, or 0 for none, so callers
	// need not check before calling this. The report goes out in that call's session, not in the
	// new one's.
	const int referrer = CallAccess::takeReferrer(*call);
	if (!referrer) return;
	mCore.runInSession(referrer, [status, phrase](CallSession &session) { session.reportTransfer(status, phrase); });
}

void CallService::takeOverReplacedCall(const std::shared_ptr<Call> &call, int replaced) {
	const auto old = find(replaced);
	if (!old) {
		// The call to be replaced may have ended while the new one was on its way; there is no
		// place to take over then, so the newcomer is declined.
		call->decline(Reason::Gone);
		return;
	}
	// The newcomer takes the old call's place at once, as the party we talked to arranged.
	call->acceptWithParams(paramsLike(*old));
	// Ended only after the newcomer has been accepted with parameters drawn from the old call.
	CallAccess::endTransferred(*old);
}

void CallService::onEncryptionChanged(int id, const media::EncryptionState &state) {
	const auto call = find(id);
	if (!call) return;
	// Applied before seen(), which gets only the call and so has to find the new encryption state
	// on it.
	CallAccess::applyEncryption(*call, state);
	mContacts.devices().seen(*call);
}

void CallService::onEncryptionFailed(int id, const std::string &why) {
	// Nothing is removed here: the call stays in the map until onCallClosed() reports its end.
	const auto call = find(id);
	if (!call) return;
	// The call ends next, with this reason.
	CallAccess::failEncryption(*call);
	logWarning("Call: ended, its media cannot be protected: " + why);
}

void CallService::onTokenVerified(int id, bool verified) {
	const auto call = find(id);
	if (!call) return;
	// The cache holds the verdict already; the contact's devices show it from now on.
	mContacts.devices().seen(*call);
	CallAccess::applyTokenVerdict(*call, verified);
}

void CallService::onCallStats(int id, const std::shared_ptr<media::AudioStreamStats> &snapshot) {
	const auto call = find(id);
	if (!call) return;
	// The new figures are built from the previous ones together with the snapshot, so reports have
	// to be applied in the order in which they arrive.
	CallAccess::updateStats(*call, CallStatsAccess::following(*call->getAudioStats(), *snapshot),
	                        snapshot->captureLevel, snapshot->playbackLevel);
}

void CallService::onCallVideoStats(int id, const std::shared_ptr<media::VideoStreamStats> &snapshot) {
	const auto call = find(id);
	if (!call) return;
	const auto previous = call->getVideoStats();
	// Before the first video report the call has no video statistics; an empty CallStats then
	// serves as the previous one.
	CallAccess::updateVideoStats(*call, CallStatsAccess::following(previous ? *previous : CallStats(), *snapshot),
	                             videoPayloadFor(snapshot->codec));
}

std::shared_ptr<const PayloadType> CallService::videoPayloadFor(const std::string &codec) {
	// Unlike payloadFor(), this takes the first match and compares no clock rate.
	for (const auto &payload : videoPayloadTypes())
		if (strcasecmp(payload->getMimeType().c_str(), codec.c_str()) == 0) return payload;
	return nullptr;
}

void CallService::onCallDtmf(int id, char dtmf) {
	if (const auto call = find(id)) CallAccess::receivedDtmf(*call, dtmf);
}

void CallService::onCallVideoFrame(int id) {
	if (const auto call = find(id)) CallAccess::decodedVideoFrame(*call);
}

void CallService::onCallVideoStreams(int id, const std::vector<std::string> &labels) {
	const auto call = find(id);
	// Stream labels matter only within a conference, so for an unknown call or one outside a
	// conference the report is dropped.
	const auto conference = call ? call->getConference() : nullptr;
	if (conference) ConferenceAccess::videoStreams(*conference, call, labels);
}

void CallService::onCallVideoSource(int id, uint32_t source) {
	const auto call = find(id);
	const auto conference = call ? call->getConference() : nullptr;
	if (conference) ConferenceAccess::videoSource(*conference, call, source);
}

} // namespace vantrope::internal
