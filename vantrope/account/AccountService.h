#pragma once

#include <memory>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {
class Account;
class AccountParams;
class Address;
class AuthInfo;
class Core;
class PresenceModel;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class BearerSignIn;
class CallForwarding;
class ContactService;
class MwiSubscriptions;
class PresenceService;

// The accounts of a core and their registration: what is added, removed and changed, and what
// the registrars answer. The account registry keeps them; this decides what follows.
class AccountService {
public:
	// `registry` keeps the accounts; the user's presence, the contacts' presence and where calls are
	// forwarded follow them.
	AccountService(Core &core, AccountRegistry &registry, PresenceService &presence, ContactService &contacts,
	               CallForwarding &forwarding);
	~AccountService();

	std::shared_ptr<Account> createAccount(const std::shared_ptr<const AccountParams> &params);
	int addAccount(const std::shared_ptr<Account> &account);
	void removeAccount(const std::shared_ptr<Account> &account);
	void setDefaultAccount(const std::shared_ptr<Account> &account);
	void refreshRegisters();
	void addAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void removeAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void abortAuthentication(const std::shared_ptr<const AuthInfo> &info);

	// The core is on: every account registers.
	void registerAll();
	// At stop: every account that had a registration is unregistered.
	void clearAtStop();
	// A remote configuration was merged into the configuration.
	void configurationMerged();
	// The account registers again (Account::refreshRegister).
	void refresh(const std::shared_ptr<Account> &account);
	// The account's presence changed (Account::setPresenceModel): it is the user's now, published
	// while the account is added.
	void presenceChanged(const std::shared_ptr<Account> &account, const std::shared_ptr<PresenceModel> &presence);
	void onParamsChanged(const std::shared_ptr<Account> &account, const std::shared_ptr<const AccountParams> &previous);
	void onRegistrationState(int id, RegistrationState state, Reason reason, const std::string &message,
	                         const std::string &contact);
	void onAuthenticationNeeded(int id, const std::string &realm, const std::string &algorithm, bool refused);
	void onCredentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
	                         const std::string &ha1);

	BearerSignIn &bearer() { return *mBearer; }
	MwiSubscriptions &mwi() { return *mMwi; }

private:
	void startRegistration(const std::shared_ptr<Account> &account);
	void setState(const std::shared_ptr<Account> &account, RegistrationState state, Reason reason,
	              const std::string &message);
	void unregister(const std::shared_ptr<Account> &account);
	void accountsChanged();
	void authInfosChanged();
	void tellDefault(const std::shared_ptr<Account> &account);

	Core &mCore;
	AccountRegistry &mRegistry;
	PresenceService &mPresence;
	ContactService &mContacts;
	CallForwarding &mForwarding;
	std::unique_ptr<BearerSignIn> mBearer;
	std::unique_ptr<MwiSubscriptions> mMwi;
};

} // namespace vantrope::internal
