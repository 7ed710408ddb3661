#include "core/account/AccountListBridge.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"

// Its lines are the list's: they keep its name.
QString AccountListBridge::getClassName() const {
	return QStringLiteral("AccountList");
}

AccountListBridge::AccountListBridge(Road road) : Bridge(std::move(road)) {}

AccountListBridge::~AccountListBridge() = default;

void AccountListBridge::connectModel(const std::shared_ptr<AccountListBridge> &bridge, Connection &connection) {
	connection.connectModelSignal(&CoreModel::defaultAccountChanged,
	                              onBridge(bridge, &AccountListBridge::onDefaultAccountChanged));
	connection.connectModelSignal(&CoreModel::accountRemoved, onBridge(bridge, &AccountListBridge::onAccountRemoved));
	connection.connectModelSignal(&CoreModel::accountAdded, onBridge(bridge, &AccountListBridge::onAccountAdded));
	connection.connectModelSignal(&CoreModel::bearerAccountAdded,
	                              onBridge(bridge, &AccountListBridge::onBearerAccountAdded));
	connection.connectModelSignal(&CoreModel::globalStateChanged,
	                              onBridge(bridge, &AccountListBridge::onGlobalStateChanged));
}

void AccountListBridge::buildAccounts(bool isInitialization) {
	Thread::checkSipThread(getClassName());
	auto core = CoreModel::getInstance()->getCore();
	QList<QSharedPointer<AccountCore>> accounts;
	QSharedPointer<AccountCore> defaultAccount;
	if (core) {
		const auto coreDefault = core->getDefaultAccount();
		for (const auto &account : core->getAccountList()) {
			auto accountCore = AccountCore::create(account);
			if (account == coreDefault) defaultAccount = accountCore;
			accounts << accountCore;
		}
	}
	toCore([accounts, defaultAccount, isInitialization](AccountList &list) {
		list.applyAccounts(accounts, defaultAccount, isInitialization);
	});
}

void AccountListBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &,
                                                const std::shared_ptr<vantrope::Account> &account) {
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	const QString address = identity ? StringConversion::cppStringToQString(identity->asStringUriOnly()) : QString();
	// Matched in the GUI thread, where the rows are replaced.
	toCore([address](AccountList &list) {
		list.setDefaultAccount(address.isEmpty() ? nullptr : list.findAccountByAddress(address));
	});
}

void AccountListBridge::onAccountRemoved(const std::shared_ptr<vantrope::Core> &,
                                         const std::shared_ptr<vantrope::Account> &) {
	buildAccounts(false);
}

void AccountListBridge::onAccountAdded(const std::shared_ptr<vantrope::Core> &,
                                       const std::shared_ptr<vantrope::Account> &) {
	buildAccounts(true);
}

void AccountListBridge::onBearerAccountAdded() {
	// The flag belongs to the GUI thread: cleared there, before the rebuild is installed.
	toCore([](AccountList &list) { list.setInitialized(false); });
	buildAccounts(true);
}

void AccountListBridge::onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &, vantrope::GlobalState state,
                                             const std::string &) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (state == vantrope::GlobalState::On) buildAccounts(false);
}
