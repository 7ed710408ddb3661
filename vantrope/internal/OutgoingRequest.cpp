/*
 * Sends one SIP request and reports its final outcome through the callback. Both send() forms keep
 * the request's parts, set up a dialog to carry it and call transmit(), which can run again
 * because nothing it needs is used up. A 401 or 407 makes onResponse() compute credentials and
 * transmit once more; another final answer, an error or our own timer ends in finish(). The
 * callback is moved out there, so it runs at most once.
 */
#include "vantrope/internal/OutgoingRequest.h"

#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

OutgoingRequest::OutgoingRequest(SipStack &stack, Done done) : mStack(stack), mDone(std::move(done)) {}

OutgoingRequest::~OutgoingRequest() = default;

int OutgoingRequest::send(const std::string &method, const SipRoute &route, const std::string &requestUri,
                          const std::string &headers, const std::string &body, uint32_t timeoutMs) {
	mRoute = route;
	mMethod = method;
	mTarget = requestUri.empty() ? route.toUri : requestUri;
	mHeaders = headers;
	mBody = body;
	mDigest.reset();
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	const std::string fromName = quotedStringContent(route.fromName);
	int error = sip_dialog_alloc(mDialog.out(), mTarget.c_str(), route.toUri.c_str(),
	                             fromName.empty() ? nullptr : fromName.c_str(), route.fromUri.c_str(),
	                             routes.empty() ? nullptr : routes.data(), static_cast<uint32_t>(routes.size()));
	if (!error) error = transmit();
	if (!error) startTimer(timeoutMs);
	return error;
}

int OutgoingRequest::send(const std::string &method, struct sip_dialog *dialog, const SipRoute &route,
                          const std::string &contact, const std::string &headers, const std::string &body,
                          uint32_t timeoutMs) {
	if (!dialog) return EINVAL;
	mRoute = route;
	mMethod = method;
	mTarget.clear();
	mContact = contact;
	mHeaders = headers;
	mBody = body;
	mDigest.reset();
	// ReHandle drops one reference when it goes, so we take one of our own: the caller's dialog
	// keeps the reference it had.
	mDialog = ReHandle<struct sip_dialog>(static_cast<struct sip_dialog *>(mem_ref(dialog)));
	const int error = transmit();
	if (!error) startTimer(timeoutMs);
	return error;
}

void OutgoingRequest::startTimer(uint32_t timeoutMs) {
	// The limit is 64 × 500 = 32000 ms: 5000 sets our timer, while 0, 32000 or more leaves the
	// wait to the transaction's own time-out.
	if (timeoutMs == 0 || timeoutMs >= kDefaultTransactionTimeoutMs) return;
	mTimer.start(timeoutMs, [this] {
		// No answer is waited for any more: the transaction is dropped with the request.
		mRequest.reset();
		finish(408, nullptr);
	});
}

int OutgoingRequest::transmit() {
	// Empty before a challenge has been answered. The body is printed by pointer and size, so zero
	// bytes in it do not cut it short.
	const std::string authorization = mDigest.headers();
	return sip_drequestf(mRequest.out(), mStack.sip(), true, mMethod.c_str(), mDialog.get(), 0, nullptr,
	                     &OutgoingRequest::onSend, &OutgoingRequest::onResponse, this,
	                     "%s%sContent-Length: %zu\r\n\r\n%b", authorization.c_str(), mHeaders.c_str(), mBody.size(),
	                     mBody.data(), mBody.size());
}

int OutgoingRequest::onSend(enum sip_transp transport, const struct sa *source, const struct sa *, struct mbuf *mb,
                            void *arg) {
	auto *self = static_cast<OutgoingRequest *>(arg);
	// Inside a dialog send() leaves the target empty. It is read from the first request going out,
	// before a challenge to it can arrive, and kept for the digest.
	if (self->mTarget.empty()) self->mTarget = requestUriOf(mb);
	// The Contact needs the source address and transport, which are known only here, as the
	// request leaves.
	if (self->mContact.empty()) return 0;
	struct sip_contact contact;
	sip_contact_set(&contact, self->mContact.c_str(), source, transport);
	return mbuf_printf(mb, "%H", sip_contact_print, &contact);
}

void OutgoingRequest::onResponse(int error, const struct sip_msg *message, void *arg) {
	auto *self = static_cast<OutgoingRequest *>(arg);
	SipStack::sendWithoutDelay(message);
	// A provisional answer such as 100 settles nothing: the wait and our timer go on.
	if (!error && message && message->scode < 200) return;
	if (!error && message && (message->scode == 401 || message->scode == 407)) {
		const auto answer = self->mDigest.answer(message, self->mRoute.credentials, self->mRoute.username,
		                                         self->mRoute.domain, self->mMethod, self->mTarget);
		// Sent again with the answer, in a new transaction of the same dialog; else the refusal is final.
		if (answer.outcome == DigestClient::Answer::Outcome::Answered && self->transmit() == 0) return;
	}
	self->finish(error == ETIMEDOUT ? 408 : error ? -1 : message->scode, error ? nullptr : message);
}

void OutgoingRequest::finish(int status, const struct sip_msg *response) {
	// This may run from the timer's own handler. ReTimer moves the handler out before calling it,
	// so cancelling here does not destroy the running closure.
	mTimer.cancel();
	// Whoever is told may destroy us: nothing of ours is touched after the call.
	Done done = std::move(mDone);
	mDone = nullptr;
	if (done) done(status, response);
}

} // namespace vantrope::internal
