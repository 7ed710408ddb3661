// Contact searches as the views run them: the result list with its requests,
// the user's own address, late answers and contacts created meanwhile, and
// the proxy's kinds of contact, order, pages and shared searches.
#include "../account/AccountTests.h"
#include "FriendFixture.h"

#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/search/MagicSearchList.h"
#include "core/search/MagicSearchProxy.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <algorithm>

using namespace friendfixture;

namespace {
constexpr int kFriends = 1;

QStringList names(const QAbstractItemModel &model) {
	QStringList found;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *gui = model.data(model.index(row, 0), 0).value<FriendGui *>();
		// The row's own handle, which the list keeps for the next read: not this reader's to delete.
		found << (gui && gui->getCore() ? gui->getCore()->getFullName() : QString("?"));
	}
	return found;
}

// The proxy over the app's contacts, once it has the answer for `search`.
bool answered(MagicSearchProxy &proxy, const QString &search) {
	QSignalSpy initialized(&proxy, &MagicSearchProxy::initialized);
	if (!initialized.wait(5000)) return false;
	proxy.setFilterType(int(MagicSearchProxy::FilteringTypes::App));
	proxy.setSourceFlags(kFriends);
	QSignalSpy processed(&proxy, &MagicSearchProxy::resultsProcessed);
	proxy.setSearchText(search);
	return processed.wait(5000);
}

} // namespace

class TestFriendList : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() {
		readHandlesAsText<FriendGui>([](FriendGui &gui) { return gui.getCore()->getFullName(); });
		inSipThread([]() {
			auto account = addAccount({"sip:me@example.org"});
			core()->setDefaultAccount(account);
		});
	}
	void cleanupTestCase() { removeEveryAccount(); }
	void cleanup() { clearContacts(); }

	void requestsAndDefaults() {
		auto list = MagicSearchList::create();
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		QCOMPARE(list->getSourceFlags(), 5);
		QCOMPARE(list->getAggregationFlag(), VantropeEnums::MagicSearchAggregation::Friend);
		QCOMPARE(list->getSearch(), QString("*"));
		QVERIFY(list->getMaxResults() == -1 && !list->getShowMe());
		QSignalSpy requests(list.get(), &MagicSearchList::lSearch);
		QSignalSpy resets(list.get(), &QAbstractItemModel::modelReset);
		list->setSearch("");
		QVERIFY(requests.isEmpty() && resets.size() == 1 && list->getSearch().isEmpty());
		list->setSearch("Ann");
		QCOMPARE(requests.size(), 1);
		QCOMPARE(requests.first().at(0).toString(), QString("Ann"));
		QCOMPARE(requests.first().at(1).toInt(), 5);
		QSignalSpy flags(list.get(), &MagicSearchList::sourceFlagsChanged);
		list->setSourceFlags(5);
		list->setSourceFlags(1);
		QCOMPARE(flags.size(), 1);
		QCOMPARE(requests.size(), 1);
	}

	// Results replace the rows; the user's own address stays out unless asked for.
	void resultsAndTheUsersOwnAddress() {
		addContact("Ann", {"sip:ann@example.org"});
		addContact("Myself", {"sip:me@example.org"});
		auto list = MagicSearchList::create();
		QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		list->setSourceFlags(kFriends);
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		list->setSearch("*");
		QVERIFY(processed.wait(5000));
		QCOMPARE(names(*list), QStringList({"Ann"}));
		QCOMPARE(list->data(list->index(0, 0), 1).toBool(), true);
		QCOMPARE(list->findFriendIndexByAddress("sip:ann@example.org"), 0);
		QCOMPARE(list->findFriendIndexByAddress("sip:ANN@example.org"), -1);
		list->setShowMe(true);
		list->setSearch("y");
		QVERIFY(processed.wait(5000));
		QCOMPARE(names(*list), QStringList({"Myself"}));
	}

	// A search whose text was emptied before it answered shows nothing; the next one does.
	void lateAnswerIsDropped() {
		addContact("Bob", {"sip:bob@example.org"});
		addContact("Cid", {"sip:cid@example.org"});
		auto list = MagicSearchList::create();
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		list->setSourceFlags(kFriends);
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		list->setSearch("bob");
		list->setSearch("");
		settle();
		list->setSearch("cid");
		QVERIFY(processed.wait(5000));
		settle();
		QCOMPARE(processed.size(), 1);
		QCOMPARE(names(*list), QStringList({"Cid"}));
	}

	// A keystroke finds the same contacts again: their records are kept, also those of stored
	// contacts an answer left out, and stay wired to the list once (a removal takes the row away; a
	// kept record is not wired twice, nor made anew when its contact is announced again).
	void keystrokesKeepTheRecords() {
		addContact("Ann", {"sip:ann@example.org"});
		addContact("Anna", {"sip:anna@example.org"});
		const auto bobContact = addContact("Bob", {"sip:bob@example.org"});
		auto list = MagicSearchList::create();
		QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		list->setSourceFlags(kFriends);
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		const auto search = [&](const QString &text) {
			list->setSearch(text);
			QVERIFY(processed.wait(5000));
		};
		search("*");
		FriendCore *anna = list->findFriendByAddress("sip:anna@example.org").get();
		FriendCore *bob = list->findFriendByAddress("sip:bob@example.org").get();
		search("ann");
		QCOMPARE(list->getCount(), 2);
		QCOMPARE(list->findFriendByAddress("sip:anna@example.org").get(), anna);
		search("anna");
		search("*");
		QCOMPARE(list->findFriendByAddress("sip:anna@example.org").get(), anna);
		QCOMPARE(list->findFriendByAddress("sip:bob@example.org").get(), bob);
		QSignalSpy starred(list.get(), &MagicSearchList::friendStarredChanged);
		anna->setStarred(true);
		QTRY_COMPARE_WITH_TIMEOUT(starred.size(), 1, 5000);

		// Announced while out of the rows: Bob joins with his record.
		search("ann");
		QSignalSpy created(list.get(), &MagicSearchList::friendCreated);
		inSipThread([bobContact]() { emit CoreModel::getInstance()->friendCreated(bobContact); });
		QVERIFY(created.wait(5000));
		QCOMPARE(list->findFriendByAddress("sip:bob@example.org").get(), bob);
		bob->setStarred(true);
		QTRY_COMPARE_WITH_TIMEOUT(starred.size(), 2, 5000);

		QSignalSpy removed(list.get(), &QAbstractItemModel::rowsRemoved);
		anna->remove();
		QTRY_VERIFY_WITH_TIMEOUT(list->findFriendIndexByAddress("sip:anna@example.org") == -1, 5000);
		QCOMPARE(removed.size(), 1);
		QCOMPARE(list->getCount(), 2);

		// Removed while out of the rows: no row to take away, and no record to show again.
		QTest::failOnWarning(QRegularExpression("Item not found"));
		search("ann");
		bob->remove();
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([bobContact]() { return !bobContact->getFriendList(); }), 5000);
		search("*");
		QCOMPARE(names(*list), QStringList({"Ann"}));
	}

	// Without aggregation a contact is a row per address found, each with a record of its own however
	// often it is found again: the rows stay told apart, and a new answer leaves them in place.
	void eachAddressFoundIsARowOfItsOwn() {
		addContact("Ann", {"sip:ann@example.org", "sip:ann@work.test"});
		auto list = MagicSearchList::create();
		QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		list->setSourceFlags(kFriends);
		list->setAggregationFlag(VantropeEnums::MagicSearchAggregation::None);
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		QSignalSpy resets(list.get(), &QAbstractItemModel::modelReset);
		for (const QString text : {"ann", "an", "ann"}) {
			list->setSearch(text);
			QVERIFY(processed.wait(5000));
			QCOMPARE(list->getCount(), 2);
			QVERIFY2(list->contactAt(0) != list->contactAt(1), qPrintable("one record for both rows of " + text));
		}
		QVERIFY(resets.isEmpty());
	}

	// What the user typed, read as an address nobody has, is a row of its own named from that address
	// (the search has the text in lower case).
	void typedAddressIsNamedFromIt_data() {
		QTest::addColumn<QString>("typed");
		QTest::addColumn<QString>("named");
		QTest::addColumn<QString>("address");
		QTest::newRow("two words") << "\"Alpha Beta\" <sip:ab@example.org>"
		                           << "alpha/beta"
		                           << "sip:ab@example.org";
		QTest::newRow("one word") << "Alpha <sip:a@example.org>"
		                          << "alpha/"
		                          << "sip:a@example.org";
		QTest::newRow("no display name") << "sip:carol@example.org"
		                                 << "carol/"
		                                 << "sip:carol@example.org";
	}
	void typedAddressIsNamedFromIt() {
		QFETCH(QString, typed);
		QFETCH(QString, named);
		QFETCH(QString, address);
		auto list = MagicSearchList::create();
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		QVERIFY(initialized.wait(5000));
		list->setSourceFlags(int(VantropeEnums::MagicSearchSource::Request));
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		list->setSearch(typed);
		QVERIFY(processed.wait(5000));
		QCOMPARE(list->getCount(), 1);
		const FriendCore *row = list->contactAt(0);
		QCOMPARE(row->getGivenName() + "/" + row->getFamilyName(), named);
		// The address alone, without its display name, in both.
		QCOMPARE(row->getDefaultAddress(), address);
		QCOMPARE(row->getDefaultFullAddress(), address);
		QVERIFY(!row->getIsStored());
	}

	void createdContactsJoinEveryList() {
		auto first = MagicSearchList::create();
		auto second = MagicSearchList::create();
		QSignalSpy ready(second.get(), &MagicSearchList::initialized);
		QVERIFY(ready.wait(5000));
		QSignalSpy firstCreated(first.get(), &MagicSearchList::friendCreated);
		QSignalSpy secondCreated(second.get(), &MagicSearchList::friendCreated);
		const auto contact = addContact("Dee", {"sip:dee@example.org"});
		inSipThread([contact]() { emit CoreModel::getInstance()->friendCreated(contact); });
		QTRY_VERIFY_WITH_TIMEOUT(firstCreated.size() == 1 && secondCreated.size() == 1, 5000);
		QCOMPARE(firstCreated.first().at(0).toInt(), 0);
		delete firstCreated.first().at(1).value<FriendGui *>();
		delete secondCreated.first().at(1).value<FriendGui *>();
		// The same contact again, or another object with its address: already listed.
		const auto twin = fromSipThread([]() { return makeContact("Dee 2", {"sip:dee@example.org"}, nullptr, false); });
		inSipThread([contact, twin]() {
			emit CoreModel::getInstance()->friendCreated(contact);
			emit CoreModel::getInstance()->friendCreated(twin);
		});
		const auto other = addContact("Eve", {"sip:eve@example.org"});
		inSipThread([other]() { emit CoreModel::getInstance()->friendCreated(other); });
		QTRY_COMPARE_WITH_TIMEOUT(firstCreated.size(), 2, 5000);
		QCOMPARE(names(*first), QStringList({"Dee", "Eve"}));
		delete firstCreated.last().at(1).value<FriendGui *>();
		QTRY_COMPARE_WITH_TIMEOUT(secondCreated.size(), 2, 5000);
		delete secondCreated.last().at(1).value<FriendGui *>();
	}

	// A new list's contacts join in one insertion, those listed already left out, and friendCreated
	// tells the last row once; each contact's own announcement after the batch adds nothing.
	void aNewListJoinsAtOnce() {
		auto list = MagicSearchList::create();
		QSignalSpy ready(list.get(), &MagicSearchList::initialized);
		QVERIFY(ready.wait(5000));
		const auto dee = addContact("Dee", {"sip:dee@example.org"});
		inSipThread([dee]() { emit CoreModel::getInstance()->friendCreated(dee); });
		QTRY_COMPARE_WITH_TIMEOUT(list->getCount(), 1, 5000);
		QSignalSpy inserted(list.get(), &QAbstractItemModel::rowsInserted);
		QSignalSpy created(list.get(), &MagicSearchList::friendCreated);
		ListAnnouncements dropped(&CoreModel::friendListRemoved);
		const auto book = fromSipThread([]() {
			auto book = core()->createFriendList();
			book->setDisplayName("joined");
			makeContact("Fay", {"sip:fay@example.org"}, book);
			makeContact("Dee twin", {"sip:dee@example.org"}, book);
			makeContact("Gil", {"sip:gil@example.org"}, book);
			core()->addFriendList(book);
			return book;
		});
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 5000);
		QCOMPARE(created.first().at(0).toInt(), 2);
		QCOMPARE(created.first().at(1).value<FriendGui *>()->getCore()->getFullName(), QString("Gil"));
		// Ends on a later contact of its own.
		const auto hal = addContact("Hal", {"sip:hal@example.org"});
		inSipThread([hal]() { emit CoreModel::getInstance()->friendCreated(hal); });
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 2, 5000);
		QCOMPARE(inserted.size(), 2);
		QCOMPARE(inserted.first().at(1).toInt(), 1);
		QCOMPARE(inserted.first().at(2).toInt(), 2);
		QCOMPARE(names(*list), QStringList({"Dee", "Fay", "Gil", "Hal"}));
		inSipThread([book]() { core()->removeFriendList(book); });
		QVERIFY(dropped.waitFor(1));
	}

	void proxyKindsOrderAndPages_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<QStringList>("expected");
		using F = MagicSearchProxy::FilteringTypes;
		QTest::newRow("none") << int(F::None) << QStringList();
		QTest::newRow("favourites") << int(F::Favorites) << QStringList({"Lia", "Zed"});
		QTest::newRow("favourites from ldap") << (int(F::Favorites) | int(F::Ldap)) << QStringList({"Lia"});
		QTest::newRow("favourites of the app") << (int(F::Favorites) | int(F::App)) << QStringList({"Lia", "Zed"});
		QTest::newRow("app") << int(F::App) << QStringList({"amy", "Zed"});
		QTest::newRow("ldap") << int(F::Ldap) << QStringList({"Lia"});
		QTest::newRow("app and ldap") << (int(F::App) | int(F::Ldap)) << QStringList({"amy", "Lia", "Zed"});
	}

	void proxyKindsOrderAndPages() {
		QFETCH(int, type);
		QFETCH(QStringList, expected);
		inSipThread([]() {
			makeContact("amy", {"sip:amy@example.org"});
			makeContact("Zed", {"sip:zed@example.org"})->setStarred(true);
			makeContact("Lia", {"sip:lia@example.org"}, ToolModel::getLdapFriendList())->setStarred(true);
		});
		MagicSearchProxy proxy;
		QSignalSpy initialized(&proxy, &MagicSearchProxy::initialized);
		QVERIFY(initialized.wait(5000));
		proxy.setFilterType(type);
		proxy.setSourceFlags(kFriends);
		QSignalSpy processed(&proxy, &MagicSearchProxy::resultsProcessed);
		proxy.setSearchText("*");
		QVERIFY(processed.wait(5000));
		QCOMPARE(names(proxy), expected);
	}

	// A new answer changes only the rows that differ: those that stay keep their place in the view
	// (no reset, no removal of theirs), a row that leaves gives its place to one that comes (its
	// item kept), and the page stays full and in order.
	void newAnswerKeepsTheRowsThatStay() {
		inSipThread([]() {
			for (const QString name : {"anton", "ann", "andy", "annie", "anna"})
				makeContact(name, {QString("sip:%1@example.org").arg(name)});
		});
		MagicSearchProxy proxy;
		QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy initialized(&proxy, &MagicSearchProxy::initialized);
		QVERIFY(initialized.wait(5000));
		proxy.setFilterType(int(MagicSearchProxy::FilteringTypes::App));
		proxy.setSourceFlags(kFriends);
		proxy.setMaxDisplayItems(3);
		QSignalSpy processed(&proxy, &MagicSearchProxy::resultsProcessed);
		const auto search = [&](const QString &text) {
			proxy.setSearchText(text);
			return processed.wait(5000);
		};
		QVERIFY(search("an"));
		QCOMPARE(names(proxy), QStringList({"andy", "ann", "anna"}));
		QVERIFY(proxy.getHaveMore());
		const QPersistentModelIndex ann = proxy.index(1), anna = proxy.index(2);
		QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
		QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
		QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
		QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
		QSignalSpy requested(&proxy, &MagicSearchProxy::searchRequested);
		QVERIFY(search("ann"));
		QCOMPARE(requested.size(), 1);
		QCOMPARE(names(proxy), QStringList({"ann", "anna", "annie"}));
		QVERIFY(resets.isEmpty() && removed.isEmpty() && inserted.isEmpty());
		// The row given another contact; the initials above the rows are told apart.
		const auto contactChanges = std::count_if(changed.begin(), changed.end(), [](const QList<QVariant> &change) {
			return change.at(2).value<QList<int>>() != QList<int>{MagicSearchProxy::PreviousInitialRole};
		});
		QCOMPARE(contactChanges, 1);
		QVERIFY(ann.isValid() && anna.isValid());
		QCOMPARE(ann.row(), 0);
		QCOMPARE(anna.row(), 1);
		QVERIFY(!proxy.getHaveMore());
		// The rows past the page are ranked all the same.
		QCOMPARE(proxy.findFriendIndexByAddress("sip:annie@example.org"), 2);
		// Fewer rows: those that go are removed; more: those that come are inserted.
		QVERIFY(search("anni"));
		QCOMPARE(names(proxy), QStringList({"annie"}));
		QCOMPARE(removed.size(), 1);
		QVERIFY(search("an"));
		QCOMPARE(names(proxy), QStringList({"andy", "ann", "anna"}));
		QCOMPARE(inserted.size(), 1);
		QCOMPARE(proxy.findFriendIndexByAddress("sip:anton@example.org"), 4);
		// A grown page orders what it adds after what it showed.
		proxy.displayMore();
		QCOMPARE(names(proxy), QStringList({"andy", "ann", "anna", "annie", "anton"}));
		QVERIFY(resets.isEmpty());
	}

	// Each row tells the initial of the row above it among the rows shown (none for the first), in
	// lower case: a letter is printed where it changes.
	void initialOfTheRowAbove_data() {
		QTest::addColumn<QStringList>("contacts");
		QTest::addColumn<QString>("search");
		QTest::addColumn<QStringList>("above");
		QTest::newRow("one letter whatever its case")
		    << QStringList{"Bob", "anton", "Anna"} << "*" << QStringList{"", "a", "a"};
		QTest::newRow("every contact") << QStringList{"Al", "Ben", "Cole", "Cy"} << "*"
		                               << QStringList{"", "a", "b", "c"};
		// Al and Cy are not shown: Ben opens the rows, and Cole follows him.
		QTest::newRow("searched") << QStringList{"Al", "Ben", "Cole", "Cy"} << "e" << QStringList{"", "b"};
		QTest::newRow("an emoji first") << QStringList{"Zoe", "\U0001F600 Joy", "\U0001F600 Max"} << "*"
		                                << QStringList{"", "z", "\U0001F600"};
	}
	void initialOfTheRowAbove() {
		QFETCH(QStringList, contacts);
		QFETCH(QString, search);
		QFETCH(QStringList, above);
		inSipThread([contacts]() {
			for (int i = 0; i < contacts.size(); ++i)
				makeContact(contacts.at(i), {QString("sip:%1@127.0.0.1").arg(100 + i)});
		});
		MagicSearchProxy proxy;
		QVERIFY(answered(proxy, search));
		QCOMPARE(proxy.rowCount(), above.size());
		for (int row = 0; row < proxy.rowCount(); ++row) {
			const QVariant initial = proxy.index(row).data(MagicSearchProxy::PreviousInitialRole);
			QCOMPARE(initial.isValid() ? initial.toString() : QString(), above.at(row));
			QCOMPARE(initial.isValid(), row > 0);
		}
	}

	// A contact renamed in place keeps its row: the row below is told its new initial.
	void renamedContactTellsTheRowBelow() {
		inSipThread([]() {
			for (const QString name : {"Anna", "Bill", "Bob"})
				makeContact(name, {QString("sip:%1@127.0.0.1").arg(name.toLower())});
		});
		MagicSearchProxy proxy;
		QVERIFY(answered(proxy, "*"));
		QCOMPARE(names(proxy), QStringList({"Anna", "Bill", "Bob"}));
		QCOMPARE(proxy.index(2).data(MagicSearchProxy::PreviousInitialRole).toString(), QString("b"));
		QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
		proxy.index(1).data(0).value<FriendGui *>()->getCore()->setFullName("Ava");
		QTRY_VERIFY(std::any_of(changed.begin(), changed.end(), [](const QList<QVariant> &change) {
			return change.at(0).toModelIndex().row() <= 2 && change.at(1).toModelIndex().row() >= 2 &&
			       change.at(2).value<QList<int>>().contains(MagicSearchProxy::PreviousInitialRole);
		}));
		QCOMPARE(proxy.index(2).data(MagicSearchProxy::PreviousInitialRole).toString(), QString("a"));
	}

	void exactNameFirstAndLoadUntil() {
		QStringList many;
		for (int i = 0; i < 12; ++i)
			many << QString("sip:p%1@example.org").arg(i);
		inSipThread([many]() {
			for (int i = 0; i < many.size(); ++i)
				makeContact(QString("pat %1").arg(i, 2, 10, QChar('0')), {many[i]});
			makeContact("pat", {"sip:pat@example.org"});
		});
		MagicSearchProxy main;
		QSignalSpy initialized(&main, &MagicSearchProxy::initialized);
		QVERIFY(initialized.wait(5000));
		main.setFilterType(int(MagicSearchProxy::FilteringTypes::App));
		main.setSourceFlags(kFriends);
		main.setMaxDisplayItems(5);
		main.setDisplayItemsStep(3);
		QSignalSpy processed(&main, &MagicSearchProxy::resultsProcessed);
		main.setSearchText("pat");
		QVERIFY(processed.wait(5000));
		QCOMPARE(names(main).first(), QString("pat"));
		QCOMPARE(main.rowCount(), 5);
		QCOMPARE(main.loadUntil("sip:p10@example.org"), 11);
		QCOMPARE(main.getMaxDisplayItems(), 14);
		QCOMPARE(main.loadUntil("sip:nobody@example.org"), -1);
		QCOMPARE(main.getMaxDisplayItems(), 14);

		// A child shares the parent's results under its own filter; a hide list takes rows away.
		MagicSearchProxy child;
		child.setFilterType(int(MagicSearchProxy::FilteringTypes::App));
		child.setParentProxy(&main);
		QCOMPARE(child.getList(), main.getList());
		QCOMPARE(child.rowCount(), 13);
		MagicSearchProxy hidden;
		hidden.setParentProxy(&main);
		hidden.setFilterType(int(MagicSearchProxy::FilteringTypes::App));
		child.setHideListProxy(&hidden);
		QCOMPARE(child.rowCount(), 0);
		child.setParentProxy(nullptr);
		QCOMPARE(child.getParentProxy(), &main);
		auto *found = main.findFriendByAddress("sip:pat@example.org");
		QVERIFY(found && found->getCore()->getFullName() == "pat");
		delete found;
	}
};

ORVIA_ACCOUNT_TEST(TestFriendList)
#include "tst_friend_list.moc"
