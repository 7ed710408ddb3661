#include "base/proxy/LimitProxy.h"

LimitProxy::LimitProxy(QObject *parent) : QSortFilterProxyModel(parent) {
	// invalidate() reports a changed page as a layout change, not as rows.
	connect(this, &QAbstractItemModel::rowsInserted, this, &LimitProxy::countChanged);
	connect(this, &QAbstractItemModel::rowsRemoved, this, &LimitProxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &LimitProxy::countChanged);
	connect(this, &QAbstractItemModel::layoutChanged, this, &LimitProxy::countChanged);
	connect(this, &LimitProxy::countChanged, this, &LimitProxy::haveMoreChanged);
}

void LimitProxy::setSourceProxy(SortFilterProxy *proxy) {
	// A connection left to an earlier source would grow the page or relay its
	// filter signals once more for each replacement.
	for (const QMetaObject::Connection &connection : std::as_const(mSourceConnections))
		disconnect(connection);
	mSourceConnections.clear();
	if (proxy) {
		if (QAbstractItemModel *list = proxy->sourceModel()) {
			mSourceConnections << connect(list, &QAbstractItemModel::rowsInserted, this,
			                              &LimitProxy::onSourceRowsInserted);
			mSourceConnections << connect(list, &QAbstractItemModel::rowsRemoved, this,
			                              &LimitProxy::onSourceRowsRemoved);
			mSourceConnections << connect(list, &QAbstractItemModel::modelReset, this,
			                              &QSortFilterProxyModel::invalidate);
		}
		mSourceConnections << connect(proxy, &SortFilterProxy::filterTextChanged, this, &LimitProxy::filterTextChanged);
		mSourceConnections << connect(proxy, &SortFilterProxy::filterTypeChanged, this, &LimitProxy::filterTypeChanged);
		if (SortFilterProxy *old = getSourceProxy()) {
			proxy->setFilterType(old->getFilterType());
			proxy->setFilterText(old->getFilterText());
		}
	}
	QSortFilterProxyModel::setSourceModel(proxy);
	if (!proxy) return;
	// haveMore also follows the rows outside the page, which this proxy does not
	// announce: a refilter below a full page, or a removal that leaves the page short.
	mSourceConnections << connect(proxy, &QAbstractItemModel::rowsInserted, this, &LimitProxy::haveMoreChanged);
	mSourceConnections << connect(proxy, &QAbstractItemModel::rowsRemoved, this, &LimitProxy::haveMoreChanged);
	mSourceConnections << connect(proxy, &QAbstractItemModel::modelReset, this, &LimitProxy::haveMoreChanged);
	mSourceConnections << connect(proxy, &QAbstractItemModel::layoutChanged, this, &LimitProxy::haveMoreChanged);
}

bool LimitProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	return mMaxDisplayItems < 0 || sourceRow < mMaxDisplayItems;
}

void LimitProxy::invalidateFilter() {
	QSortFilterProxyModel::invalidateFilter();
}

void LimitProxy::displayMore() {
	if (mMaxDisplayItems < 0) return;
	const int available = getSourceCount();
	const int target = mMaxDisplayItems + mDisplayItemsStep;
	const int limit = target < 0 || target > available ? available : target;
	if (limit != rowCount()) setMaxDisplayItems(limit);
}

int LimitProxy::getCount() const {
	return rowCount(QModelIndex());
}

int LimitProxy::getFilterType() const {
	SortFilterProxy *proxy = getSourceProxy();
	return proxy ? proxy->getFilterType() : 0;
}

void LimitProxy::setFilterType(int type) {
	if (SortFilterProxy *proxy = getSourceProxy()) proxy->setFilterType(type);
}

QString LimitProxy::getFilterText() const {
	SortFilterProxy *proxy = getSourceProxy();
	return proxy ? proxy->getFilterText() : QString();
}

void LimitProxy::setFilterText(const QString &text) {
	if (SortFilterProxy *proxy = getSourceProxy()) proxy->setFilterText(text);
}

QVariant LimitProxy::getAt(int index) const {
	QAbstractItemModel *source = sourceModel();
	if (!source) return QVariant();
	return source->data(mapToSource(this->index(index, 0)), 0);
}

QVariantList LimitProxy::getAll() const {
	QVariantList items;
	QAbstractItemModel *source = sourceModel();
	if (!source) return items;
	for (int row = 0; row < getCount(); ++row) {
		const QModelIndex sourceIndex = mapToSource(index(row, 0));
		if (sourceIndex.isValid()) items << source->data(sourceIndex, 0);
	}
	return items;
}

int LimitProxy::getInitialDisplayItems() const {
	return mInitialDisplayItems;
}

void LimitProxy::setInitialDisplayItems(int value) {
	if (value == mInitialDisplayItems) return;
	mInitialDisplayItems = value;
	// The first page is also the current one, unless the page is already larger.
	if (mMaxDisplayItems <= value) setMaxDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit initialDisplayItemsChanged();
}

int LimitProxy::getMaxDisplayItems() const {
	return mMaxDisplayItems;
}

void LimitProxy::setMaxDisplayItems(int value) {
	if (value == mMaxDisplayItems) return;
	const int rows = getSourceCount();
	const int visibleBefore = visibleCount(rows, mMaxDisplayItems);
	mMaxDisplayItems = value;
	if (mInitialDisplayItems > value) setInitialDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit maxDisplayItemsChanged();
	if (sourceModel() && visibleCount(rows, mMaxDisplayItems) != visibleBefore) invalidateFilter();
}

int LimitProxy::getDisplayItemsStep() const {
	return mDisplayItemsStep;
}

void LimitProxy::setDisplayItemsStep(int value) {
	if (value <= 0 || value == mDisplayItemsStep) return;
	mDisplayItemsStep = value;
	emit displayItemsStepChanged();
}

bool LimitProxy::getHaveMore() const {
	return getCount() < getSourceCount();
}

SortFilterProxy *LimitProxy::getSourceProxy() const {
	return qobject_cast<SortFilterProxy *>(sourceModel());
}

void LimitProxy::onSourceRowsInserted(const QModelIndex &, int first, int last) {
	// A full page grows with each arrival, so no visible row is pushed out. A batch is one
	// arrival, and grows the page only when the rows before it and its first row fill it: a
	// batch that lands in a short page (a first result list) fills the page and stops there.
	const int arrived = last - first + 1;
	if (mMaxDisplayItems > 0 && getSourceCount() - arrived + 1 >= mMaxDisplayItems)
		setMaxDisplayItems(mMaxDisplayItems + 1);
}

void LimitProxy::onSourceRowsRemoved() {
	// Let the next rows move up into the page.
	if (mMaxDisplayItems > 0 && getSourceCount() >= mMaxDisplayItems) invalidate();
}

int LimitProxy::getSourceCount() const {
	QAbstractItemModel *source = sourceModel();
	return source ? source->rowCount() : 0;
}

int LimitProxy::visibleCount(int rows, int limit) {
	return limit < 0 ? rows : qMin(rows, limit);
}
