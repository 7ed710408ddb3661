/*
 * Takes accounts through registration and keeps the rest of the core in step with them. The
 * registry holds the accounts and credentials, the engine does the network work, and its results
 * come back through onRegistrationState. State changes pass through setState, which updates
 * presence and the message waiting subscription before listeners are told. Nothing is sent to the
 * registrar for an account until it has been added and the core is On. accountsChanged and
 * authInfosChanged save an edit and hand it on to call forwarding or the engine.
 */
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
#include "vantrope/call/CallForwarding.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"
#include "vantrope/presence/FriendPresence.h"
#include "vantrope/presence/PresenceService.h"

namespace vantrope::internal {

namespace {
// These texts serve the log and the states entered here without a message from the engine. The
// last return covers a value outside the enumerators.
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

// Needs both parameters and an identity address; addAccount checks for them before it logs with
// this.
std::string identityOf(const Account &account) {
	return account.getParams()->getIdentityAddress()->asStringUriOnly();
}
} // namespace

// BearerSignIn receives this service while it is still being constructed, so its constructor may
// keep the reference but must not call through it.
AccountService::AccountService(Core &core, AccountRegistry &registry, PresenceService &presence,
                               ContactService &contacts, CallForwarding &forwarding) :
    mCore(core),
    mRegistry(registry), mPresence(presence), mContacts(contacts), mForwarding(forwarding),
    mBearer(std::make_unique<BearerSignIn>(core, registry, *this)),
    mMwi(std::make_unique<MwiSubscriptions>(core, registry)) {}

AccountService::~AccountService() = default;

// Only builds the account: it stays unsaved and unregistered until addAccount. shared_from_this
// needs the core to be owned by a shared_ptr already.
std::shared_ptr<Account> AccountService::createAccount(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return nullptr;
	return std::make_shared<Account>(mCore.shared_from_this(), params);
}

// Refuses with -1 a null account, one already added, one made for another core, and one without
// parameters or identity. The registry takes it before startRegistration, which ignores an account
// that is not added.
int AccountService::addAccount(const std::shared_ptr<Account> &account) {
	if (!account || AccountAccess::added(*account) || account->getCore().get() != &mCore || !account->getParams() ||
	    !account->getParams()->getIdentityAddress())
		return -1;
	mRegistry.add(account);
	logMessage("Core: account added: " + identityOf(*account));
	accountsChanged();
	// The lambda holds its own shared_ptr, so the account lives until the listeners have been
	// told, even if the caller drops it.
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
	if (!account || !mRegistry.contains(account)) return;
	// Asked before the removal, while the registry still holds the account.
	const bool wasDefault = mRegistry.defaultAccount() == account;
	mRegistry.remove(account);
	logMessage("Core: account removed: " + identityOf(*account));
	accountsChanged();
	if (wasDefault) tellDefault(nullptr);
	mCore.post([this, account] {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRemoved(self, account);
		});
	});
	mPresence.unpublish(account);
	mMwi->unsubscribe(account);
	mContacts.presence().refresh();
	// What the registrar holds goes; an account that never got that far is simply gone.
	switch (account->getState()) {
	case RegistrationState::Ok:
	case RegistrationState::Progress:
	case RegistrationState::Refreshing:
		unregister(account);
		break;
	case RegistrationState::Failed:
		// Nothing is registered, so Cleared is entered at once instead of waiting for the engine
		// to report it.
		if (auto *engine = mCore.engine()) engine->unregisterAccount(AccountAccess::id(*account));
		setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::None:
	case RegistrationState::Cleared:
		break;
	}
}

// With an engine, the new state is left to arrive through onRegistrationState. Without one nothing
// would report it, so Cleared is entered here.
void AccountService::unregister(const std::shared_ptr<Account> &account) {
	if (auto *engine = mCore.engine())
		engine->unregisterAccount(AccountAccess::id(*account));
	else
		setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
}

// Null is accepted and leaves the core without a default account. An account outside the registry
// is ignored, and naming the current default again neither saves nor tells listeners.
void AccountService::setDefaultAccount(const std::shared_ptr<Account> &account) {
	if (account && !mRegistry.contains(account)) return;
	if (mRegistry.defaultAccount() == account) return;
	mRegistry.setDefaultAccount(account);
	accountsChanged();
	mContacts.presence().refresh(true);
	tellDefault(account);
}

void AccountService::presenceChanged(const std::shared_ptr<Account> &account,
                                     const std::shared_ptr<PresenceModel> &presence) {
	// The user's presence is one for the whole core, whichever account published it last.
	if (presence) mPresence.setModel(presence);
	// A null model keeps the one already set, yet the account still publishes. An account not yet
	// added publishes later, when setState sees it reach Ok.
	if (AccountAccess::added(*account)) mPresence.publish(account);
}

void AccountService::refreshRegisters() {
	for (const auto &account : mRegistry.accounts())
		refresh(account);
}

void AccountService::accountsChanged() {
	mRegistry.saveAccounts();
	// The voicemail calls are forwarded to is the account's own.
	mForwarding.push();
}

// The engine is given the registry's credentials again after an addition and after a removal
// alike, so it does not go on with the old set.
void AccountService::authInfosChanged() {
	mRegistry.saveAuthInfos();
	mBearer->save();
	if (auto *engine = mCore.engine()) engine->setCredentials(mRegistry.credentials());
}

void AccountService::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	mRegistry.addAuthInfo(info);
	authInfosChanged();
}

void AccountService::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mRegistry.removeAuthInfo(info);
	authInfosChanged();
}

// Ends the attempts still in Progress whose user name matches; the realm and domain of `info` play
// no part in the choice. The account ends as Failed with Unauthorized, not as Cleared.
void AccountService::abortAuthentication(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	for (const auto &account : mRegistry.accounts()) {
		if (account->getState() != RegistrationState::Progress) continue;
		const auto identity = account->getParams()->getIdentityAddress();
		if (identity->getUsername() != info->getUsername()) continue;
		if (auto *engine = mCore.engine()) engine->unregisterAccount(AccountAccess::id(*account));
		setState(account, RegistrationState::Failed, Reason::Unauthorized, "Authentication aborted");
	}
}

void AccountService::registerAll() {
	for (const auto &account : mRegistry.accounts())
		startRegistration(account);
}

// Enters Cleared locally, without asking the engine to unregister. Accounts still in None never
// started, so their listeners hear nothing.
void AccountService::clearAtStop() {
	for (const auto &account : mRegistry.accounts()) {
		if (account->getState() != RegistrationState::None)
			setState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
	}
}

// Listeners hear of the added accounts before the default changes, so a new default is already
// known to them. They are called directly here, not through post, and before the merged accounts
// are saved. No registration is started.
void AccountService::configurationMerged() {
	const auto result = mRegistry.reloadAfterMerge(mCore.shared_from_this());
	for (const auto &account : result.added) {
		mCore.notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &self) { listener.onAccountAdded(self, account); });
	}
	if (result.defaultChanged) {
		const auto account = mRegistry.defaultAccount();
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onDefaultAccountChanged(self, account);
		});
	}
	accountsChanged();
	mRegistry.saveAuthInfos();
}

void AccountService::startRegistration(const std::shared_ptr<Account> &account) {
	if (mCore.getGlobalState() != GlobalState::On || !AccountAccess::added(*account) ||
	    !account->getParams()->registerEnabled())
		return;
	auto *engine = mCore.engine();
	if (!engine) {
		// A missing engine is reported as a failure the user can see, whereas refresh just
		// returns.
		setState(account, RegistrationState::Failed, Reason::IOError, "The network is not available");
		return;
	}
	// Progress is entered before the engine is asked: in the other order, a result reported during
	// the call would be overwritten by Progress.
	setState(account, RegistrationState::Progress, Reason::None, registrationMessage(RegistrationState::Progress));
	engine->registerAccount(AccountAccess::id(*account), AccountRegistry::requestFor(*account->getParams()));
}

void AccountService::refresh(const std::shared_ptr<Account> &account) {
	auto *engine = mCore.engine();
	if (mCore.getGlobalState() != GlobalState::On || !AccountAccess::added(*account) ||
	    !account->getParams()->registerEnabled() || !engine)
		return;
	// Refreshing is only for an account that is registered now. One in Failed goes back to
	// Progress, as in a first attempt.
	const auto state =
	    account->getState() == RegistrationState::Ok ? RegistrationState::Refreshing : RegistrationState::Progress;
	setState(account, state, Reason::None, registrationMessage(state));
	engine->registerAccount(AccountAccess::id(*account), AccountRegistry::requestFor(*account->getParams()));
}

void AccountService::onParamsChanged(const std::shared_ptr<Account> &account,
                                     const std::shared_ptr<const AccountParams> &previous) {
	// Saved whatever the core's state; the network steps below wait for On.
	accountsChanged();
	if (mCore.getGlobalState() != GlobalState::On) return;
	mPresence.publish(account);
	// Another voicemail server: the subscription moves there.
	if (account->getState() == RegistrationState::Ok) mMwi->subscribe(account);
	const auto &params = *account->getParams();
	if (!params.registerEnabled()) {
		// Unregisters only when this change switched registration off and the account had left
		// None; otherwise there is nothing to withdraw.
		if (previous && previous->registerEnabled() && account->getState() != RegistrationState::None)
			unregister(account);
		return;
	}
	const auto before = previous ? AccountRegistry::requestFor(*previous) : RegistrationRequest{};
	const auto after = AccountRegistry::requestFor(params);
	// Registers again only when the request differs in one of these points: expires going from 600
	// to 3600 is enough, while an edit that leaves them all equal sends nothing. Without previous
	// parameters the first test is already true, so the empty `before` is never compared.
	const bool changed = !previous || !previous->registerEnabled() || !before.sameBinding(after) ||
	                     before.expires != after.expires || before.contactParameters != after.contactParameters ||
	                     before.displayName != after.displayName;
	if (changed) startRegistration(account);
}

// When enterState returns false, everything below is skipped: no log line, no subscription change,
// no listener call.
void AccountService::setState(const std::shared_ptr<Account> &account, RegistrationState state, Reason reason,
                              const std::string &message) {
	// A refresh that keeps the account registered is no news.
	if (!AccountAccess::enterState(*account, state, reason)) return;
	logMessage("Core: account " + identityOf(*account) + ": " + registrationMessage(state) +
	           (message.empty() ? "" : " (" + message + ")"));
	// Ok starts the subscription and None, Cleared or Failed ends it. Refreshing and Progress
	// leave it alone, so going from Ok to Refreshing and back does not drop it in between.
	if (state == RegistrationState::Ok) {
		mPresence.publish(account);
		mMwi->subscribe(account);
	} else if (state != RegistrationState::Refreshing && state != RegistrationState::Progress) {
		mMwi->unsubscribe(account);
	}
	// Contacts' presence goes through the default account while it is registered.
	mContacts.presence().refresh();
	// State and message are captured by value, so listeners get this transition even if the
	// account has moved on since. The account's own listeners come before the core's.
	mCore.post([this, account, state, message] {
		AccountAccess::tellRegistration(account, state, message);
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRegistrationStateChanged(self, account, state, message);
		});
	});
}

void AccountService::onRegistrationState(int id, RegistrationState state, Reason reason, const std::string &message,
                                         const std::string &contact) {
	// A report for an id the registry does not know is dropped.
	const auto account = mRegistry.byId(id);
	if (!account) return;
	// A removed account only has its unregistration left to tell.
	if (!AccountAccess::added(*account) && state != RegistrationState::Cleared) return;
	// The contact is recorded first, because setState publishes presence and subscribes as soon as
	// the state is Ok.
	if (state == RegistrationState::Ok) AccountAccess::registeredAt(*account, contact);
	setState(account, state, reason, message);
}

void AccountService::onAuthenticationNeeded(int id, const std::string &realm, const std::string &algorithm,
                                            bool refused) {
	const auto account = mRegistry.byId(id);
	if (!account || !AccountAccess::added(*account)) return;
	// The listener gets a copy of the refused credentials, so editing it leaves the stored ones
	// alone until addAuthInfo brings it back. Known credentials that were not refused are not
	// offered: the listener then gets an entry with an empty password.
	const auto identity = account->getParams()->getIdentityAddress();
	std::shared_ptr<AuthInfo> info;
	// Refused credentials come back for a new password; missing ones are described.
	if (const auto known = mRegistry.findAuthInfo(realm, identity->getUsername(), identity->getDomain());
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
	// Writes only when the registry took the digest. authInfosChanged is not used, so the engine
	// is not handed its credentials again.
	if (mRegistry.learnDigest(credentialId, realm, algorithm, ha1)) mRegistry.saveAuthInfos();
}

} // namespace vantrope::internal
