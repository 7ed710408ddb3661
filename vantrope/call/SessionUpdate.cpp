#include "vantrope/call/SessionUpdate.h"

#include <QRandomGenerator>
#include <re.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
// RFC 3261 §14.1: in units of 10 ms, 2.1 to 4 s for the owner of the Call-ID, else up to 2 s.
uint64_t glareWaitMs(bool ownsCallId) {
	auto *random = QRandomGenerator::global();
	return ownsCallId ? 2100 + 10 * random->bounded(191) : 10 * random->bounded(201);
}
} // namespace

SessionUpdate::~SessionUpdate() {
	cancel();
}

int SessionUpdate::start(struct sip_dialog *dialog, const SipRoute &route, bool ownsCallId, MakeOffer makeOffer,
                         Done done) {
	cancel();
	if (!dialog) return EINVAL;
	mDialog = ReHandle<struct sip_dialog>(static_cast<struct sip_dialog *>(mem_ref(dialog)));
	mRoute = route;
	mOwnsCallId = ownsCallId;
	mMakeOffer = std::move(makeOffer);
	mDigest.reset();
	mTarget.clear();
	const int error = transmit();
	if (error) {
		cancel();
		return error;
	}
	mDone = std::move(done);
	return 0;
}

void SessionUpdate::cancel() {
	mRetry.cancel();
	mDone = nullptr;
	// An INVITE still waiting is cancelled by libre as the request goes.
	mRequest.reset();
}

int SessionUpdate::transmit() {
	const ReHandle<struct mbuf> offer = mMakeOffer ? mMakeOffer() : ReHandle<struct mbuf>();
	if (!offer) return ENOMEM;
	const std::string authorization = mDigest.headers();
	return sip_drequestf(mRequest.out(), mStack.sip(), true, "INVITE", mDialog.get(), 0, nullptr,
	                     &SessionUpdate::onSend, &SessionUpdate::onResponse, this,
	                     "%sContent-Type: application/sdp\r\nContent-Length: %zu\r\n\r\n%b", authorization.c_str(),
	                     mbuf_get_left(offer.get()), mbuf_buf(offer.get()), mbuf_get_left(offer.get()));
}

int SessionUpdate::onSend(enum sip_transp transport, const struct sa *source, const struct sa *, struct mbuf *mb,
                          void *arg) {
	auto *self = static_cast<SessionUpdate *>(arg);
	self->mTarget = requestUriOf(mb);
	// A re-INVITE refreshes the target: it names where we are.
	struct sip_contact contact;
	sip_contact_set(&contact, self->mRoute.contactUser.c_str(), source, transport);
	return mbuf_printf(mb, "%H", sip_contact_print, &contact);
}

void SessionUpdate::onResponse(int error, const struct sip_msg *message, void *arg) {
	auto *self = static_cast<SessionUpdate *>(arg);
	SipStack::sendWithoutDelay(message);
	if (error) {
		self->finish(error == ETIMEDOUT ? 408 : -1, nullptr);
		return;
	}
	if (message->scode < 200) return;
	if (message->scode < 300) {
		(void)sip_dialog_update(self->mDialog.get(), message);
		self->acknowledge(message);
		self->finish(200, message);
		return;
	}
	if (message->scode == 401 || message->scode == 407) {
		const auto answer = self->mDigest.answer(message, self->mRoute.credentials, self->mRoute.username,
		                                         self->mRoute.domain, "INVITE", self->mTarget);
		if (answer.outcome == DigestClient::Answer::Outcome::Answered && self->transmit() == 0) return;
	}
	if (message->scode == 491) {
		// The peer's re-INVITE crossed ours: ours goes again later, with a fresh offer.
		self->mRetry.start(glareWaitMs(self->mOwnsCallId), [self] {
			if (self->transmit() != 0) self->finish(-1, nullptr);
		});
		return;
	}
	self->finish(message->scode, message);
}

void SessionUpdate::acknowledge(const struct sip_msg *response) {
	// The ACK of a 2xx is a request of its own, with the INVITE's CSeq and credentials.
	const std::string authorization = mDigest.headers();
	const int error = sip_drequestf(mAck.out(), mStack.sip(), false, "ACK", mDialog.get(), response->cseq.num, nullptr,
	                                nullptr, nullptr, nullptr, "%sContent-Length: 0\r\n\r\n", authorization.c_str());
	if (error) logWarning("Call: the ACK of our re-INVITE cannot be sent");
}

void SessionUpdate::finish(int status, const struct sip_msg *response) {
	mRetry.cancel();
	// Whoever is told may destroy us: nothing of ours is touched after the call.
	Done done = std::move(mDone);
	mDone = nullptr;
	if (done) done(status, response);
}

} // namespace vantrope::internal
