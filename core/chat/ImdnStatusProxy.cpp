/*
 * Holds a source list of delivery states and lets through the rows whose state equals the current
 * filter. Setting or reading the list concerns the whole source, whatever the filter hides.
 */
#include "core/chat/ImdnStatusProxy.h"

#include "core/chat/ImdnStatusList.h"

DEFINE_ABSTRACT_OBJECT(ImdnStatusProxy)

ImdnStatusProxy::ImdnStatusProxy(QObject *parent) : LimitProxy(parent), mList(ImdnStatusList::create()) {
	QSortFilterProxyModel::setSourceModel(mList.get());
	connect(mList.get(), &QAbstractItemModel::modelReset, this, &ImdnStatusProxy::imdnStatusListChanged);
	// A filter change alters no source data, so the rows have to be judged again by hand; without
	// this the old selection would stay on view.
	connect(this, &ImdnStatusProxy::filterChanged, this, &QSortFilterProxyModel::invalidate);
}

ImdnStatusProxy::~ImdnStatusProxy() {
	// The list goes first through the event loop; views must not look at it meanwhile.
	QSortFilterProxyModel::setSourceModel(nullptr);
}

QList<ImdnStatus> ImdnStatusProxy::getImdnStatusList() const {
	QList<ImdnStatus> list;
	for (int row = 0; row < mList->rowCount(); ++row)
		list.append(mList->getAt(row));
	return list;
}

void ImdnStatusProxy::setImdnStatusList(const QList<ImdnStatus> &list) {
	mList->replaceItems(list);
}

void ImdnStatusProxy::setFilter(VantropeEnums::ChatMessageState filter) {
	if (mFilter == filter) return;
	mFilter = filter;
	emit filterChanged();
}

bool ImdnStatusProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	return mList->getAt(sourceRow).mState == mFilter;
}
