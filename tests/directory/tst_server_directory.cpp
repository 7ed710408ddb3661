// The per-account phone directory: addresses, the document rules, downloads
// from an HTTPS server of ours (answers, sizes, a slow server, a downgrade to
// plain HTTP) and look-ups from the cache in the configuration.

#include "DirectoryFixture.h"

#include "core/friend/FriendCore.h"
#include "core/search/MagicSearchList.h"
#include "model/directory/ServerDirectoryManager.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <optional>

using namespace directorytests;
using Entry = ServerDirectoryManager::Entry;

namespace {
constexpr const char *kIdentity = "sip:alice@orvia.test";

void writeDocument(const QString &name, const QByteArray &body) {
	QFile file(servers().docs() + "/" + name);
	QVERIFY(file.open(QIODevice::WriteOnly));
	QCOMPARE(file.write(body), body.size());
}

ServerDirectoryManager *manager() {
	return ServerDirectoryManager::getInstance();
}

// Starts the download in the SIP thread, where the configuration lives, and waits here for its
// answer; false also when none started.
bool refresh(const QString &identity = kIdentity) {
	QObject context;
	std::optional<bool> cached;
	QObject::connect(manager(), &ServerDirectoryManager::refreshFinished, &context,
	                 [&](const QString &refreshed, bool done) {
		                 if (refreshed == identity) cached = done;
	                 });
	if (!fromSipThread([identity]() { return manager()->refresh(identity); })) return false;
	// The answer comes as an event, so it cannot be here before this thread handles its events.
	if (cached) return false;
	return QTest::qWaitFor([&]() { return cached.has_value(); }, 30000) && *cached;
}

QList<Entry> entries(const QString &filter = {}) {
	return fromSipThread([filter]() { return manager()->findEntries(kIdentity, filter); });
}

void setUrl(const QString &url) {
	inSipThread([url]() { manager()->setDirectoryUrl(kIdentity, url); });
}

// The manager's announcements, told in this thread: a signal spy would be filled in the SIP thread,
// on this thread's stack. They come before the answer of the refresh that made them.
struct Updates {
	explicit Updates(QObject *context) {
		QObject::connect(manager(), &ServerDirectoryManager::directoryUpdated, context,
		                 [this](const QString &identity, int count) { told << qMakePair(identity, count); });
	}
	QList<QPair<QString, int>> told;
};

QByteArray document(const QList<Entry> &list) {
	QByteArray text = "[";
	for (const Entry &entry : list)
		text += QString("%1{\"name\": \"%2\", \"number\": \"%3\", \"title\": 1}")
		            .arg(text.size() > 1 ? ",\n" : "", entry.name, entry.number)
		            .toUtf8();
	return text + "]";
}

const QList<Entry> kPeople{{"ALICE Smith", "+33 1 23 45 67"}, {"Bob", "1234"}, {"Ève", "ext-9X"}};
} // namespace

class TestServerDirectory : public QObject {
	Q_OBJECT
private slots:
	void addresses_data();
	void addresses();
	void documents_data();
	void documents();
	void refreshCachesAcceptedDocuments();
	void refreshKeepsTheCacheOnFailure_data();
	void refreshKeepsTheCacheOnFailure();
	void slowServerTimesOut();
	void lookUpsFilterTheCache_data();
	void lookUpsFilterTheCache();
	void searchListsDirectoryEntries();
};

void TestServerDirectory::addresses_data() {
	QTest::addColumn<QString>("given");
	QTest::addColumn<QString>("stored");
	QTest::newRow("https") << "https://dir.example/people.json"
	                       << "https://dir.example/people.json";
	QTest::newRow("capital scheme") << "HTTPS://dir.example/p"
	                                << "HTTPS://dir.example/p";
	QTest::newRow("trimmed") << "  https://dir.example/p \n"
	                         << "https://dir.example/p";
	QTest::newRow("plain http") << "http://dir.example/p"
	                            << "";
	QTest::newRow("no host") << "https:///p"
	                         << "";
	QTest::newRow("not an address") << "dir example"
	                                << "";
}

void TestServerDirectory::addresses() {
	QFETCH(QString, given);
	QFETCH(QString, stored);
	const QString identity = "sip:addresses@orvia.test";
	inSipThread([&]() { manager()->setDirectoryUrl(identity, given); });
	QCOMPARE(fromSipThread([&]() { return manager()->getDirectoryUrl(identity); }), stored);
	// Written for the next start, where only the configuration is read.
	const QString written = fromSipThread([&]() {
		return QString::fromStdString(
		    core()->getConfig()->getString("app", ServerDirectoryManager::urlKey(identity).toStdString(), "-"));
	});
	QCOMPARE(written, stored);
}

void TestServerDirectory::documents_data() {
	QTest::addColumn<QByteArray>("body");
	QTest::addColumn<bool>("accepted");
	QTest::addColumn<int>("count");
	const QByteArray name128(128, 'n');
	const QByteArray number32(32, '1');
	QTest::newRow("entries, other members ignored") << document(kPeople) << true << 3;
	QTest::newRow("empty array") << QByteArray("[]") << true << 0;
	QTest::newRow("no number anywhere") << QByteArray(R"([{"name": "A"}, {"name": "B"}])") << false << 0;
	QTest::newRow("number as a JSON number")
	    << QByteArray(R"([{"name": "A", "number": "1"}, {"name": "B", "number": 2}])") << false << 0;
	QTest::newRow("name as null") << QByteArray(R"([{"name": null, "number": "1"}])") << false << 0;
	QTest::newRow("longest name and number")
	    << QByteArray("[{\"name\": \"" + name128 + "\", \"number\": \"" + number32 + "\"}]") << true << 1;
	QTest::newRow("name too long") << QByteArray("[{\"name\": \"" + name128 + "n\", \"number\": \"1\"}]") << false << 0;
	QTest::newRow("number too long") << QByteArray("[{\"name\": \"A\", \"number\": \"" + number32 + "1\"}]") << false
	                                 << 0;
	QTest::newRow("empty name skipped") << QByteArray(R"([{"name": "", "number": "1"}, {"name": "B", "number": "2"}])")
	                                    << true << 1;
	QTest::newRow("non-objects skipped") << QByteArray(R"([1, "x", [], {"name": "B", "number": "2"}])") << true << 1;
	QTest::newRow("an object") << QByteArray(R"({"name": "A", "number": "1"})") << false << 0;
	QTest::newRow("empty body") << QByteArray() << false << 0;
	QTest::newRow("broken") << QByteArray("[{\"name\": ") << false << 0;
	QTest::newRow("over the size limit") << QByteArray("[" + QByteArray(524288, ' ') + "]") << false << 0;
}

void TestServerDirectory::documents() {
	QFETCH(QByteArray, body);
	QFETCH(bool, accepted);
	QFETCH(int, count);
	QList<Entry> found{{"kept", "0"}};
	QCOMPARE(ServerDirectoryManager::parseDirectory(QString::fromUtf8(body), found), accepted);
	// Nothing of a refused document is added.
	QCOMPARE(found.size(), 1 + count);
}

void TestServerDirectory::refreshCachesAcceptedDocuments() {
	QObject context;
	Updates updated(&context);
	writeDocument("people.json", document(kPeople));
	setUrl(servers().phoneDirectoryUrl("/docs/people.json"));
	QVERIFY(refresh());
	settle();
	QCOMPARE(updated.told, (QList<QPair<QString, int>>{{kIdentity, 3}}));
	QCOMPARE(entries(), kPeople);

	// The cache, newlines and all, is what look-ups read: the server may go.
	writeDocument("people.json", "not json");
	QCOMPARE(entries(), kPeople);

	// An empty directory is a directory.
	writeDocument("people.json", "[]");
	QVERIFY(refresh());
	settle();
	QCOMPARE(updated.told.last().second, 0);
	QVERIFY(entries().isEmpty());

	// A document of exactly the size allowed is taken.
	writeDocument("people.json", "[" + QByteArray(524286, ' ') + "]");
	QVERIFY(refresh());

	// No address: nothing to refresh.
	QTest::ignoreMessage(QtWarningMsg, "[Server Directory] No valid HTTPS directory URL for sip:nobody@orvia.test");
	QVERIFY(!refresh("sip:nobody@orvia.test"));
}

void TestServerDirectory::refreshKeepsTheCacheOnFailure_data() {
	QTest::addColumn<QByteArray>("document");
	QTest::addColumn<QString>("path");
	QTest::addColumn<QString>("warning");
	const QString fetchFailed = "[Server Directory] Fetch failed - keeping previous cache";
	const QString invalid = "[Server Directory] Invalid directory body, keeping previous cache";
	QTest::newRow("invalid document") << QByteArray(R"([{"name": "A", "number": 1}])") << "/docs/people.json"
	                                  << invalid;
	QTest::newRow("empty body") << QByteArray("") << "/docs/people.json" << invalid;
	QTest::newRow("204") << QByteArray() << "/status/204" << fetchFailed;
	QTest::newRow("404") << QByteArray() << "/status/404" << fetchFailed;
	QTest::newRow("over the size limit") << QByteArray() << "/huge" << fetchFailed;
	QTest::newRow("redirect to plain HTTP") << QByteArray() << "/redirect" << fetchFailed;
}

void TestServerDirectory::refreshKeepsTheCacheOnFailure() {
	QFETCH(QByteArray, document);
	QFETCH(QString, path);
	QFETCH(QString, warning);
	// The cache of the address the failing request goes to.
	const QString url = servers().phoneDirectoryUrl(path);
	setUrl(url);
	const QByteArray previous = ::document(kPeople);
	inSipThread([&]() {
		core()->getConfig()->setString("app", ServerDirectoryManager::cacheKey(kIdentity, url).toStdString(),
		                               previous.toStdString());
	});
	writeDocument("people.json", document);
	QObject context;
	Updates updated(&context);
	QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
	if (path == "/status/204" || path == "/status/404")
		QTest::ignoreMessage(QtWarningMsg,
		                     QString("[Server Directory] HTTP code %1").arg(path.mid(8)).toUtf8().constData());
	else if (path != "/docs/people.json")
		QTest::ignoreMessage(QtWarningMsg,
		                     QRegularExpression(QString("^\\[Server Directory\\] Fetch failed, network error: \\d+ "
		                                                "oversized: %1$")
		                                            .arg(path == "/huge" ? "true" : "false")));
	QVERIFY(!refresh());
	settle();
	QVERIFY(updated.told.isEmpty());
	QCOMPARE(entries(), kPeople);
}

// The server answers long after the time limit, shortened here: the download gives up, and the SIP
// thread was free meanwhile, the look-ups answering from the cache.
void TestServerDirectory::slowServerTimesOut() {
	const QString url = servers().phoneDirectoryUrl("/slow");
	setUrl(url);
	const QByteArray previous = document(kPeople);
	inSipThread([&]() {
		core()->getConfig()->setString("app", ServerDirectoryManager::cacheKey(kIdentity, url).toStdString(),
		                               previous.toStdString());
		manager()->setTimeoutMs(500);
	});
	QObject context;
	std::optional<bool> cached;
	QObject::connect(manager(), &ServerDirectoryManager::refreshFinished, &context,
	                 [&](const QString &, bool done) { cached = done; });
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Fetch failed, network error: \\d+ oversized: false"));
	QTest::ignoreMessage(QtWarningMsg, "[Server Directory] Fetch failed - keeping previous cache");
	QVERIFY(fromSipThread([]() { return manager()->refresh(kIdentity); }));
	QCOMPARE(entries(), kPeople);
	QVERIFY(QTest::qWaitFor([&]() { return cached.has_value(); }, 10000));
	QVERIFY(!*cached);
	inSipThread([]() { manager()->setTimeoutMs(ServerDirectoryManager::kTimeoutMs); });
}

void TestServerDirectory::lookUpsFilterTheCache_data() {
	QTest::addColumn<QString>("filter");
	QTest::addColumn<QStringList>("names");
	QTest::newRow("everyone") << "" << QStringList{"ALICE Smith", "Bob", "Ève"};
	QTest::newRow("name in any case") << "alice" << QStringList{"ALICE Smith"};
	QTest::newRow("accented name") << "ève" << QStringList{"Ève"};
	QTest::newRow("digits") << "23" << QStringList{"ALICE Smith", "Bob"};
	QTest::newRow("number as typed") << "9X" << QStringList{"Ève"};
	QTest::newRow("number in another case") << "9x" << QStringList{};
	QTest::newRow("nothing") << "zz" << QStringList{};
}

void TestServerDirectory::lookUpsFilterTheCache() {
	QFETCH(QString, filter);
	QFETCH(QStringList, names);
	writeDocument("people.json", document(kPeople));
	setUrl(servers().phoneDirectoryUrl("/docs/people.json"));
	QVERIFY(refresh());
	QStringList found;
	for (const Entry &entry : entries(filter))
		found << entry.name;
	QCOMPARE(found, names);
}

// A contact search lists the default account's directory entries it finds, after the contacts,
// leaving out a number a listed row shows as its address; two entries of one number are both listed.
void TestServerDirectory::searchListsDirectoryEntries() {
	writeDocument("desk.json", document({{"Reception", "100"}, {"Reception desk", "100"}, {"Bob", "1234"}}));
	setUrl(servers().phoneDirectoryUrl("/docs/desk.json"));
	QVERIFY(refresh());
	// Made on the heap of the blocking call, never written by the SIP thread on this stack.
	auto local = fromSipThread([]() {
		core()->setDefaultAccount(accountfixture::addAccount({kIdentity}));
		auto made = core()->createFriend();
		made->setName("Bob Local");
		made->setAddress(vantrope::Factory::get()->createAddress("sip:1234@orvia.test"));
		ToolModel::getAppFriendList()->addFriend(made);
		return made;
	});
	auto list = MagicSearchList::create();
	QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
	QVERIFY(initialized.wait(5000));
	list->setSourceFlags(int(VantropeEnums::MagicSearchSource::Friends));
	QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
	const auto rows = [&list]() {
		QStringList found;
		for (int row = 0; row < list->rowCount(); ++row) {
			auto *contact = list->contactAt(row);
			found << (contact->getIsStored() ? contact->getFullName()
			                                 : contact->getGivenName() + " " + contact->getDefaultAddress());
		}
		return found;
	};
	list->setSearch("b");
	QVERIFY(processed.wait(5000));
	QCOMPARE(rows(), QStringList{"Bob Local"});
	list->setSearch("rec");
	QVERIFY(processed.wait(5000));
	QCOMPARE(rows(), (QStringList{"Reception sip:100@orvia.test", "Reception desk sip:100@orvia.test"}));
	// What a row shows is its own thread's: an edit made here while the next answer is built in the
	// SIP thread decides which entries that answer lists.
	list->setSearch("b");
	QVERIFY(processed.wait(5000));
	QCOMPARE(rows(), QStringList{"Bob Local"});
	list->setSearch("bo");
	list->contactAt(0)->setDefaultAddress("sip:999@orvia.test");
	QVERIFY(processed.wait(5000));
	QCOMPARE(rows(), (QStringList{"Bob Local", "Bob sip:1234@orvia.test"}));

	list.reset();
	inSipThread([local]() { local->remove(); });
	accountfixture::removeEveryAccount();
	setUrl("");
}

int directorytests::runServerDirectoryTests(int argc, char *argv[]) {
	TestServerDirectory test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_server_directory.moc"
