#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/call/CallEvents.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SharedCredentials.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/MediaSession.h"

namespace vantrope::media {
class ConferenceMixer;
}

namespace vantrope::internal {

// One INVITE session: its dialog (libre's sipsess), its offer/answer and the
// audio it runs. Made, used and destroyed in the network thread; destroying it
// sends the BYE or CANCEL its state calls for.
class CallSession {
public:
	// Told once when the session is over; the owner may destroy the session inside.
	using Closed = std::function<void(int status, const std::string &reason, bool byPeer)>;

	CallSession(int id, bool outgoing, CallMedia media, CallEvents &events, Closed closed);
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
	int ring(struct sipsess_sock *socket, const struct sa &localIp, const struct sip_msg *invite,
	         ReHandle<SharedCredentials> credentials);
	// Answers a ringing incoming call with 200. 0 or an errno value.
	int answer(CallMedia media);
	// Refuses a ringing incoming call.
	void refuse(int status, const std::string &reason);

	void setMicrophoneMuted(bool muted);
	void setSpeakerMuted(bool muted);
	void startRecording(const std::string &path);
	void stopRecording();

	// DTMF: telephone-events in RTP when the peer took them, else one SIP INFO a digit, in order.
	void sendDtmf(const std::string &digits);

	// Local conference: while the call takes part, its sound goes to the mixer in place of
	// its sound cards, and its own mutes wait (the conference has its own).
	void joinConference(std::shared_ptr<media::ConferenceMixer> mixer);
	void leaveConference();
	// Media security: the user's pick of the peer's ZRTP token; the verdict goes to the events.
	void checkAuthenticationToken(const std::string &token);

private:
	void startMedia();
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

	int mId;
	bool mOutgoing;
	bool mEstablished = false;
	bool mAnswered = false;
	CallMedia mSettings;
	CallEvents &mEvents;
	Closed mClosed;
	std::string mCallId;
	media::MediaSession mMedia;
	// Our answer to the INVITE's offer, sent with the 200.
	ReHandle<struct mbuf> mPendingAnswer;
	ReTimer mStatsTimer;
	std::shared_ptr<media::ConferenceMixer> mConference;
	bool mSpeakerMuted = false;
	std::deque<char> mInfoDigits;
	bool mInfoInFlight = false;
	ReHandle<struct sipsess> mSession;
};

} // namespace vantrope::internal
