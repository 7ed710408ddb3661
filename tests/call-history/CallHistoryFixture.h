#pragma once

// The application's core in the SIP thread with two accounts, a peer core of
// our library in this thread to call it and be called, and the store the
// history is read from, which tests also fill directly.

#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call-history/CallHistoryProxy.h"
#include "vantrope/internal/Store.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QStringList>

namespace callhistoryfixture {

using namespace accountfixture;

inline QString storePath() {
	return QDir::homePath() + "/history.db";
}

inline bool startCore() {
	return start(QString("[storage]\nuri=%1\n").arg(storePath()));
}

inline int corePort() {
	return fromSipThread([]() { return core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
}

// "sip:user@127.0.0.1:port" of the application's core.
inline QString ownAddress(const QString &user) {
	return QString("sip:%1@127.0.0.1:%2").arg(user).arg(corePort());
}

// A log written straight into the application's store; `remote` may carry a display name.
inline void addLog(const QString &local, const QString &remote, int64_t start,
                   vantrope::Call::Dir dir = vantrope::Call::Dir::Incoming,
                   vantrope::Call::Status status = vantrope::Call::Status::Missed, int duration = 0) {
	vantrope::internal::Store store;
	QVERIFY(store.open(storePath().toStdString()));
	vantrope::internal::Store::CallRecord record;
	record.callId = "stored-" + std::to_string(start);
	record.local = local.toStdString();
	record.remote = remote.toStdString();
	record.dir = int(dir);
	record.status = int(status);
	record.start = start;
	record.duration = duration;
	QVERIFY(store.insertCallLog(record) > 0);
}

// Logs of missed calls, one second apart, oldest first.
inline void addLogs(const QString &local, const QStringList &remotes, int64_t firstStart = 1000) {
	for (const auto &remote : remotes)
		addLog(local, remote, firstStart++);
}

// "sip:callerN@example.org" for N from 0 to count - 1.
inline QStringList callers(int count) {
	QStringList remotes;
	for (int i = 0; i < count; ++i)
		remotes << QString("sip:caller%1@example.org").arg(i);
	return remotes;
}

// The entries a model shows, top row first.
inline QList<CallHistoryCore *> entries(const QAbstractItemModel &model) {
	QList<CallHistoryCore *> found;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *gui = model.data(model.index(row, 0), 0).value<CallHistoryGui *>();
		found << (gui ? gui->getCore() : nullptr);
	}
	return found;
}

inline QStringList remoteAddresses(const QAbstractItemModel &model) {
	QStringList found;
	for (auto *entry : entries(model))
		found << (entry ? entry->getRemoteAddress() : QString("?"));
	return found;
}

inline QStringList displayNames(const QAbstractItemModel &model) {
	QStringList found;
	for (auto *entry : entries(model))
		found << (entry ? entry->getDisplayName() : QString("?"));
	return found;
}

} // namespace callhistoryfixture
