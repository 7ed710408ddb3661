#pragma once

#include <map>
#include <string>
#include <vector>

#include "vantrope/internal/Credentials.h"

struct sip_msg;

namespace vantrope::internal {

// Answers the 401 and 407 challenges met by one request we send (REGISTER,
// MESSAGE, PUBLISH, SUBSCRIBE, …): MD5 or SHA-256, with a password or a stored
// digest. Each realm is answered once per nonce: a second refusal ends the exchange.
class DigestClient {
public:
	struct Answer {
		enum class Outcome {
			Answered,     // `headers` hold what to send again
			NoCredential, // nothing stored can answer `realm`
			Refused,      // what we sent was rejected, or the exchange goes round in circles
			Unsupported,  // no challenge we know how to answer
		};
		Outcome outcome = Outcome::Unsupported;
		std::string realm;
		std::string hashName;
		// When a password was hashed for the realm: the credential and its digest, worth keeping.
		int credentialId = 0;
		std::string learnedHa1;
	};

	// Forgets the challenges met: the next request starts a new exchange.
	void reset();
	// `response` is a 401 or 407 to `method` sent to `uri` by `username` of `domain`.
	Answer answer(const struct sip_msg *response, const std::vector<Credential> &credentials,
	              const std::string &username, const std::string &domain, const std::string &method,
	              const std::string &uri);
	// The Authorization and Proxy-Authorization lines to send, each ending in CRLF.
	std::string headers() const;

private:
	static constexpr int kMaxAttempts = 4;
	// Realm → the header line that answered it.
	std::map<std::string, std::string> mAnswered;
	int mAttempts = 0;
};

} // namespace vantrope::internal
