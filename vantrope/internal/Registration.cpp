#include "vantrope/internal/Registration.h"

#include <QRandomGenerator>
#include <cstring>
#include <ctime>

#include "vantrope/Address.h"
#include "vantrope/internal/BearerAuth.h"
#include "vantrope/internal/DigestAuth.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipReason.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
std::string randomHex(int bytes) {
	std::string out;
	for (int i = 0; i < bytes; ++i) {
		char pair[3];
		snprintf(pair, sizeof(pair), "%02x", QRandomGenerator::system()->bounded(256));
		out += pair;
	}
	return out;
}

// The expiry the registrar granted to our contact, else its Expires header, else what we asked.
struct ContactSearch {
	const struct sa *local;
	int32_t expires = -1;
};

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

struct ChallengeSearch {
	std::vector<DigestChallenge> challenges;
};

bool onChallenge(const struct sip_hdr *header, const struct sip_msg *, void *arg) {
	DigestChallenge challenge;
	if (parseDigestChallenge(text(header->val), challenge))
		static_cast<ChallengeSearch *>(arg)->challenges.push_back(challenge);
	return false;
}
} // namespace

uint64_t Registration::refreshDelayMs(uint32_t expires) {
	// Well before expiry: 90 % of a long binding, half of a short one.
	const uint64_t ms = uint64_t(expires) * 1000;
	return expires > 60 ? ms * 9 / 10 : ms / 2;
}

Registration::Registration(SipStack &stack, RegistrationRequest request, const std::vector<Credential> &credentials,
                           Events events) :
    mStack(stack),
    mRequest(std::move(request)), mCredentials(credentials), mEvents(std::move(events)) {
	tmr_init(&mTimer);
	sa_init(&mLocal, AF_INET);
}

Registration::~Registration() {
	tmr_cancel(&mTimer);
	mRequestHandle.reset();
	mDialog.reset();
}

void Registration::report(RegistrationState state, Reason reason, const std::string &message) {
	if (mEvents.state) mEvents.state(state, reason, message, mContact);
}

void Registration::registerNow() {
	tmr_cancel(&mTimer);
	mExpires = mRequest.expires;
	mAuthorization.clear();
	mAuthAttempts = 0;
	mSentCredentials = false;
	mPhase = Phase::Registering;
	send();
}

void Registration::send() {
	if (!mDialog) {
		std::vector<const char *> routes;
		for (const auto &route : mRequest.routes)
			routes.push_back(route.c_str());
		const int error = sip_dialog_alloc(mDialog.out(), mRequest.requestUri.c_str(), mRequest.toUri.c_str(),
		                                   mRequest.displayName.empty() ? nullptr : mRequest.displayName.c_str(),
		                                   mRequest.toUri.c_str(), routes.data(), static_cast<uint32_t>(routes.size()));
		if (error) {
			fail(Reason::IOError, std::string("Cannot build the request: ") + strerror(error), false);
			return;
		}
	}
	mSentCredentials = !mAuthorization.empty();
	const uint32_t expires = mPhase == Phase::Unregistering ? 0 : mExpires;
	const int error = sip_drequestf(mRequestHandle.out(), mStack.sip(), true, "REGISTER", mDialog.get(), 0, nullptr,
	                                &Registration::onSend, &Registration::onResponse, this,
	                                "%sExpires: %u\r\nContent-Length: 0\r\n\r\n", mAuthorization.c_str(), expires);
	if (error) {
		if (mPhase == Phase::Unregistering)
			finishUnregister();
		else
			fail(Reason::IOError, std::string("Cannot send the registration: ") + strerror(error), true);
	}
}

int Registration::onSend(enum sip_transp transport, const struct sa *source, const struct sa *, struct mbuf *buffer,
                         void *arg) {
	auto *self = static_cast<Registration *>(arg);
	self->mLocal = *source;
	self->mTransport = transport;
	char host[64];
	if (sa_ntop(source, host, sizeof(host)) != 0) return EINVAL;
	Address contact;
	contact.setUsername(self->mRequest.contactUser);
	contact.setDomain(host);
	contact.setPort(sa_port(source));
	if (transport == SIP_TRANSP_TCP)
		contact.setTransport(TransportType::Tcp);
	else if (transport == SIP_TRANSP_TLS)
		contact.setTransport(TransportType::Tls);
	self->mContact = contact.asString();
	const uint32_t expires = self->mPhase == Phase::Unregistering ? 0 : self->mExpires;
	return mbuf_printf(buffer, "Contact: <%s>;expires=%u%s%s\r\n", self->mContact.c_str(), expires,
	                   self->mRequest.contactParameters.empty() ? "" : ";", self->mRequest.contactParameters.c_str());
}

void Registration::onResponse(int error, const struct sip_msg *message, void *arg) {
	auto *self = static_cast<Registration *>(arg);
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
	if (message->scode < 300) {
		if (self->mPhase == Phase::Unregistering)
			self->finishUnregister();
		else
			self->registered(message);
		return;
	}
	if (message->scode == 401 || message->scode == 407) {
		if (self->answerBearerChallenge(message)) return;
		if (self->answerChallenge(message)) return;
		if (self->mPhase == Phase::Unregistering) self->finishUnregister();
		return;
	}
	if (message->scode == 423 && self->mPhase != Phase::Unregistering) {
		const struct sip_hdr *minimum = sip_msg_hdr(message, SIP_HDR_MIN_EXPIRES);
		const uint32_t asked = minimum ? pl_u32(&minimum->val) : 0;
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
	self->fail(reasonFromStatus(code), status, code == 408 || code == 480 || code >= 500);
}

bool Registration::answerChallenge(const struct sip_msg *message) {
	const bool proxy = message->scode == 407;
	ChallengeSearch search;
	sip_msg_hdr_apply(message, true, proxy ? SIP_HDR_PROXY_AUTHENTICATE : SIP_HDR_WWW_AUTHENTICATE, &onChallenge,
	                  &search);
	// The strongest hash first.
	std::stable_sort(search.challenges.begin(), search.challenges.end(), [](const auto &a, const auto &b) {
		return digestHashName(a.algorithm) == "SHA-256" && digestHashName(b.algorithm) != "SHA-256";
	});
	const DigestChallenge *usable = nullptr;
	const Credential *credential = nullptr;
	for (const auto &challenge : search.challenges) {
		if (digestHashName(challenge.algorithm).empty() || challenge.qopUnsupported) continue;
		if (!usable) usable = &challenge;
		credential = findCredential(mCredentials, mRequest.username, mRequest.domain, challenge);
		if (credential) {
			usable = &challenge;
			break;
		}
	}
	if (!usable) {
		fail(Reason::Unauthorized, "The server asks for an authentication we cannot give", false);
		return false;
	}
	const std::string hashName = digestHashName(usable->algorithm);
	// What we sent was refused, or the exchange goes round in circles.
	if ((mSentCredentials && !usable->stale) || ++mAuthAttempts > 4) {
		if (mPhase == Phase::Unregistering) return false;
		fail(Reason::Unauthorized, std::to_string(message->scode) + " " + text(message->reason), false);
		if (mEvents.authenticationNeeded) mEvents.authenticationNeeded(usable->realm, hashName, true);
		return false;
	}
	if (!credential) {
		if (mPhase == Phase::Unregistering) return false;
		mPhase = Phase::WaitingCredentials;
		if (mEvents.authenticationNeeded) mEvents.authenticationNeeded(usable->realm, hashName, false);
		return true;
	}
	const std::string user = credential->userid.empty() ? credential->username : credential->userid;
	std::string ha1 = credential->ha1;
	if (ha1.empty() || credential->realm != usable->realm || digestHashName(credential->ha1Algorithm) != hashName) {
		ha1 = digestHa1(hashName, user, usable->realm, credential->password);
		if (mEvents.credentialLearned) mEvents.credentialLearned(credential->id, usable->realm, hashName, ha1);
	}
	mAuthorization = std::string(proxy ? "Proxy-Authorization: " : "Authorization: ") +
	                 digestAuthorization(*usable, "REGISTER", mRequest.requestUri, user, ha1, randomHex(16), 1) +
	                 "\r\n";
	send();
	return true;
}

namespace {
struct BearerSearch {
	bool found = false;
	bool digestOffered = false;
	BearerChallenge challenge;
};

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
	if (refused) mRefusedBearerToken = mAuthorization.substr(prefix.size(), mAuthorization.size() - prefix.size() - 2);
	const auto &challenge = search.challenge;
	const Credential *credential =
	    findBearerCredential(mCredentials, mRequest.username, challenge, time(nullptr), mRefusedBearerToken);
	// A server that also takes a digest gets one when we hold no token.
	if (!credential && search.digestOffered) return false;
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
	if (granted == 0) granted = mExpires;
	mPhase = Phase::Registered;
	mAuthorization.clear();
	mAuthAttempts = 0;
	tmr_start(&mTimer, refreshDelayMs(granted), &Registration::onTimer, this);
	report(RegistrationState::Ok, Reason::None, "Registration successful");
}

void Registration::fail(Reason reason, const std::string &message, bool transient) {
	mPhase = Phase::Failed;
	mAuthorization.clear();
	mRequestHandle.reset();
	report(RegistrationState::Failed, reason, message);
	if (transient) tmr_start(&mTimer, kRetryDelayMs, &Registration::onTimer, this);
}

void Registration::onTimer(void *arg) {
	auto *self = static_cast<Registration *>(arg);
	// A retry after a failure shows as progress again; a refresh keeps the account registered.
	if (self->mPhase == Phase::Failed)
		self->report(RegistrationState::Progress, Reason::None, "Registration in progress");
	const bool wasRegistered = self->mPhase == Phase::Registered;
	self->registerNow();
	if (wasRegistered) self->mPhase = Phase::Registered;
}

void Registration::unregister() {
	tmr_cancel(&mTimer);
	if (mPhase == Phase::Registered || mPhase == Phase::Registering) {
		mPhase = Phase::Unregistering;
		mAuthorization.clear();
		mAuthAttempts = 0;
		mSentCredentials = false;
		send();
		return;
	}
	if (mPhase != Phase::Unregistering) finishUnregister();
}

void Registration::finishUnregister() {
	mPhase = Phase::Cleared;
	mRequestHandle.reset();
	report(RegistrationState::Cleared, Reason::None, "Unregistered");
}

void Registration::credentialsChanged() {
	if (mPhase == Phase::WaitingCredentials) send();
}

} // namespace vantrope::internal
