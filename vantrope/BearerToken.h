#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace vantrope {

// An OAuth 2 token (access or refresh) and the time it expires, in seconds
// since the epoch; 0 when the issuer did not say. The token is a secret: it
// is never logged, and never written to the configuration.
class BearerToken {
public:
	BearerToken(const std::string &token, time_t expirationTime) : mToken(token), mExpirationTime(expirationTime) {}
	std::string getToken() const { return mToken; }
	time_t getExpirationTime() const { return mExpirationTime; }
	// A token without a known expiry is taken as valid until someone refuses it.
	bool isExpired(time_t now) const { return mExpirationTime != 0 && now >= mExpirationTime; }

private:
	std::string mToken;
	time_t mExpirationTime;
};

} // namespace vantrope
