/*
 * Filters the rows of its own EmojiList by text. Setting reactions refills that list, whose reset
 * is passed on as reactionsChanged, and a new filter makes the proxy test its rows again.
 */
#include "core/chat/EmojiProxy.h"

#include "core/chat/EmojiList.h"

DEFINE_ABSTRACT_OBJECT(EmojiProxy)

EmojiProxy::EmojiProxy(QObject *parent) : LimitProxy(parent), mList(EmojiList::create()) {
	QSortFilterProxyModel::setSourceModel(mList.get());
	connect(mList.get(), &QAbstractItemModel::modelReset, this, &EmojiProxy::reactionsChanged);
	connect(this, &EmojiProxy::filterChanged, this, &QSortFilterProxyModel::invalidate);
}

EmojiProxy::~EmojiProxy() {
	// Detached here because mList lets go of the list right after this body.
	QSortFilterProxyModel::setSourceModel(nullptr);
}

QList<Reaction> EmojiProxy::getReactions() const {
	QList<Reaction> list;
	for (int row = 0; row < mList->rowCount(); ++row)
		list.append(mList->getAt(row));
	return list;
}

void EmojiProxy::setReactions(const QList<Reaction> &reactions) {
	mList->replaceItems(reactions);
}

void EmojiProxy::setFilter(const QString &filter) {
	if (mFilter == filter) return;
	mFilter = filter;
	emit filterChanged();
}

bool EmojiProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	// An empty filter is contained in any text, so it accepts every row.
	return mList->getAt(sourceRow).mBody.contains(mFilter);
}
