#pragma once

#include <QSortFilterProxyModel>

// Filter and order rules of one feature over a list. Subclasses give
// `filterType` its meaning and override filterAcceptsRow and lessThan.
class SortFilterProxy : public QSortFilterProxyModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int filterType READ getFilterType WRITE setFilterType NOTIFY filterTypeChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
public:
	// No parent, no source and no count announcements: the subclass sets them up.
	SortFilterProxy();
	// The list becomes both the parent and the source. A subclass that compares rows its own way
	// sorts in its own constructor: a sort started here would compare with the base lessThan,
	// which reads every row's data (a handle per row) and orders the rows by their handles.
	explicit SortFilterProxy(QAbstractItemModel *list);
	~SortFilterProxy() override;

	void setSourceModel(QAbstractItemModel *model) override;
	virtual void deleteSourceModel();
	virtual int getCount() const;
	virtual int getFilterType() const;
	virtual void setFilterType(int type);
	QString getFilterText() const;
	void setFilterText(const QString &text);
	// Runs filterAcceptsRow again for every row; for criteria other than type and text.
	void invalidateFilter();

	Q_INVOKABLE QVariant getAt(int index) const;
	Q_INVOKABLE void setSortOrder(Qt::SortOrder order);
	Q_INVOKABLE void remove(int index, int count = 1);

signals:
	void countChanged();
	void filterTypeChanged(int filterType);
	void filterTextChanged();

protected:
	int mFilterType = 0;
	QString mFilterText;
	// When set, the source model goes with this proxy.
	bool mDeleteSource = false;
};
