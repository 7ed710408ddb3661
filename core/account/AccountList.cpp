#include "core/account/AccountList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/account/AccountListBridge.h"
#include "model/core/CoreModel.h"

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
	mBridge.reset();
	mCoreModelConnection.reset();
	mDefaultAccount.reset();
}

void AccountList::setSelf(QSharedPointer<AccountList> me) {
	mCoreModelConnection = SafeConnection<AccountList, CoreModel>::create(me, CoreModel::getInstance());
	mBridge = makeBridge<AccountListBridge>(mCoreModelConnection.toWeakRef());
	mCoreModelConnection->connectCoreSignal(&AccountList::lUpdate, [this](bool isInitialization) {
		toBridge(mCoreModelConnection, mBridge,
		         [isInitialization](AccountListBridge &bridge) { bridge.buildAccounts(isInitialization); });
	});
	AccountListBridge::connectModel(mBridge, *mCoreModelConnection);
	emit lUpdate(true);
}

//--------------------------------------------------------------------------------------------------
// Rebuild

void AccountList::applyAccounts(const QList<QSharedPointer<AccountCore>> &accounts,
                                QSharedPointer<AccountCore> defaultAccount, bool isInitialization) {
	Thread::checkMainThread(getClassName());
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(accounts.size());
	for (const auto &account : accounts) {
		rows << account;
		auto unread = connect(account.get(), &AccountCore::unreadNotificationsChanged, this,
		                      &AccountList::unreadNotificationsChanged);
		connect(account.get(), &AccountCore::removed, this, [unread]() { disconnect(unread); });
	}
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
	if (isInitialization) emit unreadNotificationsChanged();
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
