#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/MediaSession.h"

namespace vantrope::internal {

class MwiSubscriber;
class PresencePublisher;
class SipStack;

// What the network side of calls and messages reports. Called in the network
// thread; the implementation posts to the core's thread.
class SipCallEvents {
public:
	virtual ~SipCallEvents() = default;
	struct Incoming {
		std::string from; // the caller's address, as in From
		std::string to;   // the called address, as in To
		std::string requestUri;
		std::string callId;
		std::vector<std::pair<std::string, std::string>> headers;
	};
	virtual void incomingCall(int id, const Incoming &call) = 0;
	// 180 (ringing) or 183 (early media) for an outgoing call.
	virtual void progress(int id, int status) = 0;
	virtual void established(int id, const std::string &codec, int clockRate, bool secure,
	                         const std::string &callId) = 0;
	// The call is over: status is the final SIP status when there was one (0 for a BYE,
	// -1 for a local failure or time-out), byPeer when the other side ended it.
	virtual void closed(int id, int status, const std::string &reason, bool byPeer) = 0;
	virtual void statsUpdated(int id, const media::AudioStreamStats &stats) = 0;
	struct Message {
		std::string from;
		std::string to;
		std::string contentType;
		std::string body;
		std::string callId;
	};
	virtual void messageReceived(const Message &message) = 0;
	// The final answer to a MESSAGE we sent.
	virtual void messageSent(int messageId, int status) = 0;
};

// Where a request goes and who sends it.
struct SipRoute {
	std::string toUri;
	std::string fromUri;
	std::string fromName;
	std::string contactUser;
	std::vector<std::string> routes;
	std::vector<Credential> credentials;
};

struct CallMedia {
	media::MediaSession::Options options;
	std::string captureWav; // the null capture's sound, for tests and machines without a card
	bool micMuted = false;
};

// INVITE sessions and MESSAGE requests over libre, in the network thread.
class SipCalls {
public:
	SipCalls(SipStack &stack, std::shared_ptr<SipCallEvents> events);
	~SipCalls();
	SipCalls(const SipCalls &) = delete;
	SipCalls &operator=(const SipCalls &) = delete;

	int listen();
	void closeAll();
	// What an incoming call is answered with, until the core says more.
	void setIncomingMedia(CallMedia media) { mIncomingMedia = std::move(media); }
	// How long a MESSAGE or PUBLISH waits for its answer.
	void setTransactionTimeout(uint32_t ms);
	PresencePublisher &presence() { return *mPresence; }
	MwiSubscriber &mwi() { return *mMwi; }

	void connect(int id, const SipRoute &route, const std::vector<std::pair<std::string, std::string>> &headers,
	             CallMedia media);
	void accept(int id, CallMedia media);
	// Refuses a ringing incoming call with this status.
	void reject(int id, int status, const std::string &reason);
	// BYE, CANCEL or a refusal, whatever fits the call's state.
	void terminate(int id);
	void setMicrophoneMuted(int id, bool muted);
	void setSpeakerMuted(int id, bool muted);
	void startRecording(int id, const std::string &path);
	void stopRecording(int id);

	void sendMessage(int messageId, const SipRoute &route, const std::string &contentType, const std::string &body);

	// Which status a MESSAGE body of this type earns: 0 when it is acceptable.
	static int checkMessageBody(const std::string &contentType, const std::string &body);

private:
	struct Session;
	static void onConnect(const struct sip_msg *msg, void *arg);
	static bool onRequest(const struct sip_msg *msg, void *arg);
	void handleMessage(const struct sip_msg *msg);
	Session *find(int id);
	void finish(int id, int status, const std::string &reason, bool byPeer);
	struct sa localAddressFor(const struct sip_msg *msg) const;

	SipStack &mStack;
	std::shared_ptr<SipCallEvents> mEvents;
	ReHandle<struct sipsess_sock> mSocket;
	ReHandle<struct sip_lsnr> mListener;
	std::map<int, std::unique_ptr<Session>> mSessions;
	std::map<int, std::unique_ptr<OutgoingRequest>> mMessages;
	std::unique_ptr<PresencePublisher> mPresence;
	std::unique_ptr<MwiSubscriber> mMwi;
	uint32_t mTransactionTimeoutMs = kDefaultTransactionTimeoutMs;
	CallMedia mIncomingMedia;
	int mNextIncomingId = -1; // incoming calls get negative ids, the core's own are positive
};

} // namespace vantrope::internal
