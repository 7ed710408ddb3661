#include "core/call-history/CallHistoryProxy.h"

#include "core/DateWatcher.h"
#include "core/TopLevelLists.h"

DEFINE_ABSTRACT_OBJECT(CallHistoryProxy)

CallHistoryProxy::CallHistoryProxy(QObject *parent) : LimitProxy(parent) {
	auto lists = TopLevelLists::getInstance();
	if (lists && !lists->getCallHistoryList()) lists->setCallHistoryList(CallHistoryList::create());
	mHistoryList = lists ? lists->getCallHistoryList() : nullptr;
	if (!mHistoryList) return;
	connect(mHistoryList.get(), &CallHistoryList::listAboutToBeReset, this, &CallHistoryProxy::listAboutToBeReset);
	connect(mHistoryList.get(), &CallHistoryList::listReloaded, this, &CallHistoryProxy::listReloaded);
	setSourceProxy(new SortFilterList(mHistoryList.get(), Qt::DescendingOrder));
	if (auto *date = DateWatcher::getInstance())
		connect(date, &DateWatcher::currentDateChanged, this, [this]() { emit mHistoryList->lUpdate(true); });
}

CallHistoryProxy::~CallHistoryProxy() {
	// The nested model hangs on the shared list: it goes with this proxy, not with the list.
	delete getSourceProxy();
}

void CallHistoryProxy::removeAllEntries() {
	if (mHistoryList) mHistoryList->removeAllEntries();
}

bool CallHistoryProxy::removeEntriesWithFilter(const QString &address) {
	return mHistoryList && mHistoryList->removeEntriesWithFilter(address);
}

void CallHistoryProxy::reload() {
	if (mHistoryList) emit mHistoryList->lUpdate(true);
}

//--------------------------------------------------------------------------------------------------
// Filter and order

bool CallHistoryProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	if (mFilterText.isEmpty() || mFilterText == "*") return true;
	// The text is searched literally, in any letter case.
	auto *list = qobject_cast<CallHistoryList *>(sourceModel());
	if (!list || sourceRow < 0 || sourceRow >= list->rowCount()) return false;
	const auto &entry = list->entryAt(sourceRow);
	return entry.getDisplayName().contains(mFilterText, Qt::CaseInsensitive) ||
	       entry.getRemoteAddress().contains(mFilterText, Qt::CaseInsensitive);
}

// The list's own positions, reversed by the descending sort: the newest call first.
bool CallHistoryProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	return sourceLeft.row() < sourceRight.row();
}
