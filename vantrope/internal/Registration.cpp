/*
 * Keeps one SIP account bound at its registrar: it sends REGISTER, answers challenges, refreshes
 * before expiry, retries passing failures and removes the binding on request. mPhase steers it
 * all: send() builds each request from it, and onResponse() reads it to decide what an answer
 * means. registered(), fail() and finishUnregister() end a round and report it; the first sets the
 * refresh timer and the second may set a retry timer, both leading through onTimer() back to
 * registerNow(). Without credentials it waits in WaitingCredentials until credentialsChanged().
 */
#include "vantrope/internal/Registration.h"

#include <cstring>
#include <ctime>

#include "vantrope/Address.h"
#include "vantrope/internal/BearerAuth.h"
#include "vantrope/internal/DigestAuth.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipReason.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

namespace {
// The expiry the registrar granted to our contact, else its Expires header, else what we asked.
struct ContactSearch {
	const struct sa *local;
	int32_t expires = -1;
};

// A registrar's answer may list bindings of other devices too, so ours is found by address and
// port. Returning true ends the walk over the headers; a contact that does not match, or has no
// expires, lets it go on.
bool onContact(const struct sip_hdr *header, const struct sip_msg *, void *arg) {
	auto *search = static_cast<ContactSearch *>(arg);
	struct sip_addr address;
	if (sip_addr_decode(&address, &header->val) != 0) return false;
	struct sa contactAddress;
	if (sa_set(&contactAddress, &address.uri.host, address.uri.port) != 0 ||
	    !sa_cmp(&contactAddress, search->local, SA_ALL))
		return false;
	struct pl expires;
	if (msg_param_decode(&address.params, "expires", &expires) == 0) {
		search->expires = static_cast<int32_t>(pl_u32(&expires));
		return true;
	}
	return false;
}

} // namespace

// 3600 s gives 3,240,000 ms, a refresh after 54 minutes; 60 s gives 30,000 ms. The product is made
// in 64 bits because in 32 it would overflow above 4,294,967 s.
uint64_t Registration::refreshDelayMs(uint32_t expires) {
	// Well before expiry: 90 % of a long binding, half of a short one.
	const uint64_t ms = uint64_t(expires) * 1000;
	return expires > 60 ? ms * 9 / 10 : ms / 2;
}

Registration::Registration(SipStack &stack, RegistrationRequest request, const std::vector<Credential> &credentials,
                           Events events) :
    mStack(stack),
    mRequest(std::move(request)), mCredentials(credentials), mEvents(std::move(events)) {
	sa_init(&mLocal, AF_INET);
}

Registration::~Registration() {
	// The timer and the request both hold a pointer to this object, so they are let go first.
	mTimer.cancel();
	mRequestHandle.reset();
	mDialog.reset();
}

void Registration::report(RegistrationState state, Reason reason, const std::string &message) {
	if (mEvents.state) mEvents.state(state, reason, message, mContact);
}

void Registration::registerNow() {
	mTimer.cancel();
	// Starts from the configured expiry again, as a 423 may have raised mExpires in the round
	// before.
	mExpires = mRequest.expires;
	mAuthorization.clear();
	mDigest.reset();
	mPhase = Phase::Registering;
	send();
}

void Registration::send() {
	// The dialog is made once and kept, so refreshes and the removal share its Call-ID and a
	// rising CSeq.
	if (!mDialog) {
		std::vector<const char *> routes;
		for (const auto &route : mRequest.routes)
			routes.push_back(route.c_str());
		const std::string name = quotedStringContent(mRequest.displayName);
		const int error = sip_dialog_alloc(mDialog.out(), mRequest.requestUri.c_str(), mRequest.toUri.c_str(),
		                                   name.empty() ? nullptr : name.c_str(), mRequest.toUri.c_str(), routes.data(),
		                                   static_cast<uint32_t>(routes.size()));
		if (error) {
			fail(Reason::IOError, std::string("Cannot build the request: ") + strerror(error), false);
			return;
		}
	}
	const uint32_t expires = mPhase == Phase::Unregistering ? 0 : mExpires;
	const int error = sip_drequestf(mRequestHandle.out(), mStack.sip(), true, "REGISTER", mDialog.get(), 0, nullptr,
	                                &Registration::onSend, &Registration::onResponse, this,
	                                "%sExpires: %u\r\nContent-Length: 0\r\n\r\n", mAuthorization.c_str(), expires);
	if (error) {
		// A removal that cannot be sent still counts as finished: the user asked to be gone, and
		// no retry follows.
		if (mPhase == Phase::Unregistering)
			finishUnregister();
		else
			fail(Reason::IOError, std::string("Cannot send the registration: ") + strerror(error), true);
	}
}

// Writes the Contact header while the request goes out, when its source address and transport are
// known. The address is kept in mLocal, by which registered() finds our binding in the answer and
// learnFlow() sees whether the registrar saw another one.
int Registration::onSend(enum sip_transp transport, const struct sa *source, const struct sa *, struct mbuf *buffer,
                         void *arg) {
	auto *self = static_cast<Registration *>(arg);
	const bool connection = transport == SIP_TRANSP_TCP || transport == SIP_TRANSP_TLS;
	// Over a connection, the contact is the connection's own address once the registrar has shown it:
	// requests for us then come back over it instead of a new connection to our listener.
	self->mLocal = connection && self->mFlow.has_value() ? *self->mFlow : *source;
	self->mTransport = transport;
	char host[64];
	if (sa_ntop(&self->mLocal, host, sizeof(host)) != 0) return EINVAL;
	Address contact;
	contact.setUsername(self->mRequest.contactUser);
	contact.setDomain(host);
	contact.setPort(sa_port(&self->mLocal));
	if (transport == SIP_TRANSP_TCP)
		contact.setTransport(TransportType::Tcp);
	else if (transport == SIP_TRANSP_TLS)
		contact.setTransport(TransportType::Tls);
	self->mContact = contact.asString();
	const uint32_t expires = self->mPhase == Phase::Unregistering ? 0 : self->mExpires;
	int error =
	    mbuf_printf(buffer, "Contact: <%s>;expires=%u%s%s\r\n", self->mContact.c_str(), expires,
	                self->mRequest.contactParameters.empty() ? "" : ";", self->mRequest.contactParameters.c_str());
	// A binding made before the connection's address was known goes with the same request.
	if (!error && !self->mReplacedContact.empty() && self->mReplacedContact != self->mContact)
		error = mbuf_printf(buffer, "Contact: <%s>;expires=0\r\n", self->mReplacedContact.c_str());
	return error;
}

// Returns true only when the registrar shows an address that is both new and different from the
// Contact just sent. If we sent port 5060 and it saw 40112, that is true once; the next request
// carries 40112 and the same answer gives false, so registering again does not loop.
bool Registration::learnFlow(const struct sip_msg *message) {
	if (message->tp != SIP_TRANSP_TCP && message->tp != SIP_TRANSP_TLS) return false;
	// The address the registrar saw the request come from: Via's received and rport (RFC 3581).
	struct pl received, rport;
	struct sa flow;
	if (msg_param_decode(&message->via.params, "rport", &rport) != 0 || !pl_isset(&rport) ||
	    msg_param_decode(&message->via.params, "received", &received) != 0 ||
	    sa_set(&flow, &received, static_cast<uint16_t>(pl_u32(&rport))) != 0 || sa_port(&flow) == 0)
		return false;
	const bool changed = !mFlow.has_value() || !sa_cmp(&*mFlow, &flow, SA_ALL);
	mFlow = flow;
	return changed && !sa_cmp(&mLocal, &flow, SA_ALL);
}

void Registration::onResponse(int error, const struct sip_msg *message, void *arg) {
	auto *self = static_cast<Registration *>(arg);
	SipStack::sendWithoutDelay(message);
	if (error) {
		if (self->mPhase == Phase::Unregistering) {
			self->finishUnregister();
			return;
		}
		const std::string tlsError = self->mStack.takeTlsError();
		if (error == ETIMEDOUT)
			self->fail(Reason::NoResponse, "No response from the server", true);
		else
			self->fail(Reason::IOError, tlsError.empty() ? std::string(strerror(error)) : tlsError, true);
		return;
	}
	if (!message || message->scode < 200) return;
	const std::string status = std::to_string(message->scode) + " " + text(message->reason);
	// Done for every final answer, refusals included: after a challenge over a connection, the
	// request with credentials already carries the learnt address.
	const bool flowChanged = self->learnFlow(message);
	if (message->scode < 300) {
		if (self->mPhase == Phase::Unregistering) {
			self->finishUnregister();
			return;
		}
		// The request that succeeded also carried the removal of the old contact, so it need not
		// be sent again.
		self->mReplacedContact.clear();
		self->registered(message);
		// Bound at an address the registrar cannot reach us at: bound again at the connection's.
		if (flowChanged && self->mPhase == Phase::Registered) {
			// registerNow() sets the phase to Registering; it is put back because the account
			// stays registered while the new contact replaces the old. The phase was tested after
			// registered(), since its report can reach code that unregisters.
			self->mReplacedContact = self->mContact;
			self->registerNow();
			self->mPhase = Phase::Registered;
		}
		return;
	}
	if (message->scode == 401 || message->scode == 407) {
		// Bearer is tried first. It returns false when no bearer challenge was found, or when we
		// hold no token and a digest is offered too, which leaves the answer to the digest.
		if (self->answerBearerChallenge(message)) return;
		if (self->answerChallenge(message)) return;
		if (self->mPhase == Phase::Unregistering) self->finishUnregister();
		return;
	}
	if (message->scode == 423 && self->mPhase != Phase::Unregistering) {
		const struct sip_hdr *minimum = sip_msg_hdr(message, SIP_HDR_MIN_EXPIRES);
		const uint32_t asked = minimum ? pl_u32(&minimum->val) : 0;
		// Asked for 600 and told at least 1800, we send again with 1800. A missing or not larger
		// minimum falls through to the failure below, so a registrar repeating itself cannot keep
		// us sending.
		if (asked > self->mExpires) {
			self->mExpires = asked;
			self->send();
			return;
		}
	}
	if (self->mPhase == Phase::Unregistering) {
		self->finishUnregister();
		return;
	}
	const int code = message->scode;
	// A 408, a 480 and codes from 500 up are retried after a delay; others, such as 403 or 404,
	// stay failed until someone registers again.
	self->fail(reasonFromStatus(code), status, code == 408 || code == 480 || code >= 500);
}

// Returns true when the challenge was answered or now waits for credentials, false when the round
// is over. In the false case a failure has been reported already, except during a removal, which
// onResponse() then finishes.
bool Registration::answerChallenge(const struct sip_msg *message) {
	using Outcome = DigestClient::Answer::Outcome;
	const auto answer =
	    mDigest.answer(message, mCredentials, mRequest.username, mRequest.domain, "REGISTER", mRequest.requestUri);
	// Removing a binding asks nobody for anything: a challenge we cannot answer ends it.
	if (answer.outcome != Outcome::Answered && mPhase == Phase::Unregistering) return false;
	switch (answer.outcome) {
	case Outcome::Unsupported:
		fail(Reason::Unauthorized, "The server asks for an authentication we cannot give", false);
		return false;
	case Outcome::Refused:
		fail(Reason::Unauthorized, std::to_string(message->scode) + " " + text(message->reason), false);
		if (mEvents.authenticationNeeded) mEvents.authenticationNeeded(answer.realm, answer.hashName, true);
		return false;
	// No failure is reported and no timer set: credentialsChanged() sends the request again.
	case Outcome::NoCredential:
		mPhase = Phase::WaitingCredentials;
		if (mEvents.authenticationNeeded) mEvents.authenticationNeeded(answer.realm, answer.hashName, false);
		return true;
	case Outcome::Answered:
		break;
	}
	if (!answer.learnedHa1.empty() && mEvents.credentialLearned)
		mEvents.credentialLearned(answer.credentialId, answer.realm, answer.hashName, answer.learnedHa1);
	mAuthorization = mDigest.headers();
	send();
	return true;
}

namespace {
struct BearerSearch {
	bool found = false;
	bool digestOffered = false;
	BearerChallenge challenge;
};

// Keeps the first bearer challenge but returns false to visit every header, since the digest offer
// may stand in a later one.
bool onBearerChallenge(const struct sip_hdr *header, const struct sip_msg *, void *arg) {
	auto *search = static_cast<BearerSearch *>(arg);
	BearerChallenge challenge;
	if (!search->found && parseBearerChallenge(text(header->val), challenge)) {
		search->challenge = challenge;
		search->found = true;
	}
	DigestChallenge digest;
	if (parseDigestChallenge(text(header->val), digest)) search->digestOffered = true;
	return false;
}
} // namespace

bool Registration::answerBearerChallenge(const struct sip_msg *message) {
	const bool proxy = message->scode == 407;
	BearerSearch search;
	sip_msg_hdr_apply(message, true, proxy ? SIP_HDR_PROXY_AUTHENTICATE : SIP_HDR_WWW_AUTHENTICATE, &onBearerChallenge,
	                  &search);
	if (!search.found) return false;
	const std::string prefix = proxy ? "Proxy-Authorization: Bearer " : "Authorization: Bearer ";
	// What we sent was a token, and it came back with a challenge: the registrar does not take it.
	const bool refused = mAuthorization.rfind(prefix, 0) == 0;
	// Cuts the token out between the prefix and the closing CRLF: with a 22-character prefix and
	// the token abc, 27 − 22 − 2 leaves 3. It is remembered and passed to the search below.
	if (refused) mRefusedBearerToken = mAuthorization.substr(prefix.size(), mAuthorization.size() - prefix.size() - 2);
	const auto &challenge = search.challenge;
	const Credential *credential =
	    findBearerCredential(mCredentials, mRequest.username, challenge, internal::wallClockNow(), mRefusedBearerToken);
	// A server that also takes a digest gets one when we hold no token.
	if (!credential && search.digestOffered) return false;
	// A removal tries a token once and never asks for one: without a token, or after a refusal, it
	// ends here.
	if (mPhase == Phase::Unregistering) {
		if (credential && !refused) {
			mAuthorization = prefix + credential->accessToken + "\r\n";
			send();
		} else {
			finishUnregister();
		}
		return true;
	}
	if (credential && !refused) {
		mAuthorization = prefix + credential->accessToken + "\r\n";
		send();
		return true;
	}
	if (refused) fail(Reason::Unauthorized, std::to_string(message->scode) + " " + text(message->reason), false);
	// Registration goes on by itself once a token comes.
	mAuthorization.clear();
	// Set after fail(), which leaves the phase at Failed: credentialsChanged() sends only from
	// WaitingCredentials.
	mPhase = Phase::WaitingCredentials;
	if (mEvents.bearerNeeded) mEvents.bearerNeeded(challenge.realm, challenge.authorizationServer, refused);
	return true;
}

void Registration::registered(const struct sip_msg *message) {
	ContactSearch search{&mLocal};
	sip_msg_hdr_apply(message, true, SIP_HDR_CONTACT, &onContact, &search);
	uint32_t granted = mExpires;
	if (search.expires >= 0)
		granted = static_cast<uint32_t>(search.expires);
	else if (pl_isset(&message->expires))
		granted = pl_u32(&message->expires);
	// A grant of 0 would make the refresh delay 0 and register again at once, so the expiry we
	// asked for is used.
	if (granted == 0) granted = mExpires;
	mPhase = Phase::Registered;
	mAuthorization.clear();
	mDigest.reset();
	// Set before the report, so that a listener calling unregister() from it cancels this timer.
	mTimer.start(refreshDelayMs(granted), [this] { onTimer(); });
	report(RegistrationState::Ok, Reason::None, "Registration successful");
}

// Only a transient failure sets the retry timer. The request and credentials are dropped before
// the report.
void Registration::fail(Reason reason, const std::string &message, bool transient) {
	mPhase = Phase::Failed;
	mAuthorization.clear();
	mRequestHandle.reset();
	report(RegistrationState::Failed, reason, message);
	if (transient) mTimer.start(kRetryDelayMs, [this] { onTimer(); });
}

void Registration::onTimer() {
	// A retry after a failure shows as progress again; a refresh keeps the account registered.
	if (mPhase == Phase::Failed) report(RegistrationState::Progress, Reason::None, "Registration in progress");
	// Read first, because registerNow() overwrites the phase.
	const bool wasRegistered = mPhase == Phase::Registered;
	registerNow();
	if (wasRegistered) mPhase = Phase::Registered;
}

// A binding may exist when registered or while a request is under way, so only then is a removal
// sent. From the other phases Cleared is reported at once, except when a removal is already
// running, whose answer will report it.
void Registration::unregister() {
	mTimer.cancel();
	if (mPhase == Phase::Registered || mPhase == Phase::Registering) {
		mPhase = Phase::Unregistering;
		mAuthorization.clear();
		mDigest.reset();
		send();
		return;
	}
	if (mPhase != Phase::Unregistering) finishUnregister();
}

// Reports Cleared however the removal ended, be it a success, a refusal, a time-out or a request
// that could not go.
void Registration::finishUnregister() {
	mPhase = Phase::Cleared;
	mRequestHandle.reset();
	report(RegistrationState::Cleared, Reason::None, "Unregistered");
}

void Registration::credentialsChanged() {
	// In other phases nothing is sent: new credentials do not disturb a running request or a valid
	// binding.
	if (mPhase == Phase::WaitingCredentials) send();
}

} // namespace vantrope::internal
