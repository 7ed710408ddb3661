/*
 * Drives the CardDAV client against a Radicale server and a scripted fake server, which runs once
 * over plain HTTP and once with a certificate. The helpers sync, put and remove start an
 * asynchronous client call, let Qt's event loop run until the answer or a timeout, and hand the
 * outcome back as a plain value. The tests then compare what a recording listener heard: the order
 * of statuses, the error text and the lists of changed cards. Server, core, log and address book
 * are shared, so a test that writes cards to the book must leave it empty for the next one.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../common/TestPaths.h"
#include "Radicale.h"
#include "ServerProcess.h"
#include "TestPeers.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/LoggingService.h"
#include "vantrope/Vcard.h"
#include "vantrope/directory/CardDavClient.h"

using namespace vantrope;
using namespace vantrope::directory;

namespace {
// Keeps what a client tells its listener, in the order it comes, so that a test can compare it
// after the run.
class CardDavEvents : public CardDavClientListener {
public:
	std::vector<FriendList::SyncStatus> statuses;
	// Overwritten by each status, so after a finished run it holds the text of the final one,
	// which the failure tests search.
	std::string message;
	// One entry for each delivery of cards. A failed run must leave it empty, which shows that no
	// partial result was handed over.
	std::vector<CardDavChanges> changes;
	void onSyncStatusChanged(const std::shared_ptr<CardDavClient> &, FriendList::SyncStatus status,
	                         const std::string &text) override {
		statuses.push_back(status);
		message = text;
	}
	void onCardsSynchronized(const std::shared_ptr<CardDavClient> &, const CardDavChanges &received) override {
		changes.push_back(received);
	}
	// Counts statuses instead of looking at their values: Started is the first, Successful or
	// Failure the second. This needs a new recorder for each run, since a used one would count as
	// finished at once.
	bool finished() const { return statuses.size() >= 2; }
};

// Joins the text of all log messages, whatever their level, into one array. It is never emptied,
// so a search covers everything logged since the listener was added.
class CardDavLogLines : public LoggingServiceListener {
public:
	QByteArray text;
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel,
	                         const std::string &message) override {
		text += QByteArray::fromStdString(message) + "\n";
	}
};

QByteArray vcard(const QByteArray &name, const QByteArray &uid) {
	return "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\nTEL;TYPE=cell:+33612345678\r\n" +
	       "IMPP:sip:" + uid + "@orvia.test\r\nEND:VCARD\r\n";
}

// Builds what synchronize compares the server with: the href of each card already held, with the
// etag it had. Should an href occur twice, the later etag stays.
std::map<std::string, std::string> known(const std::vector<CardDavCard> &cards) {
	std::map<std::string, std::string> map;
	for (const auto &card : cards)
		map[card.href] = card.etag;
	return map;
}
} // namespace

class TestCardDav : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase();
	void findsTheBookAndReadsItsCards();
	void editsFromBothSidesMeetThroughEtags();
	void failuresAreReported_data();
	void failuresAreReported();
	void digestLoginOverPlainHttp();
	void hostileAnswersAreRefusedWhole_data();
	void hostileAnswersAreRefusedWhole();
	void oneBrokenCardIsLeftOut();

private:
	// Synchronises and waits for the end; the recorder tells what came.
	std::shared_ptr<CardDavEvents> sync(const std::shared_ptr<CardDavClient> &client,
	                                    const std::map<std::string, std::string> &cards = {});
	CardDavClient::WriteResult put(const std::shared_ptr<CardDavClient> &client, const CardDavCard &card);
	CardDavClient::WriteResult remove(const std::shared_ptr<CardDavClient> &client, const CardDavCard &card);

	// Declared first and therefore destroyed last, after the servers and the core that were given
	// files in it.
	QTemporaryDir mDir;
	testpeers::Radicale mRadicale;
	testpeers::PythonServer mPlain;
	testpeers::PythonServer mTls;
	std::shared_ptr<Core> mCore;
	// Declared after mCore so that it is destroyed before the core it was built on.
	std::unique_ptr<testpeers::Driver> mDriver;
	std::shared_ptr<CardDavLogLines> mLog = std::make_shared<CardDavLogLines>();
};

// The order matters. The log listener comes first so that the password check in cleanupTestCase
// covers the whole setup, and the certificates must exist before the TLS server and the core are
// given their paths.
void TestCardDav::initTestCase() {
	LoggingService::get()->setLogLevel(LogLevel::Debug);
	LoggingService::get()->addListener(mLog);
	QVERIFY(testpeers::makeCertificates(mDir.path()));
	// Returns the reason as text, empty on success, so that a server that fails to start is
	// explained in the test output.
	const QString error = mRadicale.start(mDir.path());
	QVERIFY2(error.isEmpty(), qPrintable(error));
	const QString script = testpaths::sourcePath("tests/vantrope/carddav_fake_server.py");
	QVERIFY(mPlain.start(script));
	QVERIFY(mTls.start(script, {mDir.filePath("server.pem"), mDir.filePath("server.key")}));
	mCore = Factory::get()->createCore(mDir.filePath("core.rc").toStdString(), "");
	mCore->setRootCa(mDir.filePath("ca.pem").toStdString());
	// Credentials are bound to the realm. The row "no credentials for the realm" below shows the
	// failure that comes without them.
	mCore->addAuthInfo(Factory::get()->createAuthInfo(testpeers::Radicale::kUser, "", testpeers::Radicale::kPassword,
	                                                  "", testpeers::Radicale::kRealm, ""));
	mDriver = std::make_unique<testpeers::Driver>(mCore);
}

// The driver goes while the log is still being recorded, so what is logged at its end is checked
// too. The Radicale password must not appear anywhere in the log, not even at debug level.
void TestCardDav::cleanupTestCase() {
	mDriver.reset();
	LoggingService::get()->removeListener(mLog);
	QVERIFY(!mLog->text.contains(testpeers::Radicale::kPassword));
}

// Uses a new recorder for each run. If synchronize refuses to start, the recorder comes back
// without waiting, as no second status need follow.
std::shared_ptr<CardDavEvents> TestCardDav::sync(const std::shared_ptr<CardDavClient> &client,
                                                 const std::map<std::string, std::string> &cards) {
	auto recorder = std::make_shared<CardDavEvents>();
	client->addListener(recorder);
	if (!client->synchronize(cards)) return recorder;
	// QTRY macros leave the enclosing function with a bare return, which does not compile in one
	// that returns a value. Hence the lambda: after a timeout the test is marked as failed, but
	// the recorder is still returned with what it has.
	[&] { QTRY_VERIFY_WITH_TIMEOUT(recorder->finished(), 60000); }();
	client->removeListener(recorder);
	return recorder;
}

// Waits up to 20 seconds for the callback. Without an answer the result carries the error "no
// answer" and the card as given, so a caller that checks the error sees a failure and not an empty
// success.
CardDavClient::WriteResult TestCardDav::put(const std::shared_ptr<CardDavClient> &client, const CardDavCard &card) {
	std::optional<CardDavClient::WriteResult> result;
	client->putCard(card, [&](const CardDavClient::WriteResult &done) { result = done; });
	[&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000); }();
	return result.value_or(CardDavClient::WriteResult{"no answer", false, card});
}

// Works like put, but the request takes just the href and etag; the rest of the card serves the
// fallback result.
CardDavClient::WriteResult TestCardDav::remove(const std::shared_ptr<CardDavClient> &client, const CardDavCard &card) {
	std::optional<CardDavClient::WriteResult> result;
	client->deleteCard(card.href, card.etag, [&](const CardDavClient::WriteResult &done) { result = done; });
	[&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000); }();
	return result.value_or(CardDavClient::WriteResult{"no answer", false, card});
}

void TestCardDav::findsTheBookAndReadsItsCards() {
	// One card is version 4.0 with letters outside ASCII, the other version 3.0 with an empty
	// family name, so both formats pass through download and parser.
	QVERIFY(mRadicale.writeCard("zoe.vcf", vcard("Zoë Ångström", "zoe")));
	QVERIFY(mRadicale.writeCard("carl.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:carl\r\nFN:Carl\r\nN:;Carl;;;\r\n"
	                                        "TEL;TYPE=WORK,VOICE:+41 44 000 00 00\r\nEND:VCARD\r\n"));
	// From the server's root: well-known address, principal, home, then the book.
	const auto client = CardDavClient::create(mCore, mRadicale.url().toStdString());
	const auto recorder = sync(client);
	QCOMPARE(recorder->statuses, (std::vector<FriendList::SyncStatus>{FriendList::SyncStatus::Started,
	                                                                  FriendList::SyncStatus::Successful}));
	// The client was given just the server's root, so this address can only come from discovery.
	QVERIFY(QString::fromStdString(client->getAddressBookUrl()).endsWith("/alice/contacts/"));
	QCOMPARE(recorder->changes.size(), size_t(1));
	const auto &changes = recorder->changes.front();
	QCOMPARE(changes.added.size(), size_t(2));
	QStringList names;
	for (const auto &card : changes.added) {
		QVERIFY(!card.etag.empty());
		QVERIFY(QString::fromStdString(card.href).startsWith("/alice/contacts/"));
		names << QString::fromStdString(Vcard::parse(card.vcard)->getFullName());
	}
	// The server's order of cards is not part of the test, so the names are sorted before
	// comparing.
	names.sort();
	QCOMPARE(names, (QStringList{"Carl", "Zoë Ångström"}));
	// Nothing changed: nothing to fetch.
	const auto again = sync(client, known(changes.added));
	QCOMPARE(again->statuses.back(), FriendList::SyncStatus::Successful);
	// A run without news still delivers one change set, with all its lists empty; front() relies
	// on that.
	QVERIFY(again->changes.front().added.empty() && again->changes.front().changed.empty() &&
	        again->changes.front().removed.empty());
	// Empties the shared book. The next test counts on finding no file but the one it creates.
	QFile::remove(mRadicale.bookFolder() + "/zoe.vcf");
	QFile::remove(mRadicale.bookFolder() + "/carl.vcf");
}

// Follows one card through its etags. Creation gives a first etag, the edit on the server a
// second. Writing with the first is a conflict, writing with the second succeeds and gives a
// third. Deleting with the second is a conflict, with the third it works.
void TestCardDav::editsFromBothSidesMeetThroughEtags() {
	const auto client = CardDavClient::create(mCore, mRadicale.url().toStdString());
	// Created here.
	auto created = put(client, {"", "", vcard("Ann Here", "ann").toStdString()});
	// Empty href and etag mean a new card; the result brings back the href and etag it got, which
	// later writes need.
	QVERIFY2(created.error.empty(), created.error.c_str());
	QVERIFY(!created.card.etag.empty());
	QVERIFY(QString::fromStdString(created.card.href).endsWith(".vcf"));
	// The same href again as a new card: refused, it exists.
	const auto twice = put(client, {created.card.href, "", vcard("Ann Twice", "ann").toStdString()});
	// An href without an etag still means "create", so an existing card is not overwritten but
	// reported as a conflict.
	QVERIFY(twice.conflict);

	// Edited on the server.
	QDir book(mRadicale.bookFolder());
	const QStringList files = book.entryList({"*.vcf"});
	// Holds because the book was empty before; files.front() is therefore the card created above.
	QCOMPARE(files.size(), 1);
	QVERIFY(mRadicale.writeCard(files.front(), vcard("Ann There", "ann")));
	// The href is known but its etag is outdated, so the card must come back as changed and not as
	// added.
	const auto seen = sync(client, {{created.card.href, created.card.etag}});
	QCOMPARE(seen->statuses.back(), FriendList::SyncStatus::Successful);
	QCOMPARE(seen->changes.front().changed.size(), size_t(1));
	const CardDavCard serverVersion = seen->changes.front().changed.front();
	QCOMPARE(Vcard::parse(serverVersion.vcard)->getFullName(), std::string("Ann There"));
	QVERIFY(serverVersion.etag != created.card.etag);

	// Our edit made on the older version: a conflict, the server's card stays.
	auto stale = created.card;
	stale.vcard = vcard("Ann Mine", "ann").toStdString();
	const auto conflict = put(client, stale);
	QVERIFY(conflict.conflict);
	QVERIFY(!conflict.error.empty());
	// Read from the server's folder and not through the client, to prove that the refused write
	// left the stored card alone.
	QFile onDisk(book.filePath(files.front()));
	QVERIFY(onDisk.open(QIODevice::ReadOnly));
	QVERIFY(onDisk.readAll().contains("Ann There"));
	// Made on the current version: stored.
	auto current = serverVersion;
	current.vcard = vcard("Ann Both", "ann").toStdString();
	const auto stored = put(client, current);
	QVERIFY2(stored.error.empty(), stored.error.c_str());
	QVERIFY(stored.card.etag != serverVersion.etag);

	// Deleting with an older version is refused; with the current one it is done.
	QVERIFY(remove(client, serverVersion).conflict);
	const auto removed = remove(client, stored.card);
	QVERIFY2(removed.error.empty(), removed.error.c_str());
	// The card is still listed as known but is gone from the server, which is how a deletion is
	// noticed.
	const auto after = sync(client, {{stored.card.href, stored.card.etag}});
	QCOMPARE(after->changes.front().removed, std::vector<std::string>{stored.card.href});

	// Deleted on the server.
	const auto other = put(client, {"", "", vcard("Bob", "bob").toStdString()});
	QVERIFY(other.error.empty());
	// Listed again, since the file found earlier was deleted and Bob's card has another one.
	for (const auto &file : book.entryList({"*.vcf"}))
		QVERIFY(book.remove(file));
	const auto gone = sync(client, {{other.card.href, other.card.etag}});
	QCOMPARE(gone->changes.front().removed, std::vector<std::string>{other.card.href});
	// A card that is not a vCard is not sent.
	QVERIFY(!put(client, {"", "", "not a card"}).error.empty());
}

// The message column holds a part of the expected error text. In the password column "-" stands
// for adding no credentials at all, while an empty string still adds an entry with an empty
// password.
void TestCardDav::failuresAreReported_data() {
	QTest::addColumn<QString>("url");
	QTest::addColumn<QString>("password");
	QTest::addColumn<QString>("message");
	const QString radicale = mRadicale.url();
	QTest::newRow("nobody listening") << QString("https://127.0.0.1:%1/").arg(testpeers::freePort()) << ""
	                                  << "refused";
	QTest::newRow("wrong password") << radicale << "not-the-password"
	                                << "refused the credentials (401)";
	QTest::newRow("no credentials for the realm") << radicale << "-"
	                                              << "no credentials for the realm \"Orvia test\"";
	QTest::newRow("Basic over plain HTTP") << QString("http://127.0.0.1:%1/basic/").arg(mPlain.port) << ""
	                                       << "in the clear";
	QTest::newRow("redirect from https to http") << QString("https://127.0.0.1:%1/to-http/").arg(mTls.port) << ""
	                                             << "from https to http is refused";
	QTest::newRow("endless redirects") << QString("https://127.0.0.1:%1/loop/").arg(mTls.port) << ""
	                                   << "too many redirects";
	QTest::newRow("no address book") << QString("https://127.0.0.1:%1/nothing/").arg(mTls.port) << ""
	                                 << "no address book";
}

// The shared core already holds the right password, which would spoil these rows, so each gets its
// own core and settings file: "wrong password" uses failures-wrong-password.rc.
void TestCardDav::failuresAreReported() {
	QFETCH(QString, url);
	QFETCH(QString, password);
	QFETCH(QString, message);
	// A core of its own, with these credentials.
	auto core = Factory::get()->createCore(
	    mDir.filePath(QString("failures-%1.rc").arg(QTest::currentDataTag()).replace(' ', '-')).toStdString(), "");
	core->setRootCa(mDir.filePath("ca.pem").toStdString());
	if (password != "-")
		core->addAuthInfo(Factory::get()->createAuthInfo(testpeers::Radicale::kUser, "", password.toStdString(), "",
		                                                 testpeers::Radicale::kRealm, ""));
	// The shared driver belongs to mCore, so this core needs one of its own for sync to get
	// anywhere.
	testpeers::Driver driver(core);
	const auto client = CardDavClient::create(core, url.toStdString());
	QVERIFY(client);
	const auto recorder = sync(client);
	// These failures come after the start, so synchronize accepts the run and the error arrives
	// through the listener.
	QCOMPARE(recorder->statuses,
	         (std::vector<FriendList::SyncStatus>{FriendList::SyncStatus::Started, FriendList::SyncStatus::Failure}));
	QVERIFY2(QString::fromStdString(recorder->message).contains(message), recorder->message.c_str());
	QVERIFY(recorder->changes.empty());
	// The driver gives up the core here; the local pointer still holds it until the client,
	// destroyed earlier, is gone.
	driver.core.reset();
}

void TestCardDav::digestLoginOverPlainHttp() {
	// Digest sends no password, so plain HTTP may carry it; it is taken over the Basic offered beside it.
	auto core = Factory::get()->createCore(mDir.filePath("digest.rc").toStdString(), "");
	// The realm names the digest challenge, so these credentials fit that one.
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "digest-secret", "", "fake-digest", ""));
	testpeers::Driver driver(core);
	const auto recorder =
	    sync(CardDavClient::create(core, QString("http://127.0.0.1:%1/digest/").arg(mPlain.port).toStdString()));
	QCOMPARE(recorder->statuses.back(), FriendList::SyncStatus::Successful);
	QCOMPARE(recorder->changes.front().added.size(), size_t(1));
}

// Two rows meet the same 16 MB limit in different ways: an announced size can be refused up front,
// an unannounced one has to be noticed while data arrives. The other two fail in the XML: one for
// its document type, one for bytes that are not UTF-8.
void TestCardDav::hostileAnswersAreRefusedWhole_data() {
	QTest::addColumn<QString>("path");
	QTest::addColumn<QString>("message");
	QTest::newRow("50 MB announced") << "/big/"
	                                 << "larger than 16 MB";
	QTest::newRow("50 MB unannounced") << "/stream/"
	                                   << "larger than 16 MB";
	QTest::newRow("entity expansion") << "/bomb/"
	                                  << "document type";
	QTest::newRow("card that is not UTF-8") << "/latin1/"
	                                        << "not well-formed";
}

void TestCardDav::hostileAnswersAreRefusedWhole() {
	QFETCH(QString, path);
	QFETCH(QString, message);
	const auto client =
	    CardDavClient::create(mCore, QString("https://127.0.0.1:%1%2").arg(mTls.port).arg(path).toStdString());
	const auto recorder = sync(client);
	QCOMPARE(recorder->statuses.back(), FriendList::SyncStatus::Failure);
	QVERIFY2(QString::fromStdString(recorder->message).contains(message), recorder->message.c_str());
	// Nothing of it is handed over.
	QVERIFY(recorder->changes.empty());
	// The reason must reach the log as well as the listener.
	QVERIFY(mLog->text.contains(message.toUtf8()));
}

// The counterpart of the refused answers above: here the answer as a whole is sound and one card
// in it is not, so the run succeeds and the bad card is listed by href under refused.
void TestCardDav::oneBrokenCardIsLeftOut() {
	// Among good ones: the good ones come, the broken one is named.
	const auto mixed =
	    sync(CardDavClient::create(mCore, QString("https://127.0.0.1:%1/broken/").arg(mTls.port).toStdString()));
	QCOMPARE(mixed->statuses.back(), FriendList::SyncStatus::Successful);
	QCOMPARE(mixed->changes.front().added.size(), size_t(1));
	QCOMPARE(mixed->changes.front().refused, std::vector<std::string>{"/broken/bad.vcf"});
	QVERIFY(mLog->text.contains("card /broken/bad.vcf refused: PHOTO holds base64 that does not decode"));
}

// Runs the tests on an application without GUI, whose event loop the waits need. The .moc file is
// included because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestCardDav)
#include "tst_vantrope_carddav.moc"
