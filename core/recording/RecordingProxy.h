#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/recording/RecordingList.h"

#include <QSharedPointer>

// The recordings as the view shows them: its own list of the folder,
// searched by name, newest first, paged.
class RecordingProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
public:
	// The search on the display and file names; the date orders, then the file name.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit RecordingProxy(QObject *parent = nullptr);
	~RecordingProxy() override;

	bool isLoading() const { return mLoading; }
	Q_INVOKABLE void reload();
	Q_INVOKABLE void removeAll();

signals:
	void listAboutToBeReset();
	void loadingChanged();

private:
	bool mLoading = true;
	QSharedPointer<RecordingList> mList;

	DECLARE_ABSTRACT_OBJECT
};
