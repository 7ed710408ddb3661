#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/call/CallEvents.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/IncomingTransfer.h"
#include "vantrope/call/OutgoingTransfer.h"
#include "vantrope/call/ReferTo.h"
#include "vantrope/call/SessionUpdate.h"
#include "vantrope/call/VoiceDevices.h"
#include "vantrope/conference/FocusRequests.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SharedCredentials.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/MediaSession.h"

namespace vantrope::media {
class ConferenceMixer;
class ConferenceVideo;
class VideoForwarder;
} // namespace vantrope::media

namespace vantrope::internal {

class ConferenceScreens;
class SipStack;

// One INVITE session: its dialog (libre's sipsess), its offer/answer and the
// audio it runs. Made, used and destroyed in the network thread; destroying it
// sends the BYE or CANCEL its state calls for.
class CallSession {
public:
	// Told once when the session is over; the owner may destroy the session inside.
	using Closed = std::function<void(int status, const std::string &reason, bool byPeer)>;

	CallSession(SipStack &stack, int id, bool outgoing, CallMedia media, CallEvents &events, Closed closed);
	~CallSession();
	CallSession(const CallSession &) = delete;
	CallSession &operator=(const CallSession &) = delete;

	int id() const { return mId; }
	bool isOutgoing() const { return mOutgoing; }
	bool isEstablished() const { return mEstablished; }
	// What the offer and answer settled the media's protection on.
	MediaEncryption agreedEncryption() const { return mMedia.security().agreed(); }

	// Sends the INVITE with our offer. 0 or an errno value.
	int connect(struct sipsess_sock *socket, const struct sa &localIp, const SipRoute &route,
	            const std::vector<std::pair<std::string, std::string>> &headers);
	// Takes an incoming INVITE and rings: 0, or the status to refuse it with (the refusal is left to the caller).
	// `route` holds the credentials our own requests in the dialog answer challenges with.
	int ring(struct sipsess_sock *socket, const struct sa &localIp, const struct sip_msg *invite, SipRoute route);
	// After ring(): whether the peer's offer has a video line we can run.
	bool offersVideo() const { return mMedia.video().isAgreed(); }
	// Answers a ringing incoming call with 200. 0 or an errno value.
	int answer(CallMedia media);
	// Refuses a ringing incoming call.
	void refuse(int status, const std::string &reason);

	void setMicrophoneMuted(bool muted);
	void setSpeakerMuted(bool muted);
	// The capture (`input`) or playback card of the call from now on. Running audio switches in
	// place, and the cards then in use are reported; in a conference the mixer keeps the sound
	// and the card opens once the call leaves it.
	void useAudioDevice(bool input, const std::string &id);
	// Where the call's pictures come from from now on: a running stream switches in place, no re-INVITE.
	void useCamera(std::function<std::unique_ptr<media::VideoCapture>()> openCapture);
	void startRecording(const std::string &path);
	void stopRecording();

	// DTMF: telephone-events in RTP when the peer took them, else one SIP INFO a digit, in order.
	void sendDtmf(const std::string &digits);

	// Local conference: while the call takes part, its sound goes to the mixer in place of
	// its sound cards, and its own mutes wait (the conference has its own). Its peer's
	// pictures go to the conference and are drawn on `device` too; the call's own renderer shows
	// what `screens` chooses; it sends what the conference chooses for it in place of its camera.
	void joinConference(std::shared_ptr<media::ConferenceMixer> mixer, std::shared_ptr<media::ConferenceVideo> video,
	                    std::shared_ptr<VideoTarget> device, std::shared_ptr<ConferenceScreens> screens);
	void leaveConference();
	// A server's conference: the peer's pictures are drawn on `device` too (null: on none), the
	// participant's whose pictures the server sends: only those marked with `source` (0: all), so
	// that another's pictures never land there while the server switches.
	void showAtDevice(std::shared_ptr<VideoTarget> device, uint32_t source);
	// A server's conference that sends each participant's video on a line of its own: the pictures
	// of the line labelled so are drawn there (a label not named: nowhere). Which labels come is
	// told to the events each time that changes.
	void showStreams(std::map<std::string, std::shared_ptr<VideoTarget>> targets);
	// A local conference that forwards its members' video (null: no longer): the peer's packets go
	// to the others undecoded, and our offers carry a line for each other member's.
	void forwardVideo(std::shared_ptr<media::VideoForwarder> forwarder);
	// Media security: the user's pick of the peer's ZRTP token; the verdict goes to the events.
	void checkAuthenticationToken(const std::string &token);

	// Call control: hold, update and transfer.
	// What a re-INVITE of ours puts in force.
	struct Change {
		bool hold = false;
		bool send = true; // the directions asked for when not held
		bool receive = true;
		bool micMuted = false;
		media::VideoMedia::Options video;
	};
	// Sends the re-INVITE; CallEvents::modified tells how it ended. A refused one leaves the call as it was.
	void modify(const Change &change);
	// Asks the peer to call `referTo` (a Refer-To value); CallEvents::transferProgress follows.
	void refer(const std::string &referTo, const std::string &referredBy);
	// Tells the peer that referred us how the call it asked for goes; a final status ends it.
	void reportTransfer(int status, const std::string &phrase);
	// This dialog as its peer names it in a Replaces header; empty before it is established.
	Replaces replacesForPeer() const;
	// Whether `replaces`, received from a third party, names this established dialog.
	bool isReplacedBy(const Replaces &replaces) const;
	// A request inside this dialog?
	bool matches(const struct sip_msg *request) const;
	// A re-INVITE of the peer that crosses ours is refused with 491: true when it was.
	bool refuseCrossingInvite(const struct sip_msg *invite);
	// A NOTIFY of the peer about our REFER; answered here.
	void receiveNotify(const struct sip_msg *notify);
	// A server's conference: asks its focus, the peer, for a change of who takes part (FocusRequests).
	void referToFocus(const std::string &referTo, std::function<void(int status)> done);

private:
	std::string withRecipients(ReHandle<struct mbuf> &offer);
	// A description we send in this dialog, in the multipart form its first offer took (with `part`
	// beside it), or as it is.
	ReHandle<struct mbuf> wrapped(ReHandle<struct mbuf> description, const std::string &part = {}) const;
	void startMedia(bool announce);
	// The peer's Contact and software, from its INVITE or its 200.
	void notePeer(const struct sip_msg *msg);
	void startVideo();
	// The conference's pictures in place of the camera while in one, the camera's again after.
	void chooseVideoSource();
	// The participants' own streams: where their pictures go, and which labels come now.
	void startStreams();
	// Before an offer of ours: the lines of the others' streams a forwarding conference sends us.
	void offerStreams();
	// The sound cards of the call, or its place in the conference.
	media::CallAudio openAudio();
	void applyMutes();
	void reportStats();
	void close(int status, const std::string &reason, bool byPeer);
	void watchEncryption();
	static int onOffer(struct mbuf **descp, const struct sip_msg *msg, void *arg);
	static int onAnswer(const struct sip_msg *msg, void *arg);
	static void onProgress(const struct sip_msg *msg, void *arg);
	static void onEstablished(const struct sip_msg *msg, void *arg);
	static void onClose(int err, const struct sip_msg *msg, void *arg);
	// DTMF in SIP INFO.
	void sendNextInfo();
	static void onInfo(struct sip *sip, const struct sip_msg *msg, void *arg);
	static void onInfoAnswer(int err, const struct sip_msg *msg, void *arg);

	// Call control.
	static void onRefer(struct sip *sip, const struct sip_msg *msg, void *arg);
	void receiveRefer(const struct sip_msg *refer);
	// The peer's description changed the call: a re-INVITE it sent (or the ACK that answered our offer).
	void peerChanged();
	void updateDone(int status, const struct sip_msg *response);
	void reportModified(bool byPeer, int status);
	MediaDirections directions() const;
	// The direction our next offer or answer asks for.
	void setOfferDirection(const Change &change);
	void setAnswerDirection();

	SipStack &mStack;
	int mId;
	bool mOutgoing;
	bool mEstablished = false;
	bool mAnswered = false;
	bool mMediaStarted = false;
	CallMedia mSettings;
	CallEvents &mEvents;
	Closed mClosed;
	std::string mCallId;
	std::string mPeerContact;
	std::string mPeerAgent;
	// The peer's conference address when its Contact says it is a focus (RFC 4579).
	std::string mPeerFocus;
	// Set when our first offer went out as a multipart body: every later description follows it.
	std::string mBoundary;
	std::string mCaptureId;
	std::string mPlaybackId;
	VoiceDevices mVoice;
	media::MediaSession mMedia;
	// Our answer to the INVITE's offer, sent with the 200, and the offer, answered again
	// with the parameters the call is accepted with.
	ReHandle<struct mbuf> mPendingAnswer;
	std::string mOffer;
	ReTimer mStatsTimer;
	// The local conference the call takes part in, and DTMF digits waiting for their INFO.
	std::shared_ptr<media::ConferenceMixer> mConference;
	std::shared_ptr<media::ConferenceVideo> mConferenceVideo;
	std::shared_ptr<VideoTarget> mDeviceVideo;
	// The peer's latest camera picture: a device made for the call later starts with it.
	std::shared_ptr<const ShownPicture> mLatestPicture;
	std::shared_ptr<ConferenceScreens> mScreens;
	bool mSendsConferenceVideo = false;
	// Whose pictures the peer said it sends last (VideoPicture::source), and those mDeviceVideo takes (0: all).
	uint32_t mShownSource = 0;
	uint32_t mDeviceSource = 0;
	// A server's conference with a stream for each participant: where each label's pictures go,
	// and the labels that come now.
	std::map<std::string, std::shared_ptr<VideoTarget>> mStreamTargets;
	std::vector<std::string> mReceivedLabels;
	// The local conference that forwards its members' video, which hears of the packets we receive.
	std::shared_ptr<media::VideoForwarder> mForwarder;
	bool mSpeakerMuted = false;
	std::deque<char> mInfoDigits;
	bool mInfoInFlight = false;

	// Call control: the credentials and contact of our requests in the dialog, its tags,
	// who holds whom, and the exchanges under way.
	SipRoute mRoute;
	std::string mLocalTag;
	std::string mRemoteTag;
	Change mApplied;
	Change mPending;
	bool mRemoteHold = false;
	SessionUpdate mUpdate;
	std::unique_ptr<OutgoingTransfer> mOutgoingTransfer;
	std::unique_ptr<IncomingTransfer> mIncomingTransfer;
	FocusRequests mFocusRequests;

	ReHandle<struct sipsess> mSession;
};

} // namespace vantrope::internal
