/*
 * Keeps a credential list in memory counted by libre and picks from it the password that answers a
 * digest challenge. create() registers destroy() with the block, so the list goes with the last
 * reference.
 */
#include "vantrope/internal/SharedCredentials.h"

#include <new>

namespace vantrope::internal {

ReHandle<SharedCredentials> SharedCredentials::create(std::vector<Credential> credentials, std::string username) {
	void *memory = mem_zalloc(sizeof(SharedCredentials), &SharedCredentials::destroy);
	if (!memory) return ReHandle<SharedCredentials>();
	return ReHandle<SharedCredentials>(new (memory) SharedCredentials(std::move(credentials), std::move(username)));
}

void SharedCredentials::destroy(void *data) {
	// Runs the destructor only: libre frees the block itself afterwards.
	static_cast<SharedCredentials *>(data)->~SharedCredentials();
}

int SharedCredentials::answer(char **username, char **password, const char *realm, void *arg) {
	const auto *self = static_cast<const SharedCredentials *>(arg);
	const Credential *chosen = nullptr;
	for (const auto &credential : self->mCredentials) {
		if (credential.password.empty()) continue;
		if (!self->mUsername.empty() && credential.username != self->mUsername) continue;
		if (credential.realm == realm) {
			chosen = &credential;
			break;
		}
		// A credential without a realm is only the fallback: with realms "" and "a", a challenge
		// for "a" takes the second whatever their order.
		if (!chosen && credential.realm.empty()) chosen = &credential;
	}
	if (!chosen) return EAUTH;
	const std::string &user = chosen->userid.empty() ? chosen->username : chosen->userid;
	int error = str_dup(username, user.c_str());
	if (!error) error = str_dup(password, chosen->password.c_str());
	return error;
}

} // namespace vantrope::internal
