#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/Enums.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/media/EncryptionState.h"

namespace vantrope {

class Address;
class AudioDevice;
class CallListener;
class CallLog;
class CallParams;
class CallStats;
class Conference;
class Call;
class Core;
class ErrorInfo;
class Headers;
class InfoMessage;
class PayloadType;
class VideoSourceDescriptor;
namespace internal {
struct CallAccess;
struct CallModified;
struct MediaDirections;
class ScreenCaptureConsumer;
class ScreenFeed;
class SharedScreenCapture;
class VideoTarget;
} // namespace internal
namespace media {
class VideoCapture;
}

// One call, outgoing or incoming. Lives in the core's thread; its media runs
// in the network thread and is steered from here.
class Call : public std::enable_shared_from_this<Call> {
public:
	enum class Dir { VANTROPE_ENUM_CALL_DIR(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class State { VANTROPE_ENUM_CALL_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class Status { VANTROPE_ENUM_CALL_STATUS(VANTROPE_LIBRARY_ENUMERATOR) };

	// Made by the core only.
	Call(const std::shared_ptr<Core> &core, int id, Dir dir, std::shared_ptr<Address> local,
	     std::shared_ptr<Address> remote, std::shared_ptr<CallParams> params);
	~Call();

	std::shared_ptr<Core> getCore() const { return mCore.lock(); }
	Dir getDir() const { return mDir; }
	State getState() const { return mState; }
	// The called identity (ours for an incoming call).
	std::shared_ptr<const Address> getToAddress() const;
	std::shared_ptr<const Address> getRemoteAddress() const { return mRemote; }
	// The peer's device, as its Contact names it (its GRUU when it has one); empty before the call runs.
	std::string getRemoteContact() const { return mRemoteContact; }
	std::string getRemoteUserAgent() const { return mRemoteUserAgent; }
	// The peer's ZRTP identifier once a ZRTP exchange secured the call.
	const zrtp::Zid &getRemoteZid() const { return mEncryption.peerZid; }
	std::shared_ptr<CallLog> getCallLog() const { return mLog; }
	// The local conference the call takes part in; null outside one.
	std::shared_ptr<Conference> getConference() const { return mConference.lock(); }
	std::shared_ptr<const CallParams> getParams() const { return mParams; }
	// The parameters the call runs with: the directions the offer/answer settled and
	// the media encryption in force.
	std::shared_ptr<const CallParams> getCurrentParams() const;
	// What the peer's description says of it; null before it is known.
	std::shared_ptr<const CallParams> getRemoteParams() const { return mRemoteParams; }
	Reason getReason() const { return mReason; }
	// Seconds since the call was answered.
	int getDuration() const;
	std::string getCallId() const;

	// 0, or -1 when the call is not in a state that allows it.
	int accept();
	int acceptWithParams(const std::shared_ptr<const CallParams> &params);
	int decline(Reason reason);
	int terminate();
	// A ringing incoming call is refused with the answer `info` names; any other call is hung up.
	int terminateWithErrorInfo(const std::shared_ptr<const ErrorInfo> &info);

	bool getMicrophoneMuted() const { return mMicMuted; }
	void setMicrophoneMuted(bool muted);
	bool getSpeakerMuted() const { return mSpeakerMuted; }
	void setSpeakerMuted(bool muted);
	float getMicrophoneVolumeGain() const { return mMicGain; }
	void setMicrophoneVolumeGain(float gain) { mMicGain = gain; }
	float getSpeakerVolumeGain() const { return mSpeakerGain; }
	void setSpeakerVolumeGain(float gain) { mSpeakerGain = gain; }
	// dBFS of the last frame sent and played; -120 for silence.
	float getRecordVolume() const;
	float getPlayVolume() const;
	float getCurrentQuality() const;

	// Records both directions into the parameters' record file.
	void startRecording();
	void stopRecording();

	// The sound devices the call's audio opened; null until it runs.
	std::shared_ptr<const AudioDevice> getInputAudioDevice() const { return mInputDevice; }
	std::shared_ptr<const AudioDevice> getOutputAudioDevice() const { return mOutputDevice; }
	// Another microphone or speaker (null: the core's current one). A running call switches in place,
	// without a re-INVITE; the getters and onAudioDeviceChanged tell the device that was opened.
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);

	std::shared_ptr<const CallStats> getAudioStats() const { return mAudioStats; }
	// Null until the call's video runs.
	std::shared_ptr<const CallStats> getVideoStats() const { return mVideoStats; }
	// A renderer for the peer's video, which Qt Quick owns, to hand to setNativeVideoWindowId.
	void *createNativeVideoWindowId() const;
	// Where the peer's video is drawn from now on; null, or an id this library did not make, detaches.
	void setNativeVideoWindowId(void *windowId);
	void *getNativeVideoWindowId() const;
	// Where the peer's video goes, shared with the network side.
	std::shared_ptr<internal::VideoTarget> remoteVideo() const;
	std::shared_ptr<const CallStats> getTextStats() const { return nullptr; }
	std::shared_ptr<const CallStats> getStats(int type) const {
		return type == 0 ? mAudioStats : type == 1 ? mVideoStats : nullptr;
	}

	// DTMF: telephone-events in RTP when the peer takes them, SIP INFO otherwise. 0, or -1 for a
	// character outside "0123456789*#ABCD" (nothing is sent then) or a call that is not running.
	int sendDtmf(char dtmf);
	int sendDtmfs(const std::string &dtmfs);
	// Media security. ZRTP's short authentication string has two halves: the one
	// this side reads aloud, and the one the peer reads, which the user picks
	// among the remote tokens.
	std::string getLocalAuthenticationToken() const { return mEncryption.localToken; }
	std::list<std::string> getRemoteAuthenticationTokens() const { return mEncryption.remoteTokens; }
	// The user's pick, " " for none of them; the verdict comes through onAuthenticationTokenVerified.
	void checkAuthenticationTokenSelected(const std::string &token);
	// The user compares later: nothing changes.
	void skipZrtpAuthentication() {}
	bool getAuthenticationTokenVerified() const { return mEncryption.verified; }
	// A secret kept from earlier calls with this peer does not match: the tokens must be compared again.
	bool getZrtpCacheMismatchFlag() const { return mEncryption.cacheMismatch; }

	// Call control (call/CallControl.cpp): hold, update and transfer, through re-INVITE and REFER.
	// Each returns 0 when the request went out, -1 when the call's state does not allow it;
	// the outcome comes as state changes.
	// StreamsRunning or PausedByRemote → Pausing → Paused.
	int pause();
	// Paused → Resuming → StreamsRunning (PausedByRemote when the peer holds us).
	int resume();
	// New parameters (microphone, audio direction, …) → Updating → the state in force.
	int update(const std::shared_ptr<const CallParams> &params);
	// Blind transfer: asks the peer to call `address`; this call ends once it answers.
	int transferTo(const std::shared_ptr<const Address> &address);
	// Attended transfer: asks this call's peer to call the peer of `call` in its place (Replaces).
	int transferToAnother(const std::shared_ptr<Call> &call);
	// How the transfer this call asked for goes (OutgoingInit, OutgoingProgress, OutgoingRinging,
	// Connected, Error); Idle when none was asked.
	State getTransferState() const { return mTransferState; }

	// What the call shares as its video; null for none. The descriptor object itself is
	// kept: a later change of its screen or window switches a running capture too. A call of
	// a conference hands it to the conference, which gives it to each of its calls.
	std::shared_ptr<const VideoSourceDescriptor> getVideoSource() const { return mVideoSource; }
	void setVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor);
	// The capture that sends this call's screen; it follows the call's video source from now on.
	void attachScreenCapture(const std::shared_ptr<internal::SharedScreenCapture> &capture);

	void addListener(const std::shared_ptr<CallListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<CallListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::CallAccess;
	void setState(State state, const std::string &message);
	// The state changes now; announceState tells the listeners, later when called from outside iterate().
	bool enterState(State state);
	void announceState(State state, const std::string &message);
	void updateStats(const std::shared_ptr<const CallStats> &stats, float recordLevel, float playLevel);
	// The video's figures, with the payload type of its codec.
	void updateVideoStats(const std::shared_ptr<CallStats> &stats, std::shared_ptr<const PayloadType> codec);
	void announceStats(const std::shared_ptr<const CallStats> &stats);
	void finishLog(Status status);
	void receivedDtmf(char dtmf);
	void decodedVideoFrame();
	// Media security: what the network side reports, told to the listeners.
	void applyEncryption(const media::EncryptionState &state);
	void applyTokenVerdict(bool verified);
	// Its media cannot be protected: the call ends next, for that reason.
	void failEncryption() { mReason = Reason::NotAcceptable; }

	// The session as the network reports it.
	void noteCallId(const std::string &callId);
	// Answered: the devices the media opened, the codec and the directions it settled.
	void connect(const std::string &callId, std::shared_ptr<const AudioDevice> input,
	             std::shared_ptr<const AudioDevice> output, std::shared_ptr<const PayloadType> codec,
	             const internal::MediaDirections &directions);
	// After Connected: recording asked for before starts, and the streams run.
	void runMedia();
	void useAudioDevice(const std::shared_ptr<AudioDevice> &device, bool input);
	// The audio now runs on these devices (null: unchanged); listeners hear of each that changed.
	void applyAudioDevices(const std::shared_ptr<AudioDevice> &input, const std::shared_ptr<AudioDevice> &output);
	// The session is over (`status`: the final SIP status, 0 for a BYE, -1 when it failed): the log
	// is closed and the call leaves its conference. The log's status comes back.
	Status close(int status, bool byPeer);
	// Then End, or Error for a call that failed.
	void end(int status, const std::string &reason, bool byPeer);
	// The core stops: the log is closed and the state is End, not told yet.
	void endAtStop();
	void joinConference(const std::shared_ptr<Conference> &conference) { mConference = conference; }
	void leaveConference() { mConference.reset(); }
	void useVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor);

	// Screen sharing (call/CallScreenSharing.cpp). Where the pictures of the shared screen come
	// from while the parameters share it (the capture runs from now on); else null, and it stops.
	std::function<std::unique_ptr<media::VideoCapture>()> shareScreen();
	void stopScreenSharing();

	// Call control (call/CallControl.cpp).
	enum class Control { None, Pausing, Resuming, Updating };
	// The state once no change is under way: who holds whom.
	State steadyState() const;
	void startControl(Control control, State state, const std::string &message);
	void setTransferState(State state);
	void setDirections(const internal::MediaDirections &directions);
	bool canTransfer() const;
	// A re-INVITE ended, the peer's or ours; `codec`: the one it settled, null when not ours.
	void applyChange(const internal::CallModified &change, std::shared_ptr<const PayloadType> codec);
	// The peer asks us to call `target`: told, then Referred.
	void referred(const std::shared_ptr<const Address> &target);
	// The party that transferred us waits on hold while the new call is placed.
	void holdForTransfer();
	// How the transfer we asked for goes, by the peer's notifications; once it connects, this call ends.
	void transferProgressed(int status);
	// Transferred: our part is over.
	void endTransferred();
	// The call whose peer referred us here, told once (the first final status ends its subscription).
	int takeReferrer();
	void setReferrer(int id) { mReferrer = id; }

	std::weak_ptr<Core> mCore;
	int mId;
	Dir mDir;
	State mState = State::Idle;
	std::shared_ptr<Address> mLocal;
	std::shared_ptr<Address> mRemote;
	std::string mRemoteContact;
	std::string mRemoteUserAgent;
	std::shared_ptr<CallParams> mParams;
	std::shared_ptr<CallLog> mLog;
	std::shared_ptr<CallStats> mAudioStats;
	std::shared_ptr<CallStats> mVideoStats;
	std::shared_ptr<const PayloadType> mVideoCodec;
	std::shared_ptr<const AudioDevice> mInputDevice;
	std::shared_ptr<const AudioDevice> mOutputDevice;
	Reason mReason = Reason::None;
	bool mMicMuted = false;
	bool mSpeakerMuted = false;
	float mMicGain = 1.f;
	float mSpeakerGain = 1.f;
	float mRecordLevel = -120.f;
	float mPlayLevel = -120.f;
	bool mAnswered = false;
	bool mLogged = false;
	std::chrono::steady_clock::time_point mAnsweredAt;
	std::weak_ptr<Conference> mConference;
	internal::ListenerList<CallListener> mListeners;
	// Media security: the protection in force and, for ZRTP, its tokens.
	media::EncryptionState mEncryption;

	// Call control: the change under way, who holds whom, the directions settled, and transfers.
	Control mControl = Control::None;
	bool mLocalHold = false;
	bool mRemoteHold = false;
	bool mNegotiated = false;
	MediaDirection mDirection = MediaDirection::SendRecv;
	MediaDirection mVideoDirection = MediaDirection::Invalid; // Invalid: no video agreed
	std::shared_ptr<CallParams> mRemoteParams;
	State mTransferState = State::Idle;
	// The call whose peer referred us here (its peer hears how this one goes); 0 for none.
	int mReferrer = 0;
	std::shared_ptr<const VideoSourceDescriptor> mVideoSource;
	// The capture this call sends: its own, or its local conference's, which all its calls share.
	std::shared_ptr<internal::SharedScreenCapture> mScreenCapture;
	bool mConferenceCapture = false;
	std::shared_ptr<internal::ScreenFeed> mScreenFeed;
	std::shared_ptr<internal::ScreenCaptureConsumer> mScreenRelay;
	std::shared_ptr<internal::VideoTarget> mRemoteVideo;
};

// Events of one call, inside Core::iterate. Every callback does nothing unless overridden.
class CallListener {
public:
	using CallPtr = std::shared_ptr<Call>;
	virtual ~CallListener() = default;
	// `dtmf` is the character's code.
	virtual void onDtmfReceived(const CallPtr &call, int dtmf) {}
	virtual void onGoclearAckSent(const CallPtr &call) {}
	virtual void onSecurityLevelDowngraded(const CallPtr &call) {}
	// The media became encrypted or changed protection; `token` is ZRTP's whole short authentication string.
	virtual void onEncryptionChanged(const CallPtr &call, bool on, const std::string &token) {}
	// The verdict on Call::checkAuthenticationTokenSelected.
	virtual void onAuthenticationTokenVerified(const CallPtr &call, bool verified) {}
	virtual void onSendMasterKeyChanged(const CallPtr &call, const std::string &key) {}
	virtual void onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) {}
	virtual void onInfoMessageReceived(const CallPtr &call, const std::shared_ptr<const InfoMessage> &message) {}
	virtual void onStateChanged(const CallPtr &call, Call::State state, const std::string &message) {}
	virtual void onStatsUpdated(const CallPtr &call, const std::shared_ptr<const CallStats> &stats) {}
	virtual void onTransferStateChanged(const CallPtr &call, Call::State state) {}
	// The peer asks us to call `address` (a transfer); the library places that call itself.
	virtual void onReferRequested(const CallPtr &call, const std::shared_ptr<const Address> &address) {}
	virtual void onAckProcessing(const CallPtr &call, const std::shared_ptr<Headers> &ack, bool isReceived) {}
	virtual void onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) {}
	virtual void onSnapshotTaken(const CallPtr &call, const std::string &filePath) {}
	virtual void onNextVideoFrameDecoded(const CallPtr &call) {}
	virtual void onCameraNotWorking(const CallPtr &call, const std::string &cameraName) {}
	virtual void onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) {}
	virtual void onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<AudioDevice> &audioDevice) {}
	virtual void onRemoteRecording(const CallPtr &call, bool recording) {}
	virtual void onBaudotDetected(const CallPtr &call, BaudotStandard standard) {}
	// Buttons of a headset, told through the call they act on.
	virtual void onHeadsetAnswerCallRequested(const CallPtr &call) {}
	virtual void onHeadsetEndCallRequested(const CallPtr &call) {}
	virtual void onHeadsetHoldCallRequested(const CallPtr &call) {}
	virtual void onHeadsetMicrophoneMuteToggled(const CallPtr &call, bool mute) {}
	virtual void onHeadsetRejectCallRequested(const CallPtr &call) {}
	virtual void onHeadsetResumeCallRequested(const CallPtr &call) {}
};

} // namespace vantrope
