#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/call/CallEvents.h"
#include "vantrope/call/CallForwarding.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/VideoCodecList.h"

namespace vantrope {
class Address;
class AudioDevice;
class Call;
class CallParams;
class Core;
class PayloadType;
namespace media {
struct AudioStreamStats;
struct EncryptionState;
struct VideoStreamStats;
} // namespace media
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class CallLogService;
class CallSecurityService;
class ContactService;
class DeviceService;
class SoundService;
class VideoService;
struct MediaDirections;

// The calls of a core: placing and answering them, what the network reports of
// them, their media and the missed ones. Listeners hear of changes inside iterate().
class CallService {
public:
	CallService(Core &core, AccountRegistry &accounts, DeviceService &devices, SoundService &sound, VideoService &video,
	            CallSecurityService &security, CallLogService &logs, ContactService &contacts);
	~CallService();
	CallService(const CallService &) = delete;
	CallService &operator=(const CallService &) = delete;

	// A copy of the call's parameters, or new ones from the settings.
	std::shared_ptr<CallParams> createParams(const std::shared_ptr<Call> &call) const;
	// New parameters for a call placed for `call`: the same account, with the same protection.
	std::shared_ptr<CallParams> paramsLike(const Call &call) const;
	// What a call with these parameters offers or accepts, from the codecs and settings of now.
	CallMedia media(const CallParams &params);
	// The video part of it.
	media::VideoMedia::Options videoOptions(const CallParams &params);
	// The call's shared screen added to its video, while its parameters share one.
	void shareScreen(Call &call, media::VideoMedia::Options &video);
	// What incoming calls are answered with, from the codecs and settings of now.
	void refreshIncomingMedia();
	CallForwarding &forwarding() { return mForwarding; }

	// The new call, announced at the next iterate(); null when it cannot even start.
	// `recipients`: for a conference factory, whom the conference it creates calls.
	std::shared_ptr<Call> invite(const std::shared_ptr<const Address> &address,
	                             const std::shared_ptr<const CallParams> &params,
	                             const std::vector<std::string> &recipients = {});
	std::list<std::shared_ptr<Call>> list() const;
	int count() const { return static_cast<int>(mCalls.size()); }
	std::shared_ptr<Call> find(int id) const;
	std::shared_ptr<Call> current() const;
	std::shared_ptr<Call> byRemoteAddress(const std::shared_ptr<const Address> &address) const;
	void terminateAll();
	// Ends the calls at stop(): states change now, listeners hear of it at the next iterate().
	void endAtStop();

	// Missed calls not yet seen: those of every account and those no account received.
	int missedCount() const;
	void resetMissedCount();

	// The payload types of the codecs the library has; the objects stay the same.
	std::list<std::shared_ptr<PayloadType>> audioPayloadTypes();
	// The payload type of a codec a description names; null when none is ours.
	std::shared_ptr<const PayloadType> payloadFor(const std::string &codec, int clockRate);
	std::list<std::shared_ptr<PayloadType>> videoPayloadTypes();
	// The payload type of a video codec we run (the one the codec list holds); null for one we do not.
	std::shared_ptr<const PayloadType> videoPayloadFor(const std::string &codec);
	void reloadCodecs();

	// What the network reports. `encryption`: what the offer's media is protected with.
	// `replaces`: the id of the call it takes over (an INVITE with Replaces), else 0.
	void onIncomingCall(int id, const std::string &from, const std::string &to, const std::string &callId,
	                    MediaEncryption encryption, int replaces, bool offersVideo);
	void onCallProgress(int id, int status, bool earlyMedia);
	void onCallEstablished(int id, const CallEvents::Established &established);
	void onCallAudioDevices(int id, const std::string &captureDevice, const std::string &playbackDevice);
	void onCallClosed(int id, int status, const std::string &reason, bool byPeer);
	void onEncryptionChanged(int id, const media::EncryptionState &state);
	void onEncryptionFailed(int id, const std::string &why);
	void onTokenVerified(int id, bool verified);
	// What takes in a call that reached the focus of a server's conference at `uri`, before the
	// call's first running state: the conferences' service hands it once made.
	using FocusReached = std::function<void(const std::shared_ptr<Call> &call, const std::string &uri)>;
	void onFocusReached(FocusReached handler) { mFocusReached = std::move(handler); }
	// The calls' pictures come from there from now on, without a re-INVITE.
	void useCamera(const std::function<std::unique_ptr<media::VideoCapture>()> &openCapture);
	// The core's video policy for an incoming call that offers video: taken, in the direction it says.
	void acceptVideoByPolicy(CallParams &params) const;
	void onCallStats(int id, const std::shared_ptr<media::AudioStreamStats> &stats);
	void onCallVideoStats(int id, const std::shared_ptr<media::VideoStreamStats> &stats);
	void onCallDtmf(int id, char dtmf);
	void onCallVideoFrame(int id);
	void onCallVideoSource(int id, uint32_t source);
	void onCallVideoStreams(int id, const std::vector<std::string> &labels);

private:
	// The core's sound device of that identifier; null for none.
	std::shared_ptr<AudioDevice> deviceById(const std::string &id) const;
	// A call placed because a peer referred us: that peer hears how it goes.
	void tellReferrer(const std::shared_ptr<Call> &call, int status, const std::string &phrase);
	// The replacing call is answered at once and the one it replaces ends.
	void takeOverReplacedCall(const std::shared_ptr<Call> &call, int replaced);

	Core &mCore;
	AccountRegistry &mAccounts;
	DeviceService &mDevices;
	SoundService &mSound;
	VideoService &mVideo;
	CallSecurityService &mSecurity;
	CallLogService &mLogs;
	ContactService &mContacts;
	FocusReached mFocusReached;
	std::map<int, std::shared_ptr<Call>> mCalls;
	int mNextCallId = 1;
	int mMissedWithoutAccount = 0;
	std::list<std::shared_ptr<PayloadType>> mPayloadTypes;
	VideoCodecList mVideoCodecs;
	CallForwarding mForwarding;
};

} // namespace vantrope::internal
