#pragma once

#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class TimeZoneList;
class TimeZoneModel;

// The time-zone choice of the meeting form, over a list of its own.
class TimeZoneProxy : public LimitProxy {
	Q_OBJECT
	Q_PROPERTY(int defaultIndex READ getIndex CONSTANT)
public:
	// Every row, in the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {}

	protected:
		bool filterAcceptsRow(int, const QModelIndex &) const override { return true; }
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit TimeZoneProxy(QObject *parent = nullptr);
	~TimeZoneProxy() override;

	// The row of the model's zone (the system's without one); -1 while the list is empty.
	Q_INVOKABLE int getIndex(TimeZoneModel *model) const;
	Q_INVOKABLE int getIndex() const { return getIndex(nullptr); }

	TimeZoneList *getList() const { return mList.get(); }

private:
	QSharedPointer<TimeZoneList> mList;
};
