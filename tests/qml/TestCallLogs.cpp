/*
 * Writes call records straight into the core's store, without placing calls, and counts or clears
 * them there. The store is touched in the SIP thread, while the application's history list is
 * handled in the calling thread. Records added here reach that list once reload() asks it to
 * update.
 */
#include "TestCallLogs.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/call-history/CallHistoryList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/internal/Store.h"

#include <QTest>

bool TestCallLogs::add(const QString &remote, qint64 start, bool outgoing, int status, int duration) {
	bool stored = false;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
		auto core = CoreModel::getInstance()->getCore();
		auto account = core ? core->getDefaultAccount() : nullptr;
		auto identity = account && account->getParams() ? account->getParams()->getIdentityAddress() : nullptr;
		if (!identity || !core->store()) return;
		vantrope::internal::Store::CallRecord record;
		// The remote address goes in last, so a sequence such as %20 inside it is not taken for a
		// place marker. Start 1000 and remote sip:a@b give stored-1000-sip:a@b.
		record.callId = QString("stored-%1-%2").arg(start).arg(remote).toStdString();
		record.local = identity->asStringUriOnly();
		record.remote = remote.toStdString();
		record.dir = int(outgoing ? vantrope::Call::Dir::Outgoing : vantrope::Call::Dir::Incoming);
		record.status = status;
		record.start = start;
		record.duration = duration;
		stored = core->store()->insertCallLog(record) > 0;
	});
	return stored;
}

void TestCallLogs::reload(int rows, bool announced) {
	auto list = App::getInstance()->getCallHistoryList();
	if (!list) return;
	emit list->lUpdate(announced);
	// Events keep being processed while waiting, up to five seconds. A negative row count skips
	// the wait; a timeout prints a warning, which WarningGuard turns into a test failure.
	if (rows >= 0 && !QTest::qWaitFor([&list, rows]() { return list->rowCount() == rows; }, 5000))
		qWarning("The history did not reload");
}

int TestCallLogs::stored(const QString &remote) const {
	int found = 0;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
		auto core = CoreModel::getInstance()->getCore();
		if (!core || !core->store()) return;
		// Matches on part of the address: sip:bob also counts sip:bobby.
		for (const auto &record : core->store()->callLogs())
			if (remote.isEmpty() || QString::fromStdString(record.remote).contains(remote)) ++found;
	});
	return found;
}

void TestCallLogs::clear() {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), []() {
		if (auto core = CoreModel::getInstance()->getCore()) core->clearCallLogs();
	});
	// The next view makes the history again, as a new start would.
	App::getInstance()->setCallHistoryList(nullptr);
}
