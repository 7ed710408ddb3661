#include "vantrope/internal/Credentials.h"

#include "vantrope/internal/DigestAuth.h"

namespace vantrope::internal {

const Credential *findCredential(const std::vector<Credential> &credentials, const std::string &username,
                                 const std::string &domain, const DigestChallenge &challenge) {
	const std::string hashName = digestHashName(challenge.algorithm);
	if (hashName.empty()) return nullptr;
	const Credential *best = nullptr;
	int bestScore = 0;
	for (const auto &credential : credentials) {
		if (credential.username != username) continue;
		if (!credential.realm.empty() && credential.realm != challenge.realm) continue;
		if (!credential.domain.empty() && credential.domain != domain && credential.domain != challenge.realm) continue;
		const bool digestFits = !credential.ha1.empty() && credential.realm == challenge.realm &&
		                        digestHashName(credential.ha1Algorithm) == hashName;
		if (credential.password.empty() && !digestFits) continue;
		// A credential made for this realm beats a general one; the latest added wins a tie.
		const int score = credential.realm == challenge.realm ? 2 : 1;
		if (score >= bestScore) {
			best = &credential;
			bestScore = score;
		}
	}
	return best;
}

} // namespace vantrope::internal
