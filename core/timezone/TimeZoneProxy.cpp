/*
 * Sorts a time-zone list of its own and translates the list's rows into the sorted rows that QML
 * sees.
 */
#include "core/timezone/TimeZoneProxy.h"

#include "core/timezone/TimeZoneList.h"
#include "core/timezone/TimeZoneModel.h"

TimeZoneProxy::TimeZoneProxy(QObject *parent) : LimitProxy(parent) {
	mList = TimeZoneList::create();
	setSourceProxy(new SortFilterList(mList.get()));
}

TimeZoneProxy::~TimeZoneProxy() {
	// Runs before mList is released, so the sorting proxy goes while its source list is still
	// held.
	delete getSourceProxy();
}

bool TimeZoneProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	auto *left = sourceLeft.data(Qt::DisplayRole + 1).value<TimeZoneModel *>();
	auto *right = sourceRight.data(Qt::DisplayRole + 1).value<TimeZoneModel *>();
	if (!left || !right) return true;
	return TimeZoneList::lessThan(*left, *right);
}

int TimeZoneProxy::getIndex(TimeZoneModel *model) const {
	// The list answers with its own row, which is mapped through the sorting proxy below.
	const int row = mList->findTimeZoneIndex(model ? model->getTimeZone() : QTimeZone::systemTimeZone());
	if (row < 0) return -1;
	auto *source = getSourceProxy();
	const QModelIndex index = source ? source->mapFromSource(mList->index(row, 0)) : QModelIndex();
	return index.isValid() ? index.row() : -1;
}
