#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/directory/DirectoryList.h"

#include <QByteArray>
#include <QSharedPointer>

// A configured-directory list as the contacts settings page shows it: every
// row, sorted on one text property of the rows' objects, paged. Each proxy
// owns its own list.
class DirectoryProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	// Lets every row pass; orders on the `sortKey` property, case-sensitively.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, QByteArray sortKey);

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

	private:
		QByteArray mSortKey;
	};

	~DirectoryProxy() override;

	Q_INVOKABLE void removeAllEntries();
	// Takes the rows shown out of the list: from the core too when the kind says so.
	Q_INVOKABLE void removeEntriesWithFilter();
	Q_INVOKABLE void updateView();

protected:
	DirectoryProxy(QSharedPointer<DirectoryList> list, const QByteArray &sortKey, bool removeFilteredFromCore,
	               QObject *parent);

private:
	QSharedPointer<DirectoryList> mList;
	bool mRemoveFilteredFromCore = false;
};
