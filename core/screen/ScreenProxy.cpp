/*
 * Sorts the rows of the ScreenList it creates, and passes the mode on to it.
 */
#include "core/screen/ScreenProxy.h"

ScreenProxy::ScreenProxy(QObject *parent) : LimitProxy(parent), mList(new ScreenList(this)) {
	setSourceProxy(new SortFilterList(mList, Qt::AscendingOrder));
}

void ScreenProxy::setMode(ScreenList::Mode mode) {
	if (mode == mList->getMode()) return;
	mList->setMode(mode);
	emit modeChanged();
}

// Window rows have no "screenIndex" and read as 0: none is less than another, so their order
// stays.
bool ScreenProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = static_cast<const ScreenList *>(sourceModel());
	return list->getAt(left.row()).value("screenIndex").toInt() < list->getAt(right.row()).value("screenIndex").toInt();
}
