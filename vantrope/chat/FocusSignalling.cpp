/*
 * Carries the SIP side of group rooms through libre: INVITEs and REFERs sent to a focus, and
 * INVITEs taken from one. invite() and takeInvitation() keep a Session in mSessions and hand libre
 * a raw pointer to it, which comes back as arg in onEstablished() and onClose(); those report
 * through mEvents and leave the removal to end(). refer() keeps its request in mRequests until the
 * final answer. setSocket() has to come before invite(), which otherwise answers -1 at once, and
 * close() drops sessions and requests and forgets the socket.
 */
#include "vantrope/chat/FocusSignalling.h"

#include <cstring>
#include <re.h>

#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SharedCredentials.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

// libre holds this object's plain address, so it must not move while the session lives: the map
// owns it through a unique_ptr. told limits an outgoing INVITE to one report, whichever of
// onEstablished() and onClose() comes first. Members are destroyed from last to first, so the
// libre session handle goes before the credentials handle.
struct FocusSignalling::Session {
	FocusSignalling *owner = nullptr;
	int id = 0;
	bool outgoing = false;
	bool told = false;
	ReHandle<SharedCredentials> credentials;
	ReHandle<struct sipsess> session;
	ReTimer ending;
};

// Leaves both results untouched and returns false when there is no message, no Contact, or one
// that does not parse. A plain Contact gives true with focus false, so callers have to look at
// both.
bool FocusSignalling::contactOf(const struct sip_msg *msg, std::string &uri, bool &focus) {
	const struct sip_hdr *header = msg ? sip_msg_hdr(msg, SIP_HDR_CONTACT) : nullptr;
	struct sip_addr address;
	if (!header || sip_addr_decode(&address, &header->val) != 0) return false;
	struct pl end;
	focus = msg_param_exists(&address.params, "isfocus", &end) == 0 ||
	        msg_param_exists(&address.uri.params, "isfocus", &end) == 0;
	// Parameters behind the angle brackets are not part of auri, so only a mark inside the URI has
	// to be cut out. The 8 is the length of the mark with its semicolon: ";isfocus;a=1" becomes
	// ";a=1".
	uri = text(address.auri);
	// The room is its address without the focus mark.
	if (const size_t mark = uri.find(";isfocus"); mark != std::string::npos) uri.erase(mark, 8);
	return !uri.empty();
}

FocusSignalling::FocusSignalling(SipStack &stack, std::shared_ptr<MessageEvents> events) :
    mStack(stack), mEvents(std::move(events)) {}

FocusSignalling::~FocusSignalling() {
	close();
}

// Both maps are emptied before their contents are destroyed, so an end() that runs meanwhile finds
// no entry to work on.
void FocusSignalling::close() {
	auto sessions = std::move(mSessions);
	mSessions.clear();
	sessions.clear();
	auto requests = std::move(mRequests);
	mRequests.clear();
	requests.clear();
	mSocket = nullptr;
}

void FocusSignalling::invite(int id, const SipRoute &route, const std::string &subject,
                             const std::vector<std::string> &members) {
	if (!mSocket) {
		mEvents->focusAnswered(id, -1, "");
		return;
	}
	auto session = std::make_unique<Session>();
	session->owner = this;
	session->id = id;
	session->outgoing = true;
	session->credentials = SharedCredentials::create(route.credentials, route.username);
	const std::string list = wire::buildResourceList(members);
	ReHandle<struct mbuf> body(mbuf_alloc(list.size() + 1));
	if (!body || !session->credentials) {
		mEvents->focusAnswered(id, -1, "");
		return;
	}
	mbuf_write_mem(body.get(), reinterpret_cast<const uint8_t *>(list.data()), list.size());
	// Writing leaves the position at the end of the buffer, and libre sends from the position on:
	// without the rewind the body would be empty.
	mbuf_set_pos(body.get(), 0);
	std::string headers = "Allow: INVITE, ACK, BYE, CANCEL, MESSAGE, NOTIFY, REFER\r\n"
	                      "Require: recipient-list-invite\r\n"
	                      "Content-Disposition: recipient-list\r\n"
	                      "Accept: application/conference-info+xml, application/resource-lists+xml\r\n";
	if (!subject.empty()) headers += "Subject: " + wire::headerValue(subject) + "\r\n";
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	// The pointer stays good after the move, since only ownership passes to the map. The session
	// is filed before libre sees it, so a callback can find it by id.
	Session *raw = session.get();
	mSessions[id] = std::move(session);
	const std::string fromName = quotedStringContent(route.fromName);
	// The extra headers go through "%s", so a percent sign in the subject is not read as a format.
	// The bare string pointers rely on route and fromName outliving the call.
	const int error = sipsess_connect(
	    raw->session.out(), mSocket, route.toUri.c_str(), fromName.empty() ? nullptr : fromName.c_str(),
	    route.fromUri.c_str(), route.contactUser.c_str(), routes.empty() ? nullptr : routes.data(),
	    static_cast<uint32_t>(routes.size()), wire::kResourceListType, body.get(), &SharedCredentials::answer,
	    raw->credentials.get(), true, &FocusSignalling::onOffer, &FocusSignalling::onAnswer, nullptr,
	    &FocusSignalling::onEstablished, nullptr, nullptr, &FocusSignalling::onClose, raw, "%s", headers.c_str());
	// No session was started that could call back, so the entry is erased directly, without end(),
	// and the failure is told from here.
	if (error) {
		logWarning("Chat: INVITE to the focus cannot be sent: " + std::string(strerror(error)));
		mSessions.erase(id);
		mEvents->focusAnswered(id, -1, "");
	}
}

void FocusSignalling::refer(int id, const SipRoute &route, const std::string &referTo) {
	auto request = std::make_unique<OutgoingRequest>(mStack, [this, id](int status, const struct sip_msg *) {
		// The request is inside its own callback: it goes when this returns, and touches nothing after.
		auto finished = std::move(mRequests[id]);
		mRequests.erase(id);
		mEvents->messageSent(id, status);
	});
	const std::string headers = "Refer-To: <" + wire::headerValue(referTo) + ">\r\nRefer-Sub: false\r\n";
	OutgoingRequest *raw = request.get();
	mRequests[id] = std::move(request);
	if (const int error = raw->send("REFER", route, "", headers, "", 0)) {
		logWarning("Chat: REFER to the focus cannot be sent: " + std::string(strerror(error)));
		mRequests.erase(id);
		mEvents->messageSent(id, -1);
	}
}

bool FocusSignalling::isFocusInvitation(const struct sip_msg *msg) {
	std::string uri;
	bool focus = false;
	if (!contactOf(msg, uri, focus) || !focus) return false;
	// A focus that brings media along is a conference call, not a chat room.
	const bool sdp =
	    pl_strcasecmp(&msg->ctyp.type, "application") == 0 && pl_strcasecmp(&msg->ctyp.subtype, "sdp") == 0;
	// With a focus in the Contact, 200 bytes of application/sdp make it a call and give false; the
	// same type with an empty body, or a resource list, gives true.
	return !(sdp && mbuf_get_left(msg->mb) > 0);
}

// Answers the INVITE with 200 at once and tells the core only when libre has accepted it. The
// result of contactOf() is not looked at here, so isFocusInvitation() must have held for the
// message.
void FocusSignalling::takeInvitation(const struct sip_msg *msg, const std::vector<Credential> &credentials) {
	MessageEvents::Invitation invitation;
	bool focus = false;
	contactOf(msg, invitation.conference, focus);
	invitation.from = text(msg->from.val);
	invitation.to = text(msg->to.val);
	if (const struct sip_hdr *subject = sip_msg_hdr(msg, SIP_HDR_SUBJECT)) invitation.subject = text(subject->val);
	// A focus may describe the room it invites to: a meeting's conversation names that meeting.
	if (msg_ctype_cmp(&msg->ctyp, "application", "conference-info+xml")) {
		wire::ConferenceState state;
		// The buffer has no terminating zero, hence the explicit length. A body that does not
		// parse leaves the meeting empty, and the invitation goes on without it.
		const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
		if (wire::parseConferenceInfo(body, state))
			invitation.meeting = wire::conferenceUri(state, wire::kParticipationPurpose);
	}
	auto session = std::make_unique<Session>();
	session->owner = this;
	// Incoming sessions count down from -1, while RoomRequests numbers its requests up from 1, so
	// both kinds share mSessions without a clash.
	session->id = mNextIncoming--;
	session->credentials = SharedCredentials::create(credentials, text(msg->to.uri.user));
	const std::string contactUser = text(msg->uri.user).empty() ? "anonymous" : text(msg->uri.user);
	Session *raw = session.get();
	const int error = sipsess_accept(
	    raw->session.out(), mSocket, msg, 200, "OK", contactUser.c_str(), wire::kResourceListType, nullptr,
	    &SharedCredentials::answer, raw->credentials.get(), true, &FocusSignalling::onOffer, &FocusSignalling::onAnswer,
	    &FocusSignalling::onEstablished, nullptr, nullptr, &FocusSignalling::onClose, raw, "");
	// The session was not filed yet, so it goes on return, and the core hears nothing of this
	// invitation.
	if (error) {
		(void)sip_treply(nullptr, mStack.sip(), msg, 500, "Server Internal Error");
		return;
	}
	mSessions[raw->id] = std::move(session);
	mEvents->invitedByFocus(invitation);
}

int FocusSignalling::onOffer(struct mbuf **description, const struct sip_msg *, void *) {
	// No media to offer or answer: the body describes the room, not a session.
	*description = nullptr;
	return 0;
}

int FocusSignalling::onAnswer(const struct sip_msg *, void *) {
	return 0;
}

// An incoming session is neither told nor ended here: takeInvitation() has reported it, and it
// stays until onClose().
void FocusSignalling::onEstablished(const struct sip_msg *msg, void *arg) {
	auto *session = static_cast<Session *>(arg);
	auto *self = session->owner;
	if (session->outgoing && !session->told) {
		session->told = true;
		std::string conference;
		bool focus = false;
		contactOf(msg, conference, focus);
		self->mEvents->focusAnswered(session->id, 200, conference);
	}
	// The room lives on at the focus; the session has done its work.
	if (session->outgoing) self->end(session->id);
}

// A focus that refuses gives its own status, such as 403; when the session closes without a
// message, the status is -1. If onEstablished() has already told the answer, only the removal is
// left to do.
void FocusSignalling::onClose(int error, const struct sip_msg *msg, void *arg) {
	auto *session = static_cast<Session *>(arg);
	auto *self = session->owner;
	if (session->outgoing && !session->told) {
		session->told = true;
		self->mEvents->focusAnswered(session->id, msg ? msg->scode : -1, "");
		if (!msg && error) logWarning("Chat: INVITE to the focus failed: " + std::string(strerror(error)));
	}
	self->end(session->id);
}

// The libre callback that calls this is still working on the session, and erasing it right here
// would free it underneath. The timer with no delay leaves the erase to the event loop, after the
// callback has returned. An id that is already gone is ignored.
void FocusSignalling::end(int id) {
	const auto found = mSessions.find(id);
	if (found == mSessions.end()) return;
	Session *session = found->second.get();
	session->ending.start(0, [this, id] { mSessions.erase(id); });
}

} // namespace vantrope::internal
