// The account-manager service objects of a core (ams/AccountManagerService.h).
#include "vantrope/AccountManagerServices.h"
#include "vantrope/Core.h"
#include "vantrope/ams/AccountManagerService.h"

namespace vantrope {

std::shared_ptr<AccountManagerServices> Core::createAccountManagerServices() {
	return mAccountManager->create();
}

} // namespace vantrope
