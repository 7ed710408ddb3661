/*
 * Keeps the call-history rows in the GUI thread in step with the logs read in the SIP thread. An
 * lUpdate sends a job to the bridge, whose entries come back through apply(); removing a
 * correspondent goes out the same way and comes back through dropRows(), while clearing everything
 * empties the rows first. Objects and handles are made on demand by coreAt() and data(), cached by
 * log, and dropped by forget() when their row leaves or its log is replaced. setSelf() must have
 * run before the l-signals reach anything, which create() sees to.
 */
#include "core/call-history/CallHistoryList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryListBridge.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"

#include <QJSEngine>
#include <QSet>

DEFINE_ABSTRACT_OBJECT(CallHistoryList)

QSharedPointer<CallHistoryList> CallHistoryList::create() {
	QSharedPointer<CallHistoryList> list(new CallHistoryList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

CallHistoryList::CallHistoryList(QObject *parent) : AbstractListProxy<CallHistoryEntry>(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// Rows that leave take their objects and handles with them.
	connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
		for (int row = first; row <= last; ++row)
			forget(mList.at(row).callLog().get());
	});
	connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { forgetAll(); });
}

CallHistoryList::~CallHistoryList() {
	Thread::checkMainThread("~" + getClassName());
	// The base's last reset comes once the members are gone.
	disconnect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, nullptr);
	disconnect(this, &QAbstractItemModel::modelAboutToBeReset, this, nullptr);
	mCoreModelConnection.reset();
	forgetAll();
}

// Separate from the constructor because the connection and the bridge need a shared pointer to the
// list, which exists only once construction is over. The list keeps just a weak reference to
// itself, so it does not hold itself alive.
void CallHistoryList::setSelf(QSharedPointer<CallHistoryList> me) {
	mSelf = me;
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	mBridge = makeBridge<CallHistoryListBridge>(mCoreModelConnection.toWeakRef());
	auto list = this;
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lUpdate, [list](bool signalReset) {
		Thread::checkMainThread(list->log(Q_FUNC_INFO) + " lUpdate");
		// Emitted before the job is sent, so views hear of the reload before its rows can arrive.
		if (signalReset) emit list->listAboutToBeReset();
		toBridge(list->mCoreModelConnection, list->mBridge,
		         [rows = SharedGuiHandle<CallHistoryList>(list->mSelf)](CallHistoryListBridge &bridge) {
			         bridge.load(rows);
		         });
	});
	// Both handlers answer by emitting lUpdate on the list, so the core's news ends in the same
	// load as a reload asked for here.
	mCoreModelConnection->connectModelSignal(&CoreModel::defaultAccountChanged,
	                                         onBridge(mBridge, &CallHistoryListBridge::onDefaultAccountChanged));
	mCoreModelConnection->connectModelSignal(&CoreModel::callLogUpdated,
	                                         onBridge(mBridge, &CallHistoryListBridge::onCallLogUpdated));
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lRemoveEntriesForAddress, [list](QString address) {
		// The rows are matched in the SIP thread, where addresses are read; the copy shares them.
		toBridge(list->mCoreModelConnection, list->mBridge,
		         [address, entries = list->mList](CallHistoryListBridge &bridge) {
			         bridge.removeCorrespondent(address, entries);
		         });
	});
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lRemoveAllEntries, [list]() {
		// The default account is looked up when the job runs in the SIP thread, not when the
		// signal is emitted.
		list->mCoreModelConnection->postToModel([](CoreModel &model) {
			const auto core = model.getCore();
			if (const auto account = core ? core->getDefaultAccount() : nullptr) account->clearCallLogs();
		});
	});
	// Comes last: the first load needs the lUpdate connection and the bridge made above.
	emit lUpdate(true);
}

//--------------------------------------------------------------------------------------------------
// Loading

void CallHistoryList::apply(const QList<CallHistoryEntry> &entries) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An unchanged log keeps its row as it is, and every handle read of it stays the list's. Each row
	// is kept once, so logs sharing a call id still reach updateItems apart.
	QHash<QByteArrayView, int> present;
	present.reserve(mList.size());
	for (int row = 0; row < mList.size(); ++row)
		present.insert(mList.at(row).callIdKey(), row);
	QList<CallHistoryEntry> rows;
	rows.reserve(entries.size());
	QSet<const vantrope::CallLog *> coming;
	coming.reserve(entries.size());
	for (const auto &incoming : entries) {
		const auto found = present.constFind(incoming.callIdKey());
		const int kept = found != present.cend() ? *found : -1;
		// Taken out once matched, so a second incoming log with the same call id finds nothing and
		// comes in as a new entry.
		if (kept >= 0) present.erase(found);
		// With rows A and B, and a reload bringing A unchanged, B with another duration and a new
		// C, the result is the old A, the new B and C. The old B's log is then missing from
		// `coming` and its object is forgotten below.
		rows << (kept >= 0 && mList.at(kept).showsTheSameAs(incoming) ? mList.at(kept) : incoming);
		coming.insert(rows.constLast().callLog().get());
	}
	// Collected before updateItems changes mList. Afterwards these pointers serve only as keys and
	// are not dereferenced.
	QList<const vantrope::CallLog *> left;
	for (const auto &entry : std::as_const(mList))
		if (!coming.contains(entry.callLog().get())) left << entry.callLog().get();
	updateItems(rows, [](const CallHistoryEntry &entry) { return entry.callIdKey(); });
	// A replaced row's object and handle go with it.
	for (const auto *gone : std::as_const(left))
		forget(gone);
	emit listReloaded();
}

//--------------------------------------------------------------------------------------------------
// Deleting

void CallHistoryList::removeAllEntries() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	clearData();
	emit lRemoveAllEntries();
}

bool CallHistoryList::removeEntriesWithFilter(const QString &address) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An empty text would match everybody.
	if (address.trimmed().isEmpty()) {
		qCWarning(lcCallHistory).noquote() << log("no correspondent given: nothing removed");
		return false;
	}
	// The rows stay until the SIP thread has deleted the logs, so true means the request was sent,
	// not that an entry matched.
	emit lRemoveEntriesForAddress(address);
	return true;
}

void CallHistoryList::dropRows(const QSet<const vantrope::CallLog *> &logs) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (logs.isEmpty()) return;
	// Last run first, so the rows before stay where they are.
	for (int row = int(mList.size()) - 1; row >= 0;) {
		if (!logs.contains(mList.at(row).callLog().get())) {
			--row;
			continue;
		}
		// Neighbouring rows go in one removal. With rows 1, 2 and 4 of six to drop, row 4 goes
		// first, then rows 1 and 2 together as removeRows(1, 2).
		int first = row;
		while (first > 0 && logs.contains(mList.at(first - 1).callLog().get()))
			--first;
		removeRows(first, row - first + 1);
		row = first - 1;
	}
}

void CallHistoryList::forget(const vantrope::CallLog *log) {
	const auto found = mCores.find(log);
	if (found == mCores.end()) return;
	// The handle goes first: its key is the object, which erasing the entry may destroy.
	mHandles.remove(found->second.get());
	mCores.erase(found);
}

void CallHistoryList::forgetAll() {
	mHandles.clear();
	mCores.clear();
}

QSharedPointer<CallHistoryCore> CallHistoryList::coreAt(int row) const {
	if (row < 0 || row >= mList.size()) return nullptr;
	const auto &entry = mList.at(row);
	// The lookup inserts an empty pointer for a log not seen before, filled on the next line. The
	// range check above keeps such an entry from being left for a row that does not exist.
	auto &core = mCores[entry.callLog().get()];
	if (!core) core = CallHistoryCore::ofRow(entry, const_cast<CallHistoryList *>(this));
	return core;
}

int CallHistoryList::rowOf(const CallHistoryCore *core) const {
	if (!core) return -1;
	const auto found = mCores.find(core->getCallLog().get());
	// An object that is not the one cached for its log has no row, even when a row shows the same
	// log. This also spares the scan below, needed because positions shift as rows come and go.
	if (found == mCores.end() || found->second.get() != core) return -1;
	for (int row = 0; row < mList.size(); ++row)
		if (mList.at(row).callLog() == core->getCallLog()) return row;
	return -1;
}

//--------------------------------------------------------------------------------------------------
// Values

QHash<int, QByteArray> CallHistoryList::roleNames() const {
	// Role 0 is Qt::DisplayRole, the default of data(), so a plain read gives the handle.
	return {{0, "$modelData"},
	        {DisplayNameRole, "displayName"},
	        {RemoteAddressRole, "remoteAddress"},
	        {IsOutgoingRole, "isOutgoing"},
	        {IsConferenceRole, "isConference"},
	        {DateRole, "date"},
	        {StatusRole, "status"},
	        {DurationRole, "duration"}};
}

QVariant CallHistoryList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
		return QVariant();
	const auto &entry = mList.at(index.row());
	switch (role) {
	case 0:
		return QVariant::fromValue(mHandles.get(coreAt(index.row())));
	case DisplayNameRole:
		return entry.getDisplayName();
	case RemoteAddressRole:
		return entry.getRemoteAddress();
	case IsOutgoingRole:
		return entry.isOutgoing();
	case IsConferenceRole:
		return entry.isConference();
	case DateRole:
		return entry.getDate();
	case StatusRole:
		return int(entry.getStatus());
	case DurationRole:
		return entry.getDuration();
	default:
		return QVariant();
	}
}

void CallHistoryList::entryNameChanged(const CallHistoryCore *entry) {
	const int row = rowOf(entry);
	if (row < 0) return;
	// The row holds its own copy of the name, apart from the object's; the value role and the
	// filter read this one.
	mList[row].setDisplayName(entry->getDisplayName());
	const QModelIndex changed = index(row, 0);
	emit dataChanged(changed, changed, {DisplayNameRole});
}

void CallHistoryList::entryRemoved(const CallHistoryCore *entry) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	const int row = rowOf(entry);
	// The removal also makes the list forget its object through rowsAboutToBeRemoved, so `entry`
	// is not used after it.
	if (row >= 0) removeRows(row, 1);
}

void CallHistoryList::applyContactName(const CallHistoryContact *contact, const QString &name, bool always,
                                       bool announceFriend) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	for (int row = 0; row < mList.size(); ++row) {
		// Matched by contact object, not by address text: one contact can stand behind many rows,
		// so the loop goes on to the end.
		if (mList.at(row).contact().get() != contact) continue;
		if (always || mList.at(row).getDisplayName() != name) {
			mList[row].setDisplayName(name);
			const QModelIndex changed = index(row, 0);
			emit dataChanged(changed, changed, {DisplayNameRole});
		}
		// Only looked up, not made through coreAt(), so renaming a contact with many rows creates
		// no objects.
		if (const auto made = mCores.find(mList.at(row).callLog().get()); made != mCores.end())
			made->second->applyContactName(name, always, announceFriend);
	}
}
