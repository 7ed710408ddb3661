#include "vantrope/internal/BearerAuth.h"

#include "vantrope/internal/DigestAuth.h"

namespace vantrope::internal {

bool parseBearerChallenge(const std::string &value, BearerChallenge &challenge) {
	std::string scheme;
	std::vector<std::pair<std::string, std::string>> parameters;
	if (!parseAuthChallenge(value, scheme, parameters) || scheme != "bearer") return false;
	challenge = {};
	for (const auto &[name, item] : parameters) {
		if (name == "realm")
			challenge.realm = item;
		else if (name == "authz_server")
			challenge.authorizationServer = item;
		else if (name == "scope")
			challenge.scope = item;
		else if (name == "error")
			challenge.error = item;
	}
	return !challenge.authorizationServer.empty();
}

const Credential *findBearerCredential(const std::vector<Credential> &credentials, const std::string &username,
                                       const BearerChallenge &challenge, time_t now, const std::string &refusedToken) {
	const Credential *own = nullptr;
	const Credential *other = nullptr;
	bool userHasOne = false;
	for (const auto &credential : credentials) {
		if (credential.accessToken.empty() || credential.authorizationServer != challenge.authorizationServer) continue;
		const bool mine = credential.username == username;
		userHasOne = userHasOne || mine;
		if (credential.accessToken == refusedToken) continue;
		if (!credential.realm.empty() && credential.realm != challenge.realm) continue;
		if (credential.accessTokenExpiry != 0 && now >= credential.accessTokenExpiry) continue;
		// The latest added wins among equals.
		(mine ? own : other) = &credential;
	}
	// The provider may name the user otherwise than the SIP identity does: a token of
	// another name serves only a user who has none of that server.
	return own ? own : userHasOne ? nullptr : other;
}

} // namespace vantrope::internal
