// The account list following the core (rebuilds, default account, initialized
// flag, explicit presence sent again), and the filter the views use.
#include "../common/RowChanges.h"
#include "AccountFixture.h"
#include "AccountTests.h"

#include "core/account/AccountList.h"
#include "core/account/AccountProxy.h"
#include "model/tool/ToolModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace accountfixture;

namespace {
// Reads the model the way a view does, through role 0, and turns each row into an identity. A row
// may hold an AccountGui or a bare AccountCore, and "?" stands for a row that gives neither, so
// that it fails the comparison instead of crashing it.
QStringList identities(const QAbstractItemModel &model) {
	QStringList found;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *object = model.data(model.index(row, 0), 0).value<QObject *>();
		auto *gui = qobject_cast<AccountGui *>(object);
		auto *core = gui ? gui->getCore() : qobject_cast<AccountCore *>(object);
		found << (core ? core->getIdentityAddress() : QString("?"));
		// Reading a row hands out a handle, and it is let go here once the core behind it has been
		// read. With a bare AccountCore gui is null, and deleting null does nothing.
		delete gui;
	}
	return found;
}

// Adds the accounts in the order given within one visit to the SIP thread, then lets the list
// catch up, so callers can read the rows straight away.
void addAccounts(const QStringList &addresses) {
	inSipThread([&]() {
		for (const auto &address : addresses)
			addAccount({address});
	});
	settle();
}
} // namespace

// The tests share one list, the application's own, taken in initTestCase. Each one therefore
// attaches its spies after its starting accounts are in place, or counts from an empty list, and
// compares only what its own steps caused.
class TestAccountList : public QObject {
	Q_OBJECT
	QSharedPointer<AccountList> mList;

private slots:
	void initTestCase();
	// Qt Test calls this after every test function and every data row, so the next one begins with
	// no account.
	void cleanup() { removeEveryAccount(); }
	// The other tests run without a list rebuilding behind them.
	void cleanupTestCase() {
		// Both the application and mList hold the list, so both have to release it before it can
		// go.
		App::getInstance()->setAccountList(nullptr);
		mList.reset();
		settle();
	}

	void listFollowsAddedAndRemovedAccounts();
	void rebuildChangesOnlyTheRowsThatChanged();
	void defaultAccountFollowsTheCore();
	void initializedFlagFollowsTheRebuilds();
	void explicitPresenceIsSentAgainAfterARebuild();
	void dataGivesTheRowsHandle();
	void filterMatchesTheIdentityLiterally_data();
	void filterMatchesTheIdentityLiterally();
	void proxyRelaysTheListLater();
};

void TestAccountList::initTestCase() {
	readHandlesAsText<AccountGui>(
	    [](const AccountGui &gui) { return gui.getCore() ? gui.getCore()->getIdentityAddress() : QString(); });
	// The first filter made makes the application's list; the next ones share it.
	QVERIFY(!App::getInstance()->getAccountList());
	AccountProxy first;
	// The two proxies end with this function. The member keeps a share of the list for the tests
	// that follow.
	mList = App::getInstance()->getAccountList();
	QVERIFY(mList);
	AccountProxy second;
	QCOMPARE(App::getInstance()->getAccountList(), mList);
	// The comma expression calls settle() at every poll and tests only isInitialized(), so the
	// loop keeps turning while this waits.
	QTRY_VERIFY_WITH_TIMEOUT((settle(), mList->isInitialized()), 5000);
	QVERIFY(!mList->getHaveAccount());
	QVERIFY(!mList->getDefaultAccount());
	QVERIFY(!mList->firstAccount());
	// The list is the tester's parent, so the model stays under check through all the tests and
	// the tester goes with it.
	new QAbstractItemModelTester(mList.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, mList.get());
}

void TestAccountList::listFollowsAddedAndRemovedAccounts() {
	QSignalSpy reset(mList.get(), &QAbstractItemModel::modelReset);
	QSignalSpy changed(mList.get(), &QAbstractItemModel::dataChanged);
	QSignalSpy have(mList.get(), &AccountList::haveAccountChanged);
	addAccounts({"sip:alice@127.0.0.1", "sip:bob@127.0.0.1"});
	QCOMPARE(identities(*mList), QStringList({"sip:alice@127.0.0.1", "sip:bob@127.0.0.1"}));
	QVERIFY(mList->getHaveAccount());
	// Two accounts arrive, but the flag moves only once, from none to some.
	QCOMPARE(have.count(), 1);
	// This copy keeps the former account objects alive. Without it a new object could land at a
	// freed address and pass for an old one.
	const auto before = mList->getSharedList();
	inSipThread([]() { core()->removeAccount(core()->getAccountList().front()); });
	settle();
	QCOMPARE(identities(*mList), QStringList({"sip:bob@127.0.0.1"}));
	// Every rebuild makes new account objects, each a change of its row.
	QVERIFY(!before.contains(mList->getSharedList().first()));
	// The core reaching On rebuilds; any other state does not.
	const int rebuilt = changed.count();
	// The signal is emitted by hand, so only the list's reaction is tested and the core itself
	// does not restart.
	inSipThread(
	    []() { emit CoreModel::getInstance()->globalStateChanged(core(), vantrope::GlobalState::Startup, ""); });
	settle();
	QCOMPARE(changed.count(), rebuilt);
	inSipThread([]() { emit CoreModel::getInstance()->globalStateChanged(core(), vantrope::GlobalState::On, ""); });
	settle();
	// Only bob is left, so one rebuild gives exactly one dataChanged.
	QCOMPARE(changed.count(), rebuilt + 1);
	QCOMPARE(reset.count(), 0);
}

void TestAccountList::rebuildChangesOnlyTheRowsThatChanged() {
	addAccounts({"sip:alice@127.0.0.1", "sip:bob@127.0.0.1"});
	// Follows bob's row rather than a row number: he starts at row 1 and must be found at row 0
	// once alice is gone.
	const QPersistentModelIndex kept = mList->index(1, 0);
	const auto formerBob = mList->getSharedList().at(1);
	RowChanges changes(mList.get());
	// Both changes are made in one visit, taking the rows from alice, bob to bob, carol.
	inSipThread([]() {
		core()->removeAccount(core()->getAccountList().front());
		addAccount({"sip:carol@127.0.0.1"});
	});
	settle();
	QCOMPARE(identities(*mList), QStringList({"sip:bob@127.0.0.1", "sip:carol@127.0.0.1"}));
	// Each rebuild changes bob's row in place: he is a new object each time.
	QVERIFY(!changes.mLines.contains("reset"));
	// filter() keeps the lines containing the word, so the changes of bob's row in place do not
	// disturb the comparison.
	QCOMPARE(changes.mLines.filter("remove"), QStringList{"remove 0-0"});
	QCOMPARE(changes.mLines.filter("insert"), QStringList{"insert 1-1"});
	QVERIFY(kept.isValid());
	QCOMPARE(kept.row(), 0);
	const auto bob = mList->getSharedList().at(0);
	QCOMPARE(qobject_cast<AccountGui *>(kept.data(0).value<QObject *>())->getCore(), bob.get());
	QVERIFY(bob != formerBob);
	// Only bob's current object speaks for the list, once.
	QSignalSpy unread(mList.get(), &AccountList::unreadNotificationsChanged);
	// formerBob is still alive because this test holds it. Its signal must no longer reach the
	// list, which leaves the one from bob to be counted.
	emit formerBob->unreadNotificationsChanged(1);
	emit bob->unreadNotificationsChanged(2);
	QCOMPARE(unread.count(), 1);
}

void TestAccountList::defaultAccountFollowsTheCore() {
	addAccounts({"sip:alice@127.0.0.1", "sip:bob@127.0.0.1"});
	QSignalSpy changed(mList.get(), &AccountList::defaultAccountChanged);
	inSipThread([]() { core()->setDefaultAccount(core()->getAccountList().back()); });
	settle();
	QCOMPARE(changed.count(), 1);
	QCOMPARE(mList->getDefaultAccountCore()->getIdentityAddress(), QString("sip:bob@127.0.0.1"));
	QVERIFY(mList->getDefaultAccountCore()->getIsDefaultAccount());
	// The same default again, as after a change of display name: nothing.
	inSipThread([]() { emit CoreModel::getInstance()->defaultAccountChanged(core(), core()->getDefaultAccount()); });
	settle();
	QCOMPARE(changed.count(), 1);
	// Removing the default makes the first remaining account the default.
	inSipThread([]() { core()->removeAccount(core()->getDefaultAccount()); });
	settle();
	QCOMPARE(mList->getDefaultAccountCore()->getIdentityAddress(), QString("sip:alice@127.0.0.1"));
	// Alice is the last account, so this time no default can take over.
	inSipThread([]() { core()->removeAccount(core()->getDefaultAccount()); });
	settle();
	QVERIFY(!mList->getDefaultAccountCore());
	QVERIFY(!mList->getHaveAccount());
}

void TestAccountList::initializedFlagFollowsTheRebuilds() {
	QSignalSpy initialized(mList.get(), &AccountList::initializedChanged);
	addAccounts({"sip:alice@127.0.0.1"});
	// An ordinary addition rebuilds the list without touching the flag. Only the bearer account
	// signal below takes it to false and back to true.
	QCOMPARE(initialized.count(), 0);
	inSipThread([]() { emit CoreModel::getInstance()->bearerAccountAdded(); });
	settle();
	QCOMPARE(initialized.count(), 2);
	QCOMPARE(initialized.at(0).first().toBool(), false);
	QCOMPARE(initialized.at(1).first().toBool(), true);
}

// The stored explicit presence and the one the core holds are made to disagree, DoNotDisturb
// against Online. The rebuild must settle this in favour of the stored one.
void TestAccountList::explicitPresenceIsSentAgainAfterARebuild() {
	inSipThread([]() {
		auto first = addAccount({"sip:alice@127.0.0.1"});
		core()->getConfig()->setString("proxy_0", "explicit_presence", "DoNotDisturb");
		first->setPresenceModel(ToolModel::buildPresenceModel(VantropeEnums::Presence::Online));
	});
	emit mList->lUpdate(false);
	settle();
	QCOMPARE(fromSipThread([]() { return ToolModel::toAppPresence(core()->getPresenceModel()); }),
	         VantropeEnums::Presence::DoNotDisturb);
	QCOMPARE(mList->getSharedList().first()->getExplicitPresence(), VantropeEnums::Presence::DoNotDisturb);
	// The fallback is true, so false can only come from a written entry: sending the presence
	// again also applied its notification rule.
	QCOMPARE(fromSipThread([]() {
		         return core()->getConfig()->getBool("ui_sip:alice@127.0.0.1", "notifications_allowed", true);
	         }),
	         false);
}

void TestAccountList::dataGivesTheRowsHandle() {
	addAccounts({"sip:alice@127.0.0.1"});
	const QModelIndex row = mList->index(0, 0);
	QVERIFY(!mList->data(row, Qt::UserRole).isValid());
	QVERIFY(!mList->data(mList->index(1, 0), 0).isValid());
	QVERIFY(!mList->data(QModelIndex(), 0).isValid());
	auto *first = qobject_cast<AccountGui *>(mList->data(row, 0).value<QObject *>());
	QVERIFY(first);
	// While a handle lives, its row gives the same one again.
	QCOMPARE(mList->data(row, 0).value<QObject *>(), first);
	// A handle let go (as the QML engine does) leaves the account object to the list; the row gets a new one.
	QPointer<AccountCore> account = first->getCore();
	delete first;
	QVERIFY(account);
	auto *second = qobject_cast<AccountGui *>(mList->data(row, 0).value<QObject *>());
	QVERIFY(second);
	QCOMPARE(second->getCore(), account.data());
	// The default account is its row's handle.
	inSipThread([]() { core()->setDefaultAccount(core()->getAccountList().front()); });
	settle();
	QCOMPARE(mList->getDefaultAccount(), second);
	QCOMPARE(mList->getDefaultAccount(), second);
	// The default account and the row gave this same handle, so it is deleted once.
	delete second;
}

void TestAccountList::filterMatchesTheIdentityLiterally_data() {
	QTest::addColumn<QString>("filter");
	QTest::addColumn<QStringList>("shown");
	// xzy is there because "x.y" read as a pattern would match it too. In the sorted order "B"
	// comes before "a", and "." before "z".
	const QString bob = "sip:Bob@127.0.0.1", alice = "sip:alice@127.0.0.1", dotted = "sip:x.y@127.0.0.1",
	              plain = "sip:xzy@127.0.0.1";
	// In the order of the identities, code unit by code unit: capitals first.
	QTest::newRow("empty") << "" << QStringList{bob, alice, dotted, plain};
	// A lone star shows everything, like an empty filter, whereas "x*" below finds nothing because
	// no identity contains a star.
	QTest::newRow("star alone") << "*" << QStringList{bob, alice, dotted, plain};
	QTest::newRow("letters in another case") << "ALI" << QStringList{alice};
	QTest::newRow("a dot is a dot") << "x.y" << QStringList{dotted};
	QTest::newRow("a star among others is a star") << "x*" << QStringList{};
}

void TestAccountList::filterMatchesTheIdentityLiterally() {
	QFETCH(QString, filter);
	QFETCH(QStringList, shown);
	// Added out of order, so the proxy has to sort. The first one added, xzy, is also the last one
	// shown, which separates the list's first account from the first visible row.
	addAccounts({"sip:xzy@127.0.0.1", "sip:alice@127.0.0.1", "sip:Bob@127.0.0.1", "sip:x.y@127.0.0.1"});
	AccountProxy proxy;
	QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	proxy.setFilterText(filter);
	QCOMPARE(identities(proxy), shown);
	// Whatever the filter shows, the first account is the list's.
	std::unique_ptr<AccountGui> first(proxy.firstAccount());
	QCOMPARE(first->getCore()->getIdentityAddress(), QString("sip:xzy@127.0.0.1"));
}

void TestAccountList::proxyRelaysTheListLater() {
	addAccounts({"sip:alice@127.0.0.1", "sip:bob@127.0.0.1"});
	AccountProxy proxy;
	QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QVERIFY(proxy.isInitialized());
	QVERIFY(proxy.getHaveAccount());
	QVERIFY(!std::unique_ptr<AccountGui>(proxy.getDefaultAccount()));
	QSignalSpy defaultChanged(&proxy, &AccountProxy::defaultAccountChanged);
	inSipThread([]() { core()->setDefaultAccount(core()->getAccountList().front()); });
	// settle() would also let the proxy catch up. Iterating the core and then delivering only the
	// events posted to the list stops halfway, with the list updated and the proxy not yet told.
	for (int round = 0; round < 4; ++round)
		inSipThread([]() { core()->iterate(); });
	QCoreApplication::sendPostedEvents(mList.get());
	// The list knows; the proxy hears of it on a later turn of the loop.
	QVERIFY(mList->getDefaultAccountCore());
	QCOMPARE(defaultChanged.count(), 0);
	settle();
	QCOMPARE(defaultChanged.count(), 1);
	std::unique_ptr<AccountGui> current(proxy.getDefaultAccount());
	QCOMPARE(current->getCore()->getIdentityAddress(), QString("sip:alice@127.0.0.1"));
	// Initialized moving also drops the cached default and tells the views.
	QSignalSpy initialized(&proxy, &AccountProxy::initializedChanged);
	QSignalSpy have(&proxy, &AccountProxy::haveAccountChanged);
	// There is no settle() before the checks: the proxy passes this change on at once, unlike the
	// default account above.
	mList->setInitialized(false);
	QVERIFY(!proxy.isInitialized());
	QCOMPARE(initialized.count(), 1);
	QCOMPARE(have.count(), 1);
	QCOMPARE(defaultChanged.count(), 2);
	// The list outlives this test, so its flag is put back.
	mList->setInitialized(true);
}

ORVIA_ACCOUNT_TEST(TestAccountList)
#include "tst_account_list.moc"
