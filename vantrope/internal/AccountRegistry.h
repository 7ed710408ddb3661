#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/Registration.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope {
class Account;
class AccountParams;
class Address;
class AuthInfo;
class Config;
class Core;
} // namespace vantrope

namespace vantrope::internal {

// The accounts and credentials of a core, and their place in the configuration.
// It decides nothing about listeners or the network: the core does.
class AccountRegistry {
public:
	explicit AccountRegistry(std::shared_ptr<Config> config);

	// Reads the accounts and credentials the configuration holds.
	void load(const std::shared_ptr<Core> &core);
	// Accounts of sections not loaded yet (after the configuration was merged); returns them.
	std::list<std::shared_ptr<Account>> loadNew(const std::shared_ptr<Core> &core);
	// After a remote configuration was merged: accounts and credentials read again.
	struct MergeResult {
		std::list<std::shared_ptr<Account>> added;
		bool defaultChanged = false;
	};
	MergeResult reloadAfterMerge(const std::shared_ptr<Core> &core);
	// Writes them back; keys of other parts of the program in an account's section move with the account.
	void saveAccounts();
	void saveAuthInfos();

	std::shared_ptr<AccountParams> defaultParams() const;

	const std::list<std::shared_ptr<Account>> &accounts() const { return mAccounts; }
	bool contains(const std::shared_ptr<Account> &account) const;
	// The account's id in the network engine.
	int add(const std::shared_ptr<Account> &account);
	void remove(const std::shared_ptr<Account> &account);
	// Any account ever added, also one removed since, whose registration may still report.
	std::shared_ptr<Account> byId(int id) const;
	std::shared_ptr<Account> defaultAccount() const { return mDefault; }
	void setDefaultAccount(const std::shared_ptr<Account> &account) { mDefault = account; }

	std::list<std::shared_ptr<const AuthInfo>> authInfos() const;
	// The registry's own entries, for the secret store to fill in their tokens.
	std::list<std::shared_ptr<AuthInfo>> storedAuthInfos() const;
	// The entry with tokens of that authorization server for `username`, else one for another user of it.
	std::shared_ptr<const AuthInfo> findBearerAuthInfo(const std::string &authorizationServer,
	                                                   const std::string &username) const;
	// Adds a copy; an entry with the same credentials but other algorithms is replaced.
	void addAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void removeAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	std::shared_ptr<const AuthInfo> findAuthInfo(const std::string &realm, const std::string &username,
	                                             const std::string &domain) const;
	// The digest of a password, learned for a realm: kept instead of the password.
	bool learnDigest(int credentialId, const std::string &realm, const std::string &algorithm, const std::string &ha1);
	std::vector<Credential> credentials() const;

	// The account whose identity is `local`, weakly compared; null when none is.
	std::shared_ptr<Account> accountFor(const std::shared_ptr<const Address> &local) const;
	// Where a request of the account (null: of no account) to `toUri` goes, and who sends it.
	SipRoute routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const;

	static RegistrationRequest requestFor(const AccountParams &params);

private:
	void loadAuthInfos();

	struct StoredAuthInfo {
		std::shared_ptr<AuthInfo> info;
		int id = 0;
		// The password was in the file in the clear and has no digest yet.
		bool passwordOnDisk = false;
	};

	std::shared_ptr<Config> mConfig;
	std::list<std::shared_ptr<Account>> mAccounts;
	std::shared_ptr<Account> mDefault;
	std::map<int, std::weak_ptr<Account>> mById;
	std::vector<StoredAuthInfo> mAuthInfos;
	int mNextId = 1;
};

} // namespace vantrope::internal
