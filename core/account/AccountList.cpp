#include "core/account/AccountList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(AccountList)

QSharedPointer<AccountList> AccountList::create() {
	QSharedPointer<AccountList> list(new AccountList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

AccountList::AccountList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

AccountList::~AccountList() {
	Thread::checkMainThread("~" + getClassName());
	mCoreModelConnection.reset();
	mDefaultAccount.reset();
}

void AccountList::setSelf(QSharedPointer<AccountList> me) {
	mCoreModelConnection = SafeConnection<AccountList, CoreModel>::create(me, CoreModel::getInstance());
	auto connection = mCoreModelConnection;
	// Handlers running in the SIP thread hold the connection weakly: the list may be going away meanwhile.
	QWeakPointer<SafeConnection<AccountList, CoreModel>> weak = connection;
	const auto update = [this, weak](bool isInitialization) {
		if (auto alive = weak.toStrongRef())
			alive->postToModel([this, isInitialization]() { buildAccounts(isInitialization); });
	};
	connection->connectCoreSignal(&AccountList::lUpdate, update);
	connection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this, weak](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Account> &account) {
		    const auto params = account ? account->getParams() : nullptr;
		    const auto identity = params ? params->getIdentityAddress() : nullptr;
		    const QString address =
		        identity ? StringConversion::cppStringToQString(identity->asStringUriOnly()) : QString();
		    // Matched in the GUI thread, where the rows are replaced.
		    if (auto alive = weak.toStrongRef())
			    alive->postToCore([this, address]() {
				    setDefaultAccount(address.isEmpty() ? nullptr : findAccountByAddress(address));
			    });
	    });
	connection->connectModelSignal(&CoreModel::accountRemoved,
	                               [update](const std::shared_ptr<vantrope::Core> &,
	                                        const std::shared_ptr<vantrope::Account> &) { update(false); });
	connection->connectModelSignal(&CoreModel::accountAdded,
	                               [update](const std::shared_ptr<vantrope::Core> &,
	                                        const std::shared_ptr<vantrope::Account> &) { update(true); });
	connection->connectModelSignal(&CoreModel::bearerAccountAdded, [this, weak, update]() {
		// The flag belongs to the GUI thread: cleared there, before the rebuild is installed.
		if (auto alive = weak.toStrongRef()) alive->postToCore([this]() { setInitialized(false); });
		update(true);
	});
	connection->connectModelSignal(
	    &CoreModel::globalStateChanged,
	    [update](const std::shared_ptr<vantrope::Core> &, vantrope::GlobalState state, const std::string &) {
		    Thread::checkSipThread(QStringLiteral("[AccountList]: %1").arg(Q_FUNC_INFO));
		    if (state == vantrope::GlobalState::On) update(false);
	    });
	emit lUpdate(true);
}

//--------------------------------------------------------------------------------------------------
// Rebuild

void AccountList::buildAccounts(bool isInitialization) {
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
			auto unread = connect(accountCore.get(), &AccountCore::unreadNotificationsChanged, this,
			                      &AccountList::unreadNotificationsChanged);
			connect(accountCore.get(), &AccountCore::removed, this, [unread]() { disconnect(unread); });
		}
	}
	mCoreModelConnection->postToCore([this, accounts, defaultAccount, isInitialization]() {
		applyAccounts(accounts, defaultAccount, isInitialization);
	});
	if (isInitialization) emit unreadNotificationsChanged();
}

void AccountList::applyAccounts(const QList<QSharedPointer<AccountCore>> &accounts,
                                QSharedPointer<AccountCore> defaultAccount, bool isInitialization) {
	Thread::checkMainThread(getClassName());
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(accounts.size());
	for (const auto &account : accounts)
		rows << account;
	const auto left = reloadItems(rows, &AccountCore::getIdentityAddress);
	setHaveAccount(!rows.isEmpty());
	setDefaultAccount(defaultAccount);
	// After the new default is in: until then a read of the default made a handle for the old object.
	for (const auto &account : left) {
		disconnect(account.get(), nullptr, this, nullptr);
		mHandles.remove(qobject_cast<const AccountCore *>(account.get()));
	}
	if (isInitialization) setInitialized(true);
	// The presence the user chose is published again, now that the core may take it.
	for (const auto &account : accounts)
		if (account->getExplicitPresence() != VantropeEnums::Presence::Undefined)
			emit account->lSetPresence(account->getExplicitPresence(), true, false);
}

//--------------------------------------------------------------------------------------------------
// Values

QVariant AccountList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount() || role != 0)
		return QVariant();
	auto account = qSharedPointerObjectCast<AccountCore>(mList.at(index.row()));
	if (!account) return QVariant();
	return QVariant::fromValue(mHandles.get(account));
}

AccountGui *AccountList::getDefaultAccount() const {
	return mHandles.get(mDefaultAccount);
}

void AccountList::setDefaultAccount(QSharedPointer<AccountCore> account) {
	if (mDefaultAccount == account) return;
	mDefaultAccount = account;
	emit defaultAccountChanged();
}

void AccountList::setHaveAccount(bool haveAccount) {
	if (mHaveAccount == haveAccount) return;
	mHaveAccount = haveAccount;
	emit haveAccountChanged();
}

void AccountList::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged(initialized);
}

AccountGui *AccountList::firstAccount() const {
	for (const auto &item : mList)
		if (auto account = qSharedPointerObjectCast<AccountCore>(item)) return mHandles.get(account);
	return nullptr;
}

QSharedPointer<AccountCore> AccountList::findAccountByAddress(const QString &address) const {
	for (const auto &item : mList)
		if (auto account = qSharedPointerObjectCast<AccountCore>(item);
		    account && account->getIdentityAddress() == address)
			return account;
	return nullptr;
}

QList<QSharedPointer<AccountCore>> AccountList::getSharedList() const {
	QList<QSharedPointer<AccountCore>> accounts;
	for (const auto &item : mList)
		if (auto account = qSharedPointerObjectCast<AccountCore>(item)) accounts << account;
	return accounts;
}

void AccountList::resetAllMissedCalls() {
	for (const auto &account : getSharedList())
		emit account->lResetMissedCalls();
}

void AccountList::resetAllUnreadMessages() {
	for (const auto &account : getSharedList())
		emit account->lResetUnreadMessages();
}
