/*
 * Runs contact searches on one started peer and compares what they give, in order, with expected
 * lines of address and source bits. The peer is filled once, with two friend lists, a call log
 * row, a chat room and an LDAP directory, and the tests share that data, so their expected results
 * and counts depend on it. Each test makes its own search object. In most of them a helper
 * attaches a recording listener, starts the search and waits until an answer is marked complete;
 * the test then checks the recorded answers and limit notices.
 */
#include <QTemporaryDir>
#include <QTest>

#include "CallFixtures.h"
#include "Slapd.h"
#include "StoreEdit.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/SearchResult.h"

using namespace vantrope;

namespace {
using Source = MagicSearch::Source;
// Searches take their sources as an int mask and results report theirs the same way: Friends (1)
// with LdapServers (4) gives the 5 expected of a contact found in both.
constexpr int bit(Source source) {
	return static_cast<int>(source);
}

std::shared_ptr<Address> parseAddress(const std::string &text) {
	return Factory::get()->createAddress(text);
}

// "sip:ann@example.org 1" or "+33 6 12 1": the address (else the number) and the source bits.
QStringList describe(const std::list<std::shared_ptr<SearchResult>> &results) {
	// The order of the results is kept, so comparing with an expected list checks the sorting too.
	QStringList lines;
	for (const auto &result : results) {
		const std::string what =
		    result->getAddress() ? result->getAddress()->asStringUriOnly() : result->getPhoneNumber();
		lines << QString::fromStdString(what) + " " + QString::number(result->getSourceFlags());
	}
	return lines;
}

// Records what one or more searches tell their listener. Nothing is reset between searches, so
// counts add up for as long as the same object stays attached. Entries of `answers` and `complete`
// with the same index belong to the same answer.
class SearchEvents : public MagicSearchListener {
public:
	// Counts partial answers as well as whole ones.
	int answered = 0;
	int limitReached = 0;
	// What each answer held, and whether it was the whole answer.
	std::vector<QStringList> answers;
	std::vector<bool> complete;
	std::vector<Source> cut;
	std::vector<std::shared_ptr<RemoteContactDirectory>> withMore;
	std::list<std::shared_ptr<SearchResult>> last;
	void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &search) override {
		++answered;
		// Each answer replaces the one before, so after a complete answer this holds the final,
		// merged results.
		last = search->getLastSearch();
		answers.push_back(describe(last));
		complete.push_back(search->isLastSearchComplete());
	}
	void onLdapHaveMoreResults(const std::shared_ptr<MagicSearch> &,
	                           const std::shared_ptr<RemoteContactDirectory> &directory) override {
		withMore.push_back(directory);
	}
	void onMoreResultsAvailable(const std::shared_ptr<MagicSearch> &, Source source) override { cut.push_back(source); }
	void onResultsLimitReached(const std::shared_ptr<MagicSearch> &) override { ++limitReached; }
};

} // namespace

// Contact searches over every source: the local lists, a CardDAV list, the call
// logs, the conversations, an LDAP directory (slapd) and the typed address.
class TestMagicSearch : public QObject {
	Q_OBJECT

private slots:
	// Qt Test calls this once before the first test, not before each, so whatever a test changes
	// in the list or the directory is seen by the tests after it.
	void initTestCase();
	void cleanupTestCase();
	void sourcesAndAggregation_data();
	void sourcesAndAggregation();
	void limitsAreTold();
	void aSupersededSearchIsNeverAnswered();
	void localSourcesDoNotWaitForTheDirectory();

private:
	// Runs one search and waits for its whole answer.
	std::shared_ptr<SearchEvents> search(const std::shared_ptr<MagicSearch> &search, const std::string &filter,
	                                     int flags, MagicSearch::Aggregation aggregation,
	                                     const std::string &domain = {});
	std::shared_ptr<Friend> contact(const std::shared_ptr<FriendList> &list, const std::string &name,
	                                const std::vector<std::string> &addresses, const std::string &number = {});

	// Declared first and so destroyed last: the directory server and the peer, both started on
	// paths inside this folder, go before it is removed.
	QTemporaryDir mDir;
	testpeers::Slapd mSlapd;
	callfixtures::Peer mPeer;
	std::shared_ptr<FriendList> mAppFriends;
	std::shared_ptr<RemoteContactDirectory> mDirectory;
};

std::shared_ptr<Friend> TestMagicSearch::contact(const std::shared_ptr<FriendList> &list, const std::string &name,
                                                 const std::vector<std::string> &addresses, const std::string &number) {
	auto contact = mPeer.core()->createFriend();
	contact->setName(name);
	for (const auto &text : addresses)
		contact->addAddress(parseAddress(text));
	if (!number.empty()) contact->addPhoneNumber(number);
	// Added only once its name, addresses and number are set, so the list receives a finished
	// contact.
	list->addFriend(contact);
	return contact;
}

void TestMagicSearch::initTestCase() {
	QVERIFY(mDir.isValid());
	const QString error = mSlapd.start(mDir.filePath("slapd"));
	QVERIFY2(error.isEmpty(), qPrintable(error));
	QVERIFY(mPeer.start(mDir.path(), "searcher"));
	const auto core = mPeer.core();

	mAppFriends = core->createFriendList();
	mAppFriends->setDisplayName("app_friends");
	core->addFriendList(mAppFriends);
	// Two addresses and a number make one result when aggregated per contact, shown by the first
	// address, and three results without aggregation.
	contact(mAppFriends, "Ann Lee", {"sip:ann@example.org", "sip:ann@work.test"}, "+33 6 12 34 56 78");
	contact(mAppFriends, "Bob Stone", {"sip:bob@example.org"})->setStarred(true);
	// With no address, this contact can only be described by its number.
	contact(mAppFriends, "Front desk", {}, "0800 FLOWERS");
	// Also in the directory, under a name that sorts after the directory's.
	contact(mAppFriends, "Zoë Ångström (desk)", {"sip:zoe@orvia.test"});
	// An address book filled before it joins the core: nothing is written to a server.
	auto book = core->createFriendList();
	book->setDisplayName("Book");
	contact(book, "Anna Book", {"sip:anna@book.test"});
	// The type decides the source: this list's contact is expected with bit 128, and a search of
	// Friends alone leaves it out although "ann" matches its name.
	book->setType(FriendList::Type::CardDAV);
	core->addFriendList(book);

	callfixtures::basicChatRoom(core, "sip:dave@example.org");
	// The call is written straight into the store instead of being placed. The display name in
	// `remote` does not show in the expected results, because describe() prints the URI only.
	QCOMPARE(testpeers::editStore(mPeer.folder + "/data.db",
	                              "INSERT INTO call_log (call_id, dir, local, remote, status, start, duration, reason) "
	                              "VALUES ('c1', 0, 'sip:searcher@127.0.0.1', '\"Carol\" <sip:carol@example.org>', 0, "
	                              "1, 5, 0)"),
	         1);

	mDirectory = mSlapd.directory(core);
	// Low enough for "person" to overflow it in limitsAreTold(), yet above the 11 people that
	// "person 12" finds, so that row still gets them all.
	mDirectory->setLimit(20);
	core->addRemoteContactDirectory(mDirectory);
}

void TestMagicSearch::cleanupTestCase() {
	// The list and the directory belong to the peer's core, so they are let go before the driver
	// that keeps the core alive.
	mAppFriends.reset();
	mDirectory.reset();
	mPeer.driver.reset();
}

std::shared_ptr<SearchEvents> TestMagicSearch::search(const std::shared_ptr<MagicSearch> &search,
                                                      const std::string &filter, int flags,
                                                      MagicSearch::Aggregation aggregation, const std::string &domain) {
	auto events = std::make_shared<SearchEvents>();
	// Attached before the search starts, so that no answer can be missed.
	search->addListener(events);
	search->getContactsListAsync(filter, domain, flags, aggregation);
	// On failure the QTRY macro executes a plain `return;`, which a function returning a value
	// does not allow, hence the lambda. After a timeout the test is marked as failed but the
	// events are still returned, so callers go on with whatever came. A partial answer leaves
	// `complete.back()` false and the wait continues.
	[&] { QTRY_VERIFY_WITH_TIMEOUT(!events->complete.empty() && events->complete.back(), 15000); }();
	// limitsAreTold() searches several times with one object; detaching keeps a later search out
	// of these events.
	search->removeListener(events);
	return events;
}

void TestMagicSearch::sourcesAndAggregation_data() {
	QTest::addColumn<QString>("filter");
	QTest::addColumn<QString>("domain");
	QTest::addColumn<int>("flags");
	QTest::addColumn<bool>("perContact");
	QTest::addColumn<QStringList>("expected");
	const int friends = bit(Source::Friends);
	QTest::newRow("local, any letter case") << "ANN"
	                                        << "" << friends << true << QStringList{"sip:ann@example.org 1"};
	QTest::newRow("local and CardDAV") << "ann"
	                                   << "" << (friends | bit(Source::RemoteCardDAV)) << true
	                                   << QStringList{"sip:ann@example.org 1", "sip:anna@book.test 128"};
	QTest::newRow("one result per address and number")
	    << "ann"
	    << "" << friends << false << QStringList{"sip:ann@example.org 1", "sip:ann@work.test 1", "+33 6 12 34 56 78 1"};
	// The domain keeps only addresses in it: the contact's other address and its number both drop
	// out.
	QTest::newRow("one domain") << "ann"
	                            << "work.test" << friends << false << QStringList{"sip:ann@work.test 1"};
	QTest::newRow("by phone number") << "6 12 34"
	                                 << "" << friends << true << QStringList{"sip:ann@example.org 1"};
	// Compared in lower case, given as written.
	QTest::newRow("number with letters") << "flowers"
	                                     << "" << friends << false << QStringList{"0800 FLOWERS 1"};
	// Only sources that were asked for are reported: Bob gives 32 here, but 33 (32 + 1) where
	// Friends is searched as well.
	QTest::newRow("favourites only") << ""
	                                 << "" << bit(Source::FavoriteFriends) << true
	                                 << QStringList{"sip:bob@example.org 32"};
	QTest::newRow("call logs") << "carol"
	                           << "" << bit(Source::CallLogs) << true << QStringList{"sip:carol@example.org 2"};
	QTest::newRow("conversations") << "dave"
	                               << "" << bit(Source::ChatRooms) << true << QStringList{"sip:dave@example.org 8"};
	// -1 has every bit set, and clearing the directory's bit leaves all the other sources. The
	// last expected line, with 16, is the typed text itself taken as an address.
	QTest::newRow("every source but the directory")
	    << "example.org"
	    << "" << (-1 & ~bit(Source::LdapServers)) << true
	    << QStringList{"sip:ann@example.org 1", "sip:bob@example.org 33", "sip:carol@example.org 2",
	                   "sip:dave@example.org 8", "sip:example.org 16"};
	// Found in the directory and in a list: one result, the listed contact.
	QTest::newRow("directory and list merged")
	    << "ångström"
	    << "" << (friends | bit(Source::LdapServers)) << true << QStringList{"sip:zoe@orvia.test 5"};
	QTest::newRow("directory alone") << "person 12"
	                                 << "" << bit(Source::LdapServers) << true
	                                 << QStringList{"sip:person12@orvia.test 4",  "sip:person120@orvia.test 4",
	                                                "sip:person121@orvia.test 4", "sip:person122@orvia.test 4",
	                                                "sip:person123@orvia.test 4", "sip:person124@orvia.test 4",
	                                                "sip:person125@orvia.test 4", "sip:person126@orvia.test 4",
	                                                "sip:person127@orvia.test 4", "sip:person128@orvia.test 4",
	                                                "sip:person129@orvia.test 4"};
	// Typed and listed are merged into one result: 16 + 1 = 17.
	QTest::newRow("typed address, known")
	    << "sip:bob@example.org"
	    << "" << (friends | bit(Source::Request)) << true << QStringList{"sip:bob@example.org 17"};
	QTest::newRow("typed address, new") << "sip:New@example.org"
	                                    << "" << (friends | bit(Source::Request)) << true
	                                    << QStringList{"sip:New@example.org 16"};
	// An empty result must still be answered as complete, or the wait in search() would time out.
	QTest::newRow("nothing matches") << "nobody"
	                                 << "" << friends << true << QStringList{};
}

void TestMagicSearch::sourcesAndAggregation() {
	QFETCH(QString, filter);
	QFETCH(QString, domain);
	QFETCH(int, flags);
	QFETCH(bool, perContact);
	QFETCH(QStringList, expected);
	const auto magic = mPeer.core()->createMagicSearch();
	const auto events =
	    search(magic, filter.toStdString(), flags,
	           perContact ? MagicSearch::Aggregation::Friend : MagicSearch::Aggregation::None, domain.toStdString());
	QCOMPARE(describe(events->last), expected);
	// The search keeps its last results after the listener is gone, equal to those it was given.
	QCOMPARE(describe(magic->getLastSearch()), expected);
	// A contact of a list is that very object, whatever else found it too.
	for (const auto &result : events->last) {
		// Results from the CardDAV list, the logs, the conversations, the directory or the typed
		// text alone have no contact in `mAppFriends` to compare with.
		if (!result->hasSourceFlag(bit(Source::Friends)) && !result->hasSourceFlag(bit(Source::FavoriteFriends)))
			continue;
		QVERIFY(result->getFriend());
		QCOMPARE(result->getFriend()->getFriendList(), mAppFriends);
		if (result->getAddress()) QCOMPARE(mAppFriends->findFriendByAddress(result->getAddress()), result->getFriend());
	}
	// An exact comparison, not a bit test: where Friends is searched too, a merged result carries
	// the listed contact, which does have a list.
	if (flags == bit(Source::LdapServers))
		for (const auto &result : events->last)
			QVERIFY(result->getFriend() && !result->getFriend()->getFriendList());
}

void TestMagicSearch::limitsAreTold() {
	const auto magic = mPeer.core()->createMagicSearch();
	// The directory's own limit (20 of its 300 people).
	auto events = search(magic, "person", bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	QCOMPARE(events->last.size(), size_t(20));
	// The directory's limit and the search's own are told apart: here only the directory reports
	// more.
	QCOMPARE(events->withMore, std::vector<std::shared_ptr<RemoteContactDirectory>>{mDirectory});
	QCOMPARE(events->limitReached, 0);

	// The search's limit, below: the sources it cut are told.
	magic->setSearchLimit(3);
	// Six entries could match an empty filter: four contacts of `mAppFriends`, Carol from the call
	// log and Dave from the conversations. Anna Book stays out, as RemoteCardDAV is not asked.
	events = search(magic, "", bit(Source::Friends) | bit(Source::CallLogs) | bit(Source::ChatRooms),
	                MagicSearch::Aggregation::Friend);
	QCOMPARE(events->last.size(), size_t(3));
	QCOMPARE(events->limitReached, 1);
	QVERIFY(!events->cut.empty());
	// Unlimited: everyone.
	magic->setLimitedSearch(false);
	// The limit of 3 is still set but no longer applied, so the same search now gives all six.
	events = search(magic, "", bit(Source::Friends) | bit(Source::CallLogs) | bit(Source::ChatRooms),
	                MagicSearch::Aggregation::Friend);
	QCOMPARE(events->last.size(), size_t(6));
	QCOMPARE(events->limitReached, 0);
	QVERIFY(events->cut.empty());
}

void TestMagicSearch::aSupersededSearchIsNeverAnswered() {
	const auto magic = mPeer.core()->createMagicSearch();
	// The search() helper is not used here: it waits for a whole answer, so a second search could
	// never overtake the first.
	auto events = std::make_shared<SearchEvents>();
	magic->addListener(events);
	// The directory's answer to the first text would come later than the local one to the second.
	magic->getContactsListAsync("person", "", bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	magic->getContactsListAsync("bob", "", bit(Source::Friends), MagicSearch::Aggregation::Friend);
	QTRY_COMPARE_WITH_TIMEOUT(events->answered, 1, 15000);
	QCOMPARE(describe(events->last), QStringList{"sip:bob@example.org 1"});
	// A later directory search is answered; the superseded one never was, before it or after.
	magic->getContactsListAsync("zoë", "", bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	// The count must go up by exactly one for each search that is answered. A late answer to
	// "person" would raise it too, or replace the results compared next.
	QTRY_COMPARE_WITH_TIMEOUT(events->answered, 2, 15000);
	QCOMPARE(describe(events->last), QStringList{"sip:zoe@orvia.test 4"});
	magic->getContactsListAsync("carol", "", bit(Source::CallLogs), MagicSearch::Aggregation::Friend);
	QTRY_COMPARE_WITH_TIMEOUT(events->answered, 3, 15000);
	QCOMPARE(describe(events->last), QStringList{"sip:carol@example.org 2"});
	// "person" would have overflowed the directory's limit of 20, so an empty list shows that the
	// superseded search did not report that either.
	QVERIFY(events->withMore.empty());
}

// The directory answers later: the local results come first, then everything merged.
void TestMagicSearch::localSourcesDoNotWaitForTheDirectory() {
	const auto magic = mPeer.core()->createMagicSearch();
	const auto events =
	    search(magic, "zo", bit(Source::Friends) | bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	// Two answers: a partial one with the local bit 1, then the whole one, where the directory
	// adds 4 to make 5.
	QCOMPARE(events->complete, (std::vector<bool>{false, true}));
	// The listed contact, then the same found in the directory too.
	QCOMPARE(events->answers, (std::vector<QStringList>{{"sip:zoe@orvia.test 1"}, {"sip:zoe@orvia.test 5"}}));
	// A search of the directory alone has nothing to say early.
	const auto directoryOnly = search(magic, "ångström", bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	QCOMPARE(directoryOnly->complete, std::vector<bool>{true});
	// A directory that answers at once (here: too few characters to ask it) still comes after the
	// local results.
	mDirectory->setMinCharacters(3);
	const auto tooShort =
	    search(magic, "zo", bit(Source::Friends) | bit(Source::LdapServers), MagicSearch::Aggregation::Friend);
	// Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
	// the shared directory would keep the minimum of 3.
	mDirectory->setMinCharacters(0);
	QCOMPARE(tooShort->complete, (std::vector<bool>{false, true}));
	QCOMPARE(tooShort->answers, (std::vector<QStringList>{{"sip:zoe@orvia.test 1"}, {"sip:zoe@orvia.test 1"}}));
}

// Runs on QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMagicSearch)
#include "tst_vantrope_magicsearch.moc"
