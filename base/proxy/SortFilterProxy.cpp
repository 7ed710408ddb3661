/*
 * Filters a source model by a type and a text, and announces its own row count. A changed
 * criterion is stored, the filter runs again, and then the signal goes out, so listeners find the
 * rows already filtered. Indexes given to getAt() and remove() are rows of this proxy, mapped to
 * the source on the way.
 */
#include "base/proxy/SortFilterProxy.h"

SortFilterProxy::SortFilterProxy() : QSortFilterProxyModel(nullptr) {}

SortFilterProxy::SortFilterProxy(QAbstractItemModel *list) : QSortFilterProxyModel(list) {
	SortFilterProxy::setSourceModel(list);
	// A reset or a refresh of the whole mapping changes the count too.
	connect(this, &QAbstractItemModel::rowsInserted, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::rowsRemoved, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxy::countChanged);
}

SortFilterProxy::~SortFilterProxy() {
	// From a destructor this reaches the deleteSourceModel of this class, not an override in a
	// subclass.
	if (mDeleteSource) deleteSourceModel();
}

void SortFilterProxy::setSourceModel(QAbstractItemModel *model) {
	// Must come before the base call, after which sourceModel() no longer names the old model.
	if (QAbstractItemModel *old = sourceModel()) disconnect(this, nullptr, old, nullptr);
	QSortFilterProxyModel::setSourceModel(model);
}

void SortFilterProxy::deleteSourceModel() {
	if (QAbstractItemModel *source = sourceModel()) {
		// The deletion waits for the event loop, so the source is still alive while the next line
		// detaches from it.
		source->deleteLater();
		setSourceModel(nullptr);
	}
}

int SortFilterProxy::getCount() const {
	return rowCount(QModelIndex());
}

int SortFilterProxy::getFilterType() const {
	return mFilterType;
}

void SortFilterProxy::setFilterType(int type) {
	if (type == getFilterType()) return;
	mFilterType = type;
	invalidateFilter();
	emit filterTypeChanged(type);
}

QString SortFilterProxy::getFilterText() const {
	return mFilterText;
}

void SortFilterProxy::setFilterText(const QString &text) {
	if (text == mFilterText) return;
	mFilterText = text;
	invalidateFilter();
	emit filterTextChanged();
}

void SortFilterProxy::invalidateFilter() {
	QSortFilterProxyModel::invalidateFilter();
}

QVariant SortFilterProxy::getAt(int index) const {
	QAbstractItemModel *source = sourceModel();
	if (!source) return QVariant();
	return source->data(mapToSource(this->index(index, 0)), 0);
}

void SortFilterProxy::setSortOrder(Qt::SortOrder order) {
	sort(0, order);
}

void SortFilterProxy::remove(int index, int count) {
	// The base class removes the matching rows from the source, not just from this view.
	QSortFilterProxyModel::removeRows(index, count, QModelIndex());
}
