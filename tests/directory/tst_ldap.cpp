// LDAP directory configurations: the model in the SIP thread, the object QML
// edits, the list of the settings page, and a saved configuration searched
// for real against slapd.

#include "DirectoryFixture.h"

#include "app/App.h"
#include "core/directory/LdapCore.h"
#include "core/directory/LdapGui.h"
#include "core/directory/LdapProxy.h"
#include "core/setting/SettingsCore.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/LdapParams.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/SearchResult.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace directorytests;
using Directory = std::shared_ptr<vantrope::RemoteContactDirectory>;

namespace {
// Runs the call in the SIP thread and brings the list back. The entries are shared pointers, so a
// directory taken from it outlives its removal from the core.
std::list<Directory> directories() {
	return fromSipThread([]() { return core()->getRemoteContactDirectories(); });
}

// SIP thread: a registered directory of that SIP domain.
Directory addDirectory(const std::string &domain) {
	auto params = core()->createLdapParams();
	params->setServerUrl("ldap://" + domain + ".example");
	params->setSipDomain(domain);
	auto directory = core()->createLdapRemoteContactDirectory(params);
	core()->addRemoteContactDirectory(directory);
	return directory;
}

// What the edit page sees of a row, in proxy order.
QStringList domainsShown(const LdapProxy &proxy) {
	QStringList domains;
	for (int row = 0; row < proxy.rowCount(); ++row) {
		auto gui = proxy.data(proxy.index(row, 0), 0).value<LdapGui *>();
		// A row without a handle shows as "?", so the comparison fails with a readable list
		// instead of a null dereference.
		domains << (gui ? gui->getCore()->getSipDomain() : QString("?"));
	}
	return domains;
}

// Collects the URIs of one search. The test reads both fields through fromSipThread(), so no lock
// guards them; a read from another thread would race with the callback.
class Results : public vantrope::MagicSearchListener {
public:
	void onSearchResultsReceived(const std::shared_ptr<vantrope::MagicSearch> &search) override {
		for (const auto &result : search->getLastSearch())
			if (auto address = result->getAddress()) addresses << QString::fromStdString(address->asStringUriOnly());
		// Set after the addresses, and also when nothing was found: an empty answer ends the wait
		// and fails on the comparison, not on a timeout.
		done = true;
	}
	QStringList addresses;
	bool done = false;
};
} // namespace

// Each test runs between init() and cleanup(), so it starts with an empty event list and no
// registered directory. Edits go out from this thread, settle() lets the answers come back, and
// mEvents then shows what was announced and in which order.
class TestLdap : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();
	void newConfigurationHasItsDefaults();
	void fieldsWriteThroughTheModel();
	void saveRegistersAndDropsCachedResults();
	void debugSavesAtOnce();
	void enabledWaitsForSaveAndUndo();
	void removeThenSaveRegistersAgain();
	void isValid_data();
	void isValid();
	void listSortsAndRebuildsOnRequest();
	void savedConfigurationSearchesSlapd_data();
	void savedConfigurationSearchesSlapd();

private:
	// What the settings object and a core announced, in order.
	void follow(LdapCore *ldap);
	QStringList mEvents;
	QList<QMetaObject::Connection> mConnections;
};

void TestLdap::init() {
	mEvents.clear();
	if (auto settings = App::getInstance()->getSettings())
		mConnections << connect(settings.get(), &SettingsCore::ldapConfigChanged, this,
		                        [this]() { mEvents << "ldapConfigChanged"; });
}

void TestLdap::cleanup() {
	// The settings object and this test object outlive a single test. Left connected, they would
	// record every ldapConfigChanged twice in the second test, three times in the third. Cutting
	// them first also keeps the removals below out of mEvents.
	for (const auto &connection : std::as_const(mConnections))
		disconnect(connection);
	mConnections.clear();
	inSipThread([]() {
		for (const auto &directory : core()->getRemoteContactDirectories())
			core()->removeRemoteContactDirectory(directory);
	});
	settle();
}

// Records changes from this call on, so tests call it after their setup. The getters are read
// while the signal is delivered, so "saved=1" is the value at that moment, not at the end of the
// test.
void TestLdap::follow(LdapCore *ldap) {
	mConnections << connect(ldap, &LdapCore::savedChanged, this,
	                        [this, ldap]() { mEvents << QString("saved=%1").arg(ldap->getSaved()); });
	mConnections << connect(ldap, &LdapCore::enabledChanged, this,
	                        [this, ldap]() { mEvents << QString("enabled=%1").arg(ldap->getEnabled()); });
	mConnections << connect(ldap, &LdapCore::debugChanged, this, [this]() { mEvents << "debugChanged"; });
	mConnections << connect(ldap, &LdapCore::serverUrlChanged, this, [this]() { mEvents << "serverUrlChanged"; });
}

void TestLdap::newConfigurationHasItsDefaults() {
	// The handle is there at once; its configuration follows from the SIP thread, told once.
	LdapGui gui;
	// The spy can be attached after the constructor without missing the signal, because the answer
	// is delivered only once this thread handles its events, which starts in wait().
	QSignalSpy made(&gui, &LdapGui::coreChanged);
	QVERIFY(!gui.getCore());
	QVERIFY(made.wait(10000));
	QCOMPARE(made.size(), 1);
	LdapCore *ldap = gui.getCore();
	QVERIFY(ldap);
	// The configuration comes from work in the SIP thread but has to belong to this one: its
	// getters are called here directly, without a thread switch.
	QCOMPARE(ldap->thread(), QThread::currentThread());
	QCOMPARE(ldap->getDelay(), 2000);
	QCOMPARE(ldap->getTimeout(), 5);
	QCOMPARE(ldap->getLimit(), 50);
	QCOMPARE(ldap->getMinCharacters(), 0);
	QVERIFY(ldap->getTls());
	QVERIFY(ldap->getEnabled());
	QVERIFY(!ldap->getSaved());
	QVERIFY(!ldap->isValid());
	// Only a save registers it.
	QVERIFY(directories().empty());
}

void TestLdap::fieldsWriteThroughTheModel() {
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	follow(ldap);
	QSignalSpy limit(ldap, &LdapCore::limitChanged);
	QSignalSpy tls(ldap, &LdapCore::tlsChanged);

	// Writing asks the model; the property follows its answer.
	QVERIFY(ldap->setProperty("serverUrl", "ldap://Directory.example"));
	QVERIFY(ldap->setProperty("limit", 7));
	QVERIFY(ldap->setProperty("tls", false));
	// Still empty, since the answer to the write cannot be delivered before settle() handles this
	// thread's events.
	QCOMPARE(ldap->getServerUrl(), QString());
	settle();
	QCOMPARE(ldap->getServerUrl(), "ldap://Directory.example");
	QCOMPARE(ldap->getLimit(), 7);
	QVERIFY(!ldap->getTls());
	QCOMPARE(limit.count(), 1);
	QCOMPARE(tls.count(), 1);

	// The model holds the value already: nothing comes back. Letter case is a difference.
	QVERIFY(ldap->setProperty("serverUrl", "ldap://Directory.example"));
	QVERIFY(ldap->setProperty("limit", 7));
	settle();
	QCOMPARE(mEvents, QStringList{"serverUrlChanged"});
	QVERIFY(ldap->setProperty("serverUrl", "ldap://directory.example"));
	settle();
	QCOMPARE(mEvents, (QStringList{"serverUrlChanged", "serverUrlChanged"}));
	QCOMPARE(limit.count(), 1);
	// No edit of a connection setting touches `saved`.
	QVERIFY(!mEvents.join(',').contains("saved"));
}

void TestLdap::saveRegistersAndDropsCachedResults() {
	// A cached result list under the name the save looks for. It has to be gone afterwards, or
	// contacts found with the old settings would still be offered.
	inSipThread([]() {
		auto results = core()->createFriendList();
		results->setDisplayName("ldap_friends");
		results->setType(vantrope::FriendList::Type::ApplicationCache);
		core()->addFriendList(results);
	});
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	emit ldap->setServerUrl("ldap://one.example");
	emit ldap->setBaseObject("dc=example");
	// Changed just before the save: kept by the directory the save builds.
	emit ldap->setTimeout(9);
	emit ldap->setMinCharacters(3);
	// Unlike the settings above, this changes the property in this thread at once and reaches the
	// registered directory only through save().
	ldap->setEnabled(false);
	settle();
	follow(ldap);
	ldap->save();
	settle();
	// The order matters: the settings object announces the new configuration before the object
	// itself turns to saved. The edits above are missing because follow() came after them.
	QCOMPARE(mEvents, (QStringList{"ldapConfigChanged", "saved=1"}));
	auto held = directories();
	QCOMPARE(held.size(), size_t(1));
	auto directory = held.front();
	QCOMPARE(directory->getServerUrl(), "ldap://one.example");
	QCOMPARE(directory->getTimeout(), 9u);
	QCOMPARE(directory->getMinCharacters(), 3u);
	QCOMPARE(directory->getLimit(), 50u);
	QVERIFY(!directory->enabled());
	QVERIFY(!fromSipThread([]() { return core()->getFriendListByName("ldap_friends"); }));

	// Saved again: a new directory in place of the old one, no second `saved` change.
	mEvents.clear();
	ldap->save();
	settle();
	QCOMPARE(mEvents, QStringList{"ldapConfigChanged"});
	held = directories();
	QCOMPARE(held.size(), size_t(1));
	// `directory` still holds the first one, so its address cannot have been reused and different
	// pointers do mean a new object.
	QVERIFY(held.front() != directory);
	QCOMPARE(held.front()->getTimeout(), 9u);
}

void TestLdap::debugSavesAtOnce() {
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	follow(ldap);
	// Turning debug on registers the directory without a call to save(), even with no server URL
	// set, so registering does not depend on isValid(). The saved property stays false all the
	// same.
	emit ldap->setDebug(true);
	settle();
	QCOMPARE(mEvents, (QStringList{"ldapConfigChanged", "debugChanged"}));
	QVERIFY(!ldap->getSaved());
	auto held = directories();
	QCOMPARE(held.size(), size_t(1));
	QCOMPARE(held.front()->getLdapRemoteContactDirectory()->getDebugLevel(), vantrope::Ldap::DebugLevel::Verbose);
	// Already on: no save.
	mEvents.clear();
	emit ldap->setDebug(true);
	settle();
	QVERIFY(mEvents.isEmpty());
}

void TestLdap::enabledWaitsForSaveAndUndo() {
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	ldap->save();
	settle();
	QVERIFY(ldap->getSaved());
	follow(ldap);
	mEvents.clear();
	ldap->setEnabled(false);
	// The repeated value announces nothing: two calls give one "enabled=0" and one "saved=0".
	ldap->setEnabled(false);
	QCOMPARE(mEvents, (QStringList{"enabled=0", "saved=0"}));
	QVERIFY(directories().front()->enabled());

	// Takes the value back from the model, hence "enabled=1". It does not restore the saved flag:
	// after save, disable and undo, getSaved() is false although the values match the registered
	// directory again.
	ldap->undo();
	settle();
	QCOMPARE(mEvents, (QStringList{"enabled=0", "saved=0", "enabled=1"}));
	QVERIFY(!ldap->getSaved());
}

void TestLdap::removeThenSaveRegistersAgain() {
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	emit ldap->setServerUrl("ldap://kept.example");
	ldap->save();
	settle();
	QCOMPARE(directories().size(), size_t(1));
	mEvents.clear();
	// Takes the directory out of the core but leaves the object its values, which is why the later
	// save() can register the same server URL again.
	ldap->remove();
	settle();
	QCOMPARE(mEvents, QStringList{"ldapConfigChanged"});
	QVERIFY(directories().empty());
	QCOMPARE(ldap->getServerUrl(), "ldap://kept.example");
	ldap->save();
	settle();
	QCOMPARE(directories().size(), size_t(1));
	QCOMPARE(directories().front()->getServerUrl(), "ldap://kept.example");
}

// Valid means that both texts are non-empty. They are not trimmed, so a single blank passes.
void TestLdap::isValid_data() {
	QTest::addColumn<QString>("serverUrl");
	QTest::addColumn<QString>("baseObject");
	QTest::addColumn<bool>("valid");
	QTest::newRow("both") << "ldap://a"
	                      << "dc=a" << true;
	QTest::newRow("blanks count") << " "
	                              << " " << true;
	QTest::newRow("no address") << ""
	                            << "dc=a" << false;
	QTest::newRow("no base") << "ldap://a"
	                         << "" << false;
}

void TestLdap::isValid() {
	QFETCH(QString, serverUrl);
	QFETCH(QString, baseObject);
	QFETCH(bool, valid);
	LdapGui gui;
	QVERIFY(coreMade(gui));
	emit gui.getCore()->setServerUrl(serverUrl);
	emit gui.getCore()->setBaseObject(baseObject);
	// Waits for no particular signal: writing a value the model already holds, as the rows with an
	// empty text may do, announces nothing.
	settle();
	QCOMPARE(gui.getCore()->isValid(), valid);
}

void TestLdap::listSortsAndRebuildsOnRequest() {
	inSipThread([]() {
		// Added out of order and with both cases of one letter. By character code B is 66, a is 97
		// and b is 98, so the expected order is B, a, b; ignoring case would put a first.
		addDirectory("b");
		addDirectory("a");
		addDirectory("B");
	});
	accountfixture::readHandlesAsText<LdapGui>([](LdapGui &gui) { return gui.getCore()->getSipDomain(); });
	LdapProxy proxy;
	{
		// Rows change by whole resets here.
		QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QTRY_COMPARE(proxy.getCount(), 3);
		proxy.updateView();
		QTRY_COMPARE(proxy.rowCount(), 3);
	}
	// Case-sensitive: capitals first.
	QCOMPARE(domainsShown(proxy), (QStringList{"B", "a", "b"}));
	// The filter changes nothing.
	proxy.setFilterText("nothing matches this");
	QCOMPARE(proxy.rowCount(), 3);

	// One handle per row while it stays; nothing past the rows or in other roles.
	auto first = proxy.data(proxy.index(0, 0), 0).value<LdapGui *>();
	QVERIFY(first);
	QCOMPARE(proxy.data(proxy.index(0, 0), 0).value<LdapGui *>(), first);
	QVERIFY(!proxy.data(proxy.index(0, 0), 1).isValid());
	QVERIFY(!proxy.sourceModel()->data(proxy.sourceModel()->index(3, 0), 0).isValid());

	// Saved elsewhere: shown at the next update only.
	inSipThread([]() { addDirectory("c"); });
	settle();
	QCOMPARE(proxy.rowCount(), 3);
	proxy.updateView();
	QTRY_COMPARE(proxy.rowCount(), 4);

	// Out of the list only, and only what the page shows.
	proxy.setMaxDisplayItems(1);
	// With the limit at 1 the page shows only "B", so only that row goes. Lifting the limit then
	// shows a, b, c, while the core still holds four directories and the next update brings "B"
	// back.
	proxy.removeEntriesWithFilter();
	proxy.setMaxDisplayItems(-1);
	QCOMPARE(domainsShown(proxy), (QStringList{"a", "b", "c"}));
	QCOMPARE(directories().size(), size_t(4));
	proxy.updateView();
	QTRY_COMPARE(proxy.rowCount(), 4);

	QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
	// Unlike removeEntriesWithFilter(), this also unregisters the directories, as the empty list
	// in the core shows.
	proxy.removeAllEntries();
	QCOMPARE(proxy.rowCount(), 0);
	settle();
	QVERIFY(directories().empty());
	proxy.updateView();
	// The row count is 0 before and after this update, so only the number of resets can tell that
	// it has arrived.
	QTRY_VERIFY(resets.count() >= 2);
	QCOMPARE(proxy.rowCount(), 0);
}

void TestLdap::savedConfigurationSearchesSlapd_data() {
	QTest::addColumn<bool>("ldaps");
	QTest::newRow("plain") << false;
	QTest::newRow("ldaps") << true;
}

void TestLdap::savedConfigurationSearchesSlapd() {
	QFETCH(bool, ldaps);
	const auto &slapd = servers().slapd;
	LdapGui gui;
	QVERIFY(coreMade(gui));
	LdapCore *ldap = gui.getCore();
	emit ldap->setServerUrl(ldaps ? slapd.tlsUrl() : slapd.url());
	emit ldap->setTls(ldaps);
	emit ldap->setBaseObject(testpeers::Slapd::kBase);
	emit ldap->setBindDn(testpeers::Slapd::kReaderDn);
	emit ldap->setPassword(testpeers::Slapd::kReaderPassword);
	emit ldap->setSipAttribute("uid");
	emit ldap->setSipDomain("orvia.test");
	emit ldap->setDelay(0);
	QVERIFY(ldap->isValid() == false); // not back from the model yet
	settle();
	QVERIFY(ldap->isValid());
	ldap->save();
	settle();
	QVERIFY(ldap->getSaved());

	auto results = std::make_shared<Results>();
	auto search = fromSipThread([results]() {
		auto search = core()->createMagicSearch();
		// Added before the search starts, so the answer cannot be missed. Only the LDAP source is
		// asked, so a contact stored locally cannot satisfy the test.
		search->addListener(results);
		search->getContactsListAsync("zoë", "", static_cast<int>(vantrope::MagicSearch::Source::LdapServers),
		                             vantrope::MagicSearch::Aggregation::Friend);
		return search;
	});
	// The flag is polled in the SIP thread, where the callback writes it. The local `search` keeps
	// the search object alive until the answer is in.
	QVERIFY(QTest::qWaitFor([&]() { return fromSipThread([results]() { return results->done; }); }, 10000));
	const QStringList found = fromSipThread([results]() { return results->addresses; });
	QCOMPARE(found, QStringList{"sip:zoe@orvia.test"});
	inSipThread([search, results]() { search->removeListener(results); });
}

// Returns 0 when every test passed, and a non-zero value otherwise.
int directorytests::runLdapTests(int argc, char *argv[]) {
	TestLdap test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_ldap.moc"
