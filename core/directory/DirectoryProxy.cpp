/*
 * Stacks two proxies over a directory list: SortFilterList orders the rows and the limiting proxy
 * pages them. A row seen here must therefore be mapped twice to reach the list. Removals and
 * refreshes go straight to the list, whose model signals bring the view up to date.
 */
#include "core/directory/DirectoryProxy.h"

DirectoryProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, QByteArray sortKey) :
    SortFilterProxy(list), mSortKey(std::move(sortKey)) {
	sort(0, Qt::AscendingOrder);
}

bool DirectoryProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool DirectoryProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	auto list = qobject_cast<DirectoryList *>(sourceModel());
	const auto left = list->getAt(sourceLeft.row());
	const auto right = list->getAt(sourceRight.row());
	// A missing object is never less than another, so it compares as equal.
	if (!left || !right) return false;
	// Plain string order puts capitals before small letters: Zoe comes before anna.
	return left->property(mSortKey.constData()).toString() < right->property(mSortKey.constData()).toString();
}

DirectoryProxy::DirectoryProxy(QSharedPointer<DirectoryList> list, const QByteArray &sortKey,
                               bool removeFilteredFromCore, QObject *parent) :
    LimitProxy(parent),
    mList(std::move(list)), mRemoveFilteredFromCore(removeFilteredFromCore) {
	setSourceProxy(new SortFilterList(mList.get(), sortKey));
}

DirectoryProxy::~DirectoryProxy() {
	// Detaches the sorting proxy while mList still keeps its source alive.
	setSourceProxy(nullptr);
}

void DirectoryProxy::removeAllEntries() {
	mList->removeAllEntries();
}

void DirectoryProxy::removeEntriesWithFilter() {
	auto sorted = static_cast<SortFilterProxy *>(sourceModel());
	// Collected before anything is removed, because each removal shifts the rows that the indexes
	// refer to.
	QList<QSharedPointer<QObject>> shown;
	for (int row = 0; row < rowCount(); ++row) {
		const QModelIndex listIndex = sorted->mapToSource(mapToSource(index(row, 0)));
		shown << mList->getAt(listIndex.row());
	}
	for (const auto &item : std::as_const(shown)) {
		mList->remove(item);
		if (mRemoveFilteredFromCore) mList->removeFromCore(item.get());
	}
}

void DirectoryProxy::updateView() {
	emit mList->lUpdate();
}
