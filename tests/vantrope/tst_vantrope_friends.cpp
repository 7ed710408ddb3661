/*
 * Runs contacts and their lists against a real store, a CardDAV server and a scripted SIP server.
 * Each test starts a Peer of its own under the shared temporary directory and works through that
 * peer's core. The listeners record what the library reports, and the QTRY macros run the event
 * loop until those records, the server's files or its trace show the expected result. A restart
 * gives a new core over the same store, so core, lists and contacts have to be fetched again after
 * it.
 */
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "CallFixtures.h"
#include "Radicale.h"
#include "StoreEdit.h"
#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/Presence.h"
#include "vantrope/Vcard.h"

using namespace vantrope;

namespace {
std::shared_ptr<Address> address(const std::string &text) {
	return Factory::get()->createAddress(text);
}

// What a list and the core said about contacts.
class ListEvents : public FriendListListener {
public:
	// Kept in order of arrival, so front() and back() are the first and the latest status.
	std::vector<FriendList::SyncStatus> statuses;
	// Holds the text of the latest status; the next change overwrites it.
	std::string message;
	// The shared pointers let a test compare objects and not just names, and keep a contact alive
	// after its list has let go of it.
	std::vector<std::shared_ptr<Friend>> created, updated, deleted;
	void onSyncStatusChanged(const std::shared_ptr<FriendList> &, FriendList::SyncStatus status,
	                         const std::string &text) override {
		statuses.push_back(status);
		message = text;
	}
	void onContactCreated(const std::shared_ptr<FriendList> &, const std::shared_ptr<Friend> &contact) override {
		created.push_back(contact);
	}
	void onContactUpdated(const std::shared_ptr<FriendList> &, const std::shared_ptr<Friend> &contact) override {
		updated.push_back(contact);
	}
	void onContactDeleted(const std::shared_ptr<FriendList> &, const std::shared_ptr<Friend> &contact) override {
		deleted.push_back(contact);
	}
	// Counts over the listener's whole life, so a wait has to name a running total; a fresh
	// ListEvents starts again from zero.
	size_t count(FriendList::SyncStatus status) const { return std::count(statuses.begin(), statuses.end(), status); }
};

class CoreEvents : public CoreListener {
public:
	std::vector<std::shared_ptr<FriendList>> listsCreated, listsRemoved;
	void onFriendListCreated(const std::shared_ptr<Core> &, const std::shared_ptr<FriendList> &list) override {
		listsCreated.push_back(list);
	}
	void onFriendListRemoved(const std::shared_ptr<Core> &, const std::shared_ptr<FriendList> &list) override {
		listsRemoved.push_back(list);
	}
};

class PresenceEvents : public FriendListener {
public:
	// A count is enough, since the presence itself is read from the contact afterwards.
	int received = 0;
	void onPresenceReceived(const std::shared_ptr<Friend> &) override { ++received; }
};

QByteArray card(const QByteArray &uid, const QByteArray &name, const QByteArray &number) {
	return "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\nTEL;TYPE=cell:" + number +
	       "\r\nIMPP:sip:" + uid + "@orvia.test\r\nEND:VCARD\r\n";
}

// A file that cannot be opened reads as empty, so a wait polling for some text goes on trying
// instead of failing.
QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Contacts and their lists: kept in the store, mirrored on a CardDAV server
// (radicale), and followed through presence subscriptions (sipp).
class TestFriends : public QObject {
	Q_OBJECT

private slots:
	// A failure in initTestCase() keeps the tests from running at all, so none of them works in a
	// folder that was not created.
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void keptThroughARestart();
	void unreadableStoredContactIsLeftOut();
	void cardDavListFollowsTheServer();
	void presenceOfContacts();
	void lookUpByAddressFollowsChanges();

private:
	// Shared by the tests, which keep apart by the names they give their peers. It is deleted,
	// with its contents, along with the test object.
	QTemporaryDir mDir;
};

// Fills one contact with many kinds of fields and expects the same card after a restart. Around it
// are a removed contact, a removed list and a list without storage, none of which may come back.
void TestFriends::keptThroughARestart() {
	callfixtures::Peer peer;
	QVERIFY(peer.start(mDir.path(), "restart"));
	auto core = peer.core();
	auto events = std::make_shared<CoreEvents>();
	core->addListener(events);
	auto list = core->createFriendList();
	list->setDisplayName("app_friends");
	core->addFriendList(list);
	auto ann = core->createFriend();
	ann->edit();
	ann->setName("Ann Lee");
	ann->getVcard()->setGivenName("Ann");
	ann->getVcard()->setFamilyName("Lee");
	// Semicolons and commas have a meaning of their own in a vCard, so this text survives only if
	// it is escaped on writing and unescaped on reading.
	ann->setOrganization("Works; Ltd, Ünïcode");
	ann->setJobTitle("Engineer");
	ann->setPhoto("data:image/png;base64,iVBORw0KGgo=");
	ann->addAddress(address("\"Ann\" <sip:ann@example.org>"));
	ann->addAddress(address("sip:ann@work.example.org"));
	// This address is already among the contact's own, so it becomes the main one and is not added
	// again: two addresses are expected after the restart, not three.
	ann->setAddress(address("sip:ann@work.example.org"));
	// One number with a label and one without, to show later that an empty label comes back empty.
	ann->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("+33 6 12 34 56 78", "Mobile"));
	ann->addPhoneNumberWithLabel(Factory::get()->createFriendPhoneNumber("100", ""));
	ann->setStarred(true);
	ann->setRefKey("ref-1");
	ann->done();
	// 0 means added; the second attempt gets -1 because the contact is already in the list.
	QCOMPARE(list->addFriend(ann), 0);
	QCOMPARE(list->addFriend(ann), -1);
	// One object per contact, wherever it is reached from.
	QCOMPARE(list->getFriends().front(), ann);
	// The address was added with a display name and is looked up without one, so the name takes no
	// part in the match.
	QCOMPARE(core->findFriend(address("sip:ann@example.org")), ann);
	QCOMPARE(list->findFriendByPhoneNumber("100"), ann);
	QCOMPARE(ann->getFriendList(), list);
	// A change outside edit()…done() is kept too.
	ann->setJobTitle("Lead engineer");
	{
		// Naming a contact as it is already named (every record of a search result does)
		// writes nothing to the store; a new name does. Seen by a second connection.
		auto db = QSqlDatabase::addDatabase("QSQLITE", "watch");
		db.setDatabaseName(peer.folder + "/data.db");
		QVERIFY(db.open());
		// SQLite changes this number when another connection has written to the database, not for
		// writes of the connection asking, hence the second connection. -1 stands for a query that
		// gave nothing. The query ends with the lambda, so it is not left open between readings.
		const auto version = [&db]() {
			QSqlQuery query("PRAGMA data_version", db);
			return query.next() ? query.value(0).toInt() : -1;
		};
		const int before = version();
		ann->setName("Ann Lee");
		QCOMPARE(version(), before);
		ann->setName("Ann B. Lee");
		QVERIFY(version() != before);
		// Back to the first name, which the comparisons after the restart expect.
		ann->setName("Ann Lee");
		db.close();
	}
	// Qt wants no handle or query left on a connection being removed; the block above has ended
	// the life of db.
	QSqlDatabase::removeDatabase("watch");
	// Removed through the contact itself, not through its list. The count of one contact after the
	// restart shows that it left the store too.
	auto gone = core->createFriend();
	gone->setName("Gone");
	list->addFriend(gone);
	gone->remove();
	QVERIFY(!gone->getFriendList());
	// Removed with a contact still in it, so the list has to go from the store although it is not
	// empty.
	auto dropped = core->createFriendList();
	dropped->setDisplayName("dropped");
	core->addFriendList(dropped);
	dropped->addFriend(core->createFriend());
	core->removeFriendList(dropped);
	// The wait runs the event loop, so the event may arrive after removeFriendList() has returned.
	QTRY_COMPARE_WITH_TIMEOUT(events->listsRemoved.size(), size_t(1), 5000);
	QCOMPARE(events->listsRemoved.front(), dropped);
	// Kept in memory only: gone at the next start.
	auto memoryOnly = core->createFriendList();
	memoryOnly->setDisplayName("memory only");
	// Turned off before the list is added and filled, so that nothing of it is written in the
	// meantime.
	memoryOnly->enableDatabaseStorage(false);
	core->addFriendList(memoryOnly);
	memoryOnly->addFriend(core->createFriend());
	// Taken after the last change to the contact, as the text that the stored card must reproduce.
	const std::string written = ann->getVcard()->asVcard4String();

	QVERIFY(peer.restart());
	core = peer.core();
	// Three lists were added; the dropped one and the one kept in memory are missing.
	QCOMPARE(core->getFriendsLists().size(), size_t(1));
	const auto again = core->getFriendListByName("app_friends");
	QVERIFY(again);
	QCOMPARE(again->getFriends().size(), size_t(1));
	const auto read = again->getFriends().front();
	// Asking twice gives the same object, not one built anew from the store for each call.
	QCOMPARE(again->getFriends().front(), read);
	QCOMPARE(core->findFriend(address("sip:ann@work.example.org")), read);
	// Comparing the whole card also catches a lost property that has no check of its own below.
	QCOMPARE(read->getVcard()->asVcard4String(), written);
	QCOMPARE(read->getName(), std::string("Ann Lee"));
	QCOMPARE(read->getVcard()->getGivenName(), std::string("Ann"));
	QCOMPARE(read->getOrganization(), std::string("Works; Ltd, Ünïcode"));
	QCOMPARE(read->getJobTitle(), std::string("Lead engineer"));
	// The photo and the card's PHOTO are one.
	QCOMPARE(read->getPhoto(), std::string("data:image/png;base64,iVBORw0KGgo="));
	QCOMPARE(read->getVcard()->getPhoto(), read->getPhoto());
	QCOMPARE(read->getAddress()->asStringUriOnly(), std::string("sip:ann@work.example.org"));
	QCOMPARE(read->getAddresses().size(), size_t(2));
	// The order is kept as well: the labelled number was added first and stays in front.
	const auto numbers = read->getPhoneNumbersWithLabel();
	QCOMPARE(numbers.size(), size_t(2));
	QCOMPARE(numbers.front()->getPhoneNumber(), std::string("+33 6 12 34 56 78"));
	QCOMPARE(numbers.front()->getLabel(), std::string("Mobile"));
	QCOMPARE(numbers.back()->getLabel(), std::string());
	QVERIFY(read->getStarred());
	QCOMPARE(read->getRefKey(), std::string("ref-1"));
}

// The damaged card stops at a lone backslash and has no END:VCARD. Loading has to leave that
// contact out and still deliver the other one, with the list itself intact.
void TestFriends::unreadableStoredContactIsLeftOut() {
	callfixtures::Peer peer;
	QVERIFY(peer.start(mDir.path(), "unreadable"));
	auto list = peer.core()->createFriendList();
	list->setDisplayName("app_friends");
	peer.core()->addFriendList(list);
	for (const char *name : {"Kept", "Broken"}) {
		auto contact = peer.core()->createFriend();
		contact->setName(name);
		list->addFriend(contact);
	}
	// Dropped before the store is edited, so that the damaged card is met by the loading at the
	// restart and not by a running core.
	peer.driver.reset();
	// The card of one contact damaged behind the library's back.
	QCOMPARE(testpeers::editStore(peer.folder + "/data.db",
	                              "UPDATE friend SET vcard = 'BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Broken\\' "
	                              "WHERE CAST(vcard AS TEXT) LIKE '%FN:Broken%'"),
	         1);
	QVERIFY(peer.restart());
	const auto again = peer.core()->getFriendListByName("app_friends");
	QVERIFY(again);
	QCOMPARE(again->getFriends().size(), size_t(1));
	QCOMPARE(again->getFriends().front()->getName(), std::string("Kept"));
}

// Follows one address book through its life: first download, edits from either side, a conflict,
// an addition, a deletion and a restart. The steps build on each other; the conflict over carl,
// for one, decides what the last synchronisation reports.
void TestFriends::cardDavListFollowsTheServer() {
	const QString folder = mDir.filePath("carddav");
	QVERIFY(QDir().mkpath(folder));
	testpeers::Radicale radicale;
	// The returned text is the reason of a failure and is empty when the server runs, so it serves
	// as the message too.
	const QString error = radicale.start(folder);
	QVERIFY2(error.isEmpty(), qPrintable(error));
	// Both cards are on the server before the client first connects, so the first synchronisation
	// has something to create.
	QVERIFY(radicale.writeCard("zoe.vcf", card("zoe", "Zoë", "+46 70 123 45 67")));
	QVERIFY(radicale.writeCard("carl.vcf", card("carl", "Carl", "+41 44 000 00 00")));

	callfixtures::Peer peer;
	QVERIFY(peer.start(folder, "dav"));
	auto core = peer.core();
	// The CA file and the login are set before the first synchronisation, which has to connect and
	// log in with them.
	core->setRootCa(radicale.caFile().toStdString());
	core->addAuthInfo(Factory::get()->createAuthInfo(testpeers::Radicale::kUser, "", testpeers::Radicale::kPassword, "",
	                                                 testpeers::Radicale::kRealm, ""));
	// As the address-book settings make one: typed and stored before it has a name or an address.
	auto list = core->createFriendList();
	list->setType(FriendList::Type::CardDAV);
	list->enableDatabaseStorage(true);
	core->addFriendList(list);
	list->setDisplayName("Contacts");
	list->setUri(radicale.url().toStdString());
	auto events = std::make_shared<ListEvents>();
	list->addListener(events);
	// The argument is a total over the listener's life: 1, then 2, and 1 again once a new listener
	// is in place. Failures count too, so a failed synchronisation ends the wait early and the
	// caller has to check the last status. list and events are captured by reference, so the
	// lambda follows both when they are replaced after the restart.
	const auto waitForSync = [&](size_t successes) {
		list->synchronizeFriendsFromServer();
		QTRY_VERIFY_WITH_TIMEOUT(events->count(FriendList::SyncStatus::Successful) +
		                                 events->count(FriendList::SyncStatus::Failure) >=
		                             successes,
		                         30000);
	};

	// First synchronisation: the cards become contacts, in the store too.
	waitForSync(1);
	QCOMPARE(events->statuses.front(), FriendList::SyncStatus::Started);
	QCOMPARE(events->statuses.back(), FriendList::SyncStatus::Successful);
	QCOMPARE(list->getFriends().size(), size_t(2));
	QCOMPARE(events->created.size(), size_t(2));
	const auto zoe = list->findFriendByAddress(address("sip:zoe@orvia.test"));
	QVERIFY(zoe);
	QCOMPARE(zoe->getName(), std::string("Zoë"));
	QCOMPARE(zoe->getPhoneNumbers(), std::list<std::string>{"+46 70 123 45 67"});

	// An edit here reaches the server under the card's version.
	zoe->edit();
	// Name and number are changed within one edit and are expected in the same card on the server.
	zoe->setName("Zoë Ångström");
	zoe->addPhoneNumber("+46 8 123 45 67");
	zoe->done();
	// The upload goes on after done() has returned, so the server's file is polled. The number
	// needs no wait of its own, being in the same card.
	QTRY_VERIFY_WITH_TIMEOUT(readFile(radicale.bookFolder() + "/zoe.vcf").contains("FN:Zoë Ångström"), 15000);
	QVERIFY(readFile(radicale.bookFolder() + "/zoe.vcf").contains("+46 8 123 45 67"));

	// An edit on the server arrives at the next synchronisation, on the same object.
	QVERIFY(radicale.writeCard("carl.vcf", card("carl", "Carl Sagan", "+41 44 000 00 00")));
	waitForSync(2);
	QCOMPARE(events->statuses.back(), FriendList::SyncStatus::Successful);
	const auto carl = list->findFriendByAddress(address("sip:carl@orvia.test"));
	QVERIFY(carl);
	QCOMPARE(carl->getName(), std::string("Carl Sagan"));
	// Just carl is reported: the client's own upload of zoe does not come back as a change made by
	// the server.
	QCOMPARE(events->updated, std::vector<std::shared_ptr<Friend>>{carl});
	QCOMPARE(list->getFriends().size(), size_t(2));

	// An edit made on both sides: the server's stays, the conflict is told.
	QVERIFY(radicale.writeCard("carl.vcf", card("carl", "Carl on the server", "+41 44 000 00 00")));
	// Set after the server's card has changed and with no synchronisation between, so the client
	// still goes by the older version and its upload must be turned down. The other order would
	// give an ordinary edit.
	carl->setName("Carl here");
	QTRY_COMPARE_WITH_TIMEOUT(events->count(FriendList::SyncStatus::Failure), size_t(1), 15000);
	QVERIFY2(events->message.find("changed on the server") != std::string::npos, events->message.c_str());
	QVERIFY(readFile(radicale.bookFolder() + "/carl.vcf").contains("Carl on the server"));

	// A contact added here becomes a card there; one removed here is deleted there.
	auto dan = core->createFriend();
	dan->setName("Dan");
	dan->addAddress(address("sip:dan@orvia.test"));
	QCOMPARE(list->addFriend(dan), 0);
	// Two cards were there, and the new contact makes three.
	QTRY_COMPARE_WITH_TIMEOUT(QDir(radicale.bookFolder()).entryList({"*.vcf"}).size(), 3, 15000);
	zoe->remove();
	QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(radicale.bookFolder() + "/zoe.vcf"), 15000);

	// What the store kept comes back after a restart, and the server agrees with it.
	QVERIFY(peer.restart());
	core = peer.core();
	// The new core is given the CA file and the login again before it synchronises.
	core->setRootCa(radicale.caFile().toStdString());
	core->addAuthInfo(Factory::get()->createAuthInfo(testpeers::Radicale::kUser, "", testpeers::Radicale::kPassword, "",
	                                                 testpeers::Radicale::kRealm, ""));
	list = core->getFriendListByName("Contacts");
	QVERIFY(list);
	// Type and address come from the store, though the address was set when the list had already
	// been added.
	QCOMPARE(list->getType(), FriendList::Type::CardDAV);
	QCOMPARE(list->getUri(), radicale.url().toStdString());
	// Carl and Dan, read before any synchronisation of this core, so they come from the store and
	// not from the server.
	QCOMPARE(list->getFriends().size(), size_t(2));
	QVERIFY(list->findFriendByAddress(address("sip:dan@orvia.test")));
	// A new listener, so that the counts and the contacts recorded cover this one synchronisation.
	events = std::make_shared<ListEvents>();
	list->addListener(events);
	waitForSync(1);
	QCOMPARE(events->statuses.back(), FriendList::SyncStatus::Successful);
	// Only the server's edit of carl was new to it.
	QVERIFY(events->created.empty());
	// The conflict left the server's text of carl unread, which makes the one update. Dan was
	// uploaded from here and must not come back as new.
	QCOMPARE(events->updated.size(), size_t(1));
	QCOMPARE(list->findFriendByAddress(address("sip:carl@orvia.test"))->getName(), std::string("Carl on the server"));
	radicale.stop();
}

// Two contacts in two lists are subscribed to, and each subscription is ended in a different way:
// one by removing the list, the other by removing the contact from its list. The SIP server's
// trace is what tells how many requests were sent and to which address.
void TestFriends::presenceOfContacts() {
	testpeers::Sipp sipp;
	// Started first, because the addresses below are built with its port.
	QVERIFY(sipp.start("presence_of_contacts.xml", "u1", mDir.path()));
	callfixtures::Peer peer;
	QVERIFY(peer.start(mDir.path(), "watcher"));
	auto core = peer.core();
	auto params = core->createAccountParams();
	params->setIdentityAddress(address("sip:alice@127.0.0.1"));
	params->setServerAddress(address(QString("sip:127.0.0.1:%1").arg(sipp.port).toStdString()));
	auto account = core->createAccount(params);
	QCOMPARE(core->addAccount(account), 0);
	core->setDefaultAccount(account);

	auto list = core->createFriendList();
	list->setDisplayName("app_friends");
	core->addFriendList(list);
	// Copies of directory contacts are not followed.
	auto copies = core->createFriendList();
	copies->setDisplayName("ldap_friends");
	copies->setType(FriendList::Type::ApplicationCache);
	core->addFriendList(copies);
	// This contact's address is at the same server as the others', so a missing SUBSCRIBE for it
	// is owed to its list and not to its address.
	auto copy = core->createFriend();
	copy->addAddress(address(QString("sip:copy@127.0.0.1:%1").arg(sipp.port).toStdString()));
	copies->addFriend(copy);
	auto bob = core->createFriend();
	bob->setName("Bob");
	bob->addAddress(address(QString("sip:bob@127.0.0.1:%1").arg(sipp.port).toStdString()));
	auto events = std::make_shared<PresenceEvents>();
	// Added before the contact joins its list, so that the first presence received is counted.
	bob->addListener(events);
	QCOMPARE(list->addFriend(bob), 0);
	auto colleagues = core->createFriendList();
	colleagues->setDisplayName("colleagues");
	core->addFriendList(colleagues);
	auto carol = core->createFriend();
	carol->addAddress(address(QString("sip:carol@127.0.0.1:%1").arg(sipp.port).toStdString()));
	auto carolEvents = std::make_shared<PresenceEvents>();
	carol->addListener(carolEvents);
	colleagues->addFriend(carol);

	QTRY_COMPARE_WITH_TIMEOUT(events->received, 1, 15000);
	QTRY_COMPARE_WITH_TIMEOUT(carolEvents->received, 1, 15000);
	const auto presence = bob->getPresenceModel();
	QVERIFY(presence);
	QCOMPARE(presence->getBasicStatus(), PresenceBasicStatus::Open);
	QVERIFY(presence->getActivity());
	QCOMPARE(presence->getActivity()->getType(), PresenceActivity::Type::Busy);
	// One value drawn from the whole presence: the basic status is open, but the activity makes it
	// busy.
	QCOMPARE(bob->getConsolidatedPresence(), ConsolidatedPresence::Busy);
	QVERIFY(presence->getNote("en"));
	QCOMPARE(presence->getNote("en")->getContent(), std::string("In a meeting"));

	// A refreshed registration keeps the subscription as it is.
	const int registers = sipp.received("REGISTER ");
	core->refreshRegisters();
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("REGISTER "), registers + 1, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// Still one for bob and one for carol; subscribing again after the refresh would have raised
	// the count.
	QCOMPARE(sipp.received("SUBSCRIBE "), 2);

	// Gone with its list, or removed from it: the subscription ends with an
	// unsubscription within its dialog, at the Contact the server gave.
	core->removeFriendList(colleagues);
	// The first SUBSCRIBE requests go to the contacts' own addresses and those within the dialog
	// to sip:presence@, so this text counts the unsubscriptions alone.
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("SUBSCRIBE sip:presence@"), 1, 10000);
	list->removeFriend(bob);
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("SUBSCRIBE sip:presence@"), 2, 10000);
	const QByteArray trace = sipp.trace();
	// A SUBSCRIBE that expires in 0 seconds is what ends a subscription in SIP.
	QVERIFY(trace.contains("Expires: 0"));
	// Bob's own address was used for the first request and not again for the unsubscription.
	QCOMPARE(sipp.received("SUBSCRIBE sip:bob@"), 1);
	QCOMPARE(sipp.received("SUBSCRIBE sip:copy@"), 0);
	QVERIFY(trace.contains("Event: presence"));
	QVERIFY(trace.contains("Accept: application/pidf+xml"));
}

// Runs under a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(TestFriends)
// Look-ups by address answer what a scan of the list would, across every change to it.
void TestFriends::lookUpByAddressFollowsChanges() {
	callfixtures::Peer peer;
	QVERIFY(peer.start(mDir.path(), "lookup"));
	const auto core = peer.core();
	auto list = core->createFriendList();
	// Nothing here is read back from the store, so the list is kept in memory.
	list->enableDatabaseStorage(false);
	core->addFriendList(list);
	// The address is set before the contact joins the list, and the call order of make() gives the
	// list order that decides between equal addresses.
	auto make = [&](const std::string &name, const std::string &uri) {
		auto contact = core->createFriend();
		contact->setName(name);
		contact->addAddress(address(uri));
		list->addFriend(contact);
		return contact;
	};
	// First and Third have the same address once the domain's case is ignored; Second differs by
	// its port.
	const auto first = make("First", "sip:sam@Example.org");
	const auto second = make("Second", "sip:sam@example.org:5070");
	const auto third = make("Third", "sip:sam@example.org");
	// Domain case ignored, user name case kept; the default port matches no port; list order wins.
	QCOMPARE(list->findFriendByAddress(address("sip:sam@EXAMPLE.org")), first);
	// 5060 is the default port of SIP, so it equals an address without one, while 5070 leads to
	// Second.
	QCOMPARE(list->findFriendByAddress(address("sip:sam@example.org:5060")), first);
	QCOMPARE(list->findFriendByAddress(address("sip:sam@example.org:5070")), second);
	QVERIFY(!list->findFriendByAddress(address("sip:Sam@example.org")));
	// Each change is seen by the next look-up.
	first->removeAddress(address("sip:sam@example.org"));
	// With First's address gone, Third is the next in the list to match. First was added as
	// Example.org and the removal named example.org, so removing ignores the domain's case too.
	QCOMPARE(list->findFriendByAddress(address("sip:sam@example.org")), third);
	// First has no address left at this point, so setAddress() has to add one and make it known to
	// the look-up.
	first->setAddress(address("sip:new@example.org"));
	QCOMPARE(list->findFriendByAddress(address("sip:new@example.org")), first);
	list->removeFriend(third);
	QVERIFY(!list->findFriendByAddress(address("sip:sam@example.org")));
	// Changed while outside the list: the list must not pick up the new address until the contact
	// is added again.
	third->addAddress(address("sip:later@example.org"));
	QVERIFY(!list->findFriendByAddress(address("sip:later@example.org")));
	// 0 and not -1, since the contact had left the list. It is now found by the address it gained
	// in the meantime.
	QCOMPARE(list->addFriend(third), 0);
	QCOMPARE(list->findFriendByAddress(address("sip:later@example.org")), third);
}

#include "tst_vantrope_friends.moc"
