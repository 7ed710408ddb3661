/*
 * Runs a real SQLite-backed receiver process against an in-process sender and checks durability
 * under abrupt kills. Each round starts the receiver on the same port, configuration and database,
 * waits for its ready line, sends numbered messages for a random short time, then kills it. Once
 * no message is still in progress, the store is opened directly and the identifiers in it are
 * compared with the sender's message states. The store is read after the last process has ended.
 */
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <set>

#include "../common/TestPaths.h"
#include "CallFixtures.h"
#include "vantrope/Config.h"

using namespace vantrope;
using namespace callfixtures;

// A receiver killed with SIGKILL while messages arrive, again and again: every message its
// sender saw acknowledged is in its history afterwards, and its store stays sound.
class TestChatCrash : public QObject {
	Q_OBJECT

private slots:
	void acknowledgedMessagesSurviveKills();
};

namespace {
// The message identifiers kept in the receiver's store, and its integrity check.
std::pair<std::set<std::string>, QString> readStore(const QString &path) {
	std::set<std::string> ids;
	QString integrity;
	{
		auto db = QSqlDatabase::addDatabase("QSQLITE", "crash-check");
		db.setDatabaseName(path);
		if (db.open()) {
			QSqlQuery query(db);
			query.exec("PRAGMA integrity_check");
			// A store that cannot be opened or checked leaves this text empty, so the caller's
			// comparison with "ok" fails.
			if (query.next()) integrity = query.value(0).toString();
			query.exec("SELECT message_id FROM chat_message");
			while (query.next())
				ids.insert(query.value(0).toString().toStdString());
			db.close();
		}
	}
	// Qt wants no live connection or query on a name being removed, hence the inner block that
	// ends both first.
	QSqlDatabase::removeDatabase("crash-check");
	return {ids, integrity};
}
} // namespace

void TestChatCrash::acknowledgedMessagesSurviveKills() {
	QTemporaryDir dir;
	QVERIFY(dir.isValid());
	Peer alice;
	QVERIFY(alice.start(dir.path(), "alice", "[sip]\ntransaction_timeout=1500\n"));
	const quint16 port = testpeers::freePort();
	const QString folder = dir.path() + "/bob";
	QDir().mkpath(folder);
	QFile rc(folder + "/vantroperc");
	QVERIFY(rc.open(QIODevice::WriteOnly));
	// The port fills both %1 places, then the folder and the device text fill %2 and %3 in one
	// call. A fixed port keeps the room's address valid for each new process.
	rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                 "contact=sip:bob@127.0.0.1:%1\n[storage]\nuri=%2/data.db\n%3")
	             .arg(port)
	             .arg(folder, kNullDevices)
	             .toUtf8());
	rc.close();
	auto room = basicChatRoom(alice.core(), QString("sip:bob@127.0.0.1:%1").arg(port).toStdString());
	QVERIFY(room);

	// An unset, non-numeric or non-positive variable gives 100 rounds.
	const int kills = qEnvironmentVariableIntValue("ORVIA_CHAT_CRASH_KILLS") > 0
	                      ? qEnvironmentVariableIntValue("ORVIA_CHAT_CRASH_KILLS")
	                      : 100;
	std::vector<std::shared_ptr<ChatMessage>> sent;
	int text = 0;
	for (int round = 0; round < kills; ++round) {
		QProcess bob;
		bob.start(testpaths::buildPath(RECEIVER), {folder + "/vantroperc"});
		QVERIFY(bob.waitForStarted(5000));
		QVERIFY(bob.waitForReadyRead(10000));
		QCOMPARE(bob.readLine().trimmed(), QByteArray("ready"));
		// Messages go out one after another until the kill, which lands anywhere in a write.
		QElapsedTimer alive;
		alive.start();
		// bounded(200) yields 0 to 199, so a round lasts 30 to 229 ms, with about 5 ms between
		// messages.
		const int lifetime = 30 + QRandomGenerator::global()->bounded(200);
		while (alive.elapsed() < lifetime) {
			auto message = room->createMessageFromUtf8("message " + std::to_string(++text));
			message->send();
			sent.push_back(message);
			QTest::qWait(5);
		}
		bob.kill();
		QVERIFY(bob.waitForFinished(5000));
		// A receiver that had quit normally before the kill would show NormalExit here.
		QCOMPARE(bob.exitStatus(), QProcess::CrashExit);
	}
	// Every answer in: each message is delivered or not, none still waiting.
	QVERIFY(QTest::qWaitFor(
	    [&] {
		    for (const auto &message : sent)
			    if (message->getState() == ChatMessage::State::InProgress) return false;
		    return true;
	    },
	    20000));
	const auto [kept, integrity] = readStore(folder + "/data.db");
	QCOMPARE(integrity, QString("ok"));
	int acknowledged = 0;
	for (const auto &message : sent) {
		// An undelivered message proves nothing either way: it may be stored although its answer
		// was lost, so the kept count can exceed the acknowledged one.
		if (message->getState() == ChatMessage::State::NotDelivered) continue;
		++acknowledged;
		if (!kept.count(message->getMessageId()))
			QFAIL(qPrintable(QString("acknowledged but lost: %1").arg(QString::fromStdString(message->getUtf8Text()))));
	}
	// Without this, a run in which nothing was delivered would pass.
	QVERIFY(acknowledged > 0);
	qInfo() << kills << "kills," << sent.size() << "messages," << acknowledged << "acknowledged," << kept.size()
	        << "kept";
}

QTEST_GUILESS_MAIN(TestChatCrash)
#include "tst_vantrope_chatcrash.moc"
