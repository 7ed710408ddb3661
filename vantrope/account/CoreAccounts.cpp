// The accounts of a core, their credentials and their registration (account/AccountService.h).
#include "vantrope/Core.h"
#include "vantrope/account/AccountService.h"
#include "vantrope/internal/AccountRegistry.h"

namespace vantrope {

std::shared_ptr<AccountParams> Core::createAccountParams() {
	return mRegistry->defaultParams();
}

std::shared_ptr<Account> Core::createAccount(const std::shared_ptr<const AccountParams> &params) {
	return mAccounts->createAccount(params);
}

int Core::addAccount(const std::shared_ptr<Account> &account) {
	return mAccounts->addAccount(account);
}

void Core::removeAccount(const std::shared_ptr<Account> &account) {
	mAccounts->removeAccount(account);
}

void Core::removeAccountWithData(const std::shared_ptr<Account> &account) {
	// The account has no data of its own in the library yet beyond its configuration.
	mAccounts->removeAccount(account);
}

std::list<std::shared_ptr<Account>> Core::getAccountList() const {
	return mRegistry->accounts();
}

std::shared_ptr<Account> Core::getDefaultAccount() const {
	return mRegistry->defaultAccount();
}

void Core::setDefaultAccount(const std::shared_ptr<Account> &account) {
	mAccounts->setDefaultAccount(account);
}

void Core::refreshRegisters() {
	mAccounts->refreshRegisters();
}

void Core::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mAccounts->addAuthInfo(info);
}

void Core::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mAccounts->removeAuthInfo(info);
}

std::list<std::shared_ptr<const AuthInfo>> Core::getAuthInfoList() const {
	return mRegistry->authInfos();
}

std::shared_ptr<const AuthInfo> Core::findAuthInfo(const std::string &realm, const std::string &username,
                                                   const std::string &sipDomain) const {
	return mRegistry->findAuthInfo(realm, username, sipDomain);
}

void Core::abortAuthentication(const std::shared_ptr<const AuthInfo> &info) {
	mAccounts->abortAuthentication(info);
}

} // namespace vantrope
