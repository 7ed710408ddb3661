#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "vantrope/internal/Credentials.h"

namespace vantrope::internal {

// A "Bearer" challenge of a SIP server (RFC 8898): the token must come from
// the authorization server it names.
struct BearerChallenge {
	std::string realm;
	std::string authorizationServer;
	std::string scope;
	// Set when the server refused the token it got ("invalid_token" and the like).
	std::string error;
};

// Reads one "Bearer realm=…, authz_server=…" header value; false for another scheme,
// a broken value or a challenge that names no authorization server.
bool parseBearerChallenge(const std::string &headerValue, BearerChallenge &challenge);

// The token that answers the challenge for `username`: one of that authorization
// server, in the challenge's realm when the credential has one, not expired at `now`
// and not `refusedToken`. A token stored under another name (the provider's name for
// the user) serves only when the user has no token of that server at all.
const Credential *findBearerCredential(const std::vector<Credential> &credentials, const std::string &username,
                                       const BearerChallenge &challenge, time_t now,
                                       const std::string &refusedToken = {});

} // namespace vantrope::internal
