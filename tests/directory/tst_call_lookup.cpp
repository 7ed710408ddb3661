// The name of a caller who is no contact, found in the directories: an LDAP
// entry of slapd, a card of a radicale address book, as the settings choose;
// and the contact of an unknown address, asked of the directories once.

#include "DirectoryFixture.h"

#include "../call/CallFixture.h"
#include "core/call/CallCore.h"
#include "core/call/CallList.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/RemoteContactDirectory.h"

#include <QTemporaryDir>

using namespace directorytests;
using testpeers::Radicale;

class TestCallLookup : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();
	void callerNamedByDirectory_data();
	void callerNamedByDirectory();
	void unknownAddressAskedOfDirectoriesOnce();

private:
	QTemporaryDir mDir;
	QSharedPointer<CallList> mList;
	std::shared_ptr<vantrope::FriendList> mBook;
	std::map<QString, callfixtures::Peer> mPeers;
};

void TestCallLookup::initTestCase() {
	QVERIFY(mDir.isValid());
	for (const QString name : {"junk", "carl"})
		QVERIFY(mPeers[name].start(mDir.path(), name));
	// An address book on radicale, with Carl's card in it.
	QVERIFY(servers().radicale.writeCard(
	    "carl.vcf",
	    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:carl\r\nFN:Carl Card\r\nIMPP:sip:carl@orvia.test\r\nEND:VCARD\r\n"));
	const QString url = servers().radicale.url();
	mBook = fromSipThread([url]() {
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo(Radicale::kUser, "", Radicale::kPassword, "",
		                                                             Radicale::kRealm, ""));
		auto book = core()->createFriendList();
		book->setType(vantrope::FriendList::Type::CardDAV);
		book->setDisplayName("Lookup");
		book->setUri(url.toStdString());
		core()->addFriendList(book);
		book->synchronizeFriendsFromServer();
		// The directory of slapd: with it the core has a directory to ask.
		core()->addRemoteContactDirectory(servers().slapd.directory(core()));
		return book;
	});
	QVERIFY(QTest::qWaitFor(
	    [&]() {
		    settle();
		    return fromSipThread([book = mBook]() { return book->getFriends().size(); }) == 1;
	    },
	    10000));
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	settle();
}

void TestCallLookup::cleanup() {
	inSipThread([]() { core()->terminateAllCalls(); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
	for (auto &[name, peer] : mPeers)
		peer.events->created.clear();
}

void TestCallLookup::cleanupTestCase() {
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	inSipThread([book = mBook]() {
		SettingsModel::getInstance()->setUsernameOnlyForLdapLookupsInCalls(false);
		SettingsModel::getInstance()->setUsernameOnlyForCardDAVLookupsInCalls(false);
		for (const auto &directory : core()->getRemoteContactDirectories())
			core()->removeRemoteContactDirectory(directory);
		core()->removeFriendList(book);
		for (const auto &info : core()->getAuthInfoList())
			core()->removeAuthInfo(info);
	});
	QFile::remove(servers().radicale.bookFolder() + "/carl.vcf");
	mBook.reset();
	settle();
}

void TestCallLookup::callerNamedByDirectory_data() {
	QTest::addColumn<QString>("caller");
	QTest::addColumn<bool>("ldap");
	QTest::addColumn<bool>("carddav");
	QTest::addColumn<QString>("name");
	// The user name is the search text: slapd's entry "Junk Photo" (sn Junk), radicale's card "Carl Card".
	QTest::newRow("ldap entry") << "junk" << true << false << "Junk Photo";
	QTest::newRow("card of the address book") << "carl" << false << true << "Carl Card";
	QTest::newRow("both sources") << "carl" << true << true << "Carl Card";
}

void TestCallLookup::callerNamedByDirectory() {
	QFETCH(QString, caller);
	QFETCH(bool, ldap);
	QFETCH(bool, carddav);
	QFETCH(QString, name);
	inSipThread([ldap, carddav]() {
		SettingsModel::getInstance()->setUsernameOnlyForLdapLookupsInCalls(ldap);
		SettingsModel::getInstance()->setUsernameOnlyForCardDAVLookupsInCalls(carddav);
	});
	callfixtures::Peer &peer = mPeers[caller];
	const size_t told = peer.events->created.size();
	peer.core()->inviteAddress(callfixture::address(callfixture::ownAddress()));
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);
	auto call = mList->getCallAt(0);
	QVERIFY(callfixture::peerToldOfCall(peer, told));
	// First the user name of the address, then the directory's name for it, once.
	int changes = 0;
	connect(call.get(), &CallCore::remoteNameChanged, this, [&]() { ++changes; });
	QTRY_COMPARE_WITH_TIMEOUT(call->getRemoteName(), name, 10000);
	QVERIFY(changes <= 1);
}

void TestCallLookup::unknownAddressAskedOfDirectoriesOnce() {
	// A directory that answers Zoë's entry (uid zoe, so sip:zoe@orvia.test) whatever is asked.
	auto directory = fromSipThread([]() {
		auto added = servers().slapd.directory(core());
		added->getLdapRemoteContactDirectory()->setFilter("(uid=zoe)");
		core()->addRemoteContactDirectory(added);
		return added;
	});
	QStringList answered;
	connect(CoreModel::getInstance().get(), &CoreModel::magicSearchResultReceived, this,
	        [&answered](const QString &filter) { answered << filter; });
	const QString zoe = "sip:zoe@orvia.test";
	// Nobody has it yet: one search starts, and a second look-up before its answer starts none. Both
	// in one job: between two, the SIP thread may already take the answer.
	const auto notFoundTwice = fromSipThread([zoe]() {
		const bool first = !ToolModel::findFriendByAddressText(zoe);
		return std::make_pair(first, !ToolModel::findFriendByAddressText(zoe));
	});
	QVERIFY(notFoundTwice.first);
	QVERIFY(notFoundTwice.second);
	QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
	QCOMPARE(answered.first(), zoe);
	const auto found = fromSipThread([zoe]() { return ToolModel::findFriendByAddressText(zoe); });
	QVERIFY(found);
	QCOMPARE(fromSipThread([found]() { return found->getName(); }), std::string("Zoë Ångström"));
	// Found now: asked again, it is not searched for. Another unknown address is, and its answer
	// comes after any search the look-ups above would have made.
	QVERIFY(fromSipThread([zoe]() { return ToolModel::findFriendByAddressText(zoe) != nullptr; }));
	QVERIFY(fromSipThread([]() { return !ToolModel::findFriendByAddressText("sip:nobody@orvia.test"); }));
	QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 10000);
	QCOMPARE(answered, QStringList({zoe, "sip:nobody@orvia.test"}));
	disconnect(CoreModel::getInstance().get(), &CoreModel::magicSearchResultReceived, this, nullptr);
	inSipThread([directory]() { core()->removeRemoteContactDirectory(directory); });
	settle();
}

int directorytests::runCallLookupTests(int argc, char *argv[]) {
	TestCallLookup test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_call_lookup.moc"
