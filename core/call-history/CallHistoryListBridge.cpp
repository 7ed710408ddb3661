// What the call history reads and deletes in the SIP thread, and the core's news it follows there:
// the list takes the entries, and drops rows, only in the GUI thread, inside the job.
#include "core/call-history/CallHistoryListBridge.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/call-history/CallHistoryList.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"

#include <QSet>
#include <malloc.h>
#include <unordered_map>

// Its lines are the list's: they keep its name.
QString CallHistoryListBridge::getClassName() const {
	return QStringLiteral("CallHistoryList");
}

CallHistoryListBridge::CallHistoryListBridge(Road road) : Bridge(std::move(road)) {}

CallHistoryListBridge::~CallHistoryListBridge() = default;

void CallHistoryListBridge::load(const SharedGuiHandle<CallHistoryList> &rows) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<CallHistoryEntry> entries;
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	if (account) {
		// Newest first from the store, oldest first here.
		const auto logs = account->getCallLogs();
		entries.reserve(qsizetype(logs.size()));
		CallHistoryContact::ByAddress contacts;
		for (auto log = logs.rbegin(); log != logs.rend(); ++log)
			entries.append(CallHistoryEntry::read(*log, &contacts));
		for (const auto &entry : std::as_const(entries))
			if (const auto &contact = entry.contact()) contact->follow(rows, entry.waitsForAContact());
	}
	// The rows read for thousands of logs are freed by now, and glibc would keep their pages.
	if (!entries.isEmpty()) malloc_trim(0);
	// Dropped with its entries when the list is gone by then.
	toCore([entries](CallHistoryList &list) { list.apply(entries); });
}

bool CallHistoryListBridge::isOfDefaultAccount(const std::shared_ptr<vantrope::Core> &core,
                                               const std::shared_ptr<vantrope::CallLog> &callLog) {
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	return callLog && identity && callLog->getLocalAddress() && callLog->getLocalAddress()->weakEqual(identity);
}

void CallHistoryListBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &,
                                                    const std::shared_ptr<vantrope::Account> &) {
	toCore([](CallHistoryList &list) { emit list.lUpdate(true); });
}

void CallHistoryListBridge::onCallLogUpdated(const std::shared_ptr<vantrope::Core> &core,
                                             const std::shared_ptr<vantrope::CallLog> &callLog) {
	if (!isOfDefaultAccount(core, callLog)) {
		qCInfo(lcCallHistory).noquote() << "[CallHistoryList]: call log does not refer to current account, return";
		return;
	}
	// A new log costs a full reload, without announcing it.
	toCore([](CallHistoryList &list) { emit list.lUpdate(false); });
}

void CallHistoryListBridge::removeCorrespondent(const QString &address, const QList<CallHistoryEntry> &entries) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto peer = ToolModel::interpretUrl(address);
	if (!peer) {
		qCWarning(lcCallHistory).noquote() << log("not an address, nothing removed: " + address);
		return;
	}
	// Entries of one contact share its address: read once each.
	std::unordered_map<const CallHistoryContact *, bool> isPeer;
	QSet<const vantrope::CallLog *> matching;
	for (const auto &entry : entries) {
		const auto known = isPeer.find(entry.contact().get());
		const bool match = known != isPeer.end()
		                       ? known->second
		                       : isPeer
		                             .emplace(entry.contact().get(),
		                                      peer->weakEqual(ToolModel::interpretUrl(entry.getRemoteAddress())))
		                             .first->second;
		if (!match) continue;
		CallHistoryModel(entry.callLog()).removeCallHistory();
		matching.insert(entry.callLog().get());
	}
	// The store also holds logs no row shows any more.
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	if (const auto identity = params ? params->getIdentityAddress() : nullptr)
		for (const auto &callLog : core->getCallHistory(peer, identity))
			core->removeCallLog(callLog);
	// The logs are deleted: their rows go. The pointers only name rows that still hold their logs.
	toCore([matching](CallHistoryList &list) { list.dropRows(matching); });
}
