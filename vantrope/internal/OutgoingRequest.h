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

// One request (MESSAGE, PUBLISH, SUBSCRIBE, NOTIFY outside a dialog; REFER and
// NOTIFY inside a call's) and its final answer. A 401 or 407 is answered with the route's credentials, once per
// nonce; a time-out of our own can end the wait earlier than the stack's
// transaction timer. Lives in the network thread.
class OutgoingRequest {
public:
	// status: the final SIP status; 408 when no answer came in time; -1 when the request could not go.
	// `response` is null unless a response arrived. The object may be destroyed inside.
	using Done = std::function<void(int status, const struct sip_msg *response)>;

	OutgoingRequest(SipStack &stack, Done done);
	~OutgoingRequest();
	OutgoingRequest(const OutgoingRequest &) = delete;
	OutgoingRequest &operator=(const OutgoingRequest &) = delete;

	// `requestUri` empty: the route's destination. `headers`: whole lines, each ending in CRLF,
	// Content-Length aside. `timeoutMs` 0: the stack's own timer alone. 0 or an errno value;
	// on failure `done` is not called.
	int send(const std::string &method, const SipRoute &route, const std::string &requestUri,
	         const std::string &headers, const std::string &body, uint32_t timeoutMs);
	// The same inside an existing dialog, which gives the request its target, route and CSeq;
	// `route` gives the credentials. `contact`, when not empty, names us in a Contact header.
	int send(const std::string &method, struct sip_dialog *dialog, const SipRoute &route, const std::string &contact,
	         const std::string &headers, const std::string &body, uint32_t timeoutMs);

private:
	int transmit();
	void startTimer(uint32_t timeoutMs);
	static int onSend(enum sip_transp transport, const struct sa *source, const struct sa *destination, struct mbuf *mb,
	                  void *arg);
	static void onResponse(int error, const struct sip_msg *message, void *arg);
	void finish(int status, const struct sip_msg *response);

	SipStack &mStack;
	Done mDone;
	SipRoute mRoute;
	std::string mMethod;
	// The Request-URI, which a digest answer covers; inside a dialog, learnt as the request goes out.
	std::string mTarget;
	std::string mContact;
	std::string mHeaders;
	std::string mBody;
	DigestClient mDigest;
	ReHandle<struct sip_dialog> mDialog;
	ReHandle<struct sip_request> mRequest;
	ReTimer mTimer;
};

// libre 1.1 fixes the transaction time-out of a request at 64 × T1.
constexpr uint32_t kDefaultTransactionTimeoutMs = 64 * 500;

} // namespace vantrope::internal
