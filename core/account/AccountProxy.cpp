#include "core/account/AccountProxy.h"

#include "base/LogCategories.h"
#include "core/TopLevelLists.h"

#include <QRegularExpression>

AccountProxy::AccountProxy(QObject *parent) : LimitProxy(parent) {
	if (auto lists = TopLevelLists::getInstance()) {
		if (!lists->getAccountList()) {
			mAccountList = AccountList::create();
			lists->setAccountList(mAccountList);
		}
		mAccountList = lists->getAccountList();
	}
	setSourceModel(mAccountList.get());
	connect(this, &AccountProxy::initializedChanged, this, &AccountProxy::resetDefaultAccount);
	connect(this, &AccountProxy::initializedChanged, this, &AccountProxy::haveAccountChanged);
}

AccountProxy::~AccountProxy() {
	// The nested model hangs on the shared list: it goes with this proxy, not with the list.
	delete getSourceProxy();
}

AccountList *AccountProxy::accountList() const {
	auto *proxy = dynamic_cast<SortFilterProxy *>(sourceModel());
	return proxy ? qobject_cast<AccountList *>(proxy->sourceModel()) : nullptr;
}

void AccountProxy::setSourceModel(QAbstractItemModel *model) {
	if (accountList()) {
		for (const auto &connection : std::as_const(mListConnections))
			disconnect(connection);
		mListConnections.clear();
	}
	auto *list = qobject_cast<AccountList *>(model);
	if (list) {
		mListConnections << connect(list, &AccountList::initializedChanged, this, [this](bool init) {
			qCDebug(lcAccount) << "AccountProxy initialized";
			setInitialized(init);
		});
		mListConnections << connect(list, &AccountList::countChanged, this, &AccountProxy::resetDefaultAccount,
		                            Qt::QueuedConnection);
		mListConnections << connect(list, &AccountList::defaultAccountChanged, this, &AccountProxy::resetDefaultAccount,
		                            Qt::QueuedConnection);
		mListConnections << connect(list, &AccountList::haveAccountChanged, this, &AccountProxy::haveAccountChanged,
		                            Qt::QueuedConnection);
	}
	SortFilterProxy *previous = getSourceProxy();
	setSourceProxy(model ? new SortFilterList(model, Qt::AscendingOrder) : nullptr);
	delete previous;
	if (list) setInitialized(list->isInitialized());
}

AccountGui *AccountProxy::getDefaultAccount() {
	if (!mDefaultAccount)
		if (auto *list = accountList()) mDefaultAccount = list->getDefaultAccountCore();
	auto *list = accountList();
	return list ? list->getHandle(mDefaultAccount) : nullptr;
}

bool AccountProxy::getHaveAccount() const {
	auto *list = accountList();
	return list && list->getHaveAccount();
}

void AccountProxy::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged();
}

void AccountProxy::resetDefaultAccount() {
	mDefaultAccount.reset();
	emit defaultAccountChanged();
}

AccountGui *AccountProxy::firstAccount() const {
	auto *list = accountList();
	return list ? list->firstAccount() : nullptr;
}

//--------------------------------------------------------------------------------------------------
// Filter and order

AccountCore *AccountProxy::SortFilterList::accountAt(int sourceRow) const {
	auto *list = qobject_cast<AccountList *>(sourceModel());
	if (!list || sourceRow < 0 || sourceRow >= list->rowCount()) return nullptr;
	return qobject_cast<AccountCore *>(list->getAt(sourceRow).data());
}

bool AccountProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	if (mFilterText.isEmpty() || mFilterText == "*") return true;
	const QRegularExpression search(QRegularExpression::escape(mFilterText),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	const AccountCore *account = accountAt(sourceRow);
	return account && search.match(account->getIdentityAddress()).hasMatch();
}

bool AccountProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	const AccountCore *left = accountAt(sourceLeft.row());
	const AccountCore *right = accountAt(sourceRight.row());
	if (!left || !right) return false;
	return left->getIdentityAddress() < right->getIdentityAddress();
}
