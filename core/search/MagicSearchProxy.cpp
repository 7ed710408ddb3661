/*
 * Turns the rows of a MagicSearchList, owned by this proxy or shared with its parent, into the
 * filtered, ordered and paged rows a view shows. Signals of the list lead to refresh(), which
 * discards the kept order and calls repage(): that collects the rows accepts() lets through, sorts
 * as many as the page needs with before(), and has applyPage() tell the view the differences.
 * Setters for the page size call repage() alone, so the order is reused. Settings of the search
 * itself go to the list, and so reach each proxy sharing it. The list must have been set before
 * rows can appear, which list() does on first need.
 */
#include "core/search/MagicSearchProxy.h"

#include "base/proxy/RowGroups.h"
#include "base/text/DisplayNames.h"
#include "core/DateWatcher.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/friend/FriendRecordHub.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <vector>

DEFINE_ABSTRACT_OBJECT(MagicSearchProxy)

namespace {
bool has(int type, MagicSearchProxy::FilteringTypes flag) {
	return type & int(flag);
}

// LDAP and CardDAV contacts count as local even when they are not stored. The sort order and the
// isStored role both use this test.
bool isLocal(const FriendCore *contact) {
	return contact->getIsStored() || contact->getIsLdap() || contact->getIsCardDAV();
}

// The letter a row prints, lower case in the application's language (which it makes the default).
QString initialOf(const FriendCore *contact) {
	const QString &name = contact->getFullName();
	return name.isEmpty() ? QString("") : QLocale().toLower(DisplayNames::getInitials(name, 1));
}
} // namespace

MagicSearchProxy::MagicSearchProxy(QObject *parent) : AbstractListProxy<QSharedPointer<QObject>>(parent) {
	// Both types are arguments of list signals that setList() connects as queued, and Qt must know
	// a type to copy it into the event queue.
	qRegisterMetaType<FriendGui *>();
	qRegisterMetaType<VantropeEnums::MagicSearchAggregation>();
	// Rows change only as whole contacts, told as changes of every role.
	mInitials =
	    new RowGroups(this, RowGroups::Before::Above,
	                  [this](int row) { return QVariant(initialOf(static_cast<FriendCore *>(mList.at(row).get()))); },
	                  {PreviousInitialRole}, {ContactRole, ContactAliasRole});
	// A contact renamed in place keeps its row: the row below may print its letter otherwise.
	connect(FriendRecordHub::instance(), &FriendRecordHub::fullNameChanged, this, [this](FriendCore *record) {
		// The row keeps its place under the new name until the next refresh; a record outside the
		// page matches no row here.
		for (int row = 0; row < mList.size(); ++row)
			if (mList.at(row).get() == record) mInitials->keyChanged(row);
	});
	connect(this, &MagicSearchProxy::forceUpdate, this, [this]() {
		// The text is this proxy's own, while the other three values are the list's, which proxies
		// sharing it may have set.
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
		    // If QML is still reading the declaration at that turn, componentComplete() gets the
		    // list instead. A list already set is left as it is.
		    if (!mDeclaring) list();
	    },
	    Qt::QueuedConnection);
}

MagicSearchProxy::~MagicSearchProxy() {
	// QObject's destructor would drop these connections too, but only after this class's members
	// are gone; a signal arriving in between would run a lambda on destroyed members.
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	for (const auto &connection : std::as_const(mHideConnections))
		disconnect(connection);
}

void MagicSearchProxy::classBegin() {
	mDeclaring = true;
}

// The declared properties have been written by now, so a proxy given a parent already holds the
// shared list and list() makes none.
void MagicSearchProxy::componentComplete() {
	mDeclaring = false;
	list();
}

// Const because the getters need it, though the first call changes the proxy. The resultsProcessed
// signal is connected here and not in setList(), so taking over a parent's list does not connect
// it.
const QSharedPointer<MagicSearchList> &MagicSearchProxy::list() const {
	if (!mSearch) {
		auto *self = const_cast<MagicSearchProxy *>(this);
		auto own = MagicSearchList::create();
		self->setList(own);
		connect(own.get(), &MagicSearchList::resultsProcessed, self, &MagicSearchProxy::resultsProcessed);
	}
	return mSearch;
}

// The old list's connections go first, so that it can no longer refresh this proxy. The final
// refresh() shows the rows the new list already has, without waiting for a signal.
void MagicSearchProxy::setList(const QSharedPointer<MagicSearchList> &list) {
	if (list == mSearch) return;
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	mSearch = list;
	auto *list_ = list.get();
	mListConnections << connect(list_, &MagicSearchList::sourceFlagsChanged, this,
	                            &MagicSearchProxy::sourceFlagsChanged, Qt::QueuedConnection);
	mListConnections << connect(list_, &MagicSearchList::aggregationFlagChanged, this,
	                            &MagicSearchProxy::aggregationFlagChanged, Qt::QueuedConnection);
	mListConnections << connect(list_, &MagicSearchList::initialized, this, &MagicSearchProxy::initialized,
	                            Qt::QueuedConnection);
	mListConnections << connect(list_, &MagicSearchList::searchRequested, this, &MagicSearchProxy::searchRequested);
	mListConnections << connect(
	    list_, &MagicSearchList::friendCreated, this,
	    [this](int, FriendGui *data) {
		    auto *contact = data ? data->getCore() : nullptr;
		    if (!contact || contact->getIsLdap() || contact->getIsCardDAV()) return;
		    // The signal comes queued and rows may have moved since, so the row is looked up again
		    // rather than taken from the argument. The index emitted is a rank among all accepted
		    // rows and may lie beyond the page.
		    int row = -1;
		    if (mSearch) mSearch->findItem(contact, &row);
		    if (row >= 0 && accepts(contact)) emit localFriendCreated(rankOf(contact, row));
	    },
	    Qt::QueuedConnection);
	mListConnections << connect(
	    list_, &MagicSearchList::friendStarredChanged, this,
	    [this]() {
		    // A star affects only which rows the Favorites filter accepts, not their order, so
		    // other filters need no new pass.
		    if (has(mFilterType, FilteringTypes::Favorites)) refresh();
	    },
	    Qt::QueuedConnection);
	mListConnections << connect(list_, &QAbstractItemModel::rowsInserted, this,
	                            &MagicSearchProxy::onSourceRowsInserted);
	// While the list is updating, these calls only mark the order invalid; the isUpdatingChanged
	// signal at the end then brings the one full pass.
	const auto changed = [this]() { refresh(); };
	mListConnections << connect(list_, &QAbstractItemModel::rowsRemoved, this, changed);
	mListConnections << connect(list_, &QAbstractItemModel::rowsMoved, this, changed);
	mListConnections << connect(list_, &QAbstractItemModel::modelReset, this, changed);
	mListConnections << connect(list_, &QAbstractItemModel::layoutChanged, this, changed);
	mListConnections << connect(list_, &QAbstractItemModel::dataChanged, this, changed);
	mListConnections << connect(list_, &ListProxy::isUpdatingChanged, this, changed);
	refresh();
}

void MagicSearchProxy::onSourceRowsInserted() {
	// Contacts created meanwhile: a full page grows with each arrival, so no row shown is pushed
	// out. An answer replaces the rows instead, and keeps the page as it is.
	if (mSearch->isUpdating()) return;
	const int before = mAcceptedCount;
	// With a limit of 20 and 19 rows accepted, 19 + 1 reaches the limit, which becomes 21; with 10
	// accepted there is still room and it stays 20. The member is written directly because
	// setMaxDisplayItems() would repage over the old order before refresh() discards it.
	if (mMaxDisplayItems > 0 && before + 1 >= mMaxDisplayItems) {
		mMaxDisplayItems += 1;
		emit maxDisplayItemsChanged();
	}
	refresh();
}

void MagicSearchProxy::refresh() {
	// Cleared before repage(), which returns early during an update: the next pass that does run
	// must not reuse the old order.
	mOrderValid = false;
	repage();
}

void MagicSearchProxy::repage() {
	auto *source = mSearch.get();
	if (!source || source->isUpdating()) return;
	// Read before the count and the rows change, to tell at the end whether haveMore really
	// changed.
	const bool hadMore = getHaveMore();
	if (!mOrderValid) {
		mOrder.clear();
		const int rows = source->getCount();
		for (int row = 0; row < rows; ++row) {
			auto *contact = source->contactAt(row);
			if (contact && accepts(contact)) mOrder.push_back({contact, row});
		}
		mOrdered = 0;
		mOrderValid = true;
	}
	const int total = int(mOrder.size());
	// With 50 rows accepted, a limit of 20 gives a page of 20; with 12 accepted it gives 12.
	const int page = mMaxDisplayItems < 0 ? total : std::min(mMaxDisplayItems, total);
	// Only the page needs its order, and a grown page only its new part: every row past the
	// ordered ones comes after them.
	if (page > mOrdered) {
		const auto order = [this](const Accepted &left, const Accepted &right) { return before(left, right); };
		// Growing from 20 to 40 rows sorts only places 20 to 39, picked from everything after the
		// first 20. A page that shrinks skips this and keeps mOrdered, so growing back costs no
		// sorting.
		std::partial_sort(mOrder.begin() + mOrdered, mOrder.begin() + page, mOrder.end(), order);
		mOrdered = page;
	}
	QList<QSharedPointer<QObject>> items;
	items.reserve(page);
	for (int i = 0; i < page; ++i)
		items << source->getAt(mOrder[size_t(i)].row);
	// Set before the page is applied, so a slot run by the row signals already reads the new
	// total.
	mAcceptedCount = total;
	applyPage(items);
	if (getHaveMore() != hadMore) emit haveMoreChanged();
}

void MagicSearchProxy::applyPage(const QList<QSharedPointer<QObject>> &items) {
	// A row that leaves hands its place, and its item, to a row that comes: the view makes no item
	// for it, where a removal and an insertion would destroy one item and make another.
	QSet<const QObject *> coming;
	coming.reserve(items.size());
	for (const auto &item : items)
		coming.insert(item.get());
	QSet<const QObject *> present;
	present.reserve(mList.size());
	for (const auto &item : std::as_const(mList))
		present.insert(item.get());
	// Moves forward only, so each arrival is placed once. With A B C shown and A D C E wanted, B's
	// row takes D, and E is left for updateItems() to insert.
	qsizetype next = 0;
	for (int row = 0; row < mList.size(); ++row) {
		if (coming.contains(mList.at(row).get())) continue;
		while (next < items.size() && present.contains(items.at(next).get()))
			++next;
		// No arrival is left to take a place, so the remaining leaving rows are removed by
		// updateItems().
		if (next == items.size()) break;
		mList[row] = items.at(next++);
		emit dataChanged(index(row), index(row));
	}
	// The rest row by row: what is left of the leaving ones, the other arrivals, and the order.
	updateItems(items);
}

bool MagicSearchProxy::accepts(const FriendCore *contact) const {
	const int type = mFilterType;
	if (type == 0) return false;
	bool accepted = false;
	if (has(type, FilteringTypes::Favorites)) {
		// Favorites is a condition and not one more kind: a contact without a star is refused
		// whatever other flags are set.
		if (!contact->getStarred()) return false;
		accepted = true;
	}
	// This replaces the result of the Favorites test. Type 5, Favorites with Ldap, therefore
	// accepts only starred LDAP contacts.
	if (has(type, FilteringTypes::Ldap)) accepted = contact->getIsLdap();
	if (!accepted) {
		// The kinds overlap: a stored CardDAV contact also passes App, and one not stored also
		// passes Other. App and Other both leave LDAP contacts out.
		if (has(type, FilteringTypes::CardDAV) && contact->getIsCardDAV())
			accepted = true;
		else if (has(type, FilteringTypes::App) && contact->getIsStored() && !contact->getIsLdap())
			accepted = true;
		else if (has(type, FilteringTypes::Other) && !contact->getIsStored() && !contact->getIsLdap())
			accepted = true;
	}
	if (!accepted) return false;
	// One address found in the hide list is enough to hide the contact. The hide list applies its
	// own filter and its own hide list in turn, so proxies must not hide each other in a circle,
	// or this would recurse without end.
	if (!mHideListProxy) return true;
	for (const auto &entry : contact->allEntries())
		if (mHideListProxy->acceptsAddress(entry.address)) return false;
	return true;
}

// Searching "bob" puts a local "bob" first, then a local "alice", and a "bob" that is not local
// after both. The list row decides last because std::partial_sort does not keep equal elements in
// order.
bool MagicSearchProxy::before(const Accepted &left, const Accepted &right) const {
	const bool leftLocal = isLocal(left.contact);
	if (leftLocal != isLocal(right.contact)) return leftLocal;
	// Called for every comparison over thousands of rows: names lower-cased once per record,
	// nothing copied. The exact name first, then by name, then as the search gave them.
	const QString &search = mSearch->searchInGuiThread();
	const QString &leftName = left.contact->getSortName();
	const QString &rightName = right.contact->getSortName();
	const bool leftExact = leftName == search;
	if (leftExact != (rightName == search)) return leftExact;
	if (leftName != rightName) return leftName < rightName;
	return left.row < right.row;
}

// Looks in the whole search and not just the page, so a contact not yet paged in still counts. It
// reads mSearch directly: a proxy without a list answers false and does not make one.
bool MagicSearchProxy::acceptsAddress(const QString &address) const {
	auto *source = mSearch.get();
	const int row = source ? source->findFriendIndexByAddress(address) : -1;
	return row >= 0 && accepts(source->contactAt(row));
}

void MagicSearchProxy::setSearchText(const QString &text) {
	if (text == mSearchText) return;
	mSearchText = text;
	// The list may be shared: the other proxies get the new answer too, but keep their own
	// mSearchText.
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
	// Null is ignored, so a parent once given can be replaced but not taken away.
	if (!proxy || proxy == this) return;
	mParentProxy = proxy;
	// The list is taken once, and made by the parent if it has none. If the parent moves to
	// another list later, this proxy does not follow.
	setList(proxy->list());
	emit parentProxyChanged();
}

// The previous hide list is disconnected first, so that only the current one can cause a refresh.
void MagicSearchProxy::connectHideList(MagicSearchProxy *hide) {
	for (const auto &connection : std::as_const(mHideConnections))
		disconnect(connection);
	mHideConnections.clear();
	if (!hide) return;
	mHideConnections << connect(hide, &Proxy::countChanged, this, [this]() { refresh(); });
}

void MagicSearchProxy::setHideListProxy(MagicSearchProxy *proxy) {
	// While the declaration is read, a parent may still come: no list is made for it.
	if (!mDeclaring) list();
	if (mHideListProxy == proxy) return;
	mHideListProxy = proxy;
	connectHideList(proxy);
	refresh();
	emit hideListProxyChanged();
}

void MagicSearchProxy::setFilterType(int type) {
	// As in setHideListProxy(), no list is made while a parent may still be declared.
	if (!mDeclaring) list();
	if (type == mFilterType) return;
	mFilterType = type;
	// Done before the signal, so its slots find the rows of the new filter.
	refresh();
	emit filterTypeChanged(type);
}

void MagicSearchProxy::setFilterText(const QString &text) {
	if (text == mFilterText) return;
	mFilterText = text;
	emit filterTextChanged();
}

void MagicSearchProxy::setInitialDisplayItems(int value) {
	if (value == mInitialDisplayItems) return;
	// Written before the calls below, because this setter and setMaxDisplayItems() call each other
	// and stop on an equal value. From -1 and -1, an initial 20 also sets the limit to 20; a limit
	// of 10 then lowers the initial to 10, whose call back returns at once.
	mInitialDisplayItems = value;
	// The first page is also the current one, unless the page is already larger.
	if (mMaxDisplayItems <= value) setMaxDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit initialDisplayItemsChanged();
}

void MagicSearchProxy::setMaxDisplayItems(int value) {
	if (value == mMaxDisplayItems) return;
	mMaxDisplayItems = value;
	if (mInitialDisplayItems > value) setInitialDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit maxDisplayItemsChanged();
	// The accepted rows and their order do not depend on the page size, so the kept order is
	// reused.
	repage();
}

void MagicSearchProxy::setDisplayItemsStep(int value) {
	// Refusing zero and negative values keeps the step positive, so displayMore() and loadUntil()
	// can rely on it to grow the page.
	if (value <= 0 || value == mDisplayItemsStep) return;
	mDisplayItemsStep = value;
	emit displayItemsStepChanged();
}

void MagicSearchProxy::displayMore() {
	if (mMaxDisplayItems < 0) return;
	const int available = mAcceptedCount;
	const int target = mMaxDisplayItems + mDisplayItemsStep;
	const int limit = target < 0 || target > available ? available : target;
	// With a limit of 20, a step of 5 and 23 rows accepted, the limit becomes 23. The comparison
	// is with the rows shown: if only 12 are accepted and all are shown, the limit stays 20 and
	// leaves room for later rows.
	if (limit != getCount()) setMaxDisplayItems(limit);
}

QVariant MagicSearchProxy::getAt(int index) const {
	// Role 0 is ContactRole, so this gives the contact's handle, or an invalid QVariant when the
	// index is out of range.
	return data(this->index(index, 0), 0);
}

QVariantList MagicSearchProxy::getAll() const {
	QVariantList items;
	// Covers the current page, not every accepted row.
	for (int row = 0; row < getCount(); ++row)
		items << getAt(row);
	return items;
}

int MagicSearchProxy::findFriendIndexByAddress(const QString &address) const {
	auto *source = mSearch.get();
	const int row = source ? source->findFriendIndexByAddress(address) : -1;
	auto *contact = row < 0 ? nullptr : source->contactAt(row);
	return contact && accepts(contact) ? rankOf(contact, row) : -1;
}

int MagicSearchProxy::rankOf(FriendCore *contact, int row) const {
	// Among every accepted row: the page holds only the first in order.
	auto *source = mSearch.get();
	const Accepted target{contact, row};
	int rank = 0;
	for (int other = 0; other < source->getCount(); ++other) {
		auto *shown = source->contactAt(other);
		// Counts the accepted rows that sort ahead, since mOrder is sorted only up to mOrdered.
		// The order is tested first because accepts() may have to look up each address in a hide
		// list. Callers make sure that a list is set.
		if (shown && shown != contact && before({shown, other}, target) && accepts(shown)) ++rank;
	}
	return rank;
}

// Searches the whole list without applying this proxy's filter, so the contact found may be one it
// does not show.
FriendGui *MagicSearchProxy::findFriendByAddress(const QString &address) const {
	auto *source = mSearch.get();
	auto contact = source ? source->findFriendByAddress(address) : nullptr;
	return source ? source->getHandle(contact) : nullptr;
}

int MagicSearchProxy::loadUntil(const QString &address) {
	const int row = findFriendIndexByAddress(address);
	// With a limit of 20 and a step of 5, row 19 is already covered, while row 30 raises the limit
	// to 35 and so shows some rows after it. An unknown address leaves the page alone and returns
	// -1.
	if (row != -1 && (getMaxDisplayItems() < 0 || row >= getMaxDisplayItems()))
		setMaxDisplayItems(row + getDisplayItemsStep());
	return row;
}

QVariant MagicSearchProxy::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() >= rowCount() || !mSearch) return {};
	const auto &item = mList.at(index.row());
	// The cast holds because the page is filled only from the search list, whose items are
	// FriendCore records.
	auto *contact = static_cast<FriendCore *>(item.get());
	switch (role) {
	case ContactRole:
	case ContactAliasRole:
		return QVariant::fromValue(mSearch->getHandle(item.staticCast<FriendCore>()));
	case IsStoredRole:
		// True for LDAP and CardDAV contacts too, despite the role's name.
		return isLocal(contact);
	case PreviousInitialRole:
		return mInitials->keyBefore(index.row());
	default:
		return {};
	}
}

QHash<int, QByteArray> MagicSearchProxy::roleNames() const {
	return {{ContactRole, "$modelData"},
	        {IsStoredRole, "isStored"},
	        {PreviousInitialRole, "previousInitial"},
	        {ContactAliasRole, "modelData"}};
}
