/*
 * Sends and receives SIP MESSAGE requests and reports both to a MessageEvents object. An outgoing
 * request lives in mOutgoing under the caller's id until its final status arrives. An incoming one
 * is checked first: a bad body is refused at once, a good one is held in mPending and announced,
 * and answer() later replies to it by the number given in that announcement. Incoming requests
 * arrive only after listen(), and close() empties both maps.
 */
#include "vantrope/chat/SipMessaging.h"

#include <cstring>
#include <libical/ical.h>
#include <re.h>

#include "vantrope/chat/ChatWire.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
// The lower-case copy serves only to find the name, which must itself be passed in lower case; the
// value is cut from the original so that a boundary keeps its case. With multipart/mixed;
// boundary="Ab1"; x=y the name boundary gives Ab1, and an absent name gives an empty string.
std::string headerParam(const std::string &contentType, const std::string &name) {
	const std::string lowered = lower(contentType);
	size_t at = lowered.find(name + "=");
	if (at == std::string::npos) return {};
	at += name.size() + 1;
	std::string value = contentType.substr(at);
	value = value.substr(0, value.find(';'));
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
	return value;
}
} // namespace

SipMessaging::SipMessaging(SipStack &stack, std::shared_ptr<MessageEvents> events) :
    mStack(stack), mEvents(std::move(events)) {}

SipMessaging::~SipMessaging() {
	close();
}

int SipMessaging::listen() {
	return sip_listen(mListener.out(), mStack.sip(), true, &SipMessaging::onRequest, this);
}

void SipMessaging::close() {
	// Unanswered: the sender tries again, and finds us again when we are back.
	mPending.clear();
	mOutgoing.clear();
	mListener.reset();
}

void SipMessaging::send(int messageId, const SipRoute &route, const std::string &contentType, const std::string &body) {
	auto request = std::make_unique<OutgoingRequest>(mStack, [this, messageId](int status, const struct sip_msg *) {
		// The request is inside its own callback: it goes when this returns, and touches nothing after.
		auto finished = std::move(mOutgoing[messageId]);
		mOutgoing.erase(messageId);
		mEvents->messageSent(messageId, status);
	});
	const int error = request->send("MESSAGE", route, "", "Content-Type: " + contentType + "\r\n", body, mTimeoutMs);
	if (error) {
		logWarning("Chat: MESSAGE cannot be sent: " + std::string(strerror(error)));
		// This failure is reported from inside send(), before it returns. The request was never
		// stored, so it is destroyed on return.
		mEvents->messageSent(messageId, -1);
		return;
	}
	mOutgoing[messageId] = std::move(request);
}

bool SipMessaging::onRequest(const struct sip_msg *msg, void *arg) {
	// False leaves the request to the stack's other listeners.
	if (pl_strcmp(&msg->met, "MESSAGE") != 0) return false;
	static_cast<SipMessaging *>(arg)->receive(msg);
	return true;
}

void SipMessaging::receive(const struct sip_msg *msg) {
	std::string contentType;
	if (msg->ctyp.type.p) {
		contentType = text(msg->ctyp.type) + "/" + text(msg->ctyp.subtype);
		// The parameters are kept because checkMessageBody() reads a multipart body's boundary
		// from them.
		if (msg->ctyp.params.p) contentType += text(msg->ctyp.params);
	}
	const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
	const int status = checkMessageBody(contentType, body);
	if (status) {
		sip_treply(nullptr, mStack.sip(), msg, static_cast<uint16_t>(status),
		           status == 415 ? "Unsupported Media Type" : "Bad Request");
		return;
	}
	const int pending = mNextPending++;
	// The added reference keeps the request alive after this handler returns. It is stored before
	// the announcement, so answer() finds it even when called from within messageReceived().
	mPending.emplace(pending,
	                 ReHandle<struct sip_msg>(static_cast<struct sip_msg *>(mem_ref(const_cast<sip_msg *>(msg)))));
	MessageEvents::Message message;
	message.pending = pending;
	message.from = text(msg->from.val);
	message.to = text(msg->to.val);
	message.contentType = contentType;
	message.body = body;
	message.callId = text(msg->callid);
	mEvents->messageReceived(message);
}

// A number can be answered once: its entry is taken out before the reply, and an unknown number is
// ignored. A status other than 200, 400 or 415 is sent as given, with the last reason text.
void SipMessaging::answer(int pending, int status) {
	const auto found = mPending.find(pending);
	if (found == mPending.end()) return;
	const auto request = std::move(found->second);
	mPending.erase(found);
	const char *reason = status == 200   ? "OK"
	                     : status == 415 ? "Unsupported Media Type"
	                     : status == 400 ? "Bad Request"
	                                     : "Server Internal Error";
	sip_treply(nullptr, mStack.sip(), request.get(), static_cast<uint16_t>(status), reason);
}

int SipMessaging::checkMessageBody(const std::string &contentType, const std::string &body) {
	// Parameters are cut off first, so text/plain;charset=utf-8 is judged as text/plain.
	const std::string type = lower(contentType.substr(0, contentType.find(';')));
	if (type.empty()) return body.empty() ? 400 : 415;
	if (type == "text/plain") return isUtf8(body) ? 0 : 400;
	if (type == "text/calendar") {
		if (!isUtf8(body)) return 400;
		icalcomponent *calendar = icalparser_parse_string(body.c_str());
		const bool valid = calendar && icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
		if (calendar) icalcomponent_free(calendar);
		return valid ? 0 : 400;
	}
	if (type == "multipart/mixed" || type == "multipart/related") {
		const std::string boundary = headerParam(contentType, "boundary");
		if (boundary.empty() || body.find("--" + boundary) == std::string::npos) return 400;
		return 0;
	}
	if (type == "application/vnd.gsma.rcs-ft-http+xml" || type == "application/im-iscomposing+xml" ||
	    type == "message/imdn+xml")
		return isUtf8(body) ? 0 : 400;
	if (type == "message/cpim") {
		wire::Envelope envelope;
		if (!wire::parseEnvelope(body, envelope)) return 400;
		// What the envelope carries is held to the same rules; an envelope in an envelope is not.
		if (lower(envelope.contentType).rfind("message/cpim", 0) == 0) return 415;
		return checkMessageBody(envelope.contentType, envelope.body);
	}
	return 415;
}

} // namespace vantrope::internal
