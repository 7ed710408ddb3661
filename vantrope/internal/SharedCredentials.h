#pragma once

#include <string>
#include <vector>

#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

// Credentials that libre may keep past their giver: a libre object counted by
// reference, so an INVITE dialog that libre keeps alive to send its BYE reads
// valid memory when the BYE is challenged after our session is gone.
class SharedCredentials {
public:
	static ReHandle<SharedCredentials> create(std::vector<Credential> credentials, std::string username);
	SharedCredentials(const SharedCredentials &) = delete;
	SharedCredentials &operator=(const SharedCredentials &) = delete;

	// libre's digest hook (sip_auth_h), with a SharedCredentials as `arg`: a password for `realm`.
	static int answer(char **username, char **password, const char *realm, void *arg);

private:
	SharedCredentials(std::vector<Credential> credentials, std::string username) :
	    mCredentials(std::move(credentials)), mUsername(std::move(username)) {}
	~SharedCredentials() = default;
	static void destroy(void *data);

	std::vector<Credential> mCredentials;
	// The identity's user: another account's password is never offered.
	std::string mUsername;
};

} // namespace vantrope::internal
