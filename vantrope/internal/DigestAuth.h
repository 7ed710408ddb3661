#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrope::internal {

// HTTP digest authentication as SIP uses it (RFC 2617, RFC 7616): MD5 and
// SHA-256, with their "-sess" forms, qop "auth" or none.
struct DigestChallenge {
	std::string realm;
	std::string nonce;
	std::string opaque;
	// As the server wrote it; empty means MD5.
	std::string algorithm;
	bool stale = false;
	bool qopAuth = false;
	// The server offered qop but not "auth": we cannot answer it.
	bool qopUnsupported = false;
};

// The challenges of a WWW-Authenticate value. Qt joins the headers of an answer
// with ", ", the way a server may list several challenges in one: a new challenge
// starts where a comma is followed by a scheme name rather than by "name=".
std::vector<std::string> splitAuthChallenges(const std::string &header);

// Reads one challenge header value, "Scheme name=value, name=\"quoted\"": the scheme and the
// names in lower case, the values unquoted. False for a broken value.
bool parseAuthChallenge(const std::string &headerValue, std::string &scheme,
                        std::vector<std::pair<std::string, std::string>> &parameters);

// Reads one "Digest realm=…, nonce=…" header value; false for another scheme or a broken value.
bool parseDigestChallenge(const std::string &headerValue, DigestChallenge &challenge);

// The hash name ("MD5", "SHA-256") of an algorithm, empty for one we do not support.
std::string digestHashName(const std::string &algorithm);

// H(username:realm:password) in lower-case hexadecimal.
std::string digestHa1(const std::string &hashName, const std::string &username, const std::string &realm,
                      const std::string &password);

// The value of an Authorization (or Proxy-Authorization) header.
std::string digestAuthorization(const DigestChallenge &challenge, const std::string &method, const std::string &uri,
                                const std::string &username, const std::string &ha1, const std::string &cnonce,
                                unsigned nonceCount);

} // namespace vantrope::internal
