#include "core/call-history/CallHistoryList.h"

#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"

#include <QJSEngine>
#include <malloc.h>

DEFINE_ABSTRACT_OBJECT(CallHistoryList)

QSharedPointer<CallHistoryList> CallHistoryList::create() {
	QSharedPointer<CallHistoryList> list(new CallHistoryList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

CallHistoryList::CallHistoryList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

CallHistoryList::~CallHistoryList() {
	Thread::checkMainThread("~" + getClassName());
	mCoreModelConnection.reset();
}

void CallHistoryList::setSelf(QSharedPointer<CallHistoryList> me) {
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	// Handlers in the SIP thread hold the connection weakly: the list may be going away meanwhile.
	const QWeakPointer<CoreConnection> weak = mCoreModelConnection;
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lUpdate, [this, weak](bool signalReset) {
		Thread::checkMainThread(log(Q_FUNC_INFO) + " lUpdate");
		if (signalReset) emit listAboutToBeReset();
		if (auto connection = weak.toStrongRef()) connection->postToModel([this]() { load(); });
	});
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this, weak](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Account> &) {
		    if (auto connection = weak.toStrongRef()) connection->postToCore([this]() { emit lUpdate(true); });
	    });
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::callLogUpdated,
	    [this, weak](const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::CallLog> &callLog) {
		    if (!isOfDefaultAccount(core, callLog)) {
			    qCInfo(lcCallHistory).noquote()
			        << "[CallHistoryList]: call log does not refer to current account, return";
			    return;
		    }
		    // A new log costs a full reload, without announcing it.
		    if (auto connection = weak.toStrongRef()) connection->postToCore([this]() { emit lUpdate(false); });
	    });
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lRemoveEntriesForAddress, [this, weak](QString address) {
		// The rows are matched in the SIP thread, where addresses are read.
		QList<QSharedPointer<CallHistoryCore>> entries;
		entries.reserve(mList.size());
		for (const auto &item : std::as_const(mList))
			if (auto entry = qSharedPointerObjectCast<CallHistoryCore>(item)) entries << entry;
		if (auto connection = weak.toStrongRef())
			connection->postToModel([this, address, entries]() { removeCorrespondent(address, entries); });
	});
	mCoreModelConnection->connectCoreSignal(&CallHistoryList::lRemoveAllEntries, [weak]() {
		if (auto connection = weak.toStrongRef())
			connection->postToModel([]() {
				const auto core = CoreModel::getInstance()->getCore();
				if (const auto account = core ? core->getDefaultAccount() : nullptr) account->clearCallLogs();
			});
	});
	emit lUpdate(true);
}

//--------------------------------------------------------------------------------------------------
// Loading

void CallHistoryList::load() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> entries;
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	if (account) {
		const auto logs = account->getCallLogs();
		entries.reserve(qsizetype(logs.size()));
		CallHistoryContact::ByAddress contacts;
		for (const auto &callLog : logs)
			entries.prepend(CallHistoryCore::create(callLog, &contacts));
	}
	// The rows read for thousands of logs are freed by now, and glibc would keep their pages.
	if (!entries.isEmpty()) malloc_trim(0);
	// Dropped with its entries when the list is gone by then.
	mCoreModelConnection->postToCore([this, entries]() { apply(entries); });
}

void CallHistoryList::apply(const QList<QSharedPointer<QObject>> &entries) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An unchanged log keeps its entry: its row is not touched and every handle read of it stays
	// the list's. Each entry is kept once, so logs sharing a call id still reach updateItems apart.
	QHash<QByteArrayView, QSharedPointer<CallHistoryCore>> present;
	for (const auto &item : std::as_const(mList))
		if (auto entry = qSharedPointerObjectCast<CallHistoryCore>(item)) present.insert(entry->callIdKey(), entry);
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(entries.size());
	for (const auto &item : entries) {
		auto incoming = qSharedPointerObjectCast<CallHistoryCore>(item);
		const auto kept = incoming ? present.take(incoming->callIdKey()) : nullptr;
		if (kept && kept->showsTheSameAs(*incoming)) {
			rows << kept;
		} else {
			if (incoming) incoming->setList(this);
			rows << item;
		}
	}
	// A replaced entry's removal report must not reach the list, and its handle goes with it.
	for (const auto &left : reloadItems(rows, &CallHistoryCore::callIdKey)) {
		disconnect(left.get(), nullptr, this, nullptr);
		mHandles.remove(qobject_cast<const CallHistoryCore *>(left.get()));
	}
	emit listReloaded();
}

bool CallHistoryList::isOfDefaultAccount(const std::shared_ptr<vantrope::Core> &core,
                                         const std::shared_ptr<vantrope::CallLog> &callLog) {
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	return callLog && identity && callLog->getLocalAddress() && callLog->getLocalAddress()->weakEqual(identity);
}

//--------------------------------------------------------------------------------------------------
// Deleting

void CallHistoryList::removeAllEntries() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	resetData();
	emit lRemoveAllEntries();
}

bool CallHistoryList::removeEntriesWithFilter(const QString &address) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An empty text would match everybody.
	if (address.trimmed().isEmpty()) {
		qCWarning(lcCallHistory).noquote() << log("no correspondent given: nothing removed");
		return false;
	}
	emit lRemoveEntriesForAddress(address);
	return true;
}

void CallHistoryList::removeCorrespondent(const QString &address,
                                          const QList<QSharedPointer<CallHistoryCore>> &entries) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto peer = ToolModel::interpretUrl(address);
	if (!peer) {
		qCWarning(lcCallHistory).noquote() << log("not an address, nothing removed: " + address);
		return;
	}
	QList<QSharedPointer<CallHistoryCore>> matching;
	for (const auto &entry : entries)
		if (peer->weakEqual(ToolModel::interpretUrl(entry->getRemoteAddress()))) matching << entry;
	// The store also holds logs no row shows any more.
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	if (const auto identity = params ? params->getIdentityAddress() : nullptr)
		for (const auto &callLog : core->getCallHistory(peer, identity))
			core->removeCallLog(callLog);
	// Each row goes when its entry reports `removed`.
	mCoreModelConnection->postToCore([this, matching]() {
		for (const auto &entry : matching) {
			dropWhenRemoved(entry.get());
			entry->remove();
		}
	});
}

void CallHistoryList::dropWhenRemoved(CallHistoryCore *entry) {
	// The entry may be gone by the time its report arrives, once a reload dropped its row.
	const QPointer<CallHistoryCore> reported = entry;
	// `removed` is emitted in the SIP thread: its report may be queued before a reload lets the row go.
	connect(entry, &CallHistoryCore::removed, this, [this, reported]() {
		if (reported && findItem(reported.data())) ListProxy::remove(reported.data());
	});
}

//--------------------------------------------------------------------------------------------------
// Values

QHash<int, QByteArray> CallHistoryList::roleNames() const {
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
	auto entry = qSharedPointerObjectCast<CallHistoryCore>(mList.at(index.row()));
	if (!entry) return QVariant();
	switch (role) {
	case 0:
		return QVariant::fromValue(mHandles.get(entry));
	case DisplayNameRole:
		return entry->getDisplayName();
	case RemoteAddressRole:
		return entry->getRemoteAddress();
	case IsOutgoingRole:
		return entry->isOutgoing();
	case IsConferenceRole:
		return entry->isConference();
	case DateRole:
		return entry->getDate();
	case StatusRole:
		return int(entry->getStatus());
	case DurationRole:
		return entry->getDuration();
	default:
		return QVariant();
	}
}

void CallHistoryList::entryNameChanged(const CallHistoryCore *entry) {
	int row = -1;
	if (!findItem(entry, &row) || row < 0) return;
	const QModelIndex changed = index(row, 0);
	emit dataChanged(changed, changed, {DisplayNameRole});
}
