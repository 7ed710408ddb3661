#include "vantrope/internal/OutgoingRequest.h"

#include "vantrope/call/SipCalls.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

OutgoingRequest::OutgoingRequest(SipStack &stack, Done done) : mStack(stack), mDone(std::move(done)) {
	tmr_init(&mTimer);
}

OutgoingRequest::~OutgoingRequest() {
	tmr_cancel(&mTimer);
}

int OutgoingRequest::send(const std::string &method, const SipRoute &route, const std::string &requestUri,
                          const std::string &headers, const std::string &body, uint32_t timeoutMs) {
	mCredentials = route.credentials;
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	const std::string &target = requestUri.empty() ? route.toUri : requestUri;
	int error = sip_dialog_alloc(mDialog.out(), target.c_str(), route.toUri.c_str(),
	                             route.fromName.empty() ? nullptr : route.fromName.c_str(), route.fromUri.c_str(),
	                             routes.empty() ? nullptr : routes.data(), static_cast<uint32_t>(routes.size()));
	if (!error) error = sip_auth_alloc(mAuth.out(), &answerChallengeWithPassword, &mCredentials, false);
	if (!error)
		error = sip_drequestf(mRequest.out(), mStack.sip(), true, method.c_str(), mDialog.get(), 0, mAuth.get(),
		                      nullptr, &OutgoingRequest::onResponse, this, "%sContent-Length: %zu\r\n\r\n%b",
		                      headers.c_str(), body.size(), body.data(), body.size());
	if (!error && timeoutMs > 0 && timeoutMs < kDefaultTransactionTimeoutMs)
		tmr_start(&mTimer, timeoutMs, &OutgoingRequest::onTimeout, this);
	return error;
}

void OutgoingRequest::onResponse(int error, const struct sip_msg *message, void *arg) {
	auto *self = static_cast<OutgoingRequest *>(arg);
	if (!error && message && message->scode < 200) return;
	self->finish(error == ETIMEDOUT ? 408 : error ? -1 : message->scode, error ? nullptr : message);
}

void OutgoingRequest::onTimeout(void *arg) {
	auto *self = static_cast<OutgoingRequest *>(arg);
	// No answer is waited for any more: the transaction is dropped with the request.
	self->mRequest.reset();
	self->finish(408, nullptr);
}

void OutgoingRequest::finish(int status, const struct sip_msg *response) {
	tmr_cancel(&mTimer);
	// Whoever is told may destroy us: nothing of ours is touched after the call.
	Done done = std::move(mDone);
	mDone = nullptr;
	if (done) done(status, response);
}

} // namespace vantrope::internal
