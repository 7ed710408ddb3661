#include "vantrope/account/AccountService.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/account/BearerSignIn.h"
#include "vantrope/account/MwiSubscriptions.h"
#include "vantrope/call/CallService.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"
#include "vantrope/presence/FriendPresence.h"
#include "vantrope/presence/PresenceService.h"

namespace vantrope::internal {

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

std::string identityOf(const Account &account) {
	return account.getParams()->getIdentityAddress()->asStringUriOnly();
}
} // namespace

AccountService::AccountService(Core &core) :
    mCore(core), mBearer(std::make_unique<BearerSignIn>(core)), mMwi(std::make_unique<MwiSubscriptions>(core)) {}

AccountService::~AccountService() = default;

std::shared_ptr<Account> AccountService::createAccount(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return nullptr;
	return std::make_shared<Account>(mCore.shared_from_this(), params);
}

int AccountService::addAccount(const std::shared_ptr<Account> &account) {
	if (!account || AccountAccess::added(*account) || account->getCore().get() != &mCore || !account->getParams() ||
	    !account->getParams()->getIdentityAddress())
		return -1;
	mCore.accountRegistry().add(account);
	logMessage("Core: account added: " + identityOf(*account));
	accountsChanged();
	mCore.post([this, account] {
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &self) { listener.onAccountAdded(self, account); });
	});
	startRegistration(account);
	return 0;
}

void AccountService::tellDefault(const std::shared_ptr<Account> &account) {
	mCore.post([this, account] {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onDefaultAccountChanged(self, account);
		});
	});
}

void AccountService::removeAccount(const std::shared_ptr<Account> &account) {
	auto &registry = mCore.accountRegistry();
	if (!account || !registry.contains(account)) return;
	const bool wasDefault = registry.defaultAccount() == account;
	registry.remove(account);
	logMessage("Core: account removed: " + identityOf(*account));
	accountsChanged();
	if (wasDefault) tellDefault(nullptr);
	mCore.post([this, account] {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRemoved(self, account);
		});
	});
	mCore.presence().unpublish(account);
	mMwi->unsubscribe(account);
	mCore.presence().friends().refresh();
	// What the registrar holds goes; an account that never got that far is simply gone.
	switch (account->getState()) {
	case RegistrationState::Ok:
	case RegistrationState::Progress:
	case RegistrationState::Refreshing:
		unregister(account);
		break;
	case RegistrationState::Failed:
		if (auto *engine = mCore.engine()) engine->unregisterAccount(AccountAccess::id(*account));
		setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::None:
	case RegistrationState::Cleared:
		break;
	}
}

void AccountService::unregister(const std::shared_ptr<Account> &account) {
	if (auto *engine = mCore.engine())
		engine->unregisterAccount(AccountAccess::id(*account));
	else
		setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
}

void AccountService::setDefaultAccount(const std::shared_ptr<Account> &account) {
	auto &registry = mCore.accountRegistry();
	if (account && !registry.contains(account)) return;
	if (registry.defaultAccount() == account) return;
	registry.setDefaultAccount(account);
	accountsChanged();
	mCore.presence().friends().refresh(true);
	tellDefault(account);
}

void AccountService::refreshRegisters() {
	for (const auto &account : mCore.accountRegistry().accounts())
		refresh(account);
}

void AccountService::accountsChanged() {
	mCore.accountRegistry().saveAccounts();
	// The voicemail calls are forwarded to is the account's own.
	mCore.calls().forwarding().push();
}

void AccountService::authInfosChanged() {
	auto &registry = mCore.accountRegistry();
	registry.saveAuthInfos();
	mBearer->save();
	if (auto *engine = mCore.engine()) engine->setCredentials(registry.credentials());
}

void AccountService::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	mCore.accountRegistry().addAuthInfo(info);
	authInfosChanged();
}

void AccountService::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mCore.accountRegistry().removeAuthInfo(info);
	authInfosChanged();
}

void AccountService::abortAuthentication(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	for (const auto &account : mCore.accountRegistry().accounts()) {
		if (account->getState() != RegistrationState::Progress) continue;
		const auto identity = account->getParams()->getIdentityAddress();
		if (identity->getUsername() != info->getUsername()) continue;
		if (auto *engine = mCore.engine()) engine->unregisterAccount(AccountAccess::id(*account));
		setState(account, RegistrationState::Failed, Reason::Unauthorized, "Authentication aborted");
	}
}

std::shared_ptr<Account> AccountService::accountFor(const std::shared_ptr<const Address> &local) const {
	if (!local) return nullptr;
	for (const auto &account : mCore.accountRegistry().accounts()) {
		const auto params = account->getParams();
		if (params && params->getIdentityAddress() && params->getIdentityAddress()->weakEqual(local)) return account;
	}
	return nullptr;
}

SipRoute AccountService::routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const {
	SipRoute route;
	route.toUri = toUri;
	route.credentials = mCore.accountRegistry().credentials();
	if (account && account->getParams() && account->getParams()->getIdentityAddress()) {
		const auto request = AccountRegistry::requestFor(*account->getParams());
		route.fromUri = account->getParams()->getIdentityAddress()->asStringUriOnly();
		route.fromName = account->getParams()->getIdentityAddress()->getDisplayName();
		route.contactUser = request.contactUser;
		route.routes = request.routes;
		route.username = request.username;
		route.domain = request.domain;
		// Over a connection, dialogs name the contact the registrar knows: the connection's address,
		// which the proxy reaches us at, where a new connection to our listener would not.
		const auto contact = account->getContactAddress();
		if (contact &&
		    (contact->getTransport() == TransportType::Tcp || contact->getTransport() == TransportType::Tls)) {
			// The registration's own contact: a URI with its transport, and nothing else.
			auto uri = contact->clone();
			uri->setDisplayName("");
			route.contactUser = uri->asString();
		}
		return route;
	}
	// No account: the core's own contact address speaks for it.
	const auto contact =
	    Address::create(mCore.getConfig()->getString("sip", "contact", "sip:anonymous@anonymous.invalid"));
	route.fromUri = contact ? contact->asStringUriOnly() : "sip:anonymous@anonymous.invalid";
	route.fromName = contact ? contact->getDisplayName() : "";
	route.contactUser = contact && !contact->getUsername().empty() ? contact->getUsername() : "anonymous";
	route.username = contact ? contact->getUsername() : std::string();
	route.domain = contact ? contact->getDomain() : std::string();
	return route;
}

void AccountService::registerAll() {
	for (const auto &account : mCore.accountRegistry().accounts())
		startRegistration(account);
}

void AccountService::clearAtStop() {
	for (const auto &account : mCore.accountRegistry().accounts()) {
		if (account->getState() != RegistrationState::None)
			setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
	}
}

void AccountService::configurationMerged() {
	auto &registry = mCore.accountRegistry();
	const auto result = registry.reloadAfterMerge(mCore.shared_from_this());
	for (const auto &account : result.added) {
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &self) { listener.onAccountAdded(self, account); });
	}
	if (result.defaultChanged) {
		const auto account = registry.defaultAccount();
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onDefaultAccountChanged(self, account);
		});
	}
	accountsChanged();
	registry.saveAuthInfos();
}

void AccountService::startRegistration(const std::shared_ptr<Account> &account) {
	if (mCore.getGlobalState() != GlobalState::On || !AccountAccess::added(*account) ||
	    !account->getParams()->registerEnabled())
		return;
	auto *engine = mCore.engine();
	if (!engine) {
		setState(account, RegistrationState::Failed, Reason::IOError, "The network is not available");
		return;
	}
	setState(account, RegistrationState::Progress, Reason::None, registrationMessage(RegistrationState::Progress));
	engine->registerAccount(AccountAccess::id(*account), AccountRegistry::requestFor(*account->getParams()));
}

void AccountService::refresh(const std::shared_ptr<Account> &account) {
	auto *engine = mCore.engine();
	if (mCore.getGlobalState() != GlobalState::On || !AccountAccess::added(*account) ||
	    !account->getParams()->registerEnabled() || !engine)
		return;
	const auto state =
	    account->getState() == RegistrationState::Ok ? RegistrationState::Refreshing : RegistrationState::Progress;
	setState(account, state, Reason::None, registrationMessage(state));
	engine->registerAccount(AccountAccess::id(*account), AccountRegistry::requestFor(*account->getParams()));
}

void AccountService::onParamsChanged(const std::shared_ptr<Account> &account,
                                     const std::shared_ptr<const AccountParams> &previous) {
	accountsChanged();
	if (mCore.getGlobalState() != GlobalState::On) return;
	mCore.presence().publish(account);
	// Another voicemail server: the subscription moves there.
	if (account->getState() == RegistrationState::Ok) mMwi->subscribe(account);
	const auto &params = *account->getParams();
	if (!params.registerEnabled()) {
		if (previous && previous->registerEnabled() && account->getState() != RegistrationState::None)
			unregister(account);
		return;
	}
	const auto before = previous ? AccountRegistry::requestFor(*previous) : RegistrationRequest{};
	const auto after = AccountRegistry::requestFor(params);
	const bool changed = !previous || !previous->registerEnabled() || !before.sameBinding(after) ||
	                     before.expires != after.expires || before.contactParameters != after.contactParameters ||
	                     before.displayName != after.displayName;
	if (changed) startRegistration(account);
}

void AccountService::setState(const std::shared_ptr<Account> &account, RegistrationState state, Reason reason,
                              const std::string &message) {
	// A refresh that keeps the account registered is no news.
	if (!AccountAccess::enterState(*account, state, reason)) return;
	logMessage("Core: account " + identityOf(*account) + ": " + registrationMessage(state) +
	           (message.empty() ? "" : " (" + message + ")"));
	if (state == RegistrationState::Ok) {
		mCore.presence().publish(account);
		mMwi->subscribe(account);
	} else if (state != RegistrationState::Refreshing && state != RegistrationState::Progress) {
		mMwi->unsubscribe(account);
	}
	// Contacts' presence goes through the default account while it is registered.
	mCore.presence().friends().refresh();
	mCore.post([this, account, state, message] {
		AccountAccess::tellRegistration(account, state, message);
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRegistrationStateChanged(self, account, state, message);
		});
	});
}

void AccountService::onRegistrationState(int id, RegistrationState state, Reason reason, const std::string &message,
                                         const std::string &contact) {
	const auto account = mCore.accountRegistry().byId(id);
	if (!account) return;
	// A removed account only has its unregistration left to tell.
	if (!AccountAccess::added(*account) && state != RegistrationState::Cleared) return;
	if (state == RegistrationState::Ok) AccountAccess::registeredAt(*account, contact);
	setState(account, state, reason, message);
}

void AccountService::onAuthenticationNeeded(int id, const std::string &realm, const std::string &algorithm,
                                            bool refused) {
	auto &registry = mCore.accountRegistry();
	const auto account = registry.byId(id);
	if (!account || !AccountAccess::added(*account)) return;
	const auto identity = account->getParams()->getIdentityAddress();
	std::shared_ptr<AuthInfo> info;
	// Refused credentials come back for a new password; missing ones are described.
	if (const auto known = registry.findAuthInfo(realm, identity->getUsername(), identity->getDomain());
	    known && refused)
		info = known->clone();
	else
		info = std::make_shared<AuthInfo>(identity->getUsername(), "", "", "", realm, identity->getDomain());
	info->setAlgorithm(algorithm);
	logMessage("Core: credentials needed for " + identity->asStringUriOnly() + " in realm " + realm);
	mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onAuthenticationRequested(self, info, AuthMethod::HttpDigest);
	});
}

void AccountService::onCredentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
                                         const std::string &ha1) {
	auto &registry = mCore.accountRegistry();
	if (registry.learnDigest(credentialId, realm, algorithm, ha1)) registry.saveAuthInfos();
}

} // namespace vantrope::internal
