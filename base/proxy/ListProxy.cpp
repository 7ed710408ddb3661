/*
 * Holds the objects of a list by shared pointer in mList, while data() hands out the plain
 * pointer, so an object lives at least as long as its row. Both remove overloads end in the same
 * search by pointer identity. findItem uses that comparison too, and gives its caller a strong
 * reference of its own.
 */
#include "base/proxy/ListProxy.h"

#include "base/LogCategories.h"

ListProxy::ListProxy(QObject *parent) : AbstractListProxy<QSharedPointer<QObject>>(parent) {
	// Also registers Qt's conversion from the shared pointer to QObject*.
	qRegisterMetaType<QSharedPointer<QObject>>();
}

QVariant ListProxy::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role)) return QVariant();
	return QVariant::fromValue(mList.at(index.row()).data());
}

bool ListProxy::remove(QObject *item) {
	if (!item) return false;
	const char *className = item->metaObject()->className();
	qCInfo(lcApp).noquote().nospace() << "Removing " << className << " : " << item;
	int row = 0;
	const int count = static_cast<int>(mList.size());
	while (row < count && mList.at(row).data() != item)
		++row;
	// After a successful removal `item` is not read again: the row may have held its last
	// reference.
	if (row < count && removeAt(row)) return true;
	qCWarning(lcApp) << "Item not found. Unable to remove " << className << " : " << item << ", Count=" << count
	                 << ", index=" << row;
	return false;
}

void ListProxy::resetData() {
	beginResetModel();
	mList.clear();
	endResetModel();
}

bool ListProxy::remove(QSharedPointer<QObject> item) {
	return remove(item.data());
}

QSharedPointer<QObject> ListProxy::findItem(const QObject *item, int *row) const {
	for (int i = 0; i < mList.size(); ++i) {
		if (mList.at(i).data() == item) {
			if (row) *row = i;
			return mList.at(i);
		}
	}
	if (row) *row = -1;
	return nullptr;
}
