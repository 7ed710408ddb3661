#pragma once

#include <string>
#include <vector>

#include "vantrope/internal/Credentials.h"

namespace vantrope::internal {

// Where a request goes and who sends it.
struct SipRoute {
	std::string toUri;
	std::string fromUri;
	std::string fromName;
	std::string contactUser;
	std::vector<std::string> routes;
	std::vector<Credential> credentials;
	// The sender's user and domain, to pick its credentials; empty user: any credential fits.
	std::string username;
	std::string domain;
};

} // namespace vantrope::internal
