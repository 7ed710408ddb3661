#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vantrope/internal/DigestClient.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class SipStack;

// Our re-INVITE inside a call's dialog (hold, resume, update): sent with a fresh
// offer, challenges answered with the call's credentials (MD5 or SHA-256, stored
// digests too), tried again after the random wait of RFC 3261 §14.1 when the peer
// answers 491, and ACKed once accepted. libre's own re-INVITE tells nothing of a
// refusal, hence this one. Network thread only.
class SessionUpdate {
public:
	// The offer, made when the INVITE goes (again): null when none can be made.
	using MakeOffer = std::function<ReHandle<struct mbuf>()>;
	// Told once: 200 with the accepted answer in `response`; another final status; 408 when
	// nothing came; -1 when it could not be sent. The object may be destroyed inside.
	using Done = std::function<void(int status, const struct sip_msg *response)>;

	explicit SessionUpdate(SipStack &stack) : mStack(stack) {}
	~SessionUpdate();
	SessionUpdate(const SessionUpdate &) = delete;
	SessionUpdate &operator=(const SessionUpdate &) = delete;

	// Starts one exchange. `ownsCallId`: we made the dialog's Call-ID (we placed the call),
	// which sets the wait after a 491. 0 or an errno value (`done` is not called then).
	int start(struct sip_dialog *dialog, const SipRoute &route, bool ownsCallId, MakeOffer makeOffer, Done done);
	// Drops the exchange without telling anyone.
	void cancel();
	// An INVITE of ours waits for its final answer: a re-INVITE of the peer crosses it.
	bool isWaitingForAnswer() const { return static_cast<bool>(mRequest); }
	bool isActive() const { return static_cast<bool>(mDone); }

private:
	int transmit();
	void finish(int status, const struct sip_msg *response);
	void acknowledge(const struct sip_msg *response);
	static int onSend(enum sip_transp transport, const struct sa *source, const struct sa *destination, struct mbuf *mb,
	                  void *arg);
	static void onResponse(int error, const struct sip_msg *message, void *arg);

	SipStack &mStack;
	ReHandle<struct sip_dialog> mDialog;
	SipRoute mRoute;
	bool mOwnsCallId = false;
	MakeOffer mMakeOffer;
	Done mDone;
	DigestClient mDigest;
	// The Request-URI of the last INVITE, which a digest answer covers.
	std::string mTarget;
	ReHandle<struct sip_request> mRequest;
	ReHandle<struct sip_request> mAck;
	ReTimer mRetry;
};

} // namespace vantrope::internal
