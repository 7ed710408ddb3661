/*
 * Keeps the live INVITE sessions in a map by call id and routes requests and commands to them. A
 * request inside a dialog passes onDialogRequest first; a new INVITE reaches incoming, which
 * refuses it, forwards it or rings a session. A single call ends through finish, which unlists the
 * session, reports it closed and then destroys it, while closeAll ends them together in silence.
 * Outgoing calls need a successful listen first, because they are sent on its socket.
 */
#include "vantrope/call/CallSessions.h"

#include <cstring>
#include <re.h>

#include "vantrope/Address.h"
#include "vantrope/call/ReferTo.h"
#include "vantrope/chat/FocusSignalling.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/media/DtlsIdentity.h"

namespace vantrope::internal {

CallSessions::CallSessions(SipStack &stack, std::shared_ptr<CallEvents> events) :
    mStack(stack), mEvents(std::move(events)) {}

CallSessions::~CallSessions() {
	closeAll();
}

int CallSessions::listen() {
	// Made once and kept through closeAll, so listening again goes on with the same certificate.
	if (!mDtlsIdentity) mDtlsIdentity = media::DtlsIdentity::create();
	// Before the sessions' own listener: libre hands a request to the first that takes it.
	const int error = sip_listen(mDialogRequests.out(), mStack.sip(), true, &CallSessions::onDialogRequest, this);
	// When the first listener fails, the session socket is not opened, and connect refuses calls
	// for want of it.
	return error ? error : sipsess_listen(mSocket.out(), mStack.sip(), 32, &CallSessions::onConnect, this);
}

void CallSessions::closeAll() {
	// Taken out first: a session's destruction must not find itself in the map.
	auto sessions = std::move(mSessions);
	// A moved-from map need not be empty, so it is cleared explicitly. A close reported from here
	// on finds no id in finish and goes no further.
	mSessions.clear();
	// The sessions go before the socket they were made on, since their destruction still sends BYE
	// or CANCEL.
	sessions.clear();
	mSocket.reset();
	mDialogRequests.reset();
}

CallSession *CallSessions::find(int id) {
	const auto found = mSessions.find(id);
	return found == mSessions.end() ? nullptr : found->second.get();
}

namespace {
// Where the INVITE goes first, when that is written as an IP address: the outbound proxy, else the called address.
bool firstHopAddress(const SipRoute &route, struct sa *hop) {
	const auto address = Address::create(route.routes.empty() ? route.toUri : route.routes.front());
	// A host name fails the parse and yields false, and `hop` then holds nothing the caller may
	// read.
	return address && sa_set_str(hop, address->getDomain().c_str(), 0) == 0;
}
} // namespace

struct sa CallSessions::localAddressFor(const struct sip_msg *msg, int family) const {
	struct sa local = msg ? msg->dst : mStack.localAddress(family);
	// The copied address carries the signalling port; only the address is meant for the media.
	sa_set_port(&local, 0);
	return local;
}

std::unique_ptr<CallSession> CallSessions::makeSession(int id, bool outgoing, CallMedia media) {
	media.options.security.dtlsIdentity = mDtlsIdentity;
	// The callback holds the id and not the session, so a close that comes after the session has
	// left the map is harmless.
	return std::make_unique<CallSession>(
	    mStack, id, outgoing, std::move(media), *mEvents,
	    [this, id](int status, const std::string &reason, bool byPeer) { finish(id, status, reason, byPeer); });
}

void CallSessions::finish(int id, int status, const std::string &reason, bool byPeer) {
	auto found = mSessions.find(id);
	// A call ends once: a second end for the same id, for instance from a handler of the closed
	// event, stops here.
	if (found == mSessions.end()) return;
	// Taken out first: destroying it may call back into us.
	auto session = std::move(found->second);
	mSessions.erase(found);
	// During this event the session still exists, but find and count no longer see it.
	mEvents->closed(id, status, reason, byPeer);
	session.reset();
}

void CallSessions::connect(int id, const SipRoute &route,
                           const std::vector<std::pair<std::string, std::string>> &headers, CallMedia media) {
	if (!mSocket) {
		mEvents->closed(id, -1, "calls are not available", false);
		return;
	}
	// The media listens in the family the signalling takes, which a host name leaves to IPv4.
	struct sa hop;
	const bool literal = firstHopAddress(route, &hop);
	// `literal` must be tested first, because `hop` is only filled in for a written IP address.
	if (literal && sa_af(&hop) == AF_INET6 && !mStack.hasIpv6()) {
		mEvents->closed(id, -1, "IPv6 is turned off: " + route.toUri + " cannot be reached", false);
		return;
	}
	auto session = makeSession(id, true, std::move(media));
	CallSession *raw = session.get();
	// Listed before the INVITE is sent, so that finish can find the session if sending fails. The
	// id must not be in use.
	mSessions[id] = std::move(session);
	SipRoute placed = route;
	// The entry serves one call: it is matched by the exact Request-URI text and erased once used.
	if (const auto focus = mFocusCalls.find(route.toUri); focus != mFocusCalls.end()) {
		placed.contactUser = focus->second + ";isfocus";
		mFocusCalls.erase(focus);
	}
	if (const int error =
	        raw->connect(mSocket.get(), localAddressFor(nullptr, literal ? sa_af(&hop) : AF_UNSPEC), placed, headers)) {
		logWarning("Call: INVITE cannot be sent: " + std::string(strerror(error)));
		finish(id, -1, strerror(error), false);
	}
}

void CallSessions::onConnect(const struct sip_msg *msg, void *arg) {
	static_cast<CallSessions *>(arg)->incoming(msg);
}

void CallSessions::incoming(const struct sip_msg *msg) {
	// Such an invitation gets no call session and no call id.
	if (mFocus && FocusSignalling::isFocusInvitation(msg)) {
		mFocus->takeInvitation(msg, mCredentials);
		return;
	}
	int replaced = 0;
	if (!findReplaced(msg, &replaced)) {
		sip_treply(nullptr, mStack.sip(), msg, 481, "Call/Transaction Does Not Exist");
		return;
	}
	// Forwarded before anything is made for it; a call taking over one of ours is no new call.
	if (const ForwardRule *rule =
	        replaced ? nullptr : findForwardRule(mForwardRules, text(msg->to.uri.user), text(msg->to.uri.host))) {
		sip_treplyf(nullptr, nullptr, mStack.sip(), msg, false, 302, "Moved Temporarily",
		            "Contact: <%s>\r\nContent-Length: 0\r\n\r\n", rule->contact.c_str());
		return;
	}
	// Ids count down: -1, -2 and so on. An INVITE that ring refuses uses one up too.
	const int id = mNextIncomingId--;
	auto session = makeSession(id, false, mIncomingMedia);
	// Our own requests in this dialog (BYE, re-INVITE, REFER, NOTIFY) answer challenges as the called user.
	SipRoute route;
	route.credentials = mCredentials;
	route.username = text(msg->to.uri.user);
	route.domain = text(msg->to.uri.host);
	if (mAnswerAsFocus) {
		const struct uri &called = msg->uri;
		// Rebuilt from the Request-URI without its parameters: user "room" at "host" with port
		// 5070 gives "sip:room@host:5070;isfocus". A missing user drops the "@", and port 0 drops
		// the port.
		route.contactUser = text(called.scheme) + ":" + (pl_isset(&called.user) ? text(called.user) + "@" : "") +
		                    text(called.host) + (called.port ? ":" + std::to_string(called.port) : "") + ";isfocus";
	}
	const int status = session->ring(mSocket.get(), localAddressFor(msg), msg, std::move(route));
	// The session was not listed yet, so it is destroyed on return and no event tells of the call.
	if (status) {
		sip_treply(nullptr, mStack.sip(), msg, static_cast<uint16_t>(status),
		           status == 400   ? "Bad Request"
		           : status == 488 ? "Not Acceptable Here"
		                           : "Server Internal Error");
		return;
	}
	CallEvents::Incoming call;
	call.from = text(msg->from.val);
	call.to = text(msg->to.val);
	call.requestUri = text(msg->ruri);
	call.callId = text(msg->callid);
	call.encryption = session->agreedEncryption();
	call.replaces = replaced;
	call.video = session->offersVideo();
	// Listed before the event, so that its handler can already accept or reject by id.
	mSessions[id] = std::move(session);
	mEvents->incomingCall(id, call);
}

bool CallSessions::findReplaced(const struct sip_msg *invite, int *replaced) const {
	*replaced = 0;
	const struct sip_hdr *header = sip_msg_hdr(invite, SIP_HDR_REPLACES);
	if (!header) return true;
	Replaces replaces;
	// An unreadable Replaces header refuses the INVITE as an unmatched one does; it is not taken
	// as a plain new call.
	if (!Replaces::parse(text(header->val), replaces)) return false;
	// RFC 3891: all three of Call-ID and tags name one of our confirmed dialogs, or nothing is replaced.
	for (const auto &[id, session] : mSessions) {
		if (session->isReplacedBy(replaces)) {
			*replaced = id;
			return true;
		}
	}
	return false;
}

bool CallSessions::onDialogRequest(const struct sip_msg *msg, void *arg) {
	auto *self = static_cast<CallSessions *>(arg);
	const bool invite = pl_strcmp(&msg->met, "INVITE") == 0;
	const bool notify = pl_strcmp(&msg->met, "NOTIFY") == 0;
	// Without a host for focus requests, a REFER is left to the sessions, which treat it as a
	// transfer.
	const bool refer = pl_strcmp(&msg->met, "REFER") == 0 && self->mFocusRequests;
	// Without a To tag the request belongs to no dialog yet, as with a first INVITE. False hands
	// it to the next listener.
	if ((!invite && !notify && !refer) || !pl_isset(&msg->to.tag)) return false;
	for (const auto &[id, session] : self->mSessions) {
		if (!session->matches(msg)) continue;
		SipStack::sendWithoutDelay(msg);
		if (refer) return session->isEstablished() && self->mFocusRequests->take(id, msg);
		// False when the re-INVITE crosses none of ours; libre's session then handles it as usual.
		if (invite) return session->refuseCrossingInvite(msg);
		session->receiveNotify(msg);
		return true;
	}
	return false;
}

void CallSessions::transferToAnother(int id, int otherId, const std::string &otherUri, const std::string &referredBy) {
	CallSession *session = find(id);
	CallSession *other = find(otherId);
	// If the other call is gone or not established, this stays empty, and refer below is called
	// with an empty target.
	const Replaces replaces = other ? other->replacesForPeer() : Replaces();
	if (!session) return;
	session->refer(replaces.empty() ? std::string() : referToHeader(otherUri, replaces), referredBy);
}

void CallSessions::accept(int id, CallMedia media) {
	CallSession *session = find(id);
	if (!session || session->isOutgoing() || session->isEstablished()) return;
	// A failed answer ends the call, reported with status -1.
	if (const int error = session->answer(std::move(media))) finish(id, -1, strerror(error), false);
}

void CallSessions::reject(int id, int status, const std::string &reason) {
	CallSession *session = find(id);
	if (!session) return;
	// The refusal goes out with the chosen status before finish destroys the session.
	session->refuse(status, reason);
	finish(id, status, reason, false);
}

void CallSessions::terminate(int id) {
	CallSession *session = find(id);
	if (!session) return;
	// A call still ringing here is declined; for the others, destroying the session in finish
	// sends the BYE or CANCEL.
	if (!session->isOutgoing() && !session->isEstablished()) {
		reject(id, 603, "Decline");
		return;
	}
	finish(id, 0, "", false);
}

} // namespace vantrope::internal
