/*
 * Signs one SIP account in and takes it out again if that does not succeed. login builds the
 * account from a profile, fills in identity and servers, and hands credentials and account to the
 * core; the outcome arrives later in onRegistrationStateChanged. Ok commits the pending
 * credentials and profile, Failed removes the account and rolls them back, and cancelLogin does
 * the same on request. A non-null mAccountModel marks a sign-in under way. The work belongs to the
 * SIP thread.
 */
#include "model/account/AccountManager.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/constants/Constants.h"
#include "base/text/AddressText.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <algorithm>

DEFINE_ABSTRACT_OBJECT(AccountManager)

namespace {
bool sameText(const std::string &a, const std::string &b) {
	return StringConversion::cppStringToQString(a).compare(StringConversion::cppStringToQString(b),
	                                                       Qt::CaseInsensitive) == 0;
}

QString defaultDomainSetting(const std::shared_ptr<vantrope::Core> &core) {
	if (auto settings = SettingsModel::getInstance()) return settings->getDefaultDomain();
	return SettingsModel::getDefaultDomain(core->getConfig());
}
} // namespace

AccountManager::AccountManager(QObject *parent) : QObject(parent) {
	Thread::checkSipThread(getClassName());
}

AccountManager::~AccountManager() {
	Thread::checkSipThread(QStringLiteral("~") + getClassName());
	// A manager deleted in mid sign-in takes its account with it. After a successful one
	// mAccountModel is already null, so the registered account stays.
	cancelLogin();
}

// load has to come before createAccountParams: the new parameters take their defaults from the
// configuration the profile was just loaded into.
std::shared_ptr<vantrope::Account> AccountManager::createAccount(const QString &profile) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const QString path = QStringLiteral("://data/assistant/") + profile;
	qCInfo(lcAccount).noquote() << log(QStringLiteral("Set config on assistant: `%1`.").arg(path));
	auto core = CoreModel::getInstance()->getCore();
	// An account made from defaults that did not load would not be the one asked for.
	if (!core || !mPendingProfile.load(core->getConfig(), path)) return nullptr;
	return core->createAccount(core->createAccountParams());
}

bool AccountManager::login(QString username, QString password, QString displayName, QString domain,
                           vantrope::TransportType transportType, QString *errorMessage, QString registrarUri,
                           QString outboundProxyAddress, QString connectionId, std::shared_ptr<LoginAttempt> attempt,
                           bool automaticTransport) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QString ignored;
	if (!errorMessage) errorMessage = &ignored;
	mLoginAttempt = attempt;
	// Tested before the core is touched, so an attempt given up before this call leaves nothing to
	// undo.
	if (attempt && attempt->get() == LoginAttempt::Cancelled) return false;
	auto core = CoreModel::getInstance()->getCore();
	auto factory = vantrope::Factory::get();
	if (!core) {
		*errorMessage = tr("assistant_account_add_error");
		return false;
	}
	// A manager serves one sign-in: the one under way keeps its profile.
	if (mAccountModel) return false;
	domain = domain.trimmed();
	const bool appDomain = domain.isEmpty() || domain.compare(Constants::DefaultDomain, Qt::CaseInsensitive) == 0;
	// An empty domain counts as the application's own and gets kAppProfile. From here on the
	// profile is loaded, and a refusal before the account is added leaves it pending until
	// cancelLogin, which the destructor also calls, rolls it back.
	auto account = createAccount(appDomain ? kAppProfile : kOtherProfile);
	if (!account) {
		*errorMessage = tr("assistant_account_login_params_configuration_error");
		return false;
	}
	auto params = account->getParams()->clone();
	const auto profileIdentity = params->getIdentityAddress();
	std::shared_ptr<vantrope::Address> identity = profileIdentity ? profileIdentity->clone() : nullptr;
	username = AddressText::getUsername(username);
	if (identity) identity->setUsername(StringConversion::qStringToCppString(username));

	const auto servers =
	    buildServerAddresses(domain.isEmpty() ? QString(Constants::DefaultDomain) : domain, registrarUri,
	                         outboundProxyAddress, transportType, automaticTransport, identity);
	// buildServerAddresses refuses a null identity, so a profile without one ends here and the
	// lines below can dereference identity.
	if (!servers.valid) {
		*errorMessage = tr("Enter a valid SIP server address, for example sip.example.org:5060 or "
		                   "sips:sip.example.org:5061.");
		return false;
	}
	// User name, domain and port must agree for a duplicate. The port of the new identity was set
	// to 0, so alice with the domain example.org:5070 is compared as alice at example.org with
	// port 0.
	for (const auto &existing : core->getAccountList()) {
		const auto existingParams = existing ? existing->getParams() : nullptr;
		const auto address = existingParams ? existingParams->getIdentityAddress() : nullptr;
		if (address && sameText(address->getUsername(), identity->getUsername()) &&
		    sameText(address->getDomain(), identity->getDomain()) && address->getPort() == identity->getPort()) {
			*errorMessage = tr("assistant_account_login_already_connected_error");
			return false;
		}
	}
	if (!displayName.isEmpty()) identity->setDisplayName(StringConversion::qStringToCppString(displayName));
	if (!domain.isEmpty() && domain != defaultDomainSetting(core)) {
		params->setVexaServerUrl("");
		params->setServerAddress(servers.server);
	}
	if (params->setIdentityAddress(identity) != 0) {
		const QString uri = StringConversion::cppStringToQString(identity->asStringUriOnly());
		qCWarning(lcAccount).noquote() << log(QStringLiteral("Unable to set identity address: `%1`.").arg(uri));
		*errorMessage = tr("assistant_account_login_address_configuration_error").arg(uri);
		return false;
	}
	// A typed registrar replaces the server made from the domain, and an outbound proxy does so
	// when no registrar was typed. With domain example.org and proxy proxy.example.org alone, both
	// the route and the server address become the proxy.
	if (servers.registrar) params->setServerAddress(servers.registrar);
	if (servers.outboundProxy) {
		params->setRoutesAddresses({servers.outboundProxy});
		if (!servers.registrar) params->setServerAddress(servers.outboundProxy);
	}
	if (account->setParams(params) != 0) {
		*errorMessage = tr("assistant_account_login_params_configuration_error");
		return false;
	}

	// Credentials go in before the account, so they are in place when addAccount starts the
	// registration.
	mPendingAuthInfo.add(core, factory->createAuthInfo(StringConversion::qStringToCppString(username),
	                                                   StringConversion::qStringToCppString(connectionId),
	                                                   StringConversion::qStringToCppString(password), "", "",
	                                                   identity->getDomain()));
	mAccountModel = makeQObject_ptr<AccountModel>(account);
	// The listener pointer shares ownership with mAccountModel, so the model can outlive the
	// manager's own pointer until removeListener releases it.
	mAccountModel->setSelf(std::shared_ptr<vantrope::AccountListener>(mAccountModel, mAccountModel.get()));
	// Connected before addAccount so that no state reported while adding is missed.
	connect(mAccountModel.get(), &AccountModel::registrationStateChanged, this,
	        [this](const std::shared_ptr<vantrope::Account> &reported, vantrope::RegistrationState state,
	               const std::string &message) { onRegistrationStateChanged(reported, state, message); });
	if (core->addAccount(account) != -1) return true;
	*errorMessage = tr("assistant_account_add_error");
	rollback();
	return false;
}

void AccountManager::onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
                                                vantrope::RegistrationState state, const std::string &message) {
	QString text = StringConversion::cppStringToQString(message);
	const bool own = mAccountModel && mAccountModel->getAccount() == account;
	if (own && state == vantrope::RegistrationState::Failed) {
		// mAccountModel is kept until the removal is reported, so this has to be connected before
		// removeAccountOf asks for it.
		connect(
		    mAccountModel.get(), &AccountModel::removed, this, [this]() { mAccountModel.reset(); },
		    Qt::SingleShotConnection);
		text = account->getError() == vantrope::Reason::Forbidden ? tr("assistant_account_login_forbidden_error")
		                                                          : tr("assistant_account_login_error");
		if (auto coreModel = CoreModel::getInstance()) emit coreModel->announcementRequested(text);
		removeAccountOf(mAccountModel);
		rollback();
	} else if (own && state == vantrope::RegistrationState::Ok) {
		// Without an attempt object nobody can have given up, and success stands. Otherwise settle
		// decides between this registration and a cancellation.
		if (mLoginAttempt && !mLoginAttempt->settle(LoginAttempt::Registered)) {
			// The page gave the attempt up meanwhile: it is not to stay.
			cancelLogin();
			emit registrationStateChanged(vantrope::RegistrationState::Cleared, vantrope::Reason::None, QString());
			return;
		}
		if (auto core = CoreModel::getInstance()->getCore()) core->setDefaultAccount(account);
		// Both commits have to happen before the manager is destroyed, since its destructor ends
		// in rollback.
		mPendingAuthInfo.commit();
		mPendingProfile.commit();
		emit mAccountModel->removeListener();
		mAccountModel.reset();
	}
	emit registrationStateChanged(state, account ? account->getError() : vantrope::Reason::None, text);
}

void AccountManager::cancelLogin() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mAccountModel) {
		// Disconnecting first keeps the states caused by the removal from coming back into
		// onRegistrationStateChanged.
		disconnect(mAccountModel.get(), nullptr, this, nullptr);
		// After a failed registration the removal is already under way and must not be asked for
		// twice.
		if (mAccountModel.get() != mRemoving) removeAccountOf(mAccountModel);
		mAccountModel.reset();
	}
	rollback();
}

void AccountManager::removeAccountOf(const std::shared_ptr<AccountModel> &model) {
	auto core = CoreModel::getInstance()->getCore();
	const auto accounts = core ? core->getAccountList() : std::list<std::shared_ptr<vantrope::Account>>();
	const bool added = std::find(accounts.begin(), accounts.end(), model->getAccount()) != accounts.end();
	AccountModel *raw = model.get();
	mRemoving = raw;
	// The model itself is the context, not the manager, so the connection still works when the
	// manager is destroyed before the removal completes. The lambda holds a raw pointer to avoid
	// keeping the model alive through its own connection.
	connect(
	    raw, &AccountModel::removed, raw, [raw]() { emit raw->removeListener(); }, Qt::SingleShotConnection);
	model->removeAccount(false);
	// Never added, it has no removal to complete: it lets go of itself now.
	if (!added) emit raw->removeListener();
}

void AccountManager::rollback() {
	mPendingAuthInfo.rollback();
	mPendingProfile.rollback();
}
