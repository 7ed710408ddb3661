#include "core/search/MagicSearchList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/friend/FriendRecordHub.h"
#include "core/search/MagicSearchListBridge.h"
#include "model/core/CoreModel.h"
#include "model/search/MagicSearchModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(MagicSearchList)

QSharedPointer<MagicSearchList> MagicSearchList::create() {
	QSharedPointer<MagicSearchList> list(new MagicSearchList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

MagicSearchList::MagicSearchList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
	followRecords();
}

MagicSearchList::~MagicSearchList() {
	Thread::checkMainThread("~" + getClassName());
	if (mModelConnection) mModelConnection->invalidate();
	mCoreModelConnection.reset();
	mModelConnection.reset();
	if (mMagicSearch) emit mMagicSearch->removeListener();
	mMagicSearch.reset();
}

void MagicSearchList::setSelf(QSharedPointer<MagicSearchList> me) {
	mSelf = me;
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	// Let go where its last holder is, mostly here: the records it keeps are this thread's, and
	// thousands of them freed from the SIP thread would be deleted while the next search runs.
	mBridge = std::make_shared<MagicSearchListBridge>(MagicSearchListBridge::Road(mCoreModelConnection.toWeakRef()));
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendCreated,
	    onBridge(mBridge, [](MagicSearchListBridge &bridge, const std::shared_ptr<vantrope::Friend> &contact) {
		    if (!CoreModel::getInstance()->isAnnouncedInBatch(contact)) bridge.onContactsCreated({contact});
	    }));
	// Contacts added together (a new list, a directory's answer copied) come in one job and one
	// insertion, however many they are.
	mCoreModelConnection->connectModelSignal(&CoreModel::friendsCreated,
	                                         onBridge(mBridge, &MagicSearchListBridge::onContactsCreated));
	toBridge(mCoreModelConnection, mBridge, [](MagicSearchListBridge &bridge) { bridge.createSearch(); });
}

void MagicSearchList::install(const std::shared_ptr<MagicSearchModel> &model) {
	mMagicSearch = model;
	mModelConnection = ModelConnection::create(mSelf.toStrongRef(), model);
	mModelConnection->connectCoreSignal(
	    &MagicSearchList::lSearch,
	    [this, model = model.get()](QString filter, int sourceFlags, VantropeEnums::MagicSearchAggregation aggregation,
	                                int maxResults) {
		    // The rows shown stay until the answer: those it keeps keep their place and their items.
		    emit searchRequested();
		    const MagicSearchListBridge::Request request{filter,        sourceFlags, aggregation,  maxResults,
		                                                 mSearchFilter, mShowMe,     ++mGeneration};
		    toBridge(mModelConnection, mBridge,
		             [model, request](MagicSearchListBridge &bridge) { bridge.search(model, request); });
	    });
	mModelConnection->connectModelSignal(&MagicSearchModel::searchResultsReceived,
	                                     onBridge(mBridge, &MagicSearchListBridge::onSearchResults));
	qCDebug(lcFriend).noquote() << log("Initialized");
	emit initialized();
}

void MagicSearchList::showAnswer(const QList<QSharedPointer<FriendCore>> &rows,
                                 const QList<QSharedPointer<FriendCore>> &fresh,
                                 const QList<QSharedPointer<FriendCore>> &directory, int generation) {
	// An answer to a request the user has moved on from is never shown.
	if (generation != mGeneration) return;
	if (directory.isEmpty()) {
		setResults(rows, fresh);
	} else {
		// The rows' addresses are read here, where the rows are edited and undone.
		QSet<QString> listed;
		for (const auto &row : rows)
			listed.insert(row->getDefaultAddress());
		auto shown = rows;
		auto made = fresh;
		for (const auto &entry : directory)
			if (!listed.contains(entry->getDefaultAddress())) {
				shown << entry;
				made << entry;
			}
		setResults(shown, made);
	}
	emit resultsProcessed();
}

void MagicSearchList::setResults(const QList<QSharedPointer<FriendCore>> &contacts,
                                 const QList<QSharedPointer<FriendCore>> &fresh) {
	qCDebug(lcFriend).noquote() << log(QStringLiteral("SetResults: %1").arg(contacts.size()));
	QList<QSharedPointer<QObject>> items;
	items.reserve(contacts.size());
	for (const auto &contact : contacts)
		items << contact;
	// Kept records keep their rows; the others come and go row by row. The proxies order and page
	// the rows once, when all of them are in.
	mIsUpdating = true;
	// Keyed by address: a key copied into the sets is then no reference taken and dropped.
	updateItems(items, [](const QSharedPointer<QObject> &item) { return item.get(); });
	mIsUpdating = false;
	emit isUpdatingChanged();
	// A kept record is wired to this list already, for as long as it lives: a record dropped
	// from the rows meanwhile only finds nothing to remove or re-sort.
	for (const auto &contact : fresh)
		connectItem(contact.get());
}

void MagicSearchList::connectItem(FriendCore *contact) {
	contact->markListed();
	mWired.insert(contact);
}

void MagicSearchList::followRecords() {
	auto *hub = FriendRecordHub::instance();
	// A kept record may be out of the rows when its contact goes.
	connect(hub, &FriendRecordHub::recordRemoved, this, [this](FriendCore *removed) {
		if (mWired.contains(removed) && findItem(removed)) ListProxy::remove(removed);
	});
	connect(hub, &FriendRecordHub::starredChanged, this, [this](FriendCore *record) {
		if (mWired.contains(record)) emit friendStarredChanged();
	});
	connect(hub, &FriendRecordHub::defaultAddressChanged, this, [this](FriendCore *record) {
		if (mWired.contains(record)) mRowIndex.invalidate();
	});
	connect(hub, &FriendRecordHub::recordDestroyed, this, [this](const FriendCore *record) { mWired.remove(record); });
}

void MagicSearchList::add(QSharedPointer<FriendCore> contact) {
	connectItem(contact.get());
	appendItem(contact);
}

void MagicSearchList::onFriendsCreated(const QList<QSharedPointer<FriendCore>> &contacts,
                                       const QList<QSharedPointer<FriendCore>> &wired) {
	QList<QSharedPointer<QObject>> added;
	// Listed already when a row has its default address or wraps its very contact.
	for (const auto &contact : contacts)
		if (mRowIndex.admit(*contact)) {
			connectItem(contact.get());
			added << contact;
		}
	for (const auto &contact : wired)
		if (mRowIndex.admit(*contact)) added << contact;
	if (added.isEmpty()) return;
	appendItems(added);
	mRowIndex.appended();
	// Told once, for the last: a row chosen for each would end on it.
	emit friendCreated(getCount() - 1, mHandles.get(added.last().staticCast<FriendCore>()));
}

void MagicSearchList::setSearch(const QString &text) {
	mSearchFilter = text;
	if (text.isEmpty()) {
		++mGeneration;
		emit searchRequested();
		resetData();
		return;
	}
	emit lSearch(text, mSourceFlags, mAggregationFlag, mMaxResults);
}

QString MagicSearchList::getSearch() const {
	return mSearchFilter;
}

void MagicSearchList::setShowMe(bool showMe) {
	if (mShowMe == showMe) return;
	mShowMe = showMe;
	emit showMeChanged(showMe);
}

void MagicSearchList::setSourceFlags(int flags) {
	if (mSourceFlags == flags) return;
	mSourceFlags = flags;
	emit sourceFlagsChanged(flags);
}

void MagicSearchList::setAggregationFlag(VantropeEnums::MagicSearchAggregation flag) {
	if (mAggregationFlag == flag) return;
	mAggregationFlag = flag;
	emit aggregationFlagChanged(flag);
}

void MagicSearchList::setMaxResults(int maxResults) {
	if (mMaxResults == maxResults) return;
	mMaxResults = maxResults;
	emit maxResultsChanged(maxResults);
}

FriendCore *MagicSearchList::contactAt(int row) const {
	// Every row is a record: nothing else is ever put in.
	return row >= 0 && row < mList.size() ? static_cast<FriendCore *>(mList.at(row).data()) : nullptr;
}

QSharedPointer<FriendCore> MagicSearchList::findFriendByAddress(const QString &address) const {
	const int row = findFriendIndexByAddress(address);
	return row < 0 ? nullptr : mList.at(row).objectCast<FriendCore>();
}

int MagicSearchList::findFriendIndexByAddress(const QString &address) const {
	for (int row = 0; row < mList.size(); ++row) {
		auto *contact = qobject_cast<FriendCore *>(mList.at(row).data());
		if (contact && contact->showsAddress(address)) return row;
	}
	return -1;
}

FriendGui *MagicSearchList::getHandle(const QSharedPointer<FriendCore> &contact) const {
	return mHandles.get(contact);
}

QVariant MagicSearchList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= mList.size()) return {};
	auto contact = mList.at(index.row()).objectCast<FriendCore>();
	if (!contact) return {};
	if (role == 0) return QVariant::fromValue(mHandles.get(contact));
	if (role == 1) return contact->getIsStored() || contact->getIsLdap() || contact->getIsCardDAV();
	return {};
}

QHash<int, QByteArray> MagicSearchList::roleNames() const {
	return {{0, "$modelData"}, {1, "isStored"}};
}
