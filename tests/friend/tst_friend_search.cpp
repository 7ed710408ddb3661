// The contact caches and the contact search model in the SIP thread: which
// sources a search may reach, its limit, results over the local lists, and
// how directory contacts are copied into "ldap_friends".
#include "../account/AccountTests.h"
#include "FriendFixture.h"
#include "base/thread/makeQObject_ptr.h"

#include "model/friend/FriendsManager.h"
#include "model/search/MagicSearchModel.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/SearchResult.h"

using namespace friendfixture;

namespace {
// Called inside the SIP thread by the tests here. The listener pointer is built with the aliasing
// constructor: it points at the listener base but shares the model's ownership count, so whoever
// holds it keeps the model alive.
std::shared_ptr<MagicSearchModel> makeSearch() {
	auto search = makeQObject_ptr<MagicSearchModel>(core()->createMagicSearch());
	search->setSelf(std::shared_ptr<vantrope::MagicSearchListener>(search, search.get()));
	return search;
}

// Gives the form in which the caches are asked: the address parsed, then printed as a bare URI.
// Storing takes the address itself, so a look-up has to go through the same printing to match.
QString key(const QString &text) {
	return QString::fromStdString(address(text)->asStringUriOnly());
}
} // namespace

class TestFriendSearch : public QObject {
	Q_OBJECT

private slots:
	// Qt Test runs this after each test function and each data row. The caches and settings belong
	// to singletons that outlive a test, so what one test leaves there would change the next one's
	// results.
	void cleanup() {
		inSipThread([]() {
			FriendsManager::getInstance()->clearMaps();
			auto settings = SettingsModel::getInstance();
			settings->setSyncLdapContacts(false);
			settings->setCardDAVMinCharResearch(0);
		});
		clearContacts();
	}

	// Two contacts are stored under one address and the first must still be the one returned.
	// Other addresses are plain strings, compared with case: "sip:x" and "sip:X" are two entries,
	// and "sip:Y" is not found.
	void cachesKeepTheFirstEntryAndCompareExactly() {
		const auto result = fromSipThread([]() {
			auto friends = FriendsManager::getInstance();
			auto first = makeContact("A", {"sip:a@example.org"}, nullptr, false);
			auto second = makeContact("B", {"sip:a@example.org"}, nullptr, false);
			friends->storeKnownFriend(address("sip:a@example.org"), first);
			friends->storeKnownFriend(address("sip:a@example.org"), second);
			friends->storeOtherAddress("sip:x@example.org");
			friends->storeOtherAddress("sip:X@example.org");
			// QString::number turns each bool into "1" or "0", so a failing comparison shows which
			// check differed by its position in the list.
			QStringList seen{QString::number(friends->getKnownFriendAtAddress(key("sip:a@example.org")) == first),
			                 QString::number(friends->isInOtherAddresses("sip:x@example.org")),
			                 QString::number(friends->isInOtherAddresses("sip:X@example.org")),
			                 QString::number(friends->isInOtherAddresses("sip:Y@example.org"))};
			// Removes the lower-case entry alone. "sip:X" and the known contact are still there
			// for clearMaps to drop, and the last digit is "0" only when all three are gone.
			friends->removeOtherAddress("sip:x@example.org");
			friends->clearMaps();
			seen << QString::number(friends->isInOtherAddresses("sip:x@example.org") ||
			                        friends->isInOtherAddresses("sip:X@example.org") ||
			                        friends->getKnownFriendAtAddress(key("sip:a@example.org")) != nullptr);
			return seen;
		});
		QCOMPARE(result, QStringList({"1", "1", "1", "0", "0"}));
	}

	// What each notification drops: the contact under every address it was cached for.
	void cachesFollowTheNotifications() {
		const auto result = fromSipThread([]() {
			auto friends = FriendsManager::getInstance();
			auto coreModel = CoreModel::getInstance();
			auto contact = makeContact("C", {"sip:c@example.org", "sip:c2@example.org"}, nullptr, false);
			// The contact goes into the known cache under both of its addresses, but into the
			// unknown cache and the other addresses under the first one alone.
			const auto fill = [&]() {
				friends->storeKnownFriend(address("sip:c@example.org"), contact);
				friends->storeKnownFriend(address("sip:c2@example.org"), contact);
				friends->storeUnknownFriend(address("sip:c@example.org"), contact);
				friends->storeOtherAddress(key("sip:c@example.org"));
			};
			// One digit per look-up, in this order: known at c, known at c2, unknown at c, other
			// address c. Right after fill() it would read "1111".
			const auto state = [&]() {
				return QString("%1%2%3%4")
				    .arg(friends->isInKnownFriends(key("sip:c@example.org")))
				    .arg(friends->isInKnownFriends(key("sip:c2@example.org")))
				    .arg(friends->isInUnknownFriends(key("sip:c@example.org")))
				    .arg(friends->isInOtherAddresses(key("sip:c@example.org")));
			};
			QStringList seen;
			fill();
			// Expected "1100": creation leaves the known entries in place and drops the unknown
			// entry and the other address. The update and the removal below must drop the known
			// entries too, giving "0000".
			emit coreModel->friendCreated(contact);
			seen << state();
			// Each notification must start from the same filling; leftovers from the previous one
			// would hide what this one dropped.
			friends->clearMaps();
			fill();
			emit coreModel->friendUpdated(contact);
			seen << state();
			friends->clearMaps();
			fill();
			emit coreModel->friendRemoved(contact);
			seen << state();
			// Without a default address: the contact caches still clean, other addresses stay.
			auto bare = makeContact("D", {}, nullptr, false);
			// The contact has no address of its own, so the entry cannot be reached through the
			// contact's addresses, only through the contact stored in it. Expected "01": the
			// unknown entry goes, the other address stays.
			friends->storeUnknownFriend(address("sip:d@example.org"), bare);
			friends->storeOtherAddress(key("sip:d@example.org"));
			emit coreModel->friendUpdated(bare);
			seen << QString("%1%2")
			            .arg(friends->isInUnknownFriends(key("sip:d@example.org")))
			            .arg(friends->isInOtherAddresses(key("sip:d@example.org")));
			return seen;
		});
		QCOMPARE(result, QStringList({"1100", "0000", "0000", "01"}));
	}

	// The expected text is a log line whose "from" number holds the source bits left after the
	// model has dropped some. In the first row 1|4 becomes 1, as LDAP is not synchronised. In the
	// second, 4 stays but 128 goes, because "*" has one character and the minimum is three. With
	// the same minimum "ab" loses 128 and "abc" keeps it.
	void sourcesASearchMayReach_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<int>("flags");
		QTest::addColumn<bool>("syncLdap");
		QTest::addColumn<int>("minCharacters");
		QTest::addColumn<QString>("expected");
		QTest::newRow("empty, ldap not synchronised")
		    << "" << (1 | 4) << false << 0 << "Searching  from 1 with limit -1";
		QTest::newRow("star, ldap synchronised, carddav minimum")
		    << "*" << (4 | 128) << true << 3 << "Searching * from 4 with limit -1";
		QTest::newRow("too short for carddav") << "ab" << 128 << false << 3 << "Searching ab from 0 with limit -1";
		QTest::newRow("long enough for carddav")
		    << "abc" << 128 << false << 3 << "Searching abc from 128 with limit -1";
		QTest::newRow("capitals") << "ANN" << 1 << false << 0 << "Searching ann from 1 with limit -1";
	}

	void sourcesASearchMayReach() {
		QFETCH(QString, filter);
		QFETCH(int, flags);
		QFETCH(bool, syncLdap);
		QFETCH(int, minCharacters);
		QFETCH(QString, expected);
		// Has to exist before the search runs, since the line it is asked for is written during
		// the search.
		FriendLog log;
		const QString last = fromSipThread([=]() {
			auto settings = SettingsModel::getInstance();
			settings->setSyncLdapContacts(syncLdap);
			settings->setCardDAVMinCharResearch(minCharacters);
			auto search = makeSearch();
			search->search(filter, flags, 1, -1);
			return search->getLastSearch();
		});
		// The model remembers the filter in lower case, so "ANN" is both logged and returned as
		// "ann".
		QCOMPARE(last, filter.toLower());
		QCOMPARE(log.count(expected), 1);
	}

	// The second 50 is silent because nothing changes. Zero is announced as "0" but reads back as
	// -1, so the signal carries the argument and not the stored limit. After that -5 is silent
	// too: the limit already stands at -1.
	void limitChangesOnlyWhenItDiffers() {
		const auto result = fromSipThread([]() {
			auto search = makeSearch();
			QStringList seen;
			QObject::connect(search.get(), &MagicSearchModel::maxResultsChanged, search.get(),
			                 [&seen](int limit) { seen << QString::number(limit); });
			search->setMaxResults(50);
			search->setMaxResults(50);
			seen << "now " + QString::number(search->getMaxResults());
			search->setMaxResults(0);
			seen << "now " + QString::number(search->getMaxResults());
			search->setMaxResults(-5);
			return seen;
		});
		QCOMPARE(result, QStringList({"50", "now 50", "0", "now -1"}));
	}

	// A search over "app_friends": announced; its contacts are not cached, the look-up by address
	// finds them in their list.
	void localSearchIsAnnouncedAndCached() {
		addContact("Ann Lee", {"sip:ann@example.org"});
		addContact("Bob", {"sip:bob@example.org"});
		// Shared because the results arrive after the lambda that starts the search has returned.
		// The list is read and written in the SIP thread only, so it needs no lock.
		auto names = std::make_shared<QStringList>();
		auto search = fromSipThread([names]() {
			auto search = makeSearch();
			QObject::connect(search.get(), &MagicSearchModel::searchResultsReceived, search.get(),
			                 [names](const auto &results) {
				                 for (const auto &result : results)
					                 *names << QString::fromStdString(result->getFriend()->getName());
				                 // Announced before anything is cached.
				                 *names << QString::number(
				                     FriendsManager::getInstance()->isInUnknownFriends(key("sip:ann@example.org")));
			                 });
			// "ANN" must find "Ann Lee" whatever the case, and leave Bob out.
			search->search("ANN", 1, 1, 0);
			return search;
		});
		// The wait keeps calling settle() and reads the list through the SIP thread, where the
		// slot fills it. The slot always adds the cache digit, so even an empty result ends the
		// wait and then fails in the comparison.
		QVERIFY(QTest::qWaitFor(
		    [names]() {
			    settle();
			    return fromSipThread([names]() { return !names->isEmpty(); });
		    },
		    5000));
		// The first "0" was noted while the results were being announced, the second is read now:
		// the contact is in the unknown cache at neither moment. The look-up by address still
		// returns "Ann Lee".
		const auto result = fromSipThread([names, search]() {
			auto seen = *names;
			seen << QString::number(FriendsManager::getInstance()->isInUnknownFriends(key("sip:ann@example.org")));
			const auto found = ToolModel::findFriendByAddress(address("sip:ann@example.org"));
			seen << (found ? QString::fromStdString(found->getName()) : QString());
			// Releases the listener pointer from makeSearch(), which shares ownership of the
			// model.
			search->setSelf(nullptr);
			return seen;
		});
		QCOMPARE(result, QStringList({"Ann Lee", "0", "0", "Ann Lee"}));
	}

	// One copy per person in a list: a member with the same address or number is replaced.
	void directoryContactsJoinTheList() {
		// Created before the list is removed, so that the removal at the end of the lambda is
		// counted.
		ListAnnouncements dropped(&CoreModel::friendListRemoved);
		const auto result = fromSipThread([]() {
			auto list = core()->createFriendList();
			list->setDisplayName("directory_copies");
			core()->addFriendList(list);
			auto search = makeSearch();
			auto created = std::make_shared<int>(0);
			// The search is the connection's context object, so the counter stops when the search
			// is destroyed. It is connected before the first two members are made, and the
			// expected "created 0" shows that they do not count.
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::friendCreated, search.get(),
			                 [created](const auto &) { ++*created; });
			auto member = makeContact("Old", {"sip:old@example.org"}, list);
			auto numbered = makeContact("Num", {}, list);
			numbered->addPhoneNumber("+33100");
			QStringList seen;
			// Names come in list order, which shows that a replacement is appended and does not
			// take the old member's place.
			const auto members = [&]() {
				QStringList names;
				for (const auto &contact : list->getFriends())
					names << QString::fromStdString(contact->getName());
				return names.join(',') + " created " + QString::number(*created);
			};
			// Passing a contact that is already the list's own member changes nothing: it is not
			// replaced by itself.
			search->updateFriendListWithFriend(member, list);
			seen << members();
			// Only the second address matches "Old", so every address of the new contact has to be
			// compared, not just its default one. "Old" leaves, "New" is appended, and no creation
			// is announced.
			auto sameAddress = makeContact("New", {"sip:new@example.org", "sip:old@example.org"}, nullptr, false);
			search->updateFriendListWithFriend(sameAddress, list);
			seen << members();
			// Neither contact has an address; the equal number alone makes "Phone" replace "Num".
			auto sameNumber = makeContact("Phone", {}, nullptr, false);
			sameNumber->addPhoneNumber("+33100");
			search->updateFriendListWithFriend(sameNumber, list);
			seen << members();
			// Matches no member, so nothing is removed and this is the one case announced as a
			// creation: the counter goes from 0 to 1.
			search->updateFriendListWithFriend(makeContact("Fresh", {"sip:fresh@example.org"}, nullptr, false), list);
			seen << members();
			core()->removeFriendList(list);
			return seen;
		});
		QCOMPARE(result, QStringList({"Old,Num created 0", "Num,New created 0", "New,Phone created 0",
		                              "New,Phone,Fresh created 1"}));
		QVERIFY(dropped.waitFor(1));
	}
};

ORVIA_ACCOUNT_TEST(TestFriendSearch)
#include "tst_friend_search.moc"
