#pragma once

#include <memory>
#include <string>

#include "vantrope/internal/CoreSubscriber.h"

namespace vantrope {
class Account;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;

// The voicemail indication of the accounts: each registered account subscribes to its message
// summary, and each summary reaches the account's listeners.
class MwiSubscriptions {
public:
	MwiSubscriptions(Core &core, AccountRegistry &registry);

	void subscribe(const std::shared_ptr<Account> &account);
	void unsubscribe(const std::shared_ptr<Account> &account);

private:
	void onNotify(int id, const std::string &body);

	Core &mCore;
	AccountRegistry &mRegistry;
	CoreSubscriber mSubscriber;
};

} // namespace vantrope::internal
