/*
 * Checks the LDAP contact search at three levels: the filter text and the reading of an entry as
 * plain functions, the storing of directories in the configuration, and whole searches against a
 * real slapd. The whole searches go through LdapClient, mostly by way of searchOnce, which turns
 * the callback into a returned outcome. One core, one server and one log collector serve the
 * entire run, while init asks for a directory before each test and data row. A test that points
 * the core at another authority file must put the right one back. Server and client logs are read
 * as evidence of what was really sent.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "Slapd.h"
#include "TestPeers.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/LdapParams.h"
#include "vantrope/LoggingService.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/LdapClient.h"
#include "vantrope/directory/LdapEntryReader.h"
#include "vantrope/directory/LdapFilter.h"

using namespace vantrope;
using namespace vantrope::directory;

namespace {
// Gathers every logged message in one text so that tests can look for a phrase, or for its
// absence. The mutex guards the text because a line may be written from a thread other than the
// one searching it.
class LogLines : public LoggingServiceListener {
public:
	QByteArray text;
	std::mutex mutex;
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> lock(mutex);
		text += QByteArray::fromStdString(message) + "\n";
	}
	bool contains(const QByteArray &what) {
		std::lock_guard<std::mutex> lock(mutex);
		return text.contains(what);
	}
};

// Relays LDAP connections to a server, holding back what the server says for a
// while: a search then stays in flight long enough to be superseded.
class SlowRelay : public QTcpServer {
public:
	SlowRelay(quint16 backend, int delayMs) : mBackend(backend), mDelayMs(delayMs) {
		setProxy(QNetworkProxy::NoProxy);
		// With no port given the system picks a free one; the test reads it back through
		// serverPort().
		listen(QHostAddress::LocalHost);
		connect(this, &QTcpServer::newConnection, this, [this] {
			while (QTcpSocket *client = nextPendingConnection()) {
				// The server socket is a child of the client socket, so the deleteLater() on
				// disconnect below removes the pair together.
				auto *server = new QTcpSocket(client);
				server->setProxy(QNetworkProxy::NoProxy);
				server->connectToHost(QHostAddress::LocalHost, mBackend);
				// Requests pass on at once and only answers are held back. The server thus really
				// receives a search while the client is still waiting for its result.
				connect(client, &QTcpSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
				connect(server, &QTcpSocket::readyRead, client, [this, client, server] {
					const QByteArray data = server->readAll();
					// The client socket is the timer's context: if it is deleted during the delay,
					// the pending write is dropped with it. The data is copied into the lambda
					// because it has to outlive this slot.
					QTimer::singleShot(mDelayMs, client, [client, data] { client->write(data); });
				});
				connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
			}
		});
	}

private:
	quint16 mBackend;
	int mDelayMs;
};

// What a client gave back, one outcome per search that was reported.
struct Outcomes {
	std::vector<LdapSearchOutcome> list;
	// The returned callback keeps a pointer to this object, so an Outcomes must stay in place for
	// as long as a search can still report to it. One object may serve several searches, and its
	// list then shows the order in which they answered.
	LdapClient::Done collect() {
		return [this](const LdapSearchOutcome &outcome) { list.push_back(outcome); };
	}
};

QStringList names(const LdapSearchOutcome &outcome) {
	QStringList list;
	for (const auto &contact : outcome.contacts)
		list << QString::fromStdString(contact.displayName);
	// Sorted so that a comparison does not depend on the order in which the server returns its
	// entries.
	list.sort();
	return list;
}
} // namespace

class TestLdap : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase();
	void init();
	void filtersEscapeTheText_data();
	void filtersEscapeTheText();
	void entriesFromOutsideAreChecked_data();
	void entriesFromOutsideAreChecked();
	void directoriesAreKeptInTheConfiguration();
	void searchesOverPlainAndTls_data();
	void searchesOverPlainAndTls();
	void refusalsAreReported_data();
	void refusalsAreReported();
	void typedTextCannotWidenTheSearch();
	void limitAndMinimumOfCharacters();
	void aSilentServerTimesOut();
	void aNewerTextSupersedesTheSearch();

private:
	// The outcome of one search, after the directory's delay.
	LdapSearchOutcome searchOnce(const std::shared_ptr<RemoteContactDirectory> &directory, const QString &text);

	QTemporaryDir mDir;
	testpeers::Slapd mSlapd;
	std::shared_ptr<Core> mCore;
	std::unique_ptr<testpeers::Driver> mDriver;
	// Collects over the whole run and is never emptied. A check that something was not logged
	// therefore covers all the tests that ran before it as well.
	std::shared_ptr<LogLines> mLog = std::make_shared<LogLines>();
	std::shared_ptr<RemoteContactDirectory> mDirectory;
};

void TestLdap::initTestCase() {
	LoggingService::get()->setLogLevel(LogLevel::Debug);
	// The listener is added before the server and the core are started, so that their first lines
	// are covered too.
	LoggingService::get()->addListener(mLog);
	const QString error = mSlapd.start(mDir.filePath("slapd"));
	QVERIFY2(error.isEmpty(), qPrintable(error));
	mCore = Factory::get()->createCore(mDir.filePath("core.rc").toStdString(), "");
	// The authority that signed slapd's certificate becomes the normal setting of the shared core.
	// Tests that need another one return to this value.
	mCore->setRootCa(mSlapd.caFile().toStdString());
	mDriver = std::make_unique<testpeers::Driver>(mCore);
}

void TestLdap::cleanupTestCase() {
	// The directory and the driver go before the listener, so whatever they log on their way out
	// is still searched for passwords.
	mDirectory.reset();
	mDriver.reset();
	LoggingService::get()->removeListener(mLog);
	// Whatever was logged, the bind password never was.
	QVERIFY(!mLog->contains(testpeers::Slapd::kReaderPassword));
	// The password that refusalsAreReported sets: a refused one must stay out of the log just as
	// the right one must.
	QVERIFY(!mLog->contains("wrong-secret"));
}

// Qt Test runs this before every test function and every data row. It does not touch the authority
// file, which belongs to the core and not to the directory.
void TestLdap::init() {
	mDirectory = mSlapd.directory(mCore);
}

LdapSearchOutcome TestLdap::searchOnce(const std::shared_ptr<RemoteContactDirectory> &directory, const QString &text) {
	LdapClient client(mCore, directory);
	Outcomes outcomes;
	client.search(text.toStdString(), outcomes.collect());
	// QTRY_COMPARE leaves its function with a bare return, which would not compile in one that
	// returns a value, so it is wrapped in a lambda. After a timeout the test is marked as failed,
	// but an empty outcome is still returned and the caller carries on.
	[&] { QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), size_t(1), 15000); }();
	return outcomes.list.empty() ? LdapSearchOutcome{} : outcomes.list.front();
}

void TestLdap::filtersEscapeTheText_data() {
	QTest::addColumn<QString>("filter");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("expected");
	QTest::newRow("plain") << "(cn=*%s*)"
	                       << "ann"
	                       << "(cn=*ann*)";
	// The stars written in the filter stay wildcards, while those in the text are escaped. From
	// the text, * becomes \2a, ) becomes \29 and ( becomes \28, so it stays one value inside cn
	// and cannot open a second condition.
	QTest::newRow("an attempt to widen it") << "(cn=*%s*)"
	                                        << "*)(uid=*"
	                                        << "(cn=*\\2a\\29\\28uid=\\2a*)";
	// The backslash starts an escape in a filter, so it has to be escaped as well: a\b becomes
	// a\5cb.
	QTest::newRow("backslash") << "(cn=%s)"
	                           << "a\\b"
	                           << "(cn=a\\5cb)";
	QTest::newRow("NUL") << "(cn=%s)" << QString(QChar(0)) << "(cn=\\00)";
	// Both places are filled with the same text, and letters outside ASCII pass through unescaped.
	QTest::newRow("every place") << "(|(cn=*%s*)(sn=%s))"
	                             << "é"
	                             << "(|(cn=*é*)(sn=é))";
	// A text that is exactly one star is the exception to the escaping: it asks for everyone. The
	// stars around the place merge with it, so *%s* gives a single star and not three.
	QTest::newRow("everyone") << "(|(cn=*%s*)(sn=%s))"
	                          << "*"
	                          << "(|(cn=*)(sn=*))";
	// An empty text would leave two stars side by side; they are joined into one, which matches
	// any entry that has a cn.
	QTest::newRow("empty") << "(cn=*%s*)"
	                       << ""
	                       << "(cn=*)";
}

void TestLdap::filtersEscapeTheText() {
	QFETCH(QString, filter);
	QFETCH(QString, text);
	// The NUL case is built from a count and a character, since a string made from a C literal
	// would end before the NUL and be empty.
	const std::string raw = text == QString(QChar(0)) ? std::string(1, '\0') : text.toStdString();
	QTEST(QString::fromStdString(buildFilter(filter.toStdString(), raw)), "expected");
}

void TestLdap::entriesFromOutsideAreChecked_data() {
	QTest::addColumn<QByteArray>("attribute");
	QTest::addColumn<QByteArray>("value");
	QTest::addColumn<QString>("name");
	QTest::addColumn<QStringList>("sip");
	QTest::addColumn<QStringList>("phones");
	QTest::addColumn<bool>("photo");
	const QStringList none;
	const QStringList bobSip{"sip:bob@orvia.test"};
	// Spaces, brackets and the dash are removed and the plus is kept, so +33 (1) 23-45 becomes the
	// user +3312345, and the configured domain is added.
	QTest::newRow("a number as a SIP user") << QByteArray("uid") << QByteArray("+33 (1) 23-45") << "Bob"
	                                        << QStringList{"sip:+3312345@orvia.test"} << none << false;
	QTest::newRow("a SIP address") << QByteArray("uid") << QByteArray("sips:bob@elsewhere.test") << "Bob"
	                               << QStringList{"sips:bob@elsewhere.test"} << none << false;
	QTest::newRow("an address without scheme") << QByteArray("uid") << QByteArray("bob@elsewhere.test") << "Bob"
	                                           << QStringList{"sip:bob@elsewhere.test"} << none << false;
	// The bytes ff and fe occur nowhere in UTF-8. The name is emptied, yet the contact remains
	// because its SIP address is still usable.
	QTest::newRow("a name that is not UTF-8")
	    << QByteArray("cn") << QByteArray("Bo\xff\xfe") << "" << bobSip << none << false;
	QTest::newRow("a name with a control character")
	    << QByteArray("cn") << QByteArray("Bo\x1b[2Jb") << "" << bobSip << none << false;
	// 300 bytes go in and 256 come out: a name is still useful when it is cut.
	QTest::newRow("a huge name is shortened")
	    << QByteArray("cn") << QByteArray(300, 'n') << QString(256, 'n') << bobSip << none << false;
	// Unlike a name, an address is dropped whole, since a shortened one would point at a different
	// user. The contact keeps its name and has no address.
	QTest::newRow("a huge SIP value is dropped")
	    << QByteArray("uid") << QByteArray(300, 'b') << "Bob" << none << none << false;
	QTest::newRow("numbers") << QByteArray("mobile") << QByteArray("+46 70 123 45 67") << "Bob" << bobSip
	                         << QStringList{"+46 70 123 45 67"} << false;
	// The value holds no number at all, so it is left out rather than shown as something to dial.
	QTest::newRow("a number that is words")
	    << QByteArray("mobile") << QByteArray("call me") << "Bob" << bobSip << none << false;
	QTest::newRow("a photo") << QByteArray("jpegphoto") << testpeers::Slapd::photo() << "Bob" << bobSip << none << true;
	QTest::newRow("junk for a photo") << QByteArray("jpegphoto") << QByteArray(2048, '\x42') << "Bob" << bobSip << none
	                                  << false;
	QTest::newRow("a photo too large") << QByteArray("jpegphoto") << testpeers::Slapd::photo(600, true) << "Bob"
	                                   << bobSip << none << false;
}

void TestLdap::entriesFromOutsideAreChecked() {
	QFETCH(QByteArray, attribute);
	QFETCH(QByteArray, value);
	LdapSettings settings;
	settings.sipAttribute = "uid";
	settings.sipDomain = "orvia.test";
	LdapEntryReader::Attributes attributes{{"cn", {"Bob"}}, {"uid", {"bob"}}};
	// Assigning replaces the base value for cn or uid instead of adding a second one; for mobile
	// and jpegphoto it adds a new attribute. The keys are in lower case.
	attributes[attribute.toStdString()] = {value.toStdString()};
	const auto contact = LdapEntryReader(settings).read("uid=bob,dc=orvia,dc=test", attributes);
	QVERIFY(contact);
	QTEST(QString::fromStdString(contact->displayName), "name");
	QStringList sip, phones;
	for (const auto &address : contact->sipAddresses)
		sip << QString::fromStdString(address);
	for (const auto &number : contact->phoneNumbers)
		phones << QString::fromStdString(number);
	QTEST(sip, "sip");
	QTEST(phones, "phones");
	QTEST(!contact->photo.empty(), "photo");
	// Nothing usable at all: no contact.
	QVERIFY(!LdapEntryReader(settings).read("uid=x", {{"cn", {"\xff"}}, {"uid", {std::string(300, 'x')}}}));
}

// Works in three stages on one file: a first core writes it, a second reads it and removes an
// entry, and a third confirms the removal. Each core is gone before the next opens the file, so
// values can only have come through the file.
void TestLdap::directoriesAreKeptInTheConfiguration() {
	const QString path = mDir.filePath("directories.rc");
	{
		auto core = Factory::get()->createCore(path.toStdString(), "");
		auto params = core->createLdapParams();
		params->setServerUrl("ldaps://directory.example.org");
		params->setPassword("stored-secret");
		params->setFilter("(mail=*%s*)");
		auto first = core->createLdapRemoteContactDirectory(params);
		first->setDelay(700);
		first->setLimit(20);
		QCOMPARE(core->addRemoteContactDirectory(first), 0);
		// The same directory may be registered only once; the second attempt is refused with -1
		// and changes nothing.
		QCOMPARE(core->addRemoteContactDirectory(first), -1);
		// Built again on the same parameters: address, delay and switch come along.
		first->enable(false);
		auto second = core->createLdapRemoteContactDirectory(params);
		QCOMPARE(second->getDelay(), 700);
		QVERIFY(!second->enabled());
		// Sharing parameters does not make it the same entry: second was never added, so removing
		// it fails and the list still holds first alone.
		QCOMPARE(core->removeRemoteContactDirectory(second), -1);
		QCOMPARE(core->getRemoteContactDirectories().size(), size_t(1));
		auto other = core->createLdapRemoteContactDirectory(core->createLdapParams());
		other->setServerUrl("ldap://other.example.org");
		QCOMPARE(core->addRemoteContactDirectory(other), 0);
		// A change after the add reaches the file too.
		first->setTimeout(9);
		core->iterate();
	}
	QFile file(path);
	QVERIFY(file.open(QIODevice::ReadOnly));
	// The file contains the bind password, so neither the group nor others may have read
	// permission.
	QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
	auto core = Factory::get()->createCore(path.toStdString(), "");
	const auto directories = core->getRemoteContactDirectories();
	QCOMPARE(directories.size(), size_t(2));
	// The list comes back in the order of adding, which is why front and back can be told apart
	// here.
	const auto &first = directories.front();
	QCOMPARE(first->getType(), RemoteContactDirectory::Type::Ldap);
	QCOMPARE(first->getServerUrl(), std::string("ldaps://directory.example.org"));
	QCOMPARE(first->getLdapRemoteContactDirectory()->getPassword(), std::string("stored-secret"));
	QCOMPARE(first->getLdapRemoteContactDirectory()->getFilter(), std::string("(mail=*%s*)"));
	QCOMPARE(first->getDelay(), 700);
	QCOMPARE(first->getLimit(), 20u);
	QCOMPARE(first->getTimeout(), 9u);
	QVERIFY(!first->enabled());
	QCOMPARE(directories.back()->getServerUrl(), std::string("ldap://other.example.org"));
	QCOMPARE(core->removeRemoteContactDirectory(directories.front()), 0);
	core->iterate();
	// Releases the second core so that the next line reads the file itself. Of the two directories
	// one must be left.
	core.reset();
	QCOMPARE(Factory::get()->createCore(path.toStdString(), "")->getRemoteContactDirectories().size(), size_t(1));
}

void TestLdap::searchesOverPlainAndTls_data() {
	QTest::addColumn<QString>("transport");
	QTest::newRow("plain") << "plain";
	// The authority file named is gone: a plain connection needs none.
	QTest::newRow("plain, no authority file") << "plain-noca";
	QTest::newRow("StartTLS") << "starttls";
	QTest::newRow("LDAPS") << "ldaps";
	// Verification switched off: an authority nobody trusts is accepted.
	QTest::newRow("LDAPS, certificate not checked") << "unchecked";
}

void TestLdap::searchesOverPlainAndTls() {
	QFETCH(QString, transport);
	auto params = mDirectory->getLdapRemoteContactDirectory();
	// The names ldaps and unchecked use the TLS address; plain, plain-noca and starttls use the
	// ordinary one. Together with enableTls below this makes starttls the case that begins in the
	// clear and is then upgraded.
	params->setServerUrl(
	    (transport.startsWith("ldaps") || transport == "unchecked" ? mSlapd.tlsUrl() : mSlapd.url()).toStdString());
	params->enableTls(!transport.startsWith("plain"));
	if (transport == "plain-noca") mCore->setRootCa(mDir.filePath("slapd/gone.pem").toStdString());
	if (transport == "unchecked") {
		params->setServerCertificatesVerificationMode(Ldap::CertVerificationMode::Disabled);
		mCore->setRootCa(mDir.filePath("slapd/rogue.pem").toStdString());
	}
	const auto outcome = searchOnce(mDirectory, "ångström");
	// Restored before the first check, because a failing QVERIFY returns at once and would leave
	// later tests with the wrong authority.
	mCore->setRootCa(mSlapd.caFile().toStdString());
	QVERIFY2(outcome.error.empty(), outcome.error.c_str());
	QCOMPARE(outcome.contacts.size(), size_t(1));
	const auto &zoe = outcome.contacts.front();
	QCOMPARE(QString::fromStdString(zoe.displayName), QString("Zoë Ångström"));
	QCOMPARE(zoe.sipAddresses, std::vector<std::string>{"sip:zoe@orvia.test"});
	// The order of the numbers is part of the expectation.
	QCOMPARE(zoe.phoneNumbers, (std::vector<std::string>{"+46 8 123 45 67", "+46 70 123 45 67"}));
	QVERIFY(QString::fromStdString(zoe.photo).startsWith("data:image/jpeg;base64,"));

	// Bad data from the server: the huge name is shortened, the photos that are
	// too large or not images are dropped, and the rest of each entry is kept.
	const auto odd = searchOnce(mDirectory, "u");
	QVERIFY2(odd.error.empty(), odd.error.c_str());
	for (const auto &contact : odd.contacts) {
		if (contact.sipAddresses.front() == "sip:huge@orvia.test") {
			QVERIFY(contact.displayName.size() <= LdapEntryReader::kMaxNameBytes);
			QVERIFY(contact.photo.empty());
		}
		if (contact.sipAddresses.front() == "sip:junk@orvia.test") QVERIFY(contact.photo.empty());
	}
	QVERIFY(mLog->contains("jpegPhoto of uid=junk,ou=people,dc=orvia,dc=test: not an image, dropped"));
	QVERIFY(mLog->contains("jpegPhoto of uid=huge,ou=people,dc=orvia,dc=test: too large, dropped"));
}

// Each row names a situation that the test sets up and a part of the message it must lead to. Only
// a part is compared, so the message may carry more detail around it.
void TestLdap::refusalsAreReported_data() {
	QTest::addColumn<QString>("situation");
	QTest::addColumn<QString>("error");
	QTest::newRow("wrong password") << "password"
	                                << "refused the bind DN or its password";
	QTest::newRow("DN without password") << "no password"
	                                     << "the bind DN has no password";
	QTest::newRow("certificate of an unknown authority") << "untrusted"
	                                                     << "StartTLS failed";
	QTest::newRow("nobody listening") << "closed"
	                                  << "cannot reach";
	QTest::newRow("switched off") << "disabled"
	                              << "disabled";
}

void TestLdap::refusalsAreReported() {
	QFETCH(QString, situation);
	QFETCH(QString, error);
	auto params = mDirectory->getLdapRemoteContactDirectory();
	if (situation == "password") params->setPassword("wrong-secret");
	if (situation == "no password") params->setPassword("");
	if (situation == "closed")
		params->setServerUrl(QString("ldap://127.0.0.1:%1").arg(testpeers::freePort()).toStdString());
	if (situation == "disabled") mDirectory->enable(false);
	if (situation == "untrusted") {
		params->enableTls(true);
		// This authority did not sign the server's certificate, so the upgrade to TLS has to fail
		// while verification is on.
		mCore->setRootCa(mDir.filePath("slapd/rogue.pem").toStdString());
	}
	const auto outcome = searchOnce(mDirectory, "Person");
	// Put back before the checks, which may end the function early.
	mCore->setRootCa(mSlapd.caFile().toStdString());
	QVERIFY2(QString::fromStdString(outcome.error).contains(error), outcome.error.c_str());
	QVERIFY(outcome.contacts.empty());
}

void TestLdap::typedTextCannotWidenTheSearch() {
	// Unescaped, this text would make the filter match every entry.
	QVERIFY(searchOnce(mDirectory, "*)(uid=*").contacts.empty());
	// This text tries to close the cn condition and open an alternative that matches everyone.
	// Taken literally it is nobody's name.
	QVERIFY(searchOnce(mDirectory, "Person 1)(|(cn=*").contacts.empty());
	// Finding no contacts could have other causes, so the log is asked for the filter itself: the
	// text must be escaped in both the cn and the sn place.
	QVERIFY(mLog->contains("(|(cn=*\\2a\\29\\28uid=\\2a*)(sn=*\\2a\\29\\28uid=\\2a*))"));
	QCOMPARE(searchOnce(mDirectory, "Person 12").contacts.size(), size_t(11)); // 12, 120…129
}

void TestLdap::limitAndMinimumOfCharacters() {
	// More than ten people match, so exactly ten must come back together with the sign that there
	// are others.
	mDirectory->setLimit(10);
	const auto limited = searchOnce(mDirectory, "Person");
	QVERIFY2(limited.error.empty(), limited.error.c_str());
	QCOMPARE(limited.contacts.size(), size_t(10));
	QVERIFY(limited.moreResults);
	// Zero lifts the limit: all 304 entries arrive and moreResults stays false.
	mDirectory->setLimit(0);
	const auto everyone = searchOnce(mDirectory, "*");
	QCOMPARE(everyone.contacts.size(), size_t(300 + 4)); // and the reader, Zoë, Huge, Junk
	QVERIFY(!everyone.moreResults);

	mDirectory->setMinCharacters(4);
	// Three characters are fewer than the minimum of four. The search still reports an outcome, as
	// searchOnce waits for one, but it is empty.
	QVERIFY(searchOnce(mDirectory, "Per").contacts.empty());
	QCOMPARE(names(searchOnce(mDirectory, "Zoë Å")), QStringList{"Zoë Ångström"}); // five characters, more bytes
	// Proves that the short text was never turned into a query. The star right after Per keeps the
	// earlier searches for Person from matching.
	QVERIFY(!mLog->contains("for (|(cn=*Per*)"));
}

void TestLdap::aSilentServerTimesOut() {
	// Takes the connection and never answers.
	QTcpServer silent;
	silent.setProxy(QNetworkProxy::NoProxy);
	QVERIFY(silent.listen(QHostAddress::LocalHost));
	mDirectory->getLdapRemoteContactDirectory()->setServerUrl(
	    QString("ldap://127.0.0.1:%1").arg(silent.serverPort()).toStdString());
	// The search must give up by itself and report an error before the 15 seconds that searchOnce
	// allows.
	mDirectory->setTimeout(1);
	const auto outcome = searchOnce(mDirectory, "Person");
	QVERIFY(!outcome.error.empty());
	QVERIFY(outcome.contacts.empty());
}

void TestLdap::aNewerTextSupersedesTheSearch() {
	// Waiting for the delay: only the last text is searched.
	mDirectory->setDelay(300);
	LdapClient client(mCore, mDirectory);
	Outcomes typed;
	// The three calls follow each other without a turn of the event loop, so the 300 ms delay of
	// the first cannot run out between them. One outcome is expected for three searches.
	client.search("Per", typed.collect());
	client.search("Pers", typed.collect());
	client.search("Zoë", typed.collect());
	QTRY_COMPARE_WITH_TIMEOUT(typed.list.size(), size_t(1), 10000);
	QCOMPARE(typed.list.front().text, std::string("Zoë"));

	// Sent already: the older search is abandoned and never reported.
	SlowRelay relay(mSlapd.port, 400);
	mDirectory->getLdapRemoteContactDirectory()->setServerUrl(
	    QString("ldap://127.0.0.1:%1").arg(relay.serverPort()).toStdString());
	// Without a delay the search is sent at once, which moves the test from the waiting case to
	// the one already in flight.
	mDirectory->setDelay(0);
	LdapClient slow(mCore, mDirectory);
	Outcomes outcomes;
	slow.search("Person 2", outcomes.collect());
	// Waits until the server has logged the query, which it writes in lower case. Superseding it
	// earlier could hit a search that had not been sent, and no ABANDON would be needed.
	QTRY_VERIFY_WITH_TIMEOUT(mSlapd.log().contains("filter=\"(|(cn=*person 2*)(sn=*person 2*))\""), 10000);
	slow.search("Zoë", outcomes.collect());
	QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), size_t(1), 10000);
	QCOMPARE(outcomes.list.front().text, std::string("Zoë"));
	QCOMPARE(names(outcomes.list.front()), QStringList{"Zoë Ångström"});
	// Dropping the answer locally would also give the right list, so the server's log must show
	// that it was told to stop.
	QVERIFY(mSlapd.log().contains("ABANDON"));
	// Cancelled before its answer: nothing comes, though the next search does.
	slow.search("Person 3", outcomes.collect());
	slow.cancel();
	slow.search("Huge", outcomes.collect());
	// The list now holds Zoë and Huge. An answer for the cancelled Person 3 would come in as a
	// further entry and displace them.
	QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), size_t(2), 10000);
	QCOMPARE(outcomes.list.back().text, std::string("Huge"));
}

QTEST_GUILESS_MAIN(TestLdap)
#include "tst_vantrope_ldap.moc"
