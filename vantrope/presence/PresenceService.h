#pragma once

#include <memory>

namespace vantrope {
class Account;
class Core;
class PresenceModel;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;

// The user's presence, which the accounts publish (PUBLISH, PIDF with RPID) while registered and
// allowed to. The presence of contacts is the contacts' (ContactService::presence()).
class PresenceService {
public:
	PresenceService(Core &core, AccountRegistry &accounts);

	// The one an account published last, open (online) before any.
	std::shared_ptr<PresenceModel> model() const { return mModel; }
	void setModel(const std::shared_ptr<PresenceModel> &model) { mModel = model; }
	// Publishes or withdraws as the account's state and parameters say.
	void publish(const std::shared_ptr<Account> &account);
	void unpublish(const std::shared_ptr<Account> &account);

private:
	Core &mCore;
	AccountRegistry &mAccounts;
	std::shared_ptr<PresenceModel> mModel;
};

} // namespace vantrope::internal
