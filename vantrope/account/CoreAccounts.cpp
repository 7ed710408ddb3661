// The accounts of a core, their credentials and their registration.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/BearerSecrets.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"

namespace vantrope {

namespace {
const char *registrationMessage(RegistrationState state) {
	switch (state) {
	case RegistrationState::None:
		return "None";
	case RegistrationState::Progress:
		return "Registration in progress";
	case RegistrationState::Ok:
		return "Registration successful";
	case RegistrationState::Cleared:
		return "Unregistered";
	case RegistrationState::Failed:
		return "Registration failed";
	case RegistrationState::Refreshing:
		return "Refreshing registration";
	}
	return "";
}
} // namespace

std::shared_ptr<AccountParams> Core::createAccountParams() {
	return mRegistry->defaultParams();
}

std::shared_ptr<Account> Core::createAccount(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return nullptr;
	return std::make_shared<Account>(shared_from_this(), params);
}

int Core::addAccount(const std::shared_ptr<Account> &account) {
	if (!account || account->mAdded || account->getCore().get() != this || !account->getParams() ||
	    !account->getParams()->getIdentityAddress())
		return -1;
	mRegistry->add(account);
	internal::logMessage("Core: account added: " + account->getParams()->getIdentityAddress()->asStringUriOnly());
	accountsChanged();
	post([this, account] {
		notify(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &self) { listener.onAccountAdded(self, account); });
	});
	startRegistration(account);
	return 0;
}

void Core::removeAccount(const std::shared_ptr<Account> &account) {
	if (!account || !mRegistry->contains(account)) return;
	const bool wasDefault = mRegistry->defaultAccount() == account;
	mRegistry->remove(account);
	internal::logMessage("Core: account removed: " + account->getParams()->getIdentityAddress()->asStringUriOnly());
	accountsChanged();
	if (wasDefault) {
		post([this] {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onDefaultAccountChanged(self, nullptr);
			});
		});
	}
	post([this, account] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRemoved(self, account);
		});
	});
	unpublishPresence(account);
	unsubscribeMwi(account);
	// What the registrar holds goes; an account that never got that far is simply gone.
	switch (account->mState) {
	case RegistrationState::Ok:
	case RegistrationState::Progress:
	case RegistrationState::Refreshing:
		if (mEngine)
			mEngine->unregisterAccount(account->mId);
		else
			setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::Failed:
		if (mEngine) mEngine->unregisterAccount(account->mId);
		setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::None:
	case RegistrationState::Cleared:
		break;
	}
}

void Core::removeAccountWithData(const std::shared_ptr<Account> &account) {
	// The account has no data of its own in the library yet beyond its configuration.
	removeAccount(account);
}

std::list<std::shared_ptr<Account>> Core::getAccountList() const {
	return mRegistry->accounts();
}

std::shared_ptr<Account> Core::getDefaultAccount() const {
	return mRegistry->defaultAccount();
}

void Core::setDefaultAccount(const std::shared_ptr<Account> &account) {
	if (account && !mRegistry->contains(account)) return;
	if (mRegistry->defaultAccount() == account) return;
	mRegistry->setDefaultAccount(account);
	accountsChanged();
	post([this, account] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onDefaultAccountChanged(self, account);
		});
	});
}

void Core::refreshRegisters() {
	for (const auto &account : mRegistry->accounts())
		refreshAccount(account);
}

void Core::accountsChanged() {
	mRegistry->saveAccounts();
}

void Core::authInfosChanged() {
	mRegistry->saveAuthInfos();
	if (mBearerSecrets) mBearerSecrets->save(mRegistry->authInfos());
	if (mEngine) mEngine->setCredentials(mRegistry->credentials());
}

void Core::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	mRegistry->addAuthInfo(info);
	authInfosChanged();
}

void Core::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mRegistry->removeAuthInfo(info);
	authInfosChanged();
}

std::list<std::shared_ptr<const AuthInfo>> Core::getAuthInfoList() const {
	return mRegistry->authInfos();
}

std::shared_ptr<const AuthInfo> Core::findAuthInfo(const std::string &realm, const std::string &username,
                                                   const std::string &sipDomain) const {
	return mRegistry->findAuthInfo(realm, username, sipDomain);
}

void Core::abortAuthentication(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	for (const auto &account : mRegistry->accounts()) {
		if (account->mState != RegistrationState::Progress) continue;
		const auto identity = account->getParams()->getIdentityAddress();
		if (identity->getUsername() != info->getUsername()) continue;
		if (mEngine) mEngine->unregisterAccount(account->mId);
		setAccountState(account, RegistrationState::Failed, Reason::Unauthorized, "Authentication aborted");
	}
}

void Core::startRegistration(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account->mAdded || !account->getParams()->registerEnabled()) return;
	if (!mEngine) {
		setAccountState(account, RegistrationState::Failed, Reason::IOError, "The network is not available");
		return;
	}
	setAccountState(account, RegistrationState::Progress, Reason::None,
	                registrationMessage(RegistrationState::Progress));
	mEngine->registerAccount(account->mId, internal::AccountRegistry::requestFor(*account->getParams()));
}

void Core::refreshAccount(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account->mAdded || !account->getParams()->registerEnabled() || !mEngine) return;
	const auto state =
	    account->mState == RegistrationState::Ok ? RegistrationState::Refreshing : RegistrationState::Progress;
	setAccountState(account, state, Reason::None, registrationMessage(state));
	mEngine->registerAccount(account->mId, internal::AccountRegistry::requestFor(*account->getParams()));
}

void Core::onAccountParamsChanged(const std::shared_ptr<Account> &account,
                                  const std::shared_ptr<const AccountParams> &previous) {
	accountsChanged();
	if (mState != GlobalState::On) return;
	publishPresence(account);
	// Another voicemail server: the subscription moves there.
	if (account->mState == RegistrationState::Ok) subscribeMwi(account);
	const auto &params = *account->getParams();
	if (!params.registerEnabled()) {
		if (previous && previous->registerEnabled() && account->mState != RegistrationState::None) {
			if (mEngine)
				mEngine->unregisterAccount(account->mId);
			else
				setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		}
		return;
	}
	const auto before = previous ? internal::AccountRegistry::requestFor(*previous) : internal::RegistrationRequest{};
	const auto after = internal::AccountRegistry::requestFor(params);
	const bool changed = !previous || !previous->registerEnabled() || !before.sameBinding(after) ||
	                     before.expires != after.expires || before.contactParameters != after.contactParameters ||
	                     before.displayName != after.displayName;
	if (changed) startRegistration(account);
}

void Core::setAccountState(const std::shared_ptr<Account> &account, RegistrationState state, Reason reason,
                           const std::string &message) {
	// A refresh that keeps the account registered is no news.
	if (account->mState == state && state != RegistrationState::Failed) return;
	account->mState = state;
	if (state == RegistrationState::Failed)
		account->mError = reason;
	else if (state == RegistrationState::Ok)
		account->mError = Reason::None;
	if (state != RegistrationState::Ok && state != RegistrationState::Refreshing) account->mContact = nullptr;
	internal::logMessage("Core: account " + account->getParams()->getIdentityAddress()->asStringUriOnly() + ": " +
	                     registrationMessage(state) + (message.empty() ? "" : " (" + message + ")"));
	if (state == RegistrationState::Ok) {
		publishPresence(account);
		subscribeMwi(account);
	} else if (state != RegistrationState::Refreshing && state != RegistrationState::Progress) {
		unsubscribeMwi(account);
	}
	post([this, account, state, message] {
		account->mListeners.notify(
		    [&](AccountListener &listener) { listener.onRegistrationStateChanged(account, state, message); });
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRegistrationStateChanged(self, account, state, message);
		});
	});
}

void Core::onRegistrationState(int id, RegistrationState state, Reason reason, const std::string &message,
                               const std::string &contact) {
	const auto account = mRegistry->byId(id);
	if (!account) return;
	// A removed account only has its unregistration left to tell.
	if (!account->mAdded && state != RegistrationState::Cleared) return;
	if (state == RegistrationState::Ok) account->mContact = Address::create(contact);
	setAccountState(account, state, reason, message);
}

void Core::onAuthenticationNeeded(int id, const std::string &realm, const std::string &algorithm, bool refused) {
	const auto account = mRegistry->byId(id);
	if (!account || !account->mAdded) return;
	const auto identity = account->getParams()->getIdentityAddress();
	std::shared_ptr<AuthInfo> info;
	// Refused credentials come back for a new password; missing ones are described.
	if (const auto known = mRegistry->findAuthInfo(realm, identity->getUsername(), identity->getDomain());
	    known && refused)
		info = known->clone();
	else
		info = std::make_shared<AuthInfo>(identity->getUsername(), "", "", "", realm, identity->getDomain());
	info->setAlgorithm(algorithm);
	internal::logMessage("Core: credentials needed for " + identity->asStringUriOnly() + " in realm " + realm);
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onAuthenticationRequested(self, info, AuthMethod::HttpDigest);
	});
}

void Core::onCredentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
                               const std::string &ha1) {
	if (mRegistry->learnDigest(credentialId, realm, algorithm, ha1)) mRegistry->saveAuthInfos();
}

} // namespace vantrope
