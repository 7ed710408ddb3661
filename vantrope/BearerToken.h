#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace vantrope {

// An OAuth 2 token (access or refresh) and the time it expires, in seconds since the epoch.
class BearerToken {
public:
	BearerToken(const std::string &token, time_t expirationTime) : mToken(token), mExpirationTime(expirationTime) {}
	std::string getToken() const { return mToken; }
	time_t getExpirationTime() const { return mExpirationTime; }

private:
	std::string mToken;
	time_t mExpirationTime;
};

} // namespace vantrope
