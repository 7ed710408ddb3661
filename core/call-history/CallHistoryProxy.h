#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/call-history/CallHistoryList.h"

#include <QSharedPointer>

// The call history as a view shows it: the application's one history list,
// newest first, filtered on the name and address, paged.
class CallHistoryProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	// Text filter and the reverse of the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit CallHistoryProxy(QObject *parent = nullptr);
	~CallHistoryProxy() override;

	Q_INVOKABLE void removeAllEntries();
	// Removes the entries of the correspondent with this address; false for an empty one.
	Q_INVOKABLE bool removeEntriesWithFilter(const QString &address);
	Q_INVOKABLE void reload();

signals:
	void listAboutToBeReset();
	void listReloaded();

private:
	QSharedPointer<CallHistoryList> mHistoryList;

	DECLARE_ABSTRACT_OBJECT
};
