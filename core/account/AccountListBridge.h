#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>
#include <string>

namespace vantrope {
class Account;
class Core;
enum class GlobalState;
} // namespace vantrope
class AccountList;
class CoreModel;

// The account list's SIP-thread half: it makes a fresh account object for each account of the core
// there, on each change of the core's accounts, and hands them over as the list's new rows.
class AccountListBridge : public Bridge<AccountList, CoreModel>, public AbstractObject {
public:
	explicit AccountListBridge(Road road);
	~AccountListBridge() override;

	// The core model's signals, to the bridge's handlers; the links go with the list.
	static void connectModel(const std::shared_ptr<AccountListBridge> &bridge, Connection &connection);

	// A new account object for each account of the core.
	void buildAccounts(bool isInitialization);

private:
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account);
	void onAccountRemoved(const std::shared_ptr<vantrope::Core> &core,
	                      const std::shared_ptr<vantrope::Account> &account);
	void onAccountAdded(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Account> &account);
	void onBearerAccountAdded();
	void onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState state,
	                          const std::string &message);

	DECLARE_ABSTRACT_OBJECT
};
