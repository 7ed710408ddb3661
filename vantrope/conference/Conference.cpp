/*
 * Runs a conference in one of two forms, told apart by mRemote. Hosted here, each member has its
 * own call and the conference service on the network side is told who joins, leaves or is muted.
 * On a server, a single focus call links us to it, and the member list is rebuilt from the states
 * passed to applyState(). Changes go into mMembers and the devices, and listeners hear of them
 * through tell() or directly. Members leave only through dropMember(), and end() takes the
 * conference from Created through TerminationPending to Terminated, after which it accepts no more
 * members.
 */
#include "vantrope/Conference.h"

#include <algorithm>
#include <functional>

#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/conference/ConferenceService.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/ParticipantAccess.h"
#include "vantrope/internal/ParticipantDeviceAccess.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/media/SpeakerSelection.h"
#include "vantrope/video/SharedScreenCapture.h"

namespace vantrope {

using internal::ParticipantAccess;
using internal::ParticipantDeviceAccess;

namespace {
// The display name wins over the user name. A null address gives an empty name, which the
// constructor relies on when there is no local participant.
std::string nameOf(const std::shared_ptr<const Address> &address) {
	if (!address) return {};
	return address->getDisplayName().empty() ? address->getUsername() : address->getDisplayName();
}

bool isOver(const std::shared_ptr<Call> &call) {
	const auto state = call->getState();
	return state == Call::State::End || state == Call::State::Released || state == Call::State::Error;
}

// A call that joins or leaves renews its session with the peer (a held call is resumed to
// join), so its state runs again and whoever follows the call learns of its conference.
void renewSession(const std::shared_ptr<Call> &call, bool joining) {
	// A call in another state is left alone. So is a paused call that leaves: it stays paused,
	// since only joining resumes it.
	const auto state = call->getState();
	if (joining && state == Call::State::Paused)
		call->resume();
	else if (state == Call::State::StreamsRunning || state == Call::State::PausedByRemote)
		call->update(nullptr);
}

// What the peer of `call` does with video, seen from its side: the call's agreed direction turned
// round (a peer that stops its camera leaves us only sending).
MediaDirection deviceVideo(const Call &call) {
	// Parameters may be missing before anything is agreed, which counts as no video.
	const auto current = call.getCurrentParams();
	if (!current || !current->videoEnabled()) return MediaDirection::Inactive;
	switch (current->getVideoDirection()) {
	case MediaDirection::SendOnly:
		return MediaDirection::RecvOnly;
	case MediaDirection::RecvOnly:
		return MediaDirection::SendOnly;
	// SendRecv and Inactive read the same from either end, so they pass unchanged.
	default:
		return current->getVideoDirection();
	}
}

// A peer that keeps the call up and only receives our sound has muted its microphone: that is
// what it says of itself when it stops sending sound.
bool peerMuted(const Call &call) {
	// An inactive direction is not a mute, and neither is a peer whose parameters are not known
	// yet.
	const auto remote = call.getRemoteParams();
	return remote && remote->getAudioDirection() == MediaDirection::RecvOnly;
}

// How a server says an endpoint takes part (RFC 4575 §5.7.2); nothing said: it is in.
ParticipantDevice::State deviceState(const std::string &status) {
	using State = ParticipantDevice::State;
	if (status == "on-hold") return State::OnHold;
	if (status == "disconnected") return State::Left;
	if (status == "disconnecting") return State::Leaving;
	if (status == "alerting") return State::Alerting;
	if (status == "dialing-in" || status == "dialing-out" || status == "pending") return State::Joining;
	if (status == "muted-via-focus") return State::MutedByFocus;
	// A word not listed above counts like an empty one.
	return State::Present;
}

// Anything but the three one-way or inactive words means both ways, the empty status included. A
// medium named without a status therefore counts as sending: its video is on and its sound is not
// muted.
MediaDirection directionOf(const std::string &status) {
	if (status == "sendonly") return MediaDirection::SendOnly;
	if (status == "recvonly") return MediaDirection::RecvOnly;
	if (status == "inactive") return MediaDirection::Inactive;
	return MediaDirection::SendRecv;
}

// The endpoint's video as the server tells it: none when it names no video medium.
MediaDirection videoOf(const internal::wire::ConferenceEndpoint &endpoint) {
	// The first video medium decides, here and in the source and label lookups below, so the three
	// describe the same stream.
	for (const auto &media : endpoint.media)
		if (media.type == "video") return directionOf(media.status);
	return MediaDirection::Inactive;
}

// The endpoint receives the conference's sound and sends none (RFC 4575 §5.7.3): it is muted.
bool mutedOf(const internal::wire::ConferenceEndpoint &endpoint) {
	// Only recvonly on the first audio medium is a mute; inactive is not, and neither is an
	// endpoint without audio.
	for (const auto &media : endpoint.media)
		if (media.type == "audio") return directionOf(media.status) == MediaDirection::RecvOnly;
	return false;
}

// 0 stands for a picture the server does not mark; showSentDevice() counts on that.
uint32_t videoSourceOf(const internal::wire::ConferenceEndpoint &endpoint) {
	for (const auto &media : endpoint.media)
		if (media.type == "video") return media.srcId;
	return 0;
}

std::string videoLabelOf(const internal::wire::ConferenceEndpoint &endpoint) {
	for (const auto &media : endpoint.media)
		if (media.type == "video") return media.label;
	return {};
}

// What we do with video on `call`, from our side: nothing while it has none agreed.
MediaDirection ourVideo(const Call &call) {
	// These parameters are already written from our side, so unlike in deviceVideo() nothing is
	// turned round.
	const auto current = call.getCurrentParams();
	return current && current->videoEnabled() ? current->getVideoDirection() : MediaDirection::Inactive;
}

bool sends(MediaDirection video) {
	return video == MediaDirection::SendRecv || video == MediaDirection::SendOnly;
}

// Both tests are needed: a device that is no longer in may still hold the direction it last had.
bool sendsVideo(const ParticipantDevice &device) {
	return device.isInConference() && sends(device.getStreamCapability(StreamType::Video));
}

// The devices a user of a server's conference is in with; a user the server names without any,
// with one at its own address.
std::vector<internal::wire::ConferenceEndpoint> endpointsOf(const internal::wire::ConferenceUser &user) {
	if (!user.endpoints.empty()) return user.endpoints;
	internal::wire::ConferenceEndpoint endpoint;
	endpoint.entity = user.entity;
	endpoint.displayName = user.displayName;
	endpoint.media = {{"audio", "sendrecv"}};
	return {endpoint};
}

// The call's own parameters with the local user's screen shared or not. A share needs video
// sent: a call with none gets it, and keeps receiving what it received.
std::shared_ptr<CallParams> withSharing(const Call &call, bool share) {
	// Works on a clone, so the call's own parameters stay as they are until an update is made with
	// the result.
	auto params = call.getParams()->clone();
	params->enableScreenSharing(share);
	// Stopping clears the sharing flag and nothing else: video enabled for the share stays
	// enabled, in the direction it had.
	if (!share) return params;
	// Read before video is enabled below, so that a direction left on switched-off video does not
	// count. RecvOnly becomes SendRecv, SendRecv stays, and no video or SendOnly becomes SendOnly.
	const auto direction = params->videoEnabled() ? params->getVideoDirection() : MediaDirection::Inactive;
	params->enableVideo(true);
	params->setVideoDirection(direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv
	                              ? MediaDirection::SendRecv
	                              : MediaDirection::SendOnly);
	return params;
}
} // namespace

// Made without a core, such a conference refuses the operations that lock mCore first, and tell()
// drops its announcements. It has no device of its own either, hence the null checks on mMyDevice.
Conference::Conference(std::shared_ptr<Participant> me) : mMe(std::move(me)) {}

// Starts in Created with the local user already in. Nothing is announced from here, because tell()
// needs shared_from_this(), which does not work until a shared pointer owns the object.
Conference::Conference(const std::shared_ptr<Core> &core, int id, std::shared_ptr<ConferenceParams> params,
                       std::shared_ptr<Participant> me) :
    mCore(core),
    mId(id), mParams(std::move(params)), mMe(std::move(me)), mState(State::Created), mIn(true) {
	mMyDevice = std::make_shared<ParticipantDevice>(mMe ? mMe->getAddress() : nullptr,
	                                                nameOf(mMe ? mMe->getAddress() : nullptr));
	if (mMe) ParticipantAccess::setDevices(*mMe, {mMyDevice});
	ParticipantDeviceAccess::belongTo(*mMyDevice, mMe);
}

Conference::~Conference() = default;

// Hands an announcement to the core together with a strong reference, so the conference lives
// until it has run; without a core it is dropped. The callback may run after later changes, so a
// value that belongs to this moment, such as a subject or a state, must be captured by copy and
// not read from the conference then.
template <class Callback> void Conference::tell(Callback &&callback) {
	const auto core = mCore.lock();
	if (!core) return;
	auto self = shared_from_this();
	core->tell([self, callback = std::forward<Callback>(callback)]() mutable { callback(self); });
}

std::string Conference::getSubject() const {
	return mParams ? mParams->getSubject() : std::string();
}

void Conference::setSubject(const std::string &subject) {
	// applyState() calls this with each subject the server repeats, so an unchanged one must stay
	// silent.
	if (!mParams || subject == mParams->getSubject()) return;
	mParams->setSubject(subject);
	tell([subject](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify([&](ConferenceListener &listener) { listener.onSubjectChanged(self, subject); });
	});
}

std::list<std::shared_ptr<Participant>> Conference::getParticipantList() const {
	std::list<std::shared_ptr<Participant>> participants;
	for (const auto &member : mMembers)
		participants.push_back(member.participant);
	return participants;
}

std::list<std::shared_ptr<ParticipantDevice>> Conference::getParticipantDeviceList() const {
	std::list<std::shared_ptr<ParticipantDevice>> devices;
	for (const auto &member : mMembers)
		for (const auto &device : ParticipantAccess::devices(*member.participant))
			devices.push_back(device);
	// Our own device comes last, and only while we are in.
	if (mIn && mMyDevice) devices.push_back(mMyDevice);
	return devices;
}

// The focus call comes first. Members listed by a server have no call of their own and add
// nothing.
std::list<std::shared_ptr<Call>> Conference::getCalls() const {
	std::list<std::shared_ptr<Call>> calls;
	if (mFocusCall) calls.push_back(mFocusCall);
	for (const auto &member : mMembers)
		if (member.call) calls.push_back(member.call);
	return calls;
}

// Takes a call into a conference hosted here: the member is built and stored, the call is bound to
// the conference, the network side is told, and the call's session is renewed last. Returns 0 also
// for a call that is already in, and -1 when refused.
int Conference::addParticipant(const std::shared_ptr<Call> &call) {
	const auto core = mCore.lock();
	// A server's conference gets its members through applyUser() instead, and a call that is over
	// or belongs to another core cannot join.
	if (!core || mRemote || mState != State::Created || !call || call->getCore() != core || isOver(call)) return -1;
	const auto self = shared_from_this();
	if (call->getConference() == self) return 0;
	if (const auto other = call->getConference()) {
		// From another conference of ours: it leaves that one first, its call still up.
		const auto found = std::find_if(other->mMembers.begin(), other->mMembers.end(),
		                                [&](const Member &member) { return member.call == call; });
		// Stays leaves out the usual renewal, since joining here renews the session below. Only a
		// share has to be withdrawn from the call.
		if (found != other->mMembers.end()) other->dropMember(found, Afterwards::Stays);
		// One member alone is no conference: if the other one had two, it now ends and its last
		// call becomes an ordinary call again.
		if (other->mMembers.size() < 2) other->end();
	}
	Member member;
	member.call = call;
	member.participant = std::make_shared<Participant>(call->getRemoteAddress(), false, Participant::Role::Speaker);
	member.device = std::make_shared<ParticipantDevice>(call->getRemoteAddress(), nameOf(call->getRemoteAddress()));
	ParticipantAccess::setDevices(*member.participant, {member.device});
	ParticipantDeviceAccess::belongTo(*member.device, member.participant);
	// Each call is protected, or not, on its own: point to point at best.
	const auto current = call->getCurrentParams();
	const bool encrypted = current && current->getMediaEncryption() != MediaEncryption::None;
	const auto security = encrypted ? vantrope::SecurityLevel::PointToPointEncrypted : vantrope::SecurityLevel::None;
	ParticipantAccess::setSecurityLevel(*member.participant, security);
	ParticipantDeviceAccess::setSecurityLevel(*member.device, security);
	// Source 0, because a peer we host sends its video on its own call and needs no mark to be
	// told apart.
	ParticipantDeviceAccess::setVideo(*member.device, deviceVideo(*call), 0);
	ParticipantDeviceAccess::startAs(*member.device, ParticipantDevice::State::Present, peerMuted(*call));
	// A share under way reaches the call once its renewal below has settled.
	member.sharePending = mScreenSharing;
	// A copy goes into the list; the local one stays usable below, whatever happens to the list
	// meanwhile.
	mMembers.push_back(member);
	// The new call may already carry our video, so our own device's direction is worked out again.
	tell([](const std::shared_ptr<Conference> &conference) { conference->followMyVideo(); });
	internal::CallAccess::joinConference(*call, self);
	// Calls that join later get the source chosen earlier with setVideoSource().
	if (mVideoSource) internal::CallAccess::useVideoSource(*call, mVideoSource);
	// Plain numbers are captured instead of the conference, as the job runs on the network side
	// and must not reach into this object.
	const int id = mId;
	const int callId = internal::CallAccess::id(*call);
	core->runInNetwork([id, callId, video = ParticipantDeviceAccess::videoTarget(*member.device)](
	                       internal::SipServices &services) { services.conferences().add(id, callId, video); });
	// The captured copy keeps the participant and device alive even if the member is dropped
	// before the listeners hear of it.
	tell([member](const std::shared_ptr<Conference> &conference) {
		conference->mListeners.notify([&](ConferenceListener &listener) {
			listener.onParticipantAdded(conference, member.participant);
			listener.onParticipantDeviceAdded(conference, member.device);
		});
	});
	// Comes last: onCallStateChanged() looks the call up in mMembers, so the member must be stored
	// before the call changes state.
	renewSession(call, true);
	return 0;
}

// One refusal does not stop the rest. With three calls of which the second is refused, the first
// and third are in and the result is -1.
int Conference::addParticipants(const std::list<std::shared_ptr<Call>> &calls) {
	int result = 0;
	for (const auto &call : calls)
		if (addParticipant(call) != 0) result = -1;
	return result;
}

// Cloned because the list takes addresses that may be changed, while the caller's is const.
int Conference::addParticipant(const std::shared_ptr<const Address> &address) {
	if (!address) return -1;
	auto copy = address->clone();
	return inviteParticipants({copy}, nullptr);
}

// Chooses among three ways: one call to the factory naming all the addresses, while that call has
// not been made; a request to the focus for each address, once the conference is on a server; or a
// separate call to each address, mixed here. A failure with one address does not keep the others
// from being tried, but makes the result -1.
int Conference::inviteParticipants(const std::list<std::shared_ptr<Address>> &addresses,
                                   const std::shared_ptr<const CallParams> &params) {
	const auto core = mCore.lock();
	if (!core || mState != State::Created || addresses.empty()) return -1;
	if (mFactory && !mFocusCall) return inviteThroughFactory(addresses, params);
	if (mRemote) {
		int asked = 0;
		for (const auto &address : addresses)
			if (askFocus(address, "") != 0) asked = -1;
		return asked;
	}
	int result = 0;
	for (const auto &address : addresses) {
		// Without given parameters each call gets a fresh set of its own.
		const auto call = core->inviteAddressWithParams(address, params ? params : core->createCallParams(nullptr));
		if (!call || addParticipant(call) != 0) result = -1;
	}
	return result;
}

int Conference::inviteThroughFactory(const std::list<std::shared_ptr<Address>> &addresses,
                                     const std::shared_ptr<const CallParams> &params) {
	const auto core = mCore.lock();
	// There is one call to the factory for a conference, so a second is refused.
	if (mFocusCall) return -1;
	std::vector<std::string> recipients;
	for (const auto &address : addresses)
		if (address) recipients.push_back(address->asStringUriOnly());
	auto callParams = params ? params->clone() : core->createCallParams(nullptr);
	// An account set in the call's parameters wins over the conference's.
	if (!callParams->getAccount()) callParams->setAccount(mParams ? mParams->getAccount() : nullptr);
	// What the server names the conference.
	if (mParams && !mParams->getSubject().empty()) callParams->addCustomHeader("Subject", mParams->getSubject());
	// A server that gives conferences a conversation gives this one its own: we take chat messages.
	if (mParams && mParams->chatEnabled()) callParams->addCustomHeader("Accept", "application/sdp, message/cpim");
	mFocusCall = core->conferences().callFactory(mFactory, callParams, recipients);
	if (!mFocusCall) return -1;
	// The conference does not become remote here. That happens in followFocus(), which accepts
	// this same call as ours and learns the address.
	internal::CallAccess::joinConference(*mFocusCall, shared_from_this());
	return 0;
}

// On a server the member list does not change here: the focus is asked, and the participant goes
// when a later state says so. Hosted here, the removal is done at once through the participant's
// call.
int Conference::removeParticipant(const std::shared_ptr<Participant> &participant) {
	if (mRemote) {
		const bool listed = std::any_of(mMembers.begin(), mMembers.end(),
		                                [&](const Member &member) { return member.participant == participant; });
		return listed ? askFocus(participant->getAddress(), "method=BYE") : -1;
	}
	const auto found = std::find_if(mMembers.begin(), mMembers.end(),
	                                [&](const Member &member) { return member.participant == participant; });
	if (found == mMembers.end()) return -1;
	return removeParticipant(found->call);
}

int Conference::removeParticipant(const std::shared_ptr<Call> &wanted) {
	// A copy: the caller may hand a member's own pointer, which dropping the member moves.
	const std::shared_ptr<Call> call = wanted;
	if (mRemote) return -1;
	const auto found =
	    std::find_if(mMembers.begin(), mMembers.end(), [&](const Member &member) { return member.call == call; });
	if (found == mMembers.end()) return -1;
	// Kept alive: dropping the member lets go of the conference's own reference.
	const auto self = shared_from_this();
	// Dropped before the call is terminated, so that onCallEnded() no longer finds it and the
	// removal is not done twice.
	dropMember(found, Afterwards::Ends);
	call->terminate();
	// Three members going down to two carry on; two going down to one end the conference, and the
	// remaining call goes on as an ordinary one.
	if (mMembers.size() < 2) end();
	return 0;
}

void Conference::setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin) {
	// Setting the right a participant already has is no change: nothing is asked and nothing
	// announced.
	if (!participant || participant->isAdmin() == admin) return;
	// Only the local user and current members count; anyone else is ignored without a word.
	const bool ours = participant == mMe || std::any_of(mMembers.begin(), mMembers.end(), [&](const Member &member) {
		                  return member.participant == participant;
	                  });
	if (!ours) return;
	// The server's state tells the change once its focus made it.
	if (mRemote) {
		askFocus(participant->getAddress(), admin ? "admin=1" : "admin=0");
		return;
	}
	ParticipantAccess::setAdmin(*participant, admin);
	tell([participant](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantAdminStatusChanged(self, participant); });
	});
}

// Hangs up the calls, unlike end() on its own, which lets calls still up go on. A conference that
// is already ending gets -1.
int Conference::terminate() {
	if (mState != State::Created) return -1;
	// Keeps the object alive to the last line, even if ending it releases the other references.
	const auto self = shared_from_this();
	if (mFocusCall) mFocusCall->terminate();
	for (const auto &member : mMembers)
		if (member.call) member.call->terminate();
	end();
	return 0;
}

int Conference::enter() {
	if (!mCore.lock() || mState != State::Created) return -1;
	if (mIn) return 0;
	mIn = true;
	// On a server, leave() put the focus call on hold, so entering again resumes it.
	if (mFocusCall && mFocusCall->getState() == Call::State::Paused) mFocusCall->resume();
	// Has an effect only in a conference hosted here; on a server the resumed call brings the
	// sound back.
	openLocal();
	// Entering is told as a device added, matching getParticipantDeviceList(), which names our
	// device only while mIn is set.
	tell([](const std::shared_ptr<Conference> &self) {
		ParticipantDeviceAccess::changeState(*self->mMyDevice, ParticipantDevice::State::Present);
		self->mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantDeviceAdded(self, self->mMyDevice); });
	});
	return 0;
}

int Conference::leave() {
	const auto core = mCore.lock();
	if (!core || mState != State::Created) return -1;
	if (!mIn) return 0;
	// Whoever steps out shares nothing.
	enableScreenSharing(false);
	// Set at once, while our device turns to Left only when the announcement runs. The members and
	// their calls are not touched.
	mIn = false;
	if (mRemote) {
		// Before the factory is called there is no call to hold.
		if (mFocusCall) mFocusCall->pause();
	} else {
		// Only the local user is taken out; the conference itself stays open for the others.
		const int id = mId;
		core->runInNetwork([id](internal::SipServices &services) { services.conferences().leave(id); });
	}
	tell([](const std::shared_ptr<Conference> &self) {
		ParticipantDeviceAccess::changeState(*self->mMyDevice, ParticipantDevice::State::Left);
		self->mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantDeviceRemoved(self, self->mMyDevice); });
	});
	return 0;
}

// Remembers the choice and passes it to whoever handles our sound: the focus call on a server, the
// conference service otherwise.
void Conference::setMicrophoneMuted(bool muted) {
	const auto core = mCore.lock();
	if (!core || muted == mMicrophoneMuted) return;
	mMicrophoneMuted = muted;
	const int id = mId;
	if (mRemote) {
		if (mFocusCall) mFocusCall->setMicrophoneMuted(muted);
	} else {
		core->runInNetwork(
		    [id, muted](internal::SipServices &services) { services.conferences().setMicrophoneMuted(id, muted); });
	}
	tell([muted](const std::shared_ptr<Conference> &self) {
		// The device reports whether its value really changed, so that a mute it already had is
		// not announced again.
		if (!ParticipantDeviceAccess::changeMuted(*self->mMyDevice, muted)) return;
		self->mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantDeviceIsMuted(self, self->mMyDevice, muted); });
	});
}

// Shares or stops sharing on all member calls. Starting needs us to be in, stopping does not. The
// result is 0 even if a call could not take the change yet: that member is marked and tried again
// in onCallSettled().
int Conference::enableScreenSharing(bool enabled) {
	if (!mCore.lock() || mRemote || mState != State::Created || (enabled && !mIn)) return -1;
	if (enabled == mScreenSharing) return 0;
	mScreenSharing = enabled;
	for (auto &member : mMembers)
		applySharing(member);
	announceSharing(enabled);
	return 0;
}

void Conference::announceSharing(bool enabled) {
	tell([enabled](const std::shared_ptr<Conference> &self) {
		if (!ParticipantDeviceAccess::changeScreenSharing(*self->mMyDevice, enabled)) return;
		self->mListeners.notify([&](ConferenceListener &listener) {
			listener.onParticipantDeviceScreenSharingChanged(self, self->mMyDevice, enabled);
		});
	});
}

// Brings one call in line with mScreenSharing. If its parameters already agree, no update is made
// and nothing stays pending. If they differ, an update returning 0 clears the mark, and another
// result sets it, for onCallSettled() to try again.
bool Conference::applySharing(Member &member) {
	const auto &call = member.call;
	member.sharePending = call->getParams()->screenSharingEnabled() != mScreenSharing &&
	                      call->update(withSharing(*call, mScreenSharing)) != 0;
	return !member.sharePending;
}

// Our own share comes first, then the peer that started last. If A and then B share, B is named;
// when B stops, A is named again.
std::shared_ptr<Participant> Conference::getScreenSharingParticipant() const {
	if (mScreenSharing) return mMe;
	return mSharingDevices.empty() ? nullptr : mSharingDevices.back()->getParticipant();
}

std::shared_ptr<ParticipantDevice> Conference::getScreenSharingParticipantDevice() const {
	if (mScreenSharing) return mMyDevice;
	return mSharingDevices.empty() ? nullptr : mSharingDevices.back();
}

void Conference::followPeerSharing(const Member &member, bool sharing) {
	const auto &device = member.device;
	// An unchanged flag ends here, so hearing the same state again does not move a device to the
	// back of the list.
	if (!ParticipantDeviceAccess::changeScreenSharing(*device, sharing)) return;
	// Removed before it is added, so a device is in the list at most once and the newest share
	// stands at the end.
	std::erase(mSharingDevices, device);
	if (sharing) mSharingDevices.push_back(device);
	const auto self = shared_from_this();
	mListeners.notify(
	    [&](ConferenceListener &listener) { listener.onParticipantDeviceScreenSharingChanged(self, device, sharing); });
}

// Made at the first request and then the same object for each caller, with the source chosen so
// far. A server's conference has none.
std::shared_ptr<internal::SharedScreenCapture> Conference::screenCapture() {
	if (mRemote) return nullptr;
	if (!mScreenCapture) {
		mScreenCapture = std::make_shared<internal::SharedScreenCapture>();
		mScreenCapture->setSource(mVideoSource);
	}
	return mScreenCapture;
}

// The descriptor is kept for calls that join later, and passed on to the calls and the capture
// that already exist.
void Conference::setVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor) {
	mVideoSource = descriptor;
	if (mScreenCapture) mScreenCapture->setSource(descriptor);
	for (const auto &call : getCalls())
		internal::CallAccess::useVideoSource(*call, descriptor);
}

// Without a choice of its own the conference reports the core's device, so the answer follows the
// core until one is set.
std::shared_ptr<const AudioDevice> Conference::getInputAudioDevice() const {
	if (mInputDevice) return mInputDevice;
	const auto core = mCore.lock();
	return core ? core->getInputAudioDevice() : nullptr;
}

void Conference::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	// Refused without a word: no device, one that cannot record, or the one already in use.
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityRecord) || device == mInputDevice)
		return;
	mInputDevice = device;
	if (mFocusCall) mFocusCall->setInputAudioDevice(device);
	// Opens the local side again with the new device. While we are out the choice is only
	// remembered, and the next enter() uses it.
	if (mIn && mState == State::Created) openLocal();
	tell([device](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify([&](ConferenceListener &listener) { listener.onAudioDeviceChanged(self, device); });
	});
}

std::shared_ptr<const AudioDevice> Conference::getOutputAudioDevice() const {
	if (mOutputDevice) return mOutputDevice;
	const auto core = mCore.lock();
	return core ? core->getOutputAudioDevice() : nullptr;
}

void Conference::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityPlay) || device == mOutputDevice) return;
	mOutputDevice = device;
	if (mFocusCall) mFocusCall->setOutputAudioDevice(device);
	// As for the input device: applied now if we are in, otherwise at the next enter().
	if (mIn && mState == State::Created) openLocal();
	tell([device](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify([&](ConferenceListener &listener) { listener.onAudioDeviceChanged(self, device); });
	});
}

// Used both to enter and to change a device while in. The media description is built here and only
// then handed to the network side, which receives it by value with the conference's id.
void Conference::openLocal() {
	const auto core = mCore.lock();
	// A server mixes its own conference: our side is the call's.
	if (!core || mRemote) return;
	const auto media = core->conferences().localMedia(mInputDevice, mOutputDevice);
	const int id = mId;
	core->runInNetwork([id, media](internal::SipServices &services) { services.conferences().enter(id, media); });
}

// On a server only the end of the focus call matters, and it ends the conference. Hosted here, the
// member goes, and the conference with it when fewer than two are left. A call that is no longer a
// member, for example after removeParticipant(), is ignored.
void Conference::onCallEnded(const std::shared_ptr<Call> &call) {
	if (mRemote) {
		const auto self = shared_from_this();
		if (call == mFocusCall) end();
		return;
	}
	const auto found =
	    std::find_if(mMembers.begin(), mMembers.end(), [&](const Member &member) { return member.call == call; });
	if (found == mMembers.end()) return;
	const auto self = shared_from_this();
	dropMember(found, Afterwards::Ends);
	if (mMembers.size() < 2) end();
}

void Conference::onCallSettled(const std::shared_ptr<Call> &call) {
	const auto found =
	    std::find_if(mMembers.begin(), mMembers.end(), [&](const Member &member) { return member.call == call; });
	// Carries out a share change that could not be made earlier: the call was still joining, or
	// its update was refused. applySharing() compares with the present wish, so a share stopped
	// meanwhile is not started.
	if (found != mMembers.end() && found->sharePending) applySharing(*found);
}

void Conference::onCallStateChanged(const std::shared_ptr<Call> &call) {
	// Comes before the member lookup because the focus call, which belongs to no member, also
	// changes what our device sends.
	followMyVideo();
	const auto found =
	    std::find_if(mMembers.begin(), mMembers.end(), [&](const Member &member) { return member.call == call; });
	if (found == mMembers.end()) return;
	const auto self = shared_from_this();
	const auto &device = found->device;
	const auto state = call->getState();
	// changeState() is part of the condition, so the listeners hear only of a real change.
	if (state == Call::State::PausedByRemote &&
	    ParticipantDeviceAccess::changeState(*device, ParticipantDevice::State::OnHold))
		mListeners.notify([&](ConferenceListener &listener) {
			listener.onParticipantDeviceStateChanged(self, device, ParticipantDevice::State::OnHold);
		});
	else if (state == Call::State::StreamsRunning && device->getState() == ParticipantDevice::State::OnHold &&
	         ParticipantDeviceAccess::changeState(*device, ParticipantDevice::State::Present))
		mListeners.notify([&](ConferenceListener &listener) {
			listener.onParticipantDeviceStateChanged(self, device, ParticipantDevice::State::Present);
		});
	// In the remaining states the device keeps its last known video, mute and sharing.
	if (state != Call::State::StreamsRunning && state != Call::State::PausedByRemote) return;
	followVideo(device, deviceVideo(*call));
	// On hold it sends nothing either: only a running call tells a mute.
	if (state == Call::State::StreamsRunning) followMuted(device, peerMuted(*call));
	const auto remote = call->getRemoteParams();
	// A peer whose parameters are unknown counts as not sharing.
	followPeerSharing(*found, remote && remote->screenSharingEnabled());
}

// Our own device films while we send video on the call to the server, or on any call we host.
void Conference::followMyVideo() {
	if (!mMyDevice) return;
	MediaDirection video = MediaDirection::Inactive;
	if (mRemote) {
		if (mFocusCall) video = ourVideo(*mFocusCall);
	} else {
		// The first call on which we send decides and ends the search. Failing that, the last
		// direction that is not Inactive remains. Inactive, RecvOnly, SendRecv gives SendRecv;
		// RecvOnly, Inactive gives RecvOnly.
		for (const auto &member : mMembers) {
			if (!member.call) continue;
			const auto direction = ourVideo(*member.call);
			if (sends(direction)) {
				video = direction;
				break;
			}
			if (direction != MediaDirection::Inactive) video = direction;
		}
	}
	followVideo(mMyDevice, video);
}

// The one place where a followed video change is announced, for our device and for members' alike.
// Without a change it stays silent, so it can be called at each call state.
void Conference::followVideo(const std::shared_ptr<ParticipantDevice> &device, MediaDirection video) {
	if (!ParticipantDeviceAccess::changeVideo(*device, video)) return;
	const auto self = shared_from_this();
	mListeners.notify([&](ConferenceListener &listener) {
		listener.onParticipantDeviceMediaCapabilityChanged(self, device);
		listener.onParticipantDeviceMediaAvailabilityChanged(self, device);
	});
}

void Conference::followMuted(const std::shared_ptr<ParticipantDevice> &device, bool muted) {
	if (!ParticipantDeviceAccess::changeMuted(*device, muted)) return;
	const auto self = shared_from_this();
	mListeners.notify([&](ConferenceListener &listener) { listener.onParticipantDeviceIsMuted(self, device, muted); });
}

void Conference::onVideoSource(const std::shared_ptr<Call> &call, uint32_t source) {
	// Sources matter only on the call to the server, and a repeated one changes nothing.
	if (!mRemote || call != mFocusCall || source == mSentSource) return;
	mSentSource = source;
	showSentDevice();
}

// Finds out whose picture the server is sending and marks that device as shown. Called when the
// source changes and after each applied state, since either may change the answer. With labelled
// streams showStreams() does the work instead.
void Conference::showSentDevice() {
	if (mLabelledStreams) return showStreams();
	const auto core = mCore.lock();
	if (!core || !mRemote || !mFocusCall) return;
	// Suppose the source now sent is 7: the sending device marked 7 is shown, and nothing if none
	// matches. With no source yet, a single sending device is shown if no device carries a mark,
	// and nothing if two are sending.
	std::shared_ptr<ParticipantDevice> named, only;
	int sending = 0;
	bool marks = false;
	for (const auto &member : mMembers)
		for (const auto &device : ParticipantAccess::devices(*member.participant)) {
			const uint32_t source = ParticipantDeviceAccess::videoSource(*device);
			// Counted before the sending test: a mark on a device that sends nothing still shows
			// that this server marks its pictures.
			marks = marks || source != 0;
			if (!sendsVideo(*device)) continue;
			++sending;
			only = device;
			if (mSentSource && source == mSentSource) named = device;
		}
	// A server that marks its pictures is believed, and nothing is shown before its first marked
	// picture; one that does not sends the one video there is.
	const auto shown = named ? named : (!marks && !mSentSource && sending == 1 ? only : nullptr);
	// Most calls change nothing and stop here, before the session or the listeners are bothered.
	if (shown == mShown) return;
	const auto previous = mShown;
	mShown = shown;
	// The old device is switched off before the new one is switched on. Either may be null, when a
	// picture first appears or disappears.
	if (previous) ParticipantDeviceAccess::show(*previous, false);
	if (shown) ParticipantDeviceAccess::show(*shown, true);
	core->runInSession(
	    internal::CallAccess::id(*mFocusCall),
	    [video = shown ? ParticipantDeviceAccess::videoTarget(*shown) : nullptr,
	     source = named ? mSentSource : 0](internal::CallSession &session) { session.showAtDevice(video, source); });
	// On a server the device whose picture is sent is taken for the active speaker. When nothing
	// is shown, the last speaker stays.
	const bool speaks = shown && shown != mActiveSpeaker;
	if (speaks) mActiveSpeaker = shown;
	// After the devices' own announcements, which may still be on their way.
	tell([previous, shown, speaks](const std::shared_ptr<Conference> &self) {
		for (const auto &device : {previous, shown}) {
			if (!device) continue;
			ParticipantDeviceAccess::tellVideoAvailability(*device);
			self->mListeners.notify([&](ConferenceListener &listener) {
				listener.onParticipantDeviceMediaAvailabilityChanged(self, device);
			});
		}
		if (speaks)
			self->mListeners.notify(
			    [&](ConferenceListener &listener) { listener.onActiveSpeakerParticipantDevice(self, shown); });
	});
}

// Members are known here by their call's id and the local user by kLocalUser. With speaking
// holding 4 and 9 and activeSpeaker 9, the devices of calls 4 and 9 are marked as speaking, the
// others as quiet, and that of 9 becomes the active speaker.
void Conference::onSpeakers(const std::vector<int> &speaking, int activeSpeaker) {
	const auto self = shared_from_this();
	std::shared_ptr<ParticipantDevice> active;
	const auto update = [&](const std::shared_ptr<ParticipantDevice> &device, int key) {
		// Noted before the early return below, because the floor may pass to a device whose
		// speaking flag does not change.
		if (key == activeSpeaker) active = device;
		const bool speaks = std::find(speaking.begin(), speaking.end(), key) != speaking.end();
		if (!ParticipantDeviceAccess::changeSpeaking(*device, speaks)) return;
		mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantDeviceIsSpeakingChanged(self, device, speaks); });
	};
	for (const auto &member : mMembers)
		update(member.device, internal::CallAccess::id(*member.call));
	// Out of the conference, the local user is quiet.
	update(mMyDevice, media::SpeakerSelection::kLocalUser);
	// Nobody holding the floor leaves it with the last one who did.
	if (!active || active == mActiveSpeaker) return;
	mActiveSpeaker = active;
	mListeners.notify([&](ConferenceListener &listener) { listener.onActiveSpeakerParticipantDevice(self, active); });
}

// Takes a member out and clears what refers to it. The last argument says what becomes of its
// call: Ends leaves the call alone, Stays only withdraws a share, Renews also renews the session.
// The iterator, like others into mMembers, must not be used afterwards.
void Conference::dropMember(std::vector<Member>::iterator found, Afterwards afterwards) {
	// Copied because the erase destroys the original, and the rest of the method and the
	// announcement still need it.
	const Member member = *found;
	mMembers.erase(found);
	// Its device keeps the flag: whoever hears of its removal learns that a share ended with it.
	std::erase(mSharingDevices, member.device);
	const auto devices = ParticipantAccess::devices(*member.participant);
	// Otherwise a device that has gone would stay the active speaker, and onSpeakers() would not
	// announce it if it came back.
	if (std::find(devices.begin(), devices.end(), mActiveSpeaker) != devices.end()) mActiveSpeaker = nullptr;
	if (member.call) {
		internal::CallAccess::leaveConference(*member.call);
		if (const auto core = mCore.lock()) {
			const int callId = internal::CallAccess::id(*member.call);
			core->runInNetwork([callId](internal::SipServices &services) { services.conferences().remove(callId); });
		}
	}
	// Devices are told before their participant, and turn to Left just before the listeners hear
	// of it.
	tell([member, devices](const std::shared_ptr<Conference> &self) {
		for (const auto &device : devices)
			ParticipantDeviceAccess::changeState(*device, ParticipantDevice::State::Left);
		self->mListeners.notify([&](ConferenceListener &listener) {
			for (const auto &device : devices)
				listener.onParticipantDeviceRemoved(self, device);
			listener.onParticipantRemoved(self, member.participant);
		});
	});
	// Out of the conference a call shares nothing of it; the change renews its session too.
	if (!member.call || afterwards == Afterwards::Ends) return;
	// One or the other, so the session is not renewed twice: withdrawing the share already updates
	// the call, and only a call without one needs a plain renewal.
	if (mScreenSharing && member.call->getParams()->screenSharingEnabled())
		member.call->update(withSharing(*member.call, false));
	else if (afterwards == Afterwards::Renews)
		renewSession(member.call, false);
}

// The common way out, whether the user ends the conference, the focus call ends or too few members
// remain. The state leaves Created first, so a further end() returns at once.
void Conference::end() {
	if (mState != State::Created) return;
	// The service forgets the conference on the last line, so this reference must outlast it.
	const auto self = shared_from_this();
	setState(State::TerminationPending);
	const auto core = mCore.lock();
	// A conference on a server has nothing mixed here.
	if (core && !mRemote) {
		const int id = mId;
		core->runInNetwork([id](internal::SipServices &services) { services.conferences().close(id); });
	}
	// Calls still up go back to being ordinary calls.
	while (!mMembers.empty())
		dropMember(mMembers.begin(), Afterwards::Renews);
	// The sharing flag is cleared only after the members are gone, because dropMember() reads it
	// to decide whether a call has a share to withdraw.
	mIn = false;
	if (mScreenSharing) {
		mScreenSharing = false;
		announceSharing(false);
	}
	if (mFocusCall) {
		// The session is told to stop showing the device while the focus call is still known here.
		if (mShown && core)
			core->runInSession(internal::CallAccess::id(*mFocusCall),
			                   [](internal::CallSession &session) { session.showAtDevice(nullptr, 0); });
		mShown.reset();
		internal::CallAccess::leaveConference(*mFocusCall);
		mFocusCall.reset();
	}
	// Told after the removals above, so listeners hear of members leaving before the end.
	setState(State::Terminated);
	if (core) core->conferences().forget(mId);
}

// Binds the conference to the server address that a call has revealed and makes it remote. It
// works once: a known address, a different focus call or any member makes it return false and
// change nothing.
bool Conference::followFocus(const std::shared_ptr<Call> &call, std::shared_ptr<Address> address) {
	// Only a call that is in no conference yet, or ours to a factory, can show where a conference is.
	const bool ours = mFactory && mFocusCall == call;
	if (mAddress || (mFocusCall && !ours) || !mMembers.empty()) return false;
	mRemote = true;
	mFocusCall = call;
	mAddress = std::move(address);
	// A call to the factory was already joined in inviteThroughFactory().
	if (!ours) internal::CallAccess::joinConference(*call, shared_from_this());
	return true;
}

// Brings the member list in line with a state from the server. Users are applied one by one; a
// partial state changes only those it names, while a full one also removes the rest. The picture
// shown is worked out again at the end, as its device may have come, gone or stopped sending.
void Conference::applyState(const internal::wire::ConferenceState &state) {
	if (mState != State::Created) return;
	// An older state, or a change already applied, says nothing new.
	if (state.version < mVersion || (!state.full && state.version == mVersion)) return;
	mVersion = state.version;
	if (state.hasSubject) setSubject(state.subject);
	std::vector<std::shared_ptr<const Address>> named;
	for (const auto &user : state.users) {
		const auto address = Address::create(user.entity);
		if (!address) continue;
		named.push_back(address);
		// We are in through our own call; the server names us among the others, with our rights.
		if (mMe && mMe->getAddress() && mMe->getAddress()->weakEqual(address)) {
			// A state that deletes us changes nothing here; leaving follows the end of our own
			// call.
			if (user.state != internal::wire::ConferenceUser::State::Deleted) applyOwnRole(user.admin);
			continue;
		}
		applyUser(user);
	}
	if (state.full) dropUnnamed(named);
	showSentDevice();
}

void Conference::dropUnnamed(const std::vector<std::shared_ptr<const Address>> &named) {
	// A full state names everyone: whoever it leaves out has gone.
	for (auto member = mMembers.begin(); member != mMembers.end();) {
		const auto &address = member->participant->getAddress();
		const bool kept = std::any_of(named.begin(), named.end(),
		                              [&](const auto &other) { return address && address->weakEqual(other); });
		if (kept) {
			++member;
			continue;
		}
		// Ends, because a member from a server has no call to renew.
		dropMember(member, Afterwards::Ends);
		// Dropping invalidates the iterator, so the search starts again from the front. It comes
		// to an end since each restart has one member fewer.
		member = mMembers.begin();
	}
}

// Applies one user of a server's state: finds or adds the participant, then matches its devices to
// the endpoints. The data is changed first and the announcements are collected, so that a listener
// reading the lists finds them complete.
void Conference::applyUser(const internal::wire::ConferenceUser &user) {
	const auto address = Address::create(user.entity);
	if (!address) return;
	if (!user.displayName.empty()) address->setDisplayName(user.displayName);
	auto found = std::find_if(mMembers.begin(), mMembers.end(), [&](const Member &member) {
		return member.participant->getAddress() && member.participant->getAddress()->weakEqual(address);
	});
	if (user.state == internal::wire::ConferenceUser::State::Deleted) {
		// Deleting someone we never listed has no effect.
		if (found != mMembers.end()) dropMember(found, Afterwards::Ends);
		return;
	}
	// Told once the participant and its devices are as the state says: inside iterate() the
	// listeners hear at once, and read the lists.
	using Announcement = std::function<void(const std::shared_ptr<Conference> &)>;
	std::vector<Announcement> announcements;
	std::shared_ptr<Participant> participant;
	if (found == mMembers.end()) {
		Member member;
		member.participant = std::make_shared<Participant>(address, user.admin, Participant::Role::Speaker);
		mMembers.push_back(member);
		participant = member.participant;
		announcements.push_back([participant](const std::shared_ptr<Conference> &self) {
			self->mListeners.notify(
			    [&](ConferenceListener &listener) { listener.onParticipantAdded(self, participant); });
		});
	} else {
		// The same participant object is kept from state to state, so pointers held by the
		// application stay good.
		participant = found->participant;
		if (participant->isAdmin() != user.admin) {
			ParticipantAccess::setAdmin(*participant, user.admin);
			announcements.push_back([participant](const std::shared_ptr<Conference> &self) {
				self->mListeners.notify(
				    [&](ConferenceListener &listener) { listener.onParticipantAdminStatusChanged(self, participant); });
			});
		}
	}
	// Its devices follow the endpoints named now: new ones join, known ones change, others go.
	std::list<std::shared_ptr<ParticipantDevice>> devices;
	// Builds the new list beside the old one. With devices A and B held and endpoints B and C
	// named, B is kept, C is made, and A is found missing by the loop further down.
	for (const auto &endpoint : endpointsOf(user)) {
		auto where = Address::create(endpoint.entity);
		// An endpoint without a readable address stands for the user's own address.
		if (!where) where = address->clone();
		// Devices differ by their parameters too (a GRUU each); one named twice is one device.
		const auto same = [&](const auto &device) { return device->getAddress()->equal(where); };
		if (std::any_of(devices.begin(), devices.end(), same)) continue;
		// A reference to the old list, valid throughout the loop because setDevices() replaces it
		// only afterwards.
		const auto &held = ParticipantAccess::devices(*participant);
		const auto known = std::find_if(held.begin(), held.end(), same);
		const auto state = deviceState(endpoint.status);
		const auto video = videoOf(endpoint);
		if (known == held.end()) {
			// The endpoint's own name comes first, then the user's, then one made from the
			// address.
			const std::string name = !endpoint.displayName.empty() ? endpoint.displayName
			                         : !user.displayName.empty()   ? user.displayName
			                                                       : nameOf(address);
			auto device = std::make_shared<ParticipantDevice>(where, name);
			ParticipantDeviceAccess::belongTo(*device, participant);
			ParticipantDeviceAccess::startAs(*device, state, mutedOf(endpoint));
			ParticipantDeviceAccess::setVideo(*device, video, videoSourceOf(endpoint));
			ParticipantDeviceAccess::setVideoLabel(*device, videoLabelOf(endpoint));
			// The server sends one device's pictures: which one is told apart.
			ParticipantDeviceAccess::show(*device, false);
			devices.push_back(device);
			announcements.push_back([device](const std::shared_ptr<Conference> &self) {
				self->mListeners.notify(
				    [&](ConferenceListener &listener) { listener.onParticipantDeviceAdded(self, device); });
			});
			continue;
		}
		auto device = *known;
		devices.push_back(device);
		// Compared before setVideo() overwrites the old direction. A new source or label alone is
		// stored without an announcement.
		const bool videoChanged = device->getStreamCapability(StreamType::Video) != video;
		ParticipantDeviceAccess::setVideo(*device, video, videoSourceOf(endpoint));
		ParticipantDeviceAccess::setVideoLabel(*device, videoLabelOf(endpoint));
		const bool muted = mutedOf(endpoint);
		// State and mute change only when this runs, right before the listeners hear of them,
		// whereas the video was already set above.
		announcements.push_back([device, state, videoChanged, muted](const std::shared_ptr<Conference> &self) {
			const bool stateChanged = ParticipantDeviceAccess::changeState(*device, state);
			const bool mutedChanged = ParticipantDeviceAccess::changeMuted(*device, muted);
			// Its own listeners hear of its camera as the conference's do.
			if (videoChanged) ParticipantDeviceAccess::tellVideoCapability(*device);
			self->mListeners.notify([&](ConferenceListener &listener) {
				if (stateChanged) listener.onParticipantDeviceStateChanged(self, device, state);
				if (mutedChanged) listener.onParticipantDeviceIsMuted(self, device, muted);
				if (videoChanged) {
					listener.onParticipantDeviceMediaCapabilityChanged(self, device);
					listener.onParticipantDeviceMediaAvailabilityChanged(self, device);
				}
			});
		});
	}
	// Whatever the old list holds and the new one lacks has gone. It must run before setDevices(),
	// which replaces the old list.
	for (const auto &device : ParticipantAccess::devices(*participant)) {
		if (std::find(devices.begin(), devices.end(), device) != devices.end()) continue;
		if (mActiveSpeaker == device) mActiveSpeaker = nullptr;
		announcements.push_back([device](const std::shared_ptr<Conference> &self) {
			ParticipantDeviceAccess::changeState(*device, ParticipantDevice::State::Left);
			self->mListeners.notify(
			    [&](ConferenceListener &listener) { listener.onParticipantDeviceRemoved(self, device); });
		});
	}
	ParticipantAccess::setDevices(*participant, devices);
	// Told in the order collected: the participant first, then new and changed devices, and the
	// devices that left last.
	for (auto &announcement : announcements)
		tell(std::move(announcement));
}

// The state itself changes at once, while the announcement carries its own copy. end() sets two
// states in a row, and so the listeners are given each of them, not the last one twice. The
// conference's listeners hear before the core's.
void Conference::setState(State state) {
	mState = state;
	tell([state](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify([&](ConferenceListener &listener) { listener.onStateChanged(self, state); });
		if (const auto core = self->mCore.lock())
			core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
				listener.onConferenceStateChanged(c, self, state);
			});
	});
}

} // namespace vantrope
