#include "core/account/AccountList.h"

DEFINE_ABSTRACT_OBJECT(AccountList)

QSharedPointer<AccountList> AccountList::create() {
	return QSharedPointer<AccountList>(new AccountList(), &QObject::deleteLater);
}

AccountList::AccountList(QObject *parent) : ListProxy(parent) {}

void AccountList::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged(initialized);
}

AccountGui *AccountList::getDefaultAccount() const {
	auto core = getDefaultAccountCore();
	return core ? new AccountGui(core) : nullptr;
}

QSharedPointer<AccountCore> AccountList::getDefaultAccountCore() const {
	// Accounts fill the list with the account model; an empty list has no default.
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
