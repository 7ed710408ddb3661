#pragma once

#include <QByteArray>
#include <QList>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/DigestAuth.h"

namespace vantrope {
class AuthInfo;
}

namespace vantrope::directory {

// Answers the HTTP authentication challenges of one server with the core's
// credentials for the realm it names: Digest (SHA-256 or MD5) where offered,
// Basic only over TLS, since it sends the password itself.
class HttpAuthorizer {
public:
	struct Challenge {
		enum class Scheme { Basic, Digest } scheme = Scheme::Basic;
		std::string realm;
		internal::DigestChallenge digest;
	};

	// The challenges of the WWW-Authenticate headers of an answer; a header may
	// hold several, separated by commas.
	static std::vector<Challenge> parse(const QList<QByteArray> &headers);

	// Takes the best challenge that `credentials` can answer. Empty on success, else
	// why no answer can be made. `secure`: the server is reached over TLS.
	std::string accept(const std::vector<Challenge> &challenges, bool secure,
	                   const std::shared_ptr<const AuthInfo> &credentials);
	bool ready() const { return mReady; }
	// The realm of the challenges, for finding credentials.
	static std::string realmOf(const std::vector<Challenge> &challenges);

	// The Authorization header of one request; `uri` is its path and query.
	QByteArray header(const QByteArray &method, const QByteArray &uri);

private:
	bool mReady = false;
	Challenge mChallenge;
	std::string mUsername;
	std::string mPassword;
	std::string mHa1;
	unsigned mNonceCount = 0;
};

} // namespace vantrope::directory
