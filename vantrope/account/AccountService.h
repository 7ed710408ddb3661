#pragma once

#include <memory>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope {
class Account;
class AccountParams;
class Address;
class AuthInfo;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class BearerSignIn;
class MwiSubscriptions;

// The accounts of a core and their registration: what is added, removed and changed, and what
// the registrars answer. The account registry keeps them; this decides what follows.
class AccountService {
public:
	explicit AccountService(Core &core);
	~AccountService();

	std::shared_ptr<Account> createAccount(const std::shared_ptr<const AccountParams> &params);
	int addAccount(const std::shared_ptr<Account> &account);
	void removeAccount(const std::shared_ptr<Account> &account);
	void setDefaultAccount(const std::shared_ptr<Account> &account);
	void refreshRegisters();
	void addAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void removeAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void abortAuthentication(const std::shared_ptr<const AuthInfo> &info);

	// The account whose identity is `local`, weakly compared; null when none is.
	std::shared_ptr<Account> accountFor(const std::shared_ptr<const Address> &local) const;
	// Where a request of the account (null: of no account) to `toUri` goes, and who sends it.
	SipRoute routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const;

	// The core is on: every account registers.
	void registerAll();
	// At stop: every account that had a registration is unregistered.
	void clearAtStop();
	// A remote configuration was merged into the configuration.
	void configurationMerged();
	// The account registers again (Account::refreshRegister).
	void refresh(const std::shared_ptr<Account> &account);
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
	std::unique_ptr<BearerSignIn> mBearer;
	std::unique_ptr<MwiSubscriptions> mMwi;
};

} // namespace vantrope::internal
