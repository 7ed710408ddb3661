#include "core/search/MagicSearchProxy.h"

#include "core/DateWatcher.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"

DEFINE_ABSTRACT_OBJECT(MagicSearchProxy)

namespace {
FriendCore *contactAt(const QAbstractItemModel *model, int row) {
	// The inner layer's source is always a search list.
	return static_cast<const MagicSearchList *>(model)->contactAt(row);
}

bool has(int type, MagicSearchProxy::FilteringTypes flag) {
	return type & int(flag);
}
} // namespace

MagicSearchProxy::MagicSearchProxy(QObject *parent) : LimitProxy(parent) {
	qRegisterMetaType<FriendGui *>();
	qRegisterMetaType<VantropeEnums::MagicSearchAggregation>();
	connect(this, &MagicSearchProxy::forceUpdate, this, [this]() {
		auto *searched = list().get();
		emit searched->lSearch(mSearchText, searched->getSourceFlags(), searched->getAggregationFlag(),
		                       searched->getMaxResults());
	});
	if (auto *date = DateWatcher::getInstance())
		connect(date, &DateWatcher::currentDateChanged, this, &MagicSearchProxy::forceUpdate);
	// Made from C++: its list comes at the next turn of the event loop, or when first needed.
	QMetaObject::invokeMethod(
	    this,
	    [this]() {
		    if (!mDeclaring) list();
	    },
	    Qt::QueuedConnection);
}

void MagicSearchProxy::classBegin() {
	mDeclaring = true;
}

void MagicSearchProxy::componentComplete() {
	mDeclaring = false;
	list();
}

const QSharedPointer<MagicSearchList> &MagicSearchProxy::list() const {
	if (!mList) {
		auto *self = const_cast<MagicSearchProxy *>(this);
		auto own = MagicSearchList::create();
		self->setList(own);
		connect(own.get(), &MagicSearchList::resultsProcessed, self, &MagicSearchProxy::resultsProcessed);
	}
	return mList;
}

MagicSearchProxy::SortFilterList *MagicSearchProxy::inner() const {
	if (!mList && !mDeclaring) list();
	return currentLayer();
}

int MagicSearchProxy::getFilterType() const {
	return currentLayer() ? LimitProxy::getFilterType() : mPendingFilterType;
}

void MagicSearchProxy::setFilterType(int type) {
	// While the declaration is read, a parent may still come: no list is made for the filter.
	if (!currentLayer() && mDeclaring) {
		if (mPendingFilterType == type) return;
		mPendingFilterType = type;
		emit filterTypeChanged(type);
		return;
	}
	list();
	LimitProxy::setFilterType(type);
}

MagicSearchProxy::~MagicSearchProxy() {
	setSourceModel(nullptr);
}

void MagicSearchProxy::setList(const QSharedPointer<MagicSearchList> &list) {
	if (list == mList) return;
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	auto *previous = currentLayer();
	mList = list;
	auto *list_ = list.get();
	mListConnections << connect(list_, &MagicSearchList::sourceFlagsChanged, this,
	                            &MagicSearchProxy::sourceFlagsChanged, Qt::QueuedConnection);
	mListConnections << connect(list_, &MagicSearchList::aggregationFlagChanged, this,
	                            &MagicSearchProxy::aggregationFlagChanged, Qt::QueuedConnection);
	mListConnections << connect(
	    list_, &MagicSearchList::friendCreated, this,
	    [this](int index, FriendGui *data) {
		    auto *layer = inner();
		    if (!layer) return;
		    // The new row is already in place (the layer sorts and filters rows as they come):
		    // the whole order is checked again once the burst is over.
		    layer->refreshSoon();
		    auto *contact = data ? data->getCore() : nullptr;
		    if (!contact || contact->getIsLdap() || contact->getIsCardDAV()) return;
		    emit localFriendCreated(layer->mapFromSource(mList->index(index, 0)).row());
	    },
	    Qt::QueuedConnection);
	mListConnections << connect(list_, &MagicSearchList::initialized, this, &MagicSearchProxy::initialized,
	                            Qt::QueuedConnection);
	auto *layer = new SortFilterList(list_, Qt::AscendingOrder);
	if (!previous) layer->setFilterType(mPendingFilterType);
	if (previous) {
		layer->setFilterType(previous->getFilterType());
		layer->mHideListProxy = previous->mHideListProxy;
		if (layer->mHideListProxy) connectHideList(layer, layer->mHideListProxy);
	}
	mListConnections << connect(
	    list_, &MagicSearchList::friendStarredChanged, this,
	    [this, layer]() {
		    if (has(getFilterType(), FilteringTypes::Favorites) && inner() == layer) layer->refresh();
	    },
	    Qt::QueuedConnection);
	// No order of its own: the rows keep the inner layer's.
	setSourceProxy(layer);
}

void MagicSearchProxy::setSearchText(const QString &text) {
	if (text == mSearchText) return;
	mSearchText = text;
	list()->setSearch(text);
	emit searchTextChanged();
}

void MagicSearchProxy::setMaxResults(int maxResults) {
	list()->setMaxResults(maxResults);
}

void MagicSearchProxy::setShowMe(bool showMe) {
	list()->setShowMe(showMe);
}

void MagicSearchProxy::setParentProxy(MagicSearchProxy *proxy) {
	if (!proxy || proxy == this) return;
	mParentProxy = proxy;
	setList(proxy->list());
	emit parentProxyChanged();
}

MagicSearchProxy *MagicSearchProxy::getHideListProxy() const {
	auto *layer = inner();
	return layer ? layer->mHideListProxy.data() : nullptr;
}

void MagicSearchProxy::connectHideList(SortFilterList *layer, MagicSearchProxy *hide) {
	for (const auto &connection : std::as_const(mHideConnections))
		disconnect(connection);
	mHideConnections.clear();
	if (!hide) return;
	mHideConnections << connect(hide, &LimitProxy::countChanged, layer, [layer]() { layer->refilter(); });
	mHideConnections << connect(hide, &QAbstractItemModel::modelReset, layer, [layer]() { layer->refilter(); });
}

void MagicSearchProxy::setHideListProxy(MagicSearchProxy *proxy) {
	auto *layer = inner();
	if (!layer || layer->mHideListProxy == proxy) return;
	layer->mHideListProxy = proxy;
	layer->refresh();
	connectHideList(layer, proxy);
	emit hideListProxyChanged();
}

int MagicSearchProxy::findFriendIndexByAddress(const QString &address) const {
	auto *layer = inner();
	auto *list = layer ? qobject_cast<MagicSearchList *>(layer->sourceModel()) : nullptr;
	if (!list) return -1;
	const int row = list->findFriendIndexByAddress(address);
	return row < 0 ? -1 : layer->mapFromSource(list->index(row, 0)).row();
}

FriendGui *MagicSearchProxy::findFriendByAddress(const QString &address) const {
	auto *layer = inner();
	auto *list = layer ? qobject_cast<MagicSearchList *>(layer->sourceModel()) : nullptr;
	auto contact = list ? list->findFriendByAddress(address) : nullptr;
	return list ? list->getHandle(contact) : nullptr;
}

int MagicSearchProxy::loadUntil(const QString &address) {
	const int row = findFriendIndexByAddress(address);
	if (row != -1 && (getMaxDisplayItems() < 0 || row >= getMaxDisplayItems()))
		setMaxDisplayItems(row + getDisplayItemsStep());
	return row;
}

bool MagicSearchProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	auto *contact = contactAt(sourceModel(), sourceRow);
	if (!contact) return false;
	const int type = getFilterType();
	if (type == 0) return false;
	bool accepted = false;
	if (has(type, FilteringTypes::Favorites)) {
		if (!contact->getStarred()) return false;
		accepted = true;
	}
	if (has(type, FilteringTypes::Ldap)) accepted = contact->getIsLdap();
	if (!accepted) {
		if (has(type, FilteringTypes::CardDAV) && contact->getIsCardDAV())
			accepted = true;
		else if (has(type, FilteringTypes::App) && contact->getIsStored() && !contact->getIsLdap())
			accepted = true;
		else if (has(type, FilteringTypes::Other) && !contact->getIsStored() && !contact->getIsLdap())
			accepted = true;
	}
	if (!accepted) return false;
	if (!mHideListProxy) return true;
	for (const auto &entry : contact->allEntries())
		if (mHideListProxy->findFriendIndexByAddress(entry.address) != -1) return false;
	return true;
}

bool MagicSearchProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	auto *first = contactAt(sourceModel(), left.row());
	auto *second = contactAt(sourceModel(), right.row());
	if (!first || !second) return true;
	const auto local = [](const FriendCore *contact) {
		return contact->getIsStored() || contact->getIsLdap() || contact->getIsCardDAV();
	};
	if (local(first) != local(second)) return local(first);
	// Called for every comparison of a sort over thousands of rows: names lower-cased once per
	// record, nothing copied.
	const QString &search = static_cast<const MagicSearchList *>(sourceModel())->searchInGuiThread();
	const QString &leftName = first->getSortName();
	const QString &rightName = second->getSortName();
	if (leftName == search) return true;
	if (rightName == search) return false;
	return leftName < rightName;
}
