// The history list and its proxies: real calls, the logs of the default
// account only, the filter, the pages, deleting one correspondent and clearing.
#include "../account/AccountTests.h"
#include "../common/RowChanges.h"
#include "CallHistoryFixture.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace callhistoryfixture;

class TestCallHistoryList : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void init();
	void cleanupTestCase();

	void listFollowsRealCallsOfTheDefaultAccount();
	void filterSearchesNameOrAddressLiterally_data();
	void filterSearchesNameOrAddressLiterally();
	void pagesShowTheNewestFirst();
	void removingACorrespondentTakesThatAddressOnly();
	void removingAnEntryDropsItsRowOnceItsLogIsDeleted();
	void clearingEmptiesEveryProxyAndKeepsOtherAccounts();
	void reloadAndDefaultAccountAreAnnounced();
	void reloadChangesOnlyTheRowsThatChanged();
	void dataGivesTheRowsHandleAndValues();
	void rowsAnnouncedAfterACallReadTheListsOwnEntries();
	void aProxyMadeOverAFullListShowsTheNewestFirst();
	void rowsFollowTheirContactWithoutObjects();

private:
	// Reloads and waits for the new rows.
	void reload();
	std::shared_ptr<vantrope::Call> awaitIncomingCall(int before);

	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	std::unique_ptr<CallHistoryProxy> mProxy;
	QSharedPointer<CallHistoryList> mList;
	std::unique_ptr<QAbstractItemModelTester> mListTester;
	std::unique_ptr<QAbstractItemModelTester> mProxyTester;
	QString mMe;
	QString mOther;
};

void TestCallHistoryList::initTestCase() {
	// Role 0 holds the handle, for QML; the model tester wants the display role to read as text.
	QMetaType::registerConverterFunction(
	    [](const void *from, void *to) {
		    auto *gui = *static_cast<CallHistoryGui *const *>(from);
		    *static_cast<QString *>(to) = gui && gui->getCore() ? gui->getCore()->getRemoteAddress() : QString();
		    return true;
	    },
	    QMetaType::fromType<CallHistoryGui *>(), QMetaType::fromType<QString>());
	QVERIFY(mDir.isValid());
	QVERIFY(mAnn.start(mDir.path(), "ann"));
	mMe = ownAddress("me");
	mOther = ownAddress("other");
	inSipThread([this]() {
		auto me = addAccount({mMe});
		addAccount({mOther});
		core()->setDefaultAccount(me);
	});
	settle();

	// The first proxy makes the application's list and starts its first load; the next ones share it.
	QVERIFY(!App::getInstance()->getCallHistoryList());
	QSignalSpy registered(App::getInstance(), &App::callHistoryChanged);
	mProxy = std::make_unique<CallHistoryProxy>();
	mList = App::getInstance()->getCallHistoryList();
	QVERIFY(mList);
	QCOMPARE(registered.size(), 1);
	CallHistoryProxy second;
	QCOMPARE(App::getInstance()->getCallHistoryList(), mList);
	QCOMPARE(registered.size(), 1);
	mListTester = std::make_unique<QAbstractItemModelTester>(mList.get());
	mProxyTester = std::make_unique<QAbstractItemModelTester>(mProxy.get());
}

void TestCallHistoryList::init() {
	inSipThread([]() { core()->clearCallLogs(); });
	reload();
	QCOMPARE(mList->rowCount(), 0);
}

void TestCallHistoryList::cleanupTestCase() {
	mProxyTester.reset();
	mListTester.reset();
	mProxy.reset();
	mList.reset();
	App::getInstance()->setCallHistoryList(nullptr);
	removeEveryAccount();
}

void TestCallHistoryList::reload() {
	// Reloads asked for earlier (the first load, a change of default account) land first.
	settle();
	emit mList->lUpdate(false);
	// The load in the SIP thread, then its rows here.
	settle();
}

std::shared_ptr<vantrope::Call> TestCallHistoryList::awaitIncomingCall(int before) {
	std::shared_ptr<vantrope::Call> call;
	const bool came = QTest::qWaitFor(
	    [&]() {
		    call = fromSipThread([before]() {
			    auto calls = core()->getCalls();
			    return int(calls.size()) > before ? calls.back() : nullptr;
		    });
		    return call != nullptr;
	    },
	    5000);
	return came ? call : nullptr;
}

void TestCallHistoryList::listFollowsRealCallsOfTheDefaultAccount() {
	QSignalSpy resets(mList.get(), &QAbstractItemModel::modelReset);
	RowChanges changes(mList.get());
	QSignalSpy announced(mList.get(), &CallHistoryList::listAboutToBeReset);
	const auto factory = vantrope::Factory::get();
	const qint64 before = QDateTime::currentSecsSinceEpoch();

	// Ann calls in and the application declines.
	QVERIFY(mAnn.core()->inviteAddress(factory->createAddress(mMe.toStdString())));
	auto incoming = awaitIncomingCall(0);
	QVERIFY(incoming);
	inSipThread([incoming]() { incoming->decline(vantrope::Reason::Declined); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);

	// The application calls ann, who declines.
	const QString ann = mAnn.uri();
	inSipThread([ann, factory]() { core()->inviteAddress(factory->createAddress(ann.toStdString())); });
	QTRY_COMPARE_WITH_TIMEOUT(mAnn.events->created.size(), size_t(2), 5000);
	mAnn.events->created.back()->decline(vantrope::Reason::Declined);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 2, 5000);

	// A call to the other account leaves the list alone; the next call to ours reloads it.
	QVERIFY(mAnn.core()->inviteAddress(factory->createAddress(mOther.toStdString())));
	auto toOther = awaitIncomingCall(0);
	QVERIFY(toOther);
	inSipThread([toOther]() { toOther->decline(vantrope::Reason::Declined); });
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallLogs().size() == 3; }), 5000);
	// Ann gives up before an answer: missed.
	auto cancelled = mAnn.core()->inviteAddress(factory->createAddress(mMe.toStdString()));
	QVERIFY(cancelled);
	QVERIFY(awaitIncomingCall(0));
	QTRY_COMPARE_WITH_TIMEOUT(cancelled->getState(), vantrope::Call::State::OutgoingRinging, 5000);
	QCOMPARE(cancelled->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 3, 5000);
	// Each new log came as one row, at the end, with the list's place kept.
	QCOMPARE(resets.size(), 0);
	QCOMPARE(changes.mLines.filter("insert"), (QStringList{"insert 0-0", "insert 1-1", "insert 2-2"}));
	QCOMPARE(announced.size(), 0);

	// Newest first in the proxy.
	const auto shown = entries(*mProxy);
	QCOMPARE(shown.size(), 3);
	const QList<bool> outgoing{shown[0]->isOutgoing(), shown[1]->isOutgoing(), shown[2]->isOutgoing()};
	QCOMPARE(outgoing, (QList<bool>{false, true, false}));
	QCOMPARE(shown[1]->getStatus(), VantropeEnums::CallStatus::Declined);
	QCOMPARE(shown[2]->getStatus(), VantropeEnums::CallStatus::Declined);
	QCOMPARE(shown[0]->getStatus(), VantropeEnums::CallStatus::Missed);
	for (auto *entry : shown) {
		QCOMPARE(entry->getDisplayName(), QString("ann"));
		QVERIFY2(entry->getRemoteAddress().startsWith("sip:ann@127.0.0.1"), qPrintable(entry->getRemoteAddress()));
		QVERIFY(entry->getDate().toSecsSinceEpoch() >= before);
		QVERIFY(entry->getDate().toSecsSinceEpoch() <= QDateTime::currentSecsSinceEpoch());
		QCOMPARE(entry->getDuration(), 0);
	}
	QCOMPARE(entries(*mList), (QList<CallHistoryCore *>{shown[2], shown[1], shown[0]}));
}

void TestCallHistoryList::filterSearchesNameOrAddressLiterally_data() {
	QTest::addColumn<QString>("filter");
	QTest::addColumn<QStringList>("shown");
	QTest::newRow("empty shows all") << "" << QStringList{"Axyb", "Ax*b", "sip:kxl@example.org", "sip:k.l@example.org"};
	QTest::newRow("a lone star shows all")
	    << "*" << QStringList{"Axyb", "Ax*b", "sip:kxl@example.org", "sip:k.l@example.org"};
	QTest::newRow("star is a character") << "X*B" << QStringList{"Ax*b"};
	QTest::newRow("dot is a character") << "K.L" << QStringList{"sip:k.l@example.org"};
	QTest::newRow("name only") << "axyb" << QStringList{"Axyb"};
	QTest::newRow("address only") << "ONE@EXAMPLE" << QStringList{"Ax*b"};
	QTest::newRow("nothing") << "nobody" << QStringList{};
}

void TestCallHistoryList::filterSearchesNameOrAddressLiterally() {
	QFETCH(QString, filter);
	QFETCH(QStringList, shown);
	addLogs(mMe, {"sip:k.l@example.org", "sip:kxl@example.org", "\"Ax*b\" <sip:one@example.org>",
	              "\"Axyb\" <sip:two@example.org>"});
	reload();
	mProxy->setFilterText(filter);
	QStringList seen;
	for (auto *entry : entries(*mProxy))
		seen << (entry->getDisplayName().startsWith("A") ? entry->getDisplayName() : entry->getRemoteAddress());
	QCOMPARE(seen, shown);
	mProxy->setFilterText("");
}

void TestCallHistoryList::pagesShowTheNewestFirst() {
	addLogs(mMe, callers(7));
	reload();
	CallHistoryProxy paged;
	QAbstractItemModelTester tester(&paged);
	paged.setMaxDisplayItems(3);
	paged.setDisplayItemsStep(3);
	QCOMPARE(displayNames(paged), (QStringList{"caller6", "caller5", "caller4"}));
	QVERIFY(paged.getHaveMore());
	paged.displayMore();
	paged.displayMore();
	QCOMPARE(paged.rowCount(), 7);
	QCOMPARE(displayNames(paged).last(), QString("caller0"));
	QVERIFY(!paged.getHaveMore());
}

void TestCallHistoryList::removingACorrespondentTakesThatAddressOnly() {
	// The same user written otherwise, a longer domain, and a name that spells the address.
	addLogs(mMe, {"sip:1@host", "sip:1@host.com", "\"sip:1@host\" <sip:x@y>", "sip:1@HOST:5060", "sip:2@host"});
	addLogs(mOther, {"sip:1@host"}, 2000);
	reload();
	QCOMPARE(mList->rowCount(), 5);
	QSignalSpy resets(mList.get(), &QAbstractItemModel::modelReset);
	QSignalSpy removed(mList.get(), &QAbstractItemModel::rowsRemoved);

	QVERIFY(!mProxy->removeEntriesWithFilter(""));
	QVERIFY(!mProxy->removeEntriesWithFilter("  "));
	// Not an address anybody has: nothing goes.
	QVERIFY(mProxy->removeEntriesWithFilter("sip:1@hos"));
	QVERIFY(mProxy->removeEntriesWithFilter("sip:1@host"));
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 3, 5000);
	QCOMPARE(removed.size(), 2);
	for (const auto &rows : removed)
		QCOMPARE(rows.at(1).toInt(), rows.at(2).toInt());
	QCOMPARE(resets.size(), 0);
	QCOMPARE(remoteAddresses(*mProxy), (QStringList{"sip:2@host", "sip:x@y", "sip:1@host.com"}));

	// Gone from the store too, but for the other account's.
	const auto remaining = fromSipThread([]() {
		QStringList found;
		for (const auto &log : core()->getCallLogs())
			found << QString::fromStdString(log->getRemoteAddress()->asStringUriOnly() + " " +
			                                log->getLocalAddress()->getUsername());
		return found;
	});
	QCOMPARE(remaining, (QStringList{"sip:1@host other", "sip:2@host me", "sip:x@y me", "sip:1@host.com me"}));
	reload();
	QCOMPARE(mList->rowCount(), 3);
}

// One entry removed: its log is deleted in the SIP thread, and its row goes as the entry says so,
// alone, with no reload; the next core on the store lists the others only.
void TestCallHistoryList::removingAnEntryDropsItsRowOnceItsLogIsDeleted() {
	addLogs(mMe, {"sip:a@example.org", "sip:b@example.org", "sip:c@example.org"});
	reload();
	const auto entry = mList->coreAt(1);
	QCOMPARE(entry->getRemoteAddress(), QString("sip:b@example.org"));
	const std::string callId = entry->getCallId().toStdString();
	const auto stored = [callId]() {
		vantrope::internal::Store store;
		if (!store.open(storePath().toStdString())) return true;
		const auto logs = store.callLogs();
		return std::any_of(logs.begin(), logs.end(), [&](const auto &log) { return log.callId == callId; });
	};
	RowChanges changes(mList.get());
	QSignalSpy reloaded(mList.get(), &CallHistoryList::listReloaded);
	// Watched while the test runs only.
	QObject watching;
	bool storedAsItsRowWent = true;
	connect(mList.get(), &QAbstractItemModel::rowsAboutToBeRemoved, &watching,
	        [&]() { storedAsItsRowWent = stored(); });
	QStringList changesAtRemoved;
	connect(entry.get(), &CallHistoryCore::removed, &watching, [&]() { changesAtRemoved = changes.mLines; });
	QSignalSpy removed(entry.get(), &CallHistoryCore::removed);

	entry->remove();
	QCOMPARE(mList->rowCount(), 3);
	QVERIFY(removed.wait(5000));
	// Its row had gone as the entry told of it, after the log.
	QCOMPARE(changesAtRemoved, QStringList{"remove 1-1"});
	QVERIFY(!storedAsItsRowWent);
	QCOMPARE(remoteAddresses(*mList), (QStringList{"sip:a@example.org", "sip:c@example.org"}));
	settle();
	QCOMPARE(changes.mLines, QStringList{"remove 1-1"});
	QCOMPARE(reloaded.size(), 0);

	// The next core, made from the configuration and the store on disk.
	inSipThread([]() {
		core()->stop();
		CoreModel::getInstance()->start();
	});
	reload();
	QCOMPARE(remoteAddresses(*mList), (QStringList{"sip:a@example.org", "sip:c@example.org"}));
}

void TestCallHistoryList::clearingEmptiesEveryProxyAndKeepsOtherAccounts() {
	addLogs(mMe, {"sip:a@example.org", "sip:b@example.org", "sip:c@example.org"});
	addLogs(mOther, {"sip:a@example.org"}, 2000);
	reload();
	CallHistoryProxy second;
	QCOMPARE(second.rowCount(), 3);
	QSignalSpy resets(mList.get(), &QAbstractItemModel::modelReset);
	mProxy->removeAllEntries();
	QCOMPARE(resets.size(), 1);
	QCOMPARE(mProxy->rowCount(), 0);
	QCOMPARE(second.rowCount(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return int(core()->getCallLogs().size()); }), 1, 5000);
	reload();
	QCOMPARE(second.rowCount(), 0);
}

void TestCallHistoryList::reloadAndDefaultAccountAreAnnounced() {
	addLogs(mMe, {"sip:a@example.org"});
	addLogs(mOther, {"sip:b@example.org", "sip:c@example.org"}, 2000);
	reload();
	CallHistoryProxy second;
	QSignalSpy announcedFirst(mProxy.get(), &CallHistoryProxy::listAboutToBeReset);
	QSignalSpy announcedSecond(&second, &CallHistoryProxy::listAboutToBeReset);
	QSignalSpy resets(mList.get(), &QAbstractItemModel::modelReset);
	second.reload();
	QCOMPARE(announcedFirst.size(), 1);
	QCOMPARE(announcedSecond.size(), 1);
	settle();
	QCOMPARE(remoteAddresses(second), QStringList{"sip:a@example.org"});

	// Another default account's history replaces this one's, row by row.
	const QString other = mOther;
	inSipThread([other]() {
		for (const auto &account : core()->getAccountList())
			if (account->getParams()->getIdentityAddress()->asStringUriOnly() == other.toStdString())
				core()->setDefaultAccount(account);
	});
	QTRY_COMPARE_WITH_TIMEOUT(remoteAddresses(second), (QStringList{"sip:c@example.org", "sip:b@example.org"}), 5000);
	QCOMPARE(announcedFirst.size(), 2);

	// Without a default account the history is empty.
	inSipThread([]() { core()->setDefaultAccount(nullptr); });
	QTRY_COMPARE_WITH_TIMEOUT(second.rowCount(), 0, 5000);
	const QString me = mMe;
	inSipThread([me]() {
		for (const auto &account : core()->getAccountList())
			if (account->getParams()->getIdentityAddress()->asStringUriOnly() == me.toStdString())
				core()->setDefaultAccount(account);
	});
	QTRY_COMPARE_WITH_TIMEOUT(remoteAddresses(second), QStringList{"sip:a@example.org"}, 5000);
	QCOMPARE(announcedFirst.size(), 4);
	QCOMPARE(resets.size(), 0);
}

void TestCallHistoryList::reloadChangesOnlyTheRowsThatChanged() {
	addLogs(mMe, {"sip:a@example.org", "sip:b@example.org"});
	reload();
	const QPersistentModelIndex kept = mList->index(1, 0);
	const auto former = mList->coreAt(1);
	auto *formerHandle = kept.data(0).value<CallHistoryGui *>();
	QCOMPARE(formerHandle->getCore(), former.get());
	const QString keptId = former->getCallId();
	QVERIFY(!keptId.isEmpty());
	const auto removeLogOf = [](const char *remote) {
		inSipThread([remote]() {
			for (const auto &log : core()->getCallLogs())
				if (log->getRemoteAddress()->asStringUriOnly() == remote) core()->removeCallLog(log);
		});
	};
	// Behind the list's back: a's log goes, c's comes.
	removeLogOf("sip:a@example.org");
	addLog(mMe, "sip:c@example.org", 1002);

	RowChanges changes(mList.get());
	reload();
	// b's log is unchanged: its row, entry and handle stay.
	QCOMPARE(changes.mLines, (QStringList{"remove 0-0", "insert 1-1"}));
	QCOMPARE(remoteAddresses(*mList), (QStringList{"sip:b@example.org", "sip:c@example.org"}));
	QVERIFY(kept.isValid());
	QCOMPARE(kept.row(), 0);
	QCOMPARE(mList->coreAt(0), former);
	QCOMPARE(kept.data(0).value<CallHistoryGui *>(), formerHandle);

	// Another log under b's call id: a new entry in the same row.
	removeLogOf("sip:b@example.org");
	addLog(mMe, "sip:d@example.org", 1001);
	changes.mLines.clear();
	reload();
	QCOMPARE(changes.mLines, QStringList{"change 0-0"});
	QCOMPARE(remoteAddresses(*mList), (QStringList{"sip:d@example.org", "sip:c@example.org"}));
	auto *after = kept.data(0).value<CallHistoryGui *>()->getCore();
	QVERIFY(after != former.get());
	QCOMPARE(after->getCallId(), keptId);
	// The former entry is no longer the list's: a name written on it changes no row.
	QCOMPARE(mList->rowOf(former.get()), -1);
	QSignalSpy rowChanges(mList.get(), &QAbstractItemModel::dataChanged);
	former->setDisplayName("Bea");
	QCOMPARE(rowChanges.size(), 0);
	QCOMPARE(displayNames(*mList), (QStringList{"d", "c"}));
}

void TestCallHistoryList::dataGivesTheRowsHandleAndValues() {
	addLogs(mMe, {"sip:a@example.org", "sip:b@example.org"});
	reload();
	auto *gui = mList->data(mList->index(1, 0), 0).value<CallHistoryGui *>();
	QVERIFY(gui);
	const auto *entry = gui->getCore();
	QCOMPARE(entry->getRemoteAddress(), QString("sip:b@example.org"));
	QCOMPARE(mList->data(mList->index(1, 0), 0).value<CallHistoryGui *>(), gui);
	// Each named role gives the entry's own value.
	const QHash<QByteArray, QVariant> expected = {{"displayName", entry->getDisplayName()},
	                                              {"remoteAddress", entry->getRemoteAddress()},
	                                              {"isOutgoing", entry->isOutgoing()},
	                                              {"isConference", entry->isConference()},
	                                              {"date", entry->getDate()},
	                                              {"status", int(entry->getStatus())},
	                                              {"duration", entry->getDuration()}};
	const auto roles = mList->roleNames();
	for (auto it = expected.begin(); it != expected.end(); ++it) {
		QVERIFY2(roles.key(it.key(), -1) > 0, it.key());
		QCOMPARE(mList->data(mList->index(1, 0), roles.key(it.key())), it.value());
	}
	QCOMPARE(roles.size(), expected.size() + 1);
	QVERIFY(!mList->data(mList->index(1, 0), Qt::UserRole).isValid());
	// A new name reaches the row's role, and its row alone says so, through the paging proxy too.
	CallHistoryProxy proxy;
	QSignalSpy listChanges(mList.get(), &QAbstractItemModel::dataChanged);
	QSignalSpy proxyChanges(&proxy, &QAbstractItemModel::dataChanged);
	const int nameRole = roles.key("displayName");
	mList->data(mList->index(1, 0), 0).value<CallHistoryGui *>()->getCore()->setDisplayName("Bea");
	QCOMPARE(listChanges.size(), 1);
	QCOMPARE(listChanges[0][0].toModelIndex().row(), 1);
	QCOMPARE(listChanges[0][1].toModelIndex().row(), 1);
	QCOMPARE(listChanges[0][2].value<QList<int>>(), QList<int>{nameRole});
	QCOMPARE(mList->data(mList->index(1, 0), nameRole), QVariant("Bea"));
	QCOMPARE(proxyChanges.size(), 1);
	QCOMPARE(proxy.data(proxyChanges[0][0].toModelIndex(), nameRole), QVariant("Bea"));
	QVERIFY(!mList->data(mList->index(-1, 0), 0).isValid());
	QVERIFY(!mList->data(mList->index(2, 0), 0).isValid());
	QVERIFY(!mList->data(QModelIndex(), 0).isValid());
}

void TestCallHistoryList::rowsAnnouncedAfterACallReadTheListsOwnEntries() {
	addLogs(mMe, callers(30));
	reload();
	// Paged as the view pages it.
	CallHistoryProxy paged;
	paged.setInitialDisplayItems(20);
	paged.setDisplayItemsStep(30);
	QCOMPARE(paged.rowCount(), 20);
	QPointer<CallHistoryGui> kept = paged.getAt(5).value<CallHistoryGui *>();
	QVERIFY(kept);

	// Each row a notification names is read at once, as a view reads it.
	QStringList nulls;
	QList<QPointer<CallHistoryGui>> read;
	auto readRows = [&](int first, int last, const QString &what) {
		for (int row = first; row <= last; ++row) {
			auto *gui = paged.getAt(row).value<CallHistoryGui *>();
			if (gui)
				read << gui;
			else
				nulls << QString("%1: row %2").arg(what).arg(row);
		}
	};
	connect(&paged, &QAbstractItemModel::rowsInserted, this,
	        [&](const QModelIndex &, int first, int last) { readRows(first, last, "insert"); });
	connect(&paged, &QAbstractItemModel::dataChanged, this,
	        [&](const QModelIndex &from, const QModelIndex &to) { readRows(from.row(), to.row(), "change"); });
	connect(&paged, &QAbstractItemModel::layoutChanged, this, [&]() { readRows(0, paged.rowCount() - 1, "layout"); });
	connect(&paged, &QAbstractItemModel::modelReset, this, [&]() { readRows(0, paged.rowCount() - 1, "reset"); });
	QSignalSpy reloaded(&paged, &CallHistoryProxy::listReloaded);

	// Ann calls in and the application declines: its log comes with a reload of the others.
	QVERIFY(mAnn.core()->inviteAddress(vantrope::Factory::get()->createAddress(mMe.toStdString())));
	auto incoming = awaitIncomingCall(0);
	QVERIFY(incoming);
	inSipThread([incoming]() { incoming->decline(vantrope::Reason::Declined); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 31, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(!reloaded.isEmpty(), 5000);
	QCOMPARE(paged.rowCount(), 21);
	QVERIFY2(nulls.isEmpty(), qPrintable(nulls.join(", ")));
	QVERIFY(!read.isEmpty());
	// What was read while the rows came is still what the list holds: no handle went stale.
	const auto stale = std::count_if(read.begin(), read.end(),
	                                 [this](const auto &gui) { return !gui || mList->rowOf(gui->getCore()) < 0; });
	QVERIFY2(stale == 0, qPrintable(QString("%1 stale of %2 read").arg(stale).arg(read.size())));
	QCOMPARE(paged.getAt(0).value<CallHistoryGui *>()->getCore()->getRemoteAddress().section(':', 0, 1),
	         QString("sip:ann@127.0.0.1"));
	// The row below the new one is the same log: the same handle, its entry still the list's.
	QCOMPARE(paged.getAt(6).value<CallHistoryGui *>(), kept.data());
	QVERIFY(mList->rowOf(kept->getCore()) >= 0);
}

// A view opened on a history already loaded, whose entries were not made in the order of their
// calls: a reload keeps the entries of unchanged logs and makes new ones for the others.
void TestCallHistoryList::aProxyMadeOverAFullListShowsTheNewestFirst() {
	addLogs(mMe, {"sip:b@example.org", "sip:d@example.org"}, 2000);
	reload();
	addLogs(mMe, {"sip:a@example.org"}, 1000);
	addLogs(mMe, {"sip:c@example.org"}, 3000);
	reload();
	QCOMPARE(remoteAddresses(*mList),
	         (QStringList{"sip:a@example.org", "sip:b@example.org", "sip:d@example.org", "sip:c@example.org"}));
	CallHistoryProxy opened;
	QCOMPARE(remoteAddresses(opened),
	         (QStringList{"sip:c@example.org", "sip:d@example.org", "sip:b@example.org", "sip:a@example.org"}));
}

// Rows are named through the list: the rows of a contact change, each alone, whether or not a handle
// was made for them, and a handle made before follows too.
void TestCallHistoryList::rowsFollowTheirContactWithoutObjects() {
	addLogs(mMe, {"sip:ava@example.org", "sip:yan@example.org", "sip:ava@example.org"});
	reload();
	const int nameRole = mList->roleNames().key("displayName");
	const auto names = [this, nameRole]() {
		QStringList found;
		for (int row = 0; row < mList->rowCount(); ++row)
			found << mList->data(mList->index(row, 0), nameRole).toString();
		return found;
	};
	QCOMPARE(names(), (QStringList{"ava", "yan", "ava"}));
	auto *handle = mList->data(mList->index(2, 0), 0).value<CallHistoryGui *>();
	QSignalSpy handleNamed(handle->getCore(), &CallHistoryCore::displayNameChanged);
	QSignalSpy handleTold(handle->getCore(), &CallHistoryCore::friendUpdated);
	RowChanges changes(mList.get());
	const auto ava = fromSipThread([]() {
		auto contact = core()->createFriend();
		contact->setName("Ava Stone");
		contact->addAddress(vantrope::Factory::get()->createAddress("sip:ava@example.org"));
		ToolModel::getAppFriendList()->addFriend(contact);
		emit CoreModel::getInstance()->friendCreated(contact);
		return contact;
	});
	QTRY_COMPARE_WITH_TIMEOUT(handleTold.size(), 1, 5000);
	QCOMPARE(changes.mLines, (QStringList{"change 0-0", "change 2-2"}));
	QCOMPARE(names(), (QStringList{"Ava Stone", "yan", "Ava Stone"}));
	QCOMPARE(handle->getCore()->getDisplayName(), QString("Ava Stone"));
	QCOMPARE(handleNamed.size(), 1);
	QCOMPARE(mList->data(mList->index(2, 0), 0).value<CallHistoryGui *>(), handle);

	// Deleted: the address's own name again, announced on every row of it.
	changes.mLines.clear();
	inSipThread([ava]() {
		ToolModel::getAppFriendList()->removeFriend(ava);
		emit CoreModel::getInstance()->friendRemoved(ava);
	});
	QTRY_COMPARE_WITH_TIMEOUT(handleTold.size(), 2, 5000);
	QCOMPARE(changes.mLines, (QStringList{"change 0-0", "change 2-2"}));
	QCOMPARE(names(), (QStringList{"ava", "yan", "ava"}));
}

ORVIA_ACCOUNT_TEST(TestCallHistoryList)
#include "tst_call_history_list.moc"
