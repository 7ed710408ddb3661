#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vantrope {

// One device registered for an account, as the account-manager service lists it.
class AccountDevice {
public:
	AccountDevice(std::string uuid, std::string name, std::string userAgent, int64_t lastUpdateTimestamp) :
	    mUuid(std::move(uuid)), mName(std::move(name)), mUserAgent(std::move(userAgent)),
	    mLastUpdateTimestamp(lastUpdateTimestamp) {}

	// The service's identifier of the device, which a deletion names.
	std::string getUuid() const { return mUuid; }
	std::string getName() const { return mName; }
	std::string getUserAgent() const { return mUserAgent; }
	// Seconds since 1970-01-01 00:00 UTC; 0 when the service did not say.
	int64_t getLastUpdateTimestamp() const { return mLastUpdateTimestamp; }

private:
	std::string mUuid;
	std::string mName;
	std::string mUserAgent;
	int64_t mLastUpdateTimestamp = 0;
};

} // namespace vantrope
