#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace vantrope::internal {

// A copy of one AuthInfo for the network thread. The id ties it back to its AuthInfo.
struct Credential {
	int id = 0;
	std::string username;
	std::string userid;
	std::string password;
	std::string ha1;
	std::string ha1Algorithm;
	std::string realm;
	std::string domain;
	// Bearer authentication: a token of this authorization server, and when it expires (0: not known).
	std::string authorizationServer{};
	std::string accessToken{};
	time_t accessTokenExpiry = 0;
};

struct DigestChallenge;

// The best credential for a challenge to the user `username` of `domain`, or
// null when none can answer it (no password, and no digest for that realm and algorithm).
const Credential *findCredential(const std::vector<Credential> &credentials, const std::string &username,
                                 const std::string &domain, const DigestChallenge &challenge);

} // namespace vantrope::internal
