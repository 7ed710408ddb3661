#pragma once

#include <map>
#include <memory>
#include <string>

namespace vantrope {
class Account;
class AuthInfo;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class AccountService;
class BearerSecrets;
class TokenRefresh;

// Bearer tokens of the accounts: kept in the secret service, refreshed with their refresh token,
// or asked of the application (a sign-in in the browser).
class BearerSignIn {
public:
	// Part of `accounts`, whose credentials `registry` keeps.
	BearerSignIn(Core &core, AccountRegistry &registry, AccountService &accounts);
	~BearerSignIn();

	// Reads the last session's tokens back into the credentials.
	void load();
	// The credentials changed: their tokens are kept.
	void save();
	// A registrar wants a token of `authorizationServer`.
	void onBearerNeeded(int id, const std::string &realm, const std::string &authorizationServer, bool refused);

private:
	void refresh(const std::shared_ptr<const AuthInfo> &stored, const std::shared_ptr<Account> &account,
	             const std::string &realm);
	void askForSignIn(const std::shared_ptr<Account> &account, const std::string &realm,
	                  const std::string &authorizationServer);

	Core &mCore;
	AccountRegistry &mRegistry;
	AccountService &mAccounts;
	std::unique_ptr<BearerSecrets> mSecrets;
	// Refresh grants under way, by authorization server and user.
	std::map<std::string, std::unique_ptr<TokenRefresh>> mRefreshes;
};

} // namespace vantrope::internal
