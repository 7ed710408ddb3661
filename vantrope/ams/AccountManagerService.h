#pragma once

#include <memory>

namespace vantrope {
class AccountManagerServices;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class ServiceSession;

// The account-manager service objects of a core, and the session their requests share.
class AccountManagerService {
public:
	// Its requests sign with the credentials `registry` keeps.
	AccountManagerService(Core &core, AccountRegistry &registry);
	~AccountManagerService();

	std::shared_ptr<AccountManagerServices> create();
	// Requests under way are dropped when the core stops.
	void stop();

private:
	Core &mCore;
	AccountRegistry &mRegistry;
	std::shared_ptr<ServiceSession> mSession;
};

} // namespace vantrope::internal
