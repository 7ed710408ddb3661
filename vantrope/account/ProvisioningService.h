#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class AccountService;
class Provisioning;

// Remote provisioning: an http, https or file address whose XML configuration is fetched and
// merged at every start, before the core goes on.
class ProvisioningService {
public:
	// `accounts` hears of a merged configuration.
	ProvisioningService(Core &core, AccountService &accounts);
	~ProvisioningService();

	std::string uri() const;
	// 0 when accepted; an empty text clears it.
	int setUri(const std::string &uri);
	// Fetches and merges the configuration; listeners hear how it went, then `then` runs.
	void fetch(std::function<void()> then);
	// Stopped meanwhile: what comes is dropped.
	void cancel();

private:
	void onFetched(const std::string &data, const std::string &error);

	Core &mCore;
	AccountService &mAccounts;
	std::unique_ptr<Provisioning> mFetch;
	std::function<void()> mThen;
};

} // namespace vantrope::internal
