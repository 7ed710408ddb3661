// CardDAV address books: saved and synchronised with radicale from the object
// QML edits, failures reported, the credentials and the store of new contacts
// kept in step, and the list of the settings page.

#include "DirectoryFixture.h"

#include "app/App.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/directory/CarddavCore.h"
#include "core/directory/CarddavGui.h"
#include "core/directory/CarddavProxy.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/directory/CarddavModel.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/FriendList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <optional>
#include <set>

using namespace directorytests;
using testpeers::Radicale;

namespace {
// Entry of the core's "ui" section with the display name of the book that takes new contacts.
// Empty means that no book is chosen.
constexpr const char *kStoreKey = "friend_list_to_store_newly_created_contacts";

// A missing entry reads as an empty string, just like a cleared one, so a comparison with
// QString() covers both.
QString storeKey() {
	return fromSipThread([]() { return QString::fromStdString(core()->getConfig()->getString("ui", kStoreKey, "")); });
}

// Lists of other types are skipped, so a test can compare the whole result even when the core
// holds a default list too.
QStringList carddavNames() {
	return fromSipThread([]() {
		QStringList names;
		for (const auto &list : core()->getFriendsLists())
			if (list->getType() == vantrope::FriendList::Type::CardDAV)
				names << QString::fromStdString(list->getDisplayName());
		return names;
	});
}

// Counts by exact realm: 1 after a save shows that credentials were stored once, 2 would show them
// doubled, 0 that a removal took them along.
int credentialsFor(const std::string &realm) {
	return fromSipThread([realm]() {
		int count = 0;
		for (const auto &info : core()->getAuthInfoList())
			count += info->getRealm() == realm;
		return count;
	});
}

// SIP thread: an address book in the core, not synchronised.
std::shared_ptr<vantrope::FriendList> addBook(const std::string &name,
                                              vantrope::FriendList::Type type = vantrope::FriendList::Type::CardDAV) {
	auto list = core()->createFriendList();
	list->setType(type);
	list->setDisplayName(name);
	core()->addFriendList(list);
	return list;
}

// Names in row order. A row without a handle becomes "?", so it fails the comparison instead of
// being dereferenced.
QStringList namesShown(const CarddavProxy &proxy) {
	QStringList names;
	for (int row = 0; row < proxy.rowCount(); ++row) {
		auto gui = proxy.data(proxy.index(row, 0), 0).value<CarddavGui *>();
		names << (gui ? gui->getCore()->getDisplayName() : QString("?"));
	}
	return names;
}

// Only fills in the edited object: nothing reaches the core before save(), and the choice to store
// new contacts is left as it was. The default realm is the one credentialsFor() is asked about.
void fill(CarddavCore *book, const QString &name, const QString &uri, const QString &password,
          const QString &realm = Radicale::kRealm) {
	book->setDisplayName(name);
	book->setUri(uri);
	book->setUsername(Radicale::kUser);
	book->setPassword(password);
	book->setRealm(realm);
}
} // namespace

// Qt Test runs init() and cleanup() around each test and each data row. The tests share one core,
// so each relies on cleanup() having emptied it of lists, credentials and the store key.
class TestCarddav : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();
	void newAddressBook();
	void isValid_data();
	void isValid();
	void saveCompletesTheAddress_data();
	void saveCompletesTheAddress();
	void synchronisesWithRadicale();
	void failuresAreReported_data();
	void failuresAreReported();
	void removeTakesItsCredentials();
	void modelIsFreedOnceSynchronised();
	void listSortsAndFollowsRemovals();

private:
	// Signals in order of arrival. The settings' announcement and the book's own signals go into
	// the same list, so their order relative to each other can be checked.
	QStringList mEvents;
	// Kept for cleanup(): without the disconnect, each init() would add one more connection and a
	// single announcement would be recorded several times.
	QMetaObject::Connection mSettingsConnection;
};

// Needs the settings object that main() gives the application before the tests run, as it is
// dereferenced without a check.
void TestCarddav::init() {
	mEvents.clear();
	mSettingsConnection =
	    connect(App::getInstance()->getSettings().get(), &SettingsCore::cardDAVAddressBookSynchronized, this,
	            [this]() { mEvents << "synchronized"; });
}

void TestCarddav::cleanup() {
	disconnect(mSettingsConnection);
	// Each removal comes back half a second later as a rebuild: all of them arrive before the next test.
	// Only the lists removed here count; a test's own removal may still be on its way.
	auto pending = std::make_shared<std::atomic<int>>(0);
	// Shared because the connection is made in one job of the SIP thread and undone in a later
	// one.
	auto connection = std::make_shared<QMetaObject::Connection>();
	inSipThread([pending, connection]() {
		auto coreModel = CoreModel::getInstance().get();
		// Lists are told apart by address and not by name, since a test may leave several with
		// similar names.
		auto removed = std::make_shared<std::set<const vantrope::FriendList *>>();
		for (const auto &list : core()->getFriendsLists())
			removed->insert(list.get());
		*pending = int(removed->size());
		*connection =
		    QObject::connect(coreModel, &CoreModel::friendListRemoved, coreModel,
		                     [pending, removed](const auto &, const std::shared_ptr<vantrope::FriendList> &list) {
			                     // erase() gives 1 only for the first report of a list noted
			                     // above. With two lists left over, the count goes 2, 1, 0, and
			                     // the late report of a list the test removed itself changes
			                     // nothing.
			                     if (removed->erase(list.get())) --*pending;
		                     });
		// Removal starts only after the count is set and the connection made, so no report can be
		// missed.
		for (const auto &list : core()->getFriendsLists())
			core()->removeFriendList(list);
		for (const auto &info : core()->getAuthInfoList())
			core()->removeAuthInfo(info);
		// Otherwise a book of the next test could pass for the chosen store merely by having the
		// same name.
		core()->getConfig()->setString("ui", kStoreKey, "");
	});
	// Met at once when the test left no list behind, since the count then starts at 0.
	QVERIFY(QTest::qWaitFor([&]() { return pending->load() == 0; }, 5000));
	inSipThread([connection]() { QObject::disconnect(*connection); });
	// The reports were counted in the SIP thread; what they posted to this thread is delivered
	// here, before the next test starts.
	settle();
}

void TestCarddav::newAddressBook() {
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	CarddavCore *book = gui.getCore();
	QVERIFY(book);
	// The SIP thread takes part in making the object, yet it must live in this thread, where QML
	// uses it.
	QCOMPARE(book->thread(), QThread::currentThread());
	QVERIFY(book->getDisplayName().isEmpty() && book->getUri().isEmpty() && book->getUsername().isEmpty());
	QVERIFY(!book->getStoreNewFriendsInIt());
	QSignalSpy changed(book, &CarddavCore::displayNameChanged);
	book->setDisplayName("");
	// The name was already empty: setting an equal value emits nothing.
	QCOMPARE(changed.count(), 0);
	// Making a handle adds no list to the core; that waits for save().
	QVERIFY(carddavNames().isEmpty());
}

void TestCarddav::isValid_data() {
	QTest::addColumn<QString>("name");
	QTest::addColumn<QString>("uri");
	QTest::addColumn<bool>("valid");
	QTest::newRow("both") << "Work"
	                      << "dav.example" << true;
	// Only emptiness counts: a single space is accepted as a name, and the address is not checked
	// for its form.
	QTest::newRow("a blank name") << " "
	                              << "x" << true;
	QTest::newRow("no name") << ""
	                         << "dav.example" << false;
	QTest::newRow("no address") << "Work"
	                            << "" << false;
}

void TestCarddav::isValid() {
	QFETCH(QString, name);
	QFETCH(QString, uri);
	QFETCH(bool, valid);
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	gui.getCore()->setDisplayName(name);
	gui.getCore()->setUri(uri);
	QCOMPARE(gui.getCore()->isValid(), valid);
}

void TestCarddav::saveCompletesTheAddress_data() {
	QTest::addColumn<QString>("typed");
	QTest::addColumn<QString>("sent");
	const QString radicale = servers().radicale.url();
	QTest::newRow("no scheme") << radicale.mid(QString("https://").size()) << radicale;
	QTest::newRow("https") << radicale << radicale;
	// An address with plain http keeps its scheme and is not turned into https.
	QTest::newRow("http kept") << "http://127.0.0.1:1/"
	                           << "http://127.0.0.1:1/";
	QTest::newRow("capitals") << "HTTPS://127.0.0.1:1/"
	                          << "https://HTTPS://127.0.0.1:1/";
}

void TestCarddav::saveCompletesTheAddress() {
	QFETCH(QString, typed);
	QFETCH(QString, sent);
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	CarddavCore *book = gui.getCore();
	fill(book, "Book", typed, Radicale::kPassword);
	QSignalSpy uriChanged(book, &CarddavCore::uriChanged);
	QSignalSpy saved(book, &CarddavCore::saved);
	book->save();
	// Checked straight after save(), without waiting: the address is completed in the edited
	// object before the synchronisation reports.
	QCOMPARE(book->getUri(), sent);
	// The row without a scheme changes the address once; where typed and sent are equal, no signal
	// may come.
	QCOMPARE(uriChanged.count(), typed == sent ? 0 : 1);
	// Only the end of the save is awaited, not its success: this test is about the address alone.
	QVERIFY(saved.wait(15000));
	const QString stored =
	    fromSipThread([]() { return QString::fromStdString(core()->getFriendListByName("Book")->getUri()); });
	// The core's list must have the completed address too, not the text as typed.
	QCOMPARE(stored, sent);
}

void TestCarddav::synchronisesWithRadicale() {
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	CarddavCore *book = gui.getCore();
	fill(book, "Work", servers().radicale.url(), Radicale::kPassword);
	book->setStoreNewFriendsInIt(true);
	connect(book, &CarddavCore::syncStarted, this, [this]() { mEvents << "syncStarted"; });
	connect(book, &CarddavCore::saved, this,
	        [this](bool success, const QString &) { mEvents << QString("saved=%1").arg(success); });
	book->save();
	QTRY_VERIFY_WITH_TIMEOUT(mEvents.contains("saved=1"), 15000);
	// "saved=1" is the event waited for and also the last one, so the list is complete when
	// compared. The settings announce the synchronisation before the book reports its save.
	QCOMPARE(mEvents, (QStringList{"syncStarted", "synchronized", "saved=1"}));
	QCOMPARE(storeKey(), "Work");
	QCOMPARE(carddavNames(), QStringList{"Work"});
	QCOMPARE(credentialsFor(Radicale::kRealm), 1);

	// Saved again: the same list, synchronised again, the credentials replaced and not doubled.
	mEvents.clear();
	book->setStoreNewFriendsInIt(false);
	book->save();
	QTRY_VERIFY_WITH_TIMEOUT(mEvents.contains("saved=1"), 15000);
	QCOMPARE(carddavNames(), QStringList{"Work"});
	QCOMPARE(credentialsFor(Radicale::kRealm), 1);
	// The entry held "Work", this book's own name, so saving with the choice off empties it.
	QCOMPARE(storeKey(), QString());

	// As the list shows an existing book: its name and address, never its credentials.
	inSipThread([]() { core()->getConfig()->setString("ui", kStoreKey, "Work"); });
	CarddavProxy proxy;
	QTRY_COMPARE(proxy.rowCount(), 1);
	auto shown = proxy.data(proxy.index(0, 0), 0).value<CarddavGui *>()->getCore();
	QCOMPARE(shown->getDisplayName(), "Work");
	QCOMPARE(shown->getUri(), servers().radicale.url());
	QVERIFY(shown->getUsername().isEmpty() && shown->getPassword().isEmpty() && shown->getRealm().isEmpty());
	// The choice is not part of the list: it follows from the store key, set to "Work" just above,
	// being equal to the display name.
	QVERIFY(shown->getStoreNewFriendsInIt());
	// Names are compared exactly.
	auto other = fromSipThread([]() { return CarddavCore::create(addBook("WORK")); });
	QVERIFY(!other->getStoreNewFriendsInIt());
}

void TestCarddav::failuresAreReported_data() {
	QTest::addColumn<QString>("uri");
	QTest::addColumn<QString>("password");
	QTest::newRow("wrong password") << servers().radicale.url() << "not-the-password";
	// No server is started on this port, so the connection itself fails, whereas the row above is
	// turned down by a running server.
	QTest::newRow("unreachable") << QString("https://127.0.0.1:%1/").arg(testpeers::freePort()) << Radicale::kPassword;
}

void TestCarddav::failuresAreReported() {
	QFETCH(QString, uri);
	QFETCH(QString, password);
	inSipThread([]() { core()->getConfig()->setString("ui", kStoreKey, "Other"); });
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	CarddavCore *book = gui.getCore();
	fill(book, "Failing", uri, password);
	book->setStoreNewFriendsInIt(true);
	QSignalSpy saved(book, &CarddavCore::saved);
	book->save();
	QVERIFY(saved.wait(15000));
	QCOMPARE(saved.first().at(0).toBool(), false);
	// The second argument carries the error text, which must not be empty on a failure.
	QVERIFY(!saved.first().at(1).toString().isEmpty());
	QVERIFY(!mEvents.contains("synchronized"));
	// The book asked to be the store, but a failed save must not replace the earlier choice.
	QCOMPARE(storeKey(), "Other");
	// What the user typed stays, for another try.
	QCOMPARE(book->getPassword(), password);
}

void TestCarddav::removeTakesItsCredentials() {
	CarddavGui gui;
	QVERIFY(coreMade(gui));
	CarddavCore *book = gui.getCore();
	fill(book, "Gone", servers().radicale.url(), Radicale::kPassword);
	book->setStoreNewFriendsInIt(true);
	QSignalSpy saved(book, &CarddavCore::saved);
	book->save();
	QVERIFY(saved.wait(15000));
	QCOMPARE(storeKey(), "Gone");
	book->remove();
	// remove() does its work in the SIP thread; the core is looked at only once that has run.
	settle();
	QVERIFY(carddavNames().isEmpty());
	QCOMPARE(credentialsFor(Radicale::kRealm), 0);
	// The entry named the removed book, so it is cleared with it and does not point to a list that
	// is gone.
	QCOMPARE(storeKey(), QString());
	// The edited object outlives its list and keeps its values.
	QCOMPARE(book->getDisplayName(), "Gone");
}

void TestCarddav::modelIsFreedOnceSynchronised() {
	// The model holds itself while a synchronisation it started runs, and lets go once it has reported.
	std::weak_ptr<CarddavModel> watched;
	// Written in the SIP thread and read in this one, hence atomic; shared so that the handler
	// never refers to a local of this test.
	auto reported = std::make_shared<std::atomic<bool>>(false);
	// The job's own pointer ends with the job. From then on only the model's hold on itself keeps
	// it alive, and without that hold the report awaited below would never come.
	inSipThread([&watched, reported]() {
		auto model = makeQObject_ptr<CarddavModel>(nullptr);
		QObject::connect(model.get(), &CarddavModel::saved, model.get(), [reported](bool) { *reported = true; });
		model->save("Held", servers().radicale.url().toStdString(), Radicale::kUser, Radicale::kPassword,
		            Radicale::kRealm, false);
		watched = model;
	});
	QVERIFY(QTest::qWaitFor([&]() { return reported->load(); }, 15000));
	// The report may arrive just before the model lets go, so the SIP thread gets time to finish.
	settle();
	QVERIFY(fromSipThread([&watched]() { return watched.expired(); }));
}

void TestCarddav::listSortsAndFollowsRemovals() {
	inSipThread([]() {
		for (const char *name : {"beta", "Alpha", "Zeta", "alpha"})
			addBook(name);
		addBook("not a book", vantrope::FriendList::Type::Default);
	});
	accountfixture::readHandlesAsText<CarddavGui>([](CarddavGui &gui) { return gui.getCore()->getDisplayName(); });
	CarddavProxy proxy;
	QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
	// Optional, so that it can be destroyed in the middle of the test, before rows are removed.
	std::optional<QAbstractItemModelTester> tester;
	// Content changes by whole resets (see the LDAP list for why the tester stops before row removals).
	tester.emplace(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QTRY_COMPARE(proxy.rowCount(), 4);
	// The four books arrive in one reset, not one for each book.
	QCOMPARE(resets.count(), 1);
	// Capitals sort before small letters, so "Zeta" comes ahead of "alpha". The list of the
	// default type is left out.
	QCOMPARE(namesShown(proxy), (QStringList{"Alpha", "Zeta", "alpha", "beta"}));
	proxy.setFilterType(3);
	QCOMPARE(proxy.rowCount(), 4);

	// A list of another kind removed from the core: one reset, the same rows, all new objects.
	auto before = proxy.data(proxy.index(0, 0), 0).value<CarddavGui *>()->getCore();
	inSipThread([]() { core()->removeFriendList(core()->getFriendListByName("not a book")); });
	QTRY_COMPARE(resets.count(), 2);
	QCOMPARE(namesShown(proxy), (QStringList{"Alpha", "Zeta", "alpha", "beta"}));
	QVERIFY(proxy.data(proxy.index(0, 0), 0).value<CarddavGui *>()->getCore() != before);

	// Deleted from its edit page: the row goes with the core's report.
	proxy.data(proxy.index(1, 0), 0).value<CarddavGui *>()->getCore()->remove();
	// Row 1 was "Zeta". The row goes by a third reset, which follows the core's report.
	QTRY_COMPARE(resets.count(), 3);
	QCOMPARE(namesShown(proxy), (QStringList{"Alpha", "alpha", "beta"}));

	tester.reset();

	// Only what the page shows, from the list and the core.
	proxy.setMaxDisplayItems(1);
	// With a limit of 1 only "Alpha" is shown, so only it is removed; "alpha" and "beta" stay in
	// the core, which the count of 2 below confirms.
	proxy.removeEntriesWithFilter();
	proxy.setMaxDisplayItems(-1);
	QTRY_COMPARE(carddavNames().size(), 2);
	QVERIFY(!carddavNames().contains("Alpha"));

	proxy.removeAllEntries();
	// The rows go at once, while the core's lists follow later, hence the waiting check after this
	// one.
	QCOMPARE(proxy.rowCount(), 0);
	QTRY_VERIFY(carddavNames().isEmpty());
	// Checked again after the core is empty: a rebuild set off by its reports must not bring rows
	// back.
	QTRY_COMPARE(proxy.rowCount(), 0);
}

int directorytests::runCarddavTests(int argc, char *argv[]) {
	TestCarddav test;
	// Returns the number of failed tests, which main() adds to those of the other groups.
	return QTest::qExec(&test, argc, argv);
}

#include "tst_carddav.moc"
