#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <map>

#include "CallFixtures.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/internal/Store.h"

using namespace vantrope;
using namespace callfixtures;

// The call logs a core keeps, per account and per correspondent, after real calls and in stores written before.
class TestCallLog : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void logsOfRealCallsBelongToTheAccountCalled();
	void accountLogsFollowTheWeakAddressRule_data();
	void accountLogsFollowTheWeakAddressRule();
	void storeOfAnOlderVersionIsUpgraded_data();
	void storeOfAnOlderVersionIsUpgraded();
	void aStoredLogIsOneObjectAcrossReads();

private:
	std::shared_ptr<Account> addAccount(const Peer &peer, const QString &identity) {
		auto params = peer.core()->createAccountParams();
		params->setIdentityAddress(Factory::get()->createAddress(identity.toStdString()));
		params->enableRegister(false);
		auto account = peer.core()->createAccount(params);
		return peer.core()->addAccount(account) == 0 ? account : nullptr;
	}
	// Alice calls `user` at bob's, who declines.
	std::shared_ptr<Call> declinedCall(Peer &alice, Peer &bob, const QString &user) {
		const size_t before = bob.events->created.size();
		auto outgoing = alice.core()->inviteAddress(
		    Factory::get()->createAddress(QString("sip:%1@127.0.0.1:%2").arg(user).arg(bob.port).toStdString()));
		if (!outgoing || !QTest::qWaitFor([&]() { return bob.events->created.size() > before; }, 5000)) return nullptr;
		auto incoming = bob.events->created.back();
		incoming->decline(Reason::Declined);
		return QTest::qWaitFor([&]() { return incoming->getState() == Call::State::Released; }, 5000) ? incoming
		                                                                                              : nullptr;
	}

	QTemporaryDir mDir;
	int mRun = 0;
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

void TestCallLog::logsOfRealCallsBelongToTheAccountCalled() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	const QString home = QString("sip:bob@127.0.0.1:%1").arg(bob.port);
	// Another user name on the same port: its own account and its own logs.
	const QString work = QString("sip:bob.work@127.0.0.1:%1").arg(bob.port);
	auto homeAccount = addAccount(bob, home);
	auto workAccount = addAccount(bob, work);
	QVERIFY(homeAccount && workAccount);

	auto first = declinedCall(alice, bob, "bob");
	auto second = declinedCall(alice, bob, "bob.work");
	auto third = declinedCall(alice, bob, "bob");
	QVERIFY(first && second && third);
	QCOMPARE(third->getState(), Call::State::Released);

	// Newest first, and the very objects the calls carry.
	const auto homeLogs = homeAccount->getCallLogs();
	QCOMPARE(homeLogs.size(), size_t(2));
	QCOMPARE(homeLogs.front(), third->getCallLog());
	QCOMPARE(homeLogs.back(), first->getCallLog());
	QCOMPARE(workAccount->getCallLogs().size(), size_t(1));
	QCOMPARE(workAccount->getCallLogs().front(), second->getCallLog());
	QCOMPARE(bob.core()->getCallLogs().size(), size_t(3));

	const auto aliceAddress = Factory::get()->createAddress(alice.uri().toStdString());
	const auto homeAddress = Factory::get()->createAddress(home.toStdString());
	QCOMPARE(bob.core()->getCallHistory(aliceAddress, homeAddress).size(), size_t(2));
	QVERIFY(bob.core()->getCallHistory(homeAddress, aliceAddress).empty());

	// One log removed; removing it again, or clearing the other account, leaves the rest alone.
	bob.core()->removeCallLog(first->getCallLog());
	bob.core()->removeCallLog(first->getCallLog());
	QCOMPARE(homeAccount->getCallLogs(), std::list<std::shared_ptr<CallLog>>{third->getCallLog()});
	workAccount->clearCallLogs();
	QVERIFY(workAccount->getCallLogs().empty());
	QCOMPARE(bob.core()->getCallLogs().size(), size_t(1));

	// What was deleted stays deleted for the next core on the same store.
	QVERIFY(bob.restart());
	homeAccount = bob.core()->getAccountList().front();
	const auto kept = bob.core()->getCallLogs();
	QCOMPARE(kept.size(), size_t(1));
	QCOMPARE(kept.front()->getCallId(), third->getCallLog()->getCallId());
	QCOMPARE(kept.front()->getStatus(), Call::Status::Declined);
	QCOMPARE(kept.front()->getDir(), Call::Dir::Incoming);
}

void TestCallLog::accountLogsFollowTheWeakAddressRule_data() {
	QTest::addColumn<QString>("identity");
	QTest::addColumn<QStringList>("expected");
	// The logs of the store below, by their call id.
	QTest::newRow("no port takes either default port")
	    << "sip:ann@example.org" << QStringList{"d5060", "d5061", "d0", "upper"};
	QTest::newRow("5060 takes no port only") << "sip:ann@example.org:5060" << QStringList{"d5060", "d0", "upper"};
	QTest::newRow("another port takes itself") << "sip:ann@example.org:7000" << QStringList{"p7000"};
	QTest::newRow("domain in any case") << "sip:ann@EXAMPLE.org" << QStringList{"d5060", "d5061", "d0", "upper"};
	QTest::newRow("user name is exact") << "sip:Ann@example.org" << QStringList{"Ann"};
}

void TestCallLog::accountLogsFollowTheWeakAddressRule() {
	QFETCH(QString, identity);
	QFETCH(QStringList, expected);
	const QString base = folder();
	QDir().mkpath(base + "/ann");
	const std::vector<std::pair<std::string, std::string>> rows = {
	    {"d5060", "sip:ann@example.org:5060"},   {"d5061", "sip:ann@example.org:5061"},
	    {"d0", "\"Ann\" <sip:ann@example.org>"}, {"upper", "sip:ann@Example.ORG"},
	    {"p7000", "sip:ann@example.org:7000"},   {"Ann", "sip:Ann@example.org"},
	    {"other", "sip:bob@example.org"},
	};
	{
		internal::Store store;
		QVERIFY(store.open((base + "/ann/data.db").toStdString()));
		for (int i = 0; const auto &[id, local] : rows) {
			internal::Store::CallRecord record;
			record.callId = id;
			record.local = local;
			record.remote = "sip:peer@example.net";
			record.start = 1000 + i++;
			QVERIFY(store.insertCallLog(record) > 0);
		}
	}
	Peer ann;
	QVERIFY(ann.start(base, "ann"));
	auto account = addAccount(ann, identity);
	QVERIFY(account);
	QStringList ids;
	const auto logs = account->getCallLogs();
	for (const auto &log : logs) {
		ids.prepend(QString::fromStdString(log->getCallId()));
		// Logs read together share the addresses of equal texts, and only those.
		const auto row =
		    std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.first == log->getCallId(); });
		QVERIFY(row != rows.end());
		QCOMPARE(log->getLocalAddress()->asString(), Factory::get()->createAddress(row->second)->asString());
		QCOMPARE(log->getRemoteAddress(), logs.front()->getRemoteAddress());
	}
	QCOMPARE(ids, expected);

	// Clearing the account takes exactly those.
	account->clearCallLogs();
	QCOMPARE(int(ann.core()->getCallLogs().size()), 7 - int(expected.size()));
	for (const auto &log : ann.core()->getCallLogs())
		QVERIFY(!expected.contains(QString::fromStdString(log->getCallId())));
}

// Reads of every kind, in any order, give the log of a row that is still held; a row let go is read
// again as a new object, and a removed row is never given again.
void TestCallLog::aStoredLogIsOneObjectAcrossReads() {
	const QString base = folder();
	QDir().mkpath(base + "/ann");
	{
		internal::Store store;
		QVERIFY(store.open((base + "/ann/data.db").toStdString()));
		for (int i = 0; i < 60; ++i) {
			internal::Store::CallRecord record;
			record.callId = "log" + std::to_string(i);
			record.local = i % 3 ? "sip:ann@example.org" : "sip:other@example.org";
			record.remote = "sip:peer" + std::to_string(i % 7) + "@example.net";
			record.start = 1000 + i;
			QVERIFY(store.insertCallLog(record) > 0);
		}
	}
	Peer ann;
	QVERIFY(ann.start(base, "ann"));
	auto account = addAccount(ann, "sip:ann@example.org");
	QVERIFY(account);
	const auto byId = [](const std::list<std::shared_ptr<CallLog>> &logs) {
		std::map<std::string, std::shared_ptr<CallLog>> found;
		for (const auto &log : logs)
			found[log->getCallId()] = log;
		return found;
	};
	// Held: every other log of ann's; the rest are let go.
	auto mine = byId(account->getCallLogs());
	QCOMPARE(mine.size(), size_t(40));
	std::map<std::string, std::shared_ptr<CallLog>> held;
	for (int i = 0; const auto &[id, log] : mine)
		if (i++ % 2) held[id] = log;
	mine.clear();
	const auto all = byId(ann.core()->getCallLogs());
	QCOMPARE(all.size(), size_t(60));
	for (const auto &[id, log] : held)
		QVERIFY2(all.at(id) == log, id.c_str());
	const auto peer = Factory::get()->createAddress("sip:peer1@example.net");
	const auto ann1 = Factory::get()->createAddress("sip:ann@example.org");
	for (const auto &log : ann.core()->getCallHistory(peer, ann1))
		QCOMPARE(log, all.at(log->getCallId()));
	QCOMPARE(byId(account->getCallLogs()).at("log1"), all.at("log1"));

	// A log removed is gone from every read; the others stay the same objects.
	ann.core()->removeCallLog(all.at("log1"));
	ann.core()->removeCallLog(all.at("log1"));
	const auto after = byId(account->getCallLogs());
	QCOMPARE(after.size(), size_t(39));
	QVERIFY(!after.count("log1"));
	QCOMPARE(after.at("log2"), all.at("log2"));
	// Cleared: held logs are no longer stored, and removing one again takes nothing else.
	account->clearCallLogs();
	QVERIFY(account->getCallLogs().empty());
	ann.core()->removeCallLog(all.at("log2"));
	const auto left = byId(ann.core()->getCallLogs());
	QCOMPARE(left.size(), size_t(20));
	QCOMPARE(left.at("log0"), all.at("log0"));
}

void TestCallLog::storeOfAnOlderVersionIsUpgraded_data() {
	// What turns the table as this version writes it into an older one's.
	QTest::addColumn<QStringList>("older");
	QTest::newRow("first version, without look-up keys")
	    << QStringList{"DROP INDEX call_log_local",
	                   "DROP INDEX call_log_remote",
	                   "ALTER TABLE call_log DROP COLUMN local_user",
	                   "ALTER TABLE call_log DROP COLUMN local_domain",
	                   "ALTER TABLE call_log DROP COLUMN remote_user",
	                   "ALTER TABLE call_log DROP COLUMN remote_domain",
	                   "ALTER TABLE call_log DROP COLUMN conference"};
	QTest::newRow("with its keys, without meeting address")
	    << QStringList{"ALTER TABLE call_log DROP COLUMN conference"};
}

// Every row of the table as an older version left it is read, found by its addresses, and no meeting's.
void TestCallLog::storeOfAnOlderVersionIsUpgraded() {
	QFETCH(QStringList, older);
	const QString base = folder();
	QDir().mkpath(base + "/ann");
	const QString path = base + "/ann/data.db";
	{
		internal::Store store;
		QVERIFY(store.open(path.toStdString()));
		for (int i = 0; i < 2; ++i) {
			internal::Store::CallRecord record;
			record.callId = "old" + std::to_string(i);
			record.dir = int(Call::Dir::Incoming);
			record.local = "sip:ann@example.org";
			record.remote = "sip:peer@example.net";
			record.status = int(Call::Status::Missed);
			record.start = 1000 + i;
			QVERIFY(store.insertCallLog(record) > 0);
		}
	}
	{
		auto db = QSqlDatabase::addDatabase("QSQLITE", "older");
		db.setDatabaseName(path);
		QVERIFY(db.open());
		QSqlQuery query(db);
		for (const auto &statement : older)
			QVERIFY2(query.exec(statement), qPrintable(statement));
		db.close();
	}
	QSqlDatabase::removeDatabase("older");
	Peer ann;
	QVERIFY(ann.start(base, "ann"));
	auto account = addAccount(ann, "sip:ann@example.org");
	QVERIFY(account);
	const auto logs = account->getCallLogs();
	QCOMPARE(logs.size(), size_t(2));
	QCOMPARE(logs.front()->getCallId(), std::string("old1"));
	for (const auto &log : logs) {
		QCOMPARE(log->getStatus(), Call::Status::Missed);
		QVERIFY(!log->wasConference());
		QVERIFY(!log->getConferenceInfo());
	}
	const auto history = ann.core()->getCallHistory(Factory::get()->createAddress("sip:peer@EXAMPLE.net"),
	                                                account->getParams()->getIdentityAddress());
	QCOMPARE(history, logs);
}

QTEST_GUILESS_MAIN(TestCallLog)
#include "tst_vantrope_calllog.moc"
