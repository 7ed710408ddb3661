#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/EnumLists.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class Address;
class AudioDevice;
class Call;
class CallParams;
class ChatRoom;
class ConferenceListener;
class ConferenceParams;
class Core;
class Participant;
class VideoSourceDescriptor;
namespace internal {
struct ConferenceAccess;
class SharedScreenCapture;
namespace wire {
struct ConferenceState;
struct ConferenceUser;
} // namespace wire
} // namespace internal

// A conference the local user holds on this machine: calls whose sound is
// mixed together, each participant hearing all the others; it has no conference
// address, focus call or chat room.
// Or one that a server holds and mixes, reached by a call of ours (getCall()), and which ends with
// that call: a call whose peer said it is a focus, or, where the account names an audio-video
// conference factory, the call to that factory that inviting participants places, naming them
// all. Once the call's peer says it is a focus, the participants follow the conference state it
// notifies (RFC 4575).
class Conference : public std::enable_shared_from_this<Conference> {
public:
	enum class Layout { VANTROPE_ENUM_CONFERENCE_LAYOUT(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class SecurityLevel { VANTROPE_ENUM_CONFERENCE_SECURITY_LEVEL(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class State { VANTROPE_ENUM_CHAT_ROOM_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	// A conference of no core, with `me` as this user's own participant: every operation fails.
	explicit Conference(std::shared_ptr<Participant> me = nullptr);
	// Made by the core only.
	Conference(const std::shared_ptr<Core> &core, int id, std::shared_ptr<ConferenceParams> params,
	           std::shared_ptr<Participant> me);
	~Conference();
	Conference(const Conference &) = delete;
	Conference &operator=(const Conference &) = delete;

	State getState() const { return mState; }
	std::shared_ptr<Participant> getMe() const { return mMe; }
	std::string getSubject() const;
	void setSubject(const std::string &subject);
	std::shared_ptr<const ConferenceParams> getCurrentParams() const { return mParams; }
	// A server's conference: its address (once its focus answered) and our call to it; null for one held here.
	std::shared_ptr<const Address> getConferenceAddress() const { return mAddress; }
	std::shared_ptr<Call> getCall() const { return mFocusCall; }
	// A server's conference: its conversation at the server (a meeting's, or one its factory made
	// with chat enabled), once the server brought the local user into it; null for one held here.
	std::shared_ptr<ChatRoom> getChatRoom() const;

	// The other participants, in the order they joined (here one a call).
	std::list<std::shared_ptr<Participant>> getParticipantList() const;
	// Their devices, and the local user's while it is in.
	std::list<std::shared_ptr<ParticipantDevice>> getParticipantDeviceList() const;
	int getParticipantCount() const { return static_cast<int>(mMembers.size()); }
	std::list<std::shared_ptr<Call>> getCalls() const;

	// Taking calls in, and sharing a screen for all, are for a conference held here: a server's
	// conference refuses them (-1); its call shares through its own parameters.
	// A call of this core joins (one that already takes part stays as it is). Its sound
	// joins the mix once its media runs; its session is renewed (a held call resumed), and
	// the call reaches StreamsRunning again in the conference. 0, or -1 for a call that cannot take part.
	int addParticipant(const std::shared_ptr<Call> &call);
	int addParticipants(const std::list<std::shared_ptr<Call>> &calls);
	// Calls `address` and takes the call in. 0, or -1 when no call could be placed. On a server, the
	// first invitation calls the factory with everyone named; once its focus answered, each address
	// is a request to the focus to call it in (0 once asked; -1 before the focus answered).
	int addParticipant(const std::shared_ptr<const Address> &address);
	int inviteParticipants(const std::list<std::shared_ptr<Address>> &addresses,
	                       const std::shared_ptr<const CallParams> &params);
	// Hangs up the participant's call; the others go on. Once fewer than two
	// participants remain, the conference ends and a call left is an ordinary call again.
	// On a server, asks the focus to end that participant's call.
	int removeParticipant(const std::shared_ptr<Participant> &participant);
	int removeParticipant(const std::shared_ptr<Call> &call);
	// On a server, asks the focus; the participants' admin rights follow its state. A focus that
	// refuses a request (the local user is no admin there) tells onOperationFailed.
	void setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin);
	// Hangs up every call of the conference (a server's: our call to it), which ends.
	int terminate();

	// The local user: in from the start; while out, the others still hear one another.
	// Out of a server's conference, our call to it is held.
	int enter();
	int leave();
	bool isIn() const { return mIn; }
	bool getMicrophoneMuted() const { return mMicrophoneMuted; }
	void setMicrophoneMuted(bool muted);
	// The local user's devices; null: the core's.
	std::shared_ptr<const AudioDevice> getInputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<const AudioDevice> getOutputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);

	// Not offered for a local conference.
	bool isRecording() const { return false; }
	void stopRecording() {}
	// The local user shares a screen or a window with every participant, or stops: each call
	// sends it beside the conference's video (as slides, or in its place to a peer that takes
	// none), with video turned on for it where the call had none. A call busy with another
	// change, or joining later, shares once it settles. 0, or -1 while the conference does not
	// run or the local user is out.
	int enableScreenSharing(bool enabled);
	// Who shares a screen: the local user while it does, else the member that started sharing
	// last (a peer that sends its screen on a slides line of its own); null when nobody shares.
	std::shared_ptr<Participant> getScreenSharingParticipant() const;
	std::shared_ptr<ParticipantDevice> getScreenSharingParticipantDevice() const;
	// What the local user shares, for every call of the conference: a source given to any of
	// them comes here (Call::setVideoSource). Null until one is given.
	std::shared_ptr<const VideoSourceDescriptor> getVideoSource() const { return mVideoSource; }
	void setVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor);
	// The device whose video the others receive: the last one that took the floor by speaking; null before.
	std::shared_ptr<ParticipantDevice> getActiveSpeakerParticipantDevice() const { return mActiveSpeaker; }

	void addListener(const std::shared_ptr<ConferenceListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ConferenceListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::ConferenceAccess;
	struct Member {
		std::shared_ptr<Call> call;
		std::shared_ptr<Participant> participant;
		std::shared_ptr<ParticipantDevice> device;
		// Its call still has to follow the local user's share (it was busy, or not running yet).
		bool sharePending = false;
	};
	// The server's conference that `call` reached, at `address`: false when the conference
	// cannot be that one (it is mixed here, or follows another call).
	bool followFocus(const std::shared_ptr<Call> &call, std::shared_ptr<Address> address);
	// What the server told of its conference: who is in, with which devices.
	void applyState(const internal::wire::ConferenceState &state);
	void applyUser(const internal::wire::ConferenceUser &user);
	// After a full state: the members it does not name have gone.
	void dropUnnamed(const std::vector<std::shared_ptr<const Address>> &named);
	// A call of the conference ended.
	void onCallEnded(const std::shared_ptr<Call> &call);
	// A call of the conference runs with no change under way: a share it missed is applied.
	void onCallSettled(const std::shared_ptr<Call> &call);
	// The server sends on its call the pictures of the device whose video carries this source now.
	void onVideoSource(const std::shared_ptr<Call> &call, uint32_t source);
	// The server sends on its call the participants' streams of these labels now.
	void onVideoStreams(const std::shared_ptr<Call> &call, const std::vector<std::string> &labels);
	// Each device's own stream drawn at it, its video available while that stream comes; the
	// active speaker is the one whose pictures the call's own line carries.
	void showStreams();
	// Draws our call's pictures at the device they are of (and calls it the active speaker): the
	// one the server names, else the only one that sends video; none when that is not known.
	void showSentDevice();
	// A call of the conference changed state: its device follows the peer's hold and camera.
	void onCallStateChanged(const std::shared_ptr<Call> &call);
	// Our own device films while we send video to the server, or on any call we host.
	void followMyVideo();
	// The device's video as its side now sends and takes it; its listeners and ours hear of a change.
	void followVideo(const std::shared_ptr<ParticipantDevice> &device, MediaDirection video);
	void followMuted(const std::shared_ptr<ParticipantDevice> &device, bool muted);
	// Asks the member's call to share or not, as the local user does; false while it cannot change.
	bool applySharing(Member &member);
	// Tells the listeners that the local user's device shares now, or no longer.
	void announceSharing(bool enabled);
	// The member's device shares as its peer now sends; the listeners hear of a change.
	void followPeerSharing(const Member &member, bool sharing);
	// Who speaks now and who has the floor, by call id (the local user by the mixer's key).
	void onSpeakers(const std::vector<int> &speaking, int activeSpeaker);
	// What becomes of a member's call once it left: a call that stays up, renewed or not (renewed,
	// it is seen outside the conference), stops sharing the local user's screen.
	enum class Afterwards { Ends, Stays, Renews };
	void dropMember(std::vector<Member>::iterator member, Afterwards afterwards);
	void end();
	int inviteThroughFactory(const std::list<std::shared_ptr<Address>> &addresses,
	                         const std::shared_ptr<const CallParams> &params);
	// A server's conference: asks its focus, in our call to it, to call `who` in (`param` empty),
	// to end its call ("method=BYE") or to change its rights ("admin=1"). 0 once asked, -1 before
	// the focus answered or after the conference ended.
	int askFocus(const std::shared_ptr<const Address> &who, const std::string &param);
	// The local user's own entry in the server's state: its admin right follows it.
	void applyOwnRole(bool admin);
	void setState(State state);
	// Tells the listeners inside the core's iterate().
	template <class Callback> void tell(Callback &&callback);
	// Opens the local user's side on the devices of now.
	void openLocal();
	std::shared_ptr<internal::SharedScreenCapture> screenCapture();

	std::weak_ptr<Core> mCore;
	int mId = 0;
	// A server's conference: the factory to call (for one created there), our call to it, held
	// until it ends, and the last state's version.
	bool mRemote = false;
	std::shared_ptr<const Address> mFactory;
	std::shared_ptr<Call> mFocusCall;
	std::shared_ptr<Address> mAddress;
	int64_t mVersion = -1;
	std::shared_ptr<ConferenceParams> mParams;
	std::shared_ptr<Participant> mMe;
	std::shared_ptr<ParticipantDevice> mMyDevice;
	std::vector<Member> mMembers;
	std::shared_ptr<ParticipantDevice> mActiveSpeaker;
	// A server's conference: the source its pictures on our call carry, and the device drawn with them.
	uint32_t mSentSource = 0;
	std::shared_ptr<ParticipantDevice> mShown;
	// A server that sends each participant's video as a stream of its own: the labels that come.
	bool mLabelledStreams = false;
	std::vector<std::string> mStreamLabels;
	State mState = State::None;
	bool mIn = false;
	bool mMicrophoneMuted = false;
	bool mScreenSharing = false;
	// The members' devices that share a screen, in the order they started.
	std::vector<std::shared_ptr<ParticipantDevice>> mSharingDevices;
	std::shared_ptr<const VideoSourceDescriptor> mVideoSource;
	// What its calls send while the local user shares: one capture for all of them.
	std::shared_ptr<internal::SharedScreenCapture> mScreenCapture;
	std::shared_ptr<AudioDevice> mInputDevice;
	std::shared_ptr<AudioDevice> mOutputDevice;
	internal::ListenerList<ConferenceListener> mListeners;
};

// Events of a conference, inside Core::iterate.
class ConferenceListener {
public:
	using Conf = std::shared_ptr<Conference>;
	using Device = std::shared_ptr<const ParticipantDevice>;
	virtual ~ConferenceListener() = default;
	virtual void onAllowedParticipantListChanged(const Conf &conference) {}
	virtual void onParticipantAdded(const Conf &conference, const std::shared_ptr<Participant> &participant) {}
	virtual void onParticipantRemoved(const Conf &conference, const std::shared_ptr<const Participant> &participant) {}
	virtual void onParticipantDeviceAdded(const Conf &conference, const std::shared_ptr<ParticipantDevice> &device) {}
	virtual void onParticipantDeviceRemoved(const Conf &conference, const Device &device) {}
	virtual void onParticipantDeviceJoiningRequest(const Conf &conference, const Device &device) {}
	virtual void onParticipantRoleChanged(const Conf &conference,
	                                      const std::shared_ptr<const Participant> &participant) {}
	virtual void onParticipantAdminStatusChanged(const Conf &conference,
	                                             const std::shared_ptr<const Participant> &participant) {}
	virtual void onParticipantDeviceStateChanged(const Conf &conference, const Device &device,
	                                             ParticipantDevice::State state) {}
	virtual void onParticipantDeviceScreenSharingChanged(const Conf &conference, const Device &device, bool enabled) {}
	virtual void onParticipantDeviceMediaAvailabilityChanged(const Conf &conference, const Device &device) {}
	virtual void onParticipantDeviceMediaCapabilityChanged(const Conf &conference, const Device &device) {}
	virtual void onOperationFailed(const Conf &conference) {}
	virtual void onStateChanged(const Conf &conference, Conference::State state) {}
	virtual void onAvailableMediaChanged(const Conf &conference) {}
	virtual void onSubjectChanged(const Conf &conference, const std::string &subject) {}
	virtual void onParticipantDeviceIsSpeakingChanged(const Conf &conference, const Device &device, bool isSpeaking) {}
	virtual void onParticipantDeviceIsMuted(const Conf &conference, const Device &device, bool isMuted) {}
	virtual void onAudioDeviceChanged(const Conf &conference, const std::shared_ptr<const AudioDevice> &device) {}
	virtual void onActiveSpeakerParticipantDevice(const Conf &conference, const Device &device) {}
	virtual void onFullStateReceived(const Conf &conference) {}
};

} // namespace vantrope
