/*
 * Runs SIP accounts against scripted sipp servers on the loopback and checks both what the core
 * sends and what it reports back. Each network test starts sipp, builds a core with its own
 * configuration, adds an account pointing at the sipp port, then polls with a timeout until the
 * expected state, message count or trace text appears. Requests are judged from sipp's trace, and
 * PUBLISH bodies are cut out of it and parsed again as presence. The message summary parser is
 * also tested alone, from a table of bodies without any server.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/Presence.h"

using namespace vantrope;

namespace {
// The bodies of the PUBLISH requests sipp received, in order, with their header block.
struct Publish {
	QByteArray headers;
	QByteArray body;
};

// Returns the requests in trace order, so callers pick one with value(n). If fewer were found,
// value(n) gives an empty Publish and the header checks fail instead of reading out of range.
QList<Publish> publishes(const QByteArray &trace) {
	QList<Publish> found;
	// Including "sip:" matches the request line but not the "CSeq: 1 PUBLISH" line that requests
	// and responses carry.
	for (int at = trace.indexOf("PUBLISH sip:"); at >= 0; at = trace.indexOf("PUBLISH sip:", at + 1)) {
		const int split = trace.indexOf("\r\n\r\n", at);
		// Without the blank line the header block is incomplete, so this request and anything
		// after it are left out.
		if (split < 0) break;
		Publish publish{trace.mid(at, split - at), {}};
		const auto length = QRegularExpression("Content-Length: *(\\d+)", QRegularExpression::CaseInsensitiveOption)
		                        .match(QString::fromUtf8(publish.headers));
		// The trace goes on after the body, so Content-Length decides where it ends. With the
		// blank line at offset 300 and a length of 50, the body is bytes 304 to 353. Without that
		// header the body stays empty.
		if (length.hasMatch()) publish.body = trace.mid(split + 4, length.captured(1).toInt());
		found << publish;
	}
	return found;
}
} // namespace

// The user's presence published to a server (sipp) as PIDF with RPID, and the
// voicemail indication the server sends back (RFC 3842).
class TestPresence : public QObject {
	Q_OBJECT

private slots:
	// Qt Test runs this before the test functions and skips them all if it fails, so they can rely
	// on the folder existing.
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void publishedWhenRegisteredAndAllowed();
	void messageSummaries_data();
	void messageSummaries();
	void voicemailServerChallengesThenNotifies();
	void challengedPublishIsAnswered();

private:
	// A core on the loopback whose configuration and storage are named `name` in the test folder.
	std::shared_ptr<Core> makeCore(const QString &name) {
		// The name must differ between tests, because it selects both the configuration file and
		// the database. Returns null if the configuration can't be written, which callers check
		// with QVERIFY.
		const QString rc = mDir.filePath("vantroperc-" + name);
		QFile file(rc);
		if (!file.open(QIODevice::WriteOnly)) return nullptr;
		// The first arg call fills %1 with the port. The two-string call then fills %2 and %3 in
		// one pass, so a percent sign in the folder path is not taken for a placeholder.
		file.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
		                   "[storage]\nuri=%2/%3.db\n")
		               .arg(testpeers::freePort())
		               .arg(mDir.path(), name)
		               .toUtf8());
		// Closing flushes the text to disk before the core reads the file by its path.
		file.close();
		return Factory::get()->createCore(rc.toStdString(), "");
	}

	// Shared by all tests and deleted with its contents when the test object is destroyed.
	QTemporaryDir mDir;
};

void TestPresence::messageSummaries_data() {
	QTest::addColumn<QByteArray>("body");
	QTest::addColumn<bool>("valid");
	QTest::addColumn<bool>("waiting");
	// Each summary as "class new old newUrgent oldUrgent".
	QTest::addColumn<QStringList>("summaries");
	// "2/8 (0/2)" reads as new/old (new urgent/old urgent), giving "0 2 8 0 2" for class 0. The
	// fax line has no urgent part, so "1/0" gives "1 1 0 0 0".
	QTest::newRow("voice and fax") << QByteArray(
	                                      "Messages-Waiting: yes\r\nMessage-Account: sip:alice@vm.example.org\r\n"
	                                      "Voice-Message: 2/8 (0/2)\r\nFax-Message: 1/0\r\n")
	                               << true << true << QStringList({"0 2 8 0 2", "1 1 0 0 0"});
	// Lower case names, missing or extra spaces and bare line feeds must all parse. The list is
	// expected to be empty even though the body counts 3 old messages.
	QTest::newRow("nothing waiting, loose spacing")
	    << QByteArray("messages-waiting:no\nvoice-message:  0 / 3\n") << true << false << QStringList{};
	QTest::newRow("summary without urgent counts")
	    << QByteArray("Messages-Waiting: yes\nVoice-Message: 4/1\n") << true << true << QStringList{"0 4 1 0 0"};
	// A bad count drops its whole line, not the indication: "1/2 (x/0)" yields no summary although
	// 1/2 is readable, and the result is still valid and waiting.
	QTest::newRow("garbled counts are left out") << QByteArray("Messages-Waiting: yes\nVoice-Message: many/0\n"
	                                                           "Text-Message: 1/2 (x/0)\n")
	                                             << true << true << QStringList{};
	QTest::newRow("no status line") << QByteArray("Voice-Message: 1/0\n") << false << false << QStringList{};
	// The status line alone would be valid, so it is the 64 KiB of padding that must make the
	// parse fail.
	QTest::newRow("far too large") << QByteArray("Messages-Waiting: yes\n") + QByteArray(64 * 1024, 'x') << false
	                               << false << QStringList{};
}

void TestPresence::messageSummaries() {
	QFETCH(QByteArray, body);
	QFETCH(bool, valid);
	QFETCH(bool, waiting);
	QFETCH(QStringList, summaries);
	const auto indication = MessageWaitingIndication::parse(body.toStdString());
	QCOMPARE(bool(indication), valid);
	// For rejected bodies the waiting and summaries columns are only fillers and are not compared.
	if (!indication) return;
	QCOMPARE(indication->hasMessageWaiting(), waiting);
	QStringList read;
	for (const auto &summary : indication->getSummaries())
		read << QString("%1 %2 %3 %4 %5")
		            .arg(int(summary->getContextClass()))
		            .arg(summary->getNbNew())
		            .arg(summary->getNbOld())
		            .arg(summary->getNbNewUrgent())
		            .arg(summary->getNbOldUrgent());
	QCOMPARE(read, summaries);
}

namespace {
// Keeps every indication it is given, so a test can check how many arrived as well as what they
// held.
class MwiListener : public AccountListener {
public:
	void onMessageWaitingIndicationChanged(const std::shared_ptr<Account> &,
	                                       const std::shared_ptr<const MessageWaitingIndication> &mwi) override {
		received.push_back(mwi);
	}
	std::vector<std::shared_ptr<const MessageWaitingIndication>> received;
};
} // namespace

void TestPresence::voicemailServerChallengesThenNotifies() {
	testpeers::Sipp sipp;
	// sipp is declared before the core and the driver, so it is destroyed after them.
	QVERIFY(sipp.start("account_server.xml", "u1", mDir.path()));
	auto core = makeCore("mwi");
	QVERIFY(core);
	testpeers::Driver driver(core);
	core->start();
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
	auto params = core->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress("sip:alice@127.0.0.1"));
	params->setServerAddress(Factory::get()->createAddress(QString("sip:127.0.0.1:%1").arg(sipp.port).toStdString()));
	params->setMwiServerAddress(
	    Factory::get()->createAddress(QString("sip:voicemail@127.0.0.1:%1").arg(sipp.port).toStdString()));
	auto account = core->createAccount(params);
	auto listener = std::make_shared<MwiListener>();
	// The listener is attached before the account is added, so that no early notification is
	// missed.
	account->addListener(listener);
	QCOMPARE(core->addAccount(account), 0);
	QTRY_COMPARE_WITH_TIMEOUT(listener->received.size(), size_t(1), 10000);
	const auto mwi = listener->received.front();
	QVERIFY(mwi->hasMessageWaiting());
	QCOMPARE(mwi->getAccountAddress()->asStringUriOnly(), std::string("sip:alice@127.0.0.1"));
	const auto voice = mwi->getSummary(MessageWaitingIndicationSummary::ContextClass::Voice);
	QVERIFY(voice);
	QCOMPARE(voice->getNbNew(), 2);
	QCOMPARE(voice->getNbOldUrgent(), 2);
	// Compares shared pointers: the account must hand out the very object the listener received,
	// not an equal copy.
	QCOMPARE(account->getMessageWaitingIndication(), mwi);
	// Challenged once, answered with the stored password, then accepted.
	const QByteArray trace = sipp.trace();
	QCOMPARE(sipp.received("SUBSCRIBE sip:voicemail@127.0.0.1"), 2);
	QVERIFY(trace.contains("Event: message-summary"));
	QVERIFY(trace.contains("Accept: application/simple-message-summary"));
	QVERIFY(trace.contains("Authorization: Digest"));
	// Digest authentication sends a hash computed from the password, so the password itself must
	// never show up in the trace.
	QVERIFY(!trace.contains("secret"));
}

void TestPresence::publishedWhenRegisteredAndAllowed() {
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("presence_server.xml", "u1", mDir.path()));
	auto core = makeCore("data");
	QVERIFY(core);
	testpeers::Driver driver(core);
	core->start();
	auto params = core->createAccountParams();
	const QString identity = QString("sip:alice@127.0.0.1:%1").arg(sipp.port);
	params->setIdentityAddress(Factory::get()->createAddress(identity.toStdString()));
	params->setServerAddress(Factory::get()->createAddress(QString("sip:127.0.0.1:%1").arg(sipp.port).toStdString()));
	params->setPublishExpires(120);
	auto account = core->createAccount(params);
	QCOMPARE(core->addAccount(account), 0);

	auto busy = core->createPresenceModel();
	busy->setActivity(PresenceActivity::Type::Busy, "busy");
	busy->getNthService(0)->addNote(core->createPresenceNote("In a meeting", "en"));
	// Set while publishing is still off. The account has to keep this model, since the first
	// PUBLISH below is expected to carry it without another call.
	account->setPresenceModel(busy);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 5000);
	// Publishing is off in the parameters: nothing goes out. A refresh queued after the presence
	// reaches the server after any publication would have.
	QCOMPARE(sipp.received("REGISTER "), 1);
	account->refreshRegister();
	// The state must leave Ok at once. Otherwise the wait on the next line could pass on the Ok of
	// the first registration.
	QCOMPARE(account->getState(), RegistrationState::Refreshing);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 5000);
	QCOMPARE(sipp.received("REGISTER "), 2);
	QCOMPARE(sipp.received("PUBLISH "), 0);

	// The change is made on a clone and takes effect through setParams, which alone must trigger
	// the publication.
	auto allowed = account->getParams()->clone();
	allowed->enablePublish(true);
	QCOMPARE(account->setParams(allowed), 0);
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("PUBLISH "), 1, 5000);
	auto first = publishes(sipp.trace()).value(0);
	QVERIFY(first.headers.contains("Event: presence"));
	QVERIFY(first.headers.contains("Expires: 120"));
	QVERIFY(first.headers.contains("Content-Type: application/pidf+xml"));
	// SIP-If-Match names an earlier publication by its entity tag, and a first PUBLISH has none to
	// name.
	QVERIFY(!first.headers.contains("SIP-If-Match"));
	// Parsing the body back checks the content that was sent, independent of how the XML is laid
	// out.
	auto read = PresenceModel::fromPidf(first.body.toStdString());
	QVERIFY(read);
	QCOMPARE(read->getBasicStatus(), PresenceBasicStatus::Open);
	QVERIFY(read->getActivity());
	QCOMPARE(read->getActivity()->getType(), PresenceActivity::Type::Busy);
	QVERIFY(read->getNote("en"));
	QCOMPARE(read->getNote("en")->getContent(), std::string("In a meeting"));

	// A new presence replaces the publication the server tagged.
	auto away = core->createPresenceModel();
	away->setActivity(PresenceActivity::Type::Away, "away");
	account->setPresenceModel(away);
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("PUBLISH "), 2, 5000);
	auto second = publishes(sipp.trace()).value(1);
	QVERIFY(second.headers.contains("SIP-If-Match: etag"));
	read = PresenceModel::fromPidf(second.body.toStdString());
	QVERIFY(read && read->getActivity());
	QCOMPARE(read->getActivity()->getType(), PresenceActivity::Type::Away);

	// Removing the account withdraws it.
	core->removeAccount(account);
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("PUBLISH "), 3, 5000);
	auto last = publishes(sipp.trace()).value(2);
	// A withdrawal is a PUBLISH with a zero lifetime and no document. The header check comes first
	// because a request missing from the list would also have an empty body.
	QVERIFY(last.headers.contains("Expires: 0"));
	QVERIFY(last.body.isEmpty());
}

void TestPresence::challengedPublishIsAnswered() {
	const QString folder = mDir.filePath("challenged");
	QVERIFY(QDir().mkpath(folder));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("presence_server_challenge.xml", "u1", folder));
	auto core = makeCore("challenged");
	QVERIFY(core);
	testpeers::Driver driver(core);
	core->start();
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "secret", "", "", ""));
	auto params = core->createAccountParams();
	params->setIdentityAddress(
	    Factory::get()->createAddress(QString("sip:alice@127.0.0.1:%1").arg(sipp.port).toStdString()));
	params->setServerAddress(Factory::get()->createAddress(QString("sip:127.0.0.1:%1").arg(sipp.port).toStdString()));
	// Publishing is allowed from the start here, so setting a presence model is enough to send
	// one. Its content doesn't matter to this test.
	params->enablePublish(true);
	auto account = core->createAccount(params);
	QCOMPARE(core->addAccount(account), 0);
	account->setPresenceModel(core->createPresenceModel());
	// Challenged, then signed with alice's digest: the server tags it (a wrong digest would get 403).
	QTRY_VERIFY_WITH_TIMEOUT(sipp.trace().contains("SIP-ETag: signed"), 5000);
	// One unsigned request and one signed retry. Waiting for the tag in the response first means
	// both have already reached the server.
	QCOMPARE(sipp.received("PUBLISH "), 2);
	QVERIFY(!sipp.trace().contains("403 Forbidden"));
}

// Supplies a main without a GUI application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestPresence)
#include "tst_vantrope_presence.moc"
