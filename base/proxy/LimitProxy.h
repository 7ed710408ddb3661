#pragma once

#include "base/proxy/SortFilterProxy.h"

#include <QSortFilterProxyModel>

// Shows the first rows of a SortFilterProxy: a page that grows on request
// (displayMore) and with arrivals, so long lists create few delegates. QML
// reaches the filter of the proxy below through this one.
class LimitProxy : public QSortFilterProxyModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int initialDisplayItems READ getInitialDisplayItems WRITE setInitialDisplayItems NOTIFY
	               initialDisplayItemsChanged)
	Q_PROPERTY(int maxDisplayItems READ getMaxDisplayItems WRITE setMaxDisplayItems NOTIFY maxDisplayItemsChanged)
	Q_PROPERTY(int displayItemsStep READ getDisplayItemsStep WRITE setDisplayItemsStep NOTIFY displayItemsStepChanged)
	Q_PROPERTY(bool haveMore READ getHaveMore NOTIFY haveMoreChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
	Q_PROPERTY(int filterType READ getFilterType WRITE setFilterType NOTIFY filterTypeChanged)
public:
	explicit LimitProxy(QObject *parent = nullptr);

	// Pages `proxy`; the filter type and text of the proxy it replaces carry over.
	void setSourceProxy(SortFilterProxy *proxy);

	virtual void invalidateFilter();
	// Grows the page by one step, never past the rows available. An unlimited
	// page already shows every row and stays as it is.
	Q_INVOKABLE virtual void displayMore();
	virtual int getCount() const;
	virtual int getFilterType() const;
	virtual void setFilterType(int type);

	Q_INVOKABLE QVariant getAt(int index) const;
	Q_INVOKABLE QVariantList getAll() const;

	int getInitialDisplayItems() const;
	void setInitialDisplayItems(int value);
	int getMaxDisplayItems() const;
	void setMaxDisplayItems(int value);
	int getDisplayItemsStep() const;
	void setDisplayItemsStep(int value);
	bool getHaveMore() const;
	QString getFilterText() const;
	void setFilterText(const QString &text);

signals:
	void countChanged();
	void initialDisplayItemsChanged();
	void maxDisplayItemsChanged();
	void displayItemsStepChanged();
	void haveMoreChanged();
	void filterTypeChanged(int filterType);
	void filterTextChanged();

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	SortFilterProxy *getSourceProxy() const;

	int mInitialDisplayItems = -1;
	// Negative: no limit.
	int mMaxDisplayItems = -1;
	int mDisplayItemsStep = 5;

private:
	void onSourceRowsInserted(const QModelIndex &parent, int first, int last);
	void onSourceRowsRemoved();
	int getSourceCount() const;
	// Rows shown out of `rows` under `limit`.
	static int visibleCount(int rows, int limit);

	// What setSourceProxy connected, dropped when the source is replaced.
	QList<QMetaObject::Connection> mSourceConnections;
};
