#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/DigestClient.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"

namespace vantrope::internal {

class SipStack;

// What one account's registration needs, copied for the network thread.
struct RegistrationRequest {
	std::string requestUri;
	std::string toUri;
	std::string displayName;
	std::vector<std::string> routes;
	uint32_t expires = 3600;
	std::string contactUser;
	std::string contactParameters;
	// The identity's user and domain, to pick credentials.
	std::string username;
	std::string domain;
	// The hosts a TLS server of this account may present a certificate for.
	std::vector<std::string> tlsHosts;
	// The registrar or the first proxy is reached over TLS.
	bool needsTls = false;

	// Another binding: the old one has to be removed from the registrar first.
	bool sameBinding(const RegistrationRequest &other) const {
		return requestUri == other.requestUri && toUri == other.toUri && routes == other.routes &&
		       contactUser == other.contactUser;
	}
};

// One account's REGISTER dialog with the registrar: digest authentication,
// refresh before expiry, retry after transient failures, unregistration.
// Lives in the network thread.
class Registration {
public:
	struct Events {
		std::function<void(RegistrationState, Reason, const std::string &message, const std::string &contact)> state;
		// No credential answers the challenge (refused: the ones we sent were rejected).
		std::function<void(const std::string &realm, const std::string &algorithm, bool refused)> authenticationNeeded;
		// A password turned into a digest for a realm: the configuration can keep that instead.
		std::function<void(int credentialId, const std::string &realm, const std::string &algorithm,
		                   const std::string &ha1)>
		    credentialLearned;
		// The registrar wants a bearer token of `authorizationServer` (RFC 8898); refused: it did not take ours.
		std::function<void(const std::string &realm, const std::string &authorizationServer, bool refused)>
		    bearerNeeded;
	};

	Registration(SipStack &stack, RegistrationRequest request, const std::vector<Credential> &credentials,
	             Events events);
	~Registration();
	Registration(const Registration &) = delete;
	Registration &operator=(const Registration &) = delete;

	const RegistrationRequest &request() const { return mRequest; }
	void setRequest(RegistrationRequest request) { mRequest = std::move(request); }
	void registerNow();
	// Removes the binding; reports Cleared once the registrar answered (or at once when nothing is bound).
	void unregister();
	// New or changed credentials: a registration waiting for them tries again.
	void credentialsChanged();
	bool isRegistered() const { return mPhase == Phase::Registered; }
	// Registered, or about to be: a binding the registrar may hold.
	bool isBound() const { return mPhase == Phase::Registered || mPhase == Phase::Registering; }
	bool isFinished() const { return mPhase == Phase::Cleared; }
	void setEvents(Events events) { mEvents = std::move(events); }

	// How long before expiry a binding is refreshed, and how long after a transient failure we try again.
	static uint64_t refreshDelayMs(uint32_t expires);
	static constexpr uint64_t kRetryDelayMs = 60000;

private:
	enum class Phase { Idle, Registering, Registered, WaitingCredentials, Failed, Unregistering, Cleared };

	void send();
	void report(RegistrationState state, Reason reason, const std::string &message);
	void fail(Reason reason, const std::string &message, bool transient);
	bool answerChallenge(const struct sip_msg *message);
	// True when the response was a Bearer challenge and has been dealt with.
	bool answerBearerChallenge(const struct sip_msg *message);
	void registered(const struct sip_msg *message);
	void finishUnregister();
	// Keeps the address a connection-based registrar saw us at; true when the contact must change to it.
	bool learnFlow(const struct sip_msg *message);
	static int onSend(enum sip_transp transport, const struct sa *source, const struct sa *destination,
	                  struct mbuf *buffer, void *arg);
	static void onResponse(int error, const struct sip_msg *message, void *arg);
	void onTimer();

	SipStack &mStack;
	RegistrationRequest mRequest;
	const std::vector<Credential> &mCredentials;
	Events mEvents;
	Phase mPhase = Phase::Idle;
	ReHandle<struct sip_dialog> mDialog;
	ReHandle<struct sip_request> mRequestHandle;
	ReTimer mTimer;
	uint32_t mExpires = 0;
	DigestClient mDigest;
	std::string mAuthorization;
	std::string mContact;
	// A token the registrar turned down is not offered again.
	std::string mRefusedBearerToken;
	// A contact bound before the connection's address was known, removed by the next REGISTER.
	std::string mReplacedContact;
	std::optional<struct sa> mFlow;
	struct sa mLocal;
	enum sip_transp mTransport = SIP_TRANSP_UDP;
};

} // namespace vantrope::internal
