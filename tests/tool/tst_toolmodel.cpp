// Address interpretation and look-ups of the model layer, on a real core in its thread.
#include "../vantrope/TestPeers.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QTemporaryDir>
#include <QTest>

// Runs the model layer's look-ups against a real core that lives in a thread of its own.
// initTestCase writes a configuration with two accounts that do not register, starts a sipp
// registrar, and then starts the core's thread. The slots hand their work to inSipThread, wait for
// it, and compare the results. They share one core, so the friends a slot adds are removed and the
// maps of FriendsManager cleared before it ends. Qt runs the slots in the order they are declared,
// which the last one relies on: it changes the default account that interpretUrl's expected
// domains come from.
class TestToolModel : public QObject {
	Q_OBJECT
	Thread mThread;
	// Declared before mModel and mRegistrar and so destroyed after them: the folder with the
	// configuration and the database stays until this class has let go of both.
	QTemporaryDir mDir;
	std::shared_ptr<CoreModel> mModel;
	// Outlives the core: the account it registers leaves at the core's stop.
	std::unique_ptr<testpeers::Sipp> mRegistrar;

	// Runs the job in the thread mModel lives in and waits for it, so a job may capture the slot's
	// locals by reference. mModel must be set first. A QVERIFY or QCOMPARE that fails inside a job
	// returns from the lambda only; the slot then goes on after the call.
	template <class Job> void inSipThread(Job job) { ThreadSanitizer::blockingCall(mModel.get(), job); }
	static std::shared_ptr<vantrope::Address> address(const char *text) {
		return vantrope::Factory::get()->createAddress(text);
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		QFile rc(mDir.filePath("vantroperc"));
		QVERIFY(rc.open(QIODevice::WriteOnly));
		rc.write(
		    QString("[sip]\nsip_udp_port=-1\nsip_tcp_port=-1\nsip_tls_port=-1\ndefault_proxy=1\n"
		            "[storage]\nuri=%1/data.db\n"
		            "[proxy_0]\nreg_identity=\"Work\" <sip:me@work.org>\nreg_proxy=sip:work.org\nreg_sendregister=0\n"
		            "[proxy_1]\nreg_identity=sip:me@example.org\nreg_proxy=sip:example.org\nreg_sendregister=0\n")
		        .arg(mDir.path())
		        .toUtf8());
		rc.close();
		// Started before any thread: forking later is unsafe under ThreadSanitizer.
		mRegistrar = std::make_unique<testpeers::Sipp>();
		// Its port is used only by ownAddressesOnceRegistered, which adds an account that does
		// register.
		QVERIFY(mRegistrar->start("registrar_ok.xml", "u1", mDir.path()));
		mThread.start();
		mModel = CoreModel::create(mDir.filePath("vantroperc"), &mThread);
		// The model is created from the test's thread but started in its own; mModel is already
		// assigned, as inSipThread needs.
		inSipThread([&]() { mModel->start(); });
	}
	void cleanupTestCase() {
		// The core is stopped while its thread still runs, since the job has to run there; only
		// then is the thread told to exit and waited for.
		inSipThread([&]() { mModel->getCore()->stop(); });
		mThread.exit();
		mThread.wait();
	}

	void interpretUrl_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("address");
		QTest::newRow("empty") << ""
		                       << "";
		QTest::newRow("bare name takes the default account's domain") << "alice"
		                                                              << "sip:alice@example.org";
		QTest::newRow("full address") << "sip:bob@other.net"
		                              << "sip:bob@other.net";
		QTest::newRow("number") << "+33123"
		                        << "sip:+33123@example.org";
		QTest::newRow("web address") << "https://example.org"
		                             << "";
		QTest::newRow("sip before a refused text is dropped once") << "sip:https://x.org"
		                                                           << "";
	}
	void interpretUrl() {
		QFETCH(QString, text);
		QFETCH(QString, address);
		QString result;
		inSipThread([&]() {
			auto interpreted = ToolModel::interpretUrl(text);
			// A refused text gives a null pointer and so a null QString, which QCOMPARE takes as
			// equal to the "" of the rows that expect no address.
			result = interpreted ? QString::fromStdString(interpreted->asStringUriOnly()) : QString();
		});
		QCOMPARE(result, address);
	}

	void accountsAndOwnAddresses() {
		inSipThread([&]() {
			auto core = mModel->getCore();
			const auto accounts = core->getAccountList();
			QCOMPARE(accounts.size(), size_t(2));
			// The host is written in another case than in the configuration, so this match holds
			// only if host names are compared without regard to case. The list follows the
			// sections: front is proxy_0, back is proxy_1.
			QCOMPARE(ToolModel::findAccount(address("sip:me@Work.ORG")), accounts.front());
			QCOMPARE(ToolModel::findAccountForAddressText("sip:me@example.org"), accounts.back());
			QVERIFY(!ToolModel::findAccountForAddressText("nobody-valid-here:"));
			QCOMPARE(ToolModel::getAccountConfigSection(accounts.front()), QString("proxy_0"));
			QCOMPARE(ToolModel::getAccountConfigSection(accounts.back()), QString("proxy_1"));
			// This account is created but not added to the core, so it has no proxy_ section of
			// its own and the plain name "account" comes back.
			QCOMPARE(ToolModel::getAccountConfigSection(core->createAccount(core->createAccountParams())),
			         QString("account"));
			// Not registered: no contact address, so nothing is this device yet.
			QVERIFY(!ToolModel::isMe(address("sip:me@example.org")));
			QVERIFY(!ToolModel::isLocal("sip:me@example.org"));
			QVERIFY(!ToolModel::isLocalAddressText("sip:me@example.org"));
			QVERIFY(!ToolModel::getCallByRemoteAddress("sip:bob@other.net"));
		});
	}

	void friendListsAndContacts() {
		inSipThread([&]() {
			auto ldap = ToolModel::getLdapFriendList();
			QCOMPARE(ldap->getType(), vantrope::FriendList::Type::ApplicationCache);
			// A second request must return the same list, not make another one.
			QCOMPARE(ToolModel::getLdapFriendList(), ldap);
			auto app = ToolModel::getAppFriendList();
			QCOMPARE(app->getDisplayName(), std::string("app_friends"));
			QCOMPARE(app->getType(), vantrope::FriendList::Type::Default);

			auto carol = mModel->getCore()->createFriend();
			carol->setName("Carol C.");
			carol->addAddress(address("sip:carol@other.net"));
			app->addFriend(carol);
			// The twin has carol's address but is not added to the list: a membership test that
			// went by address would wrongly find it.
			auto twin = mModel->getCore()->createFriend();
			twin->addAddress(address("sip:carol@other.net"));
			QVERIFY(ToolModel::friendIsInFriendList(app, carol));
			QVERIFY(!ToolModel::friendIsInFriendList(app, twin));
			QVERIFY(!ToolModel::friendIsInFriendList(nullptr, carol));

			// This first look-up also puts carol in the cache that the check after removeFriend
			// depends on.
			QCOMPARE(ToolModel::findFriendByAddressText("sip:carol@other.net"), carol);
			// Cached: found again even once it left the core's lists.
			app->removeFriend(carol);
			QCOMPARE(ToolModel::findFriendByAddressText("sip:carol@other.net"), carol);
			QVERIFY(!ToolModel::findFriendByAddressText("sip:dave@other.net"));
			// The failed look-up just above is remembered too: the address is now filed among
			// those that belong to no friend.
			QVERIFY(FriendsManager::getInstance()->isInOtherAddresses("sip:dave@other.net"));
			QVERIFY(!ToolModel::findFriendByAddress(nullptr));
			// Without this, later slots would still find carol, who has left the list, and would
			// take dave's address as already looked up.
			FriendsManager::getInstance()->clearMaps();
		});
	}

	void displayNames_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("name");
		// The text carries a display name as well, so this row shows that the contact's name wins
		// over it.
		QTest::newRow("contact name first") << "\"Someone\" <sip:erin@other.net>"
		                                    << "Erin E.";
		QTest::newRow("own display name") << "\"Frank\" <sip:frank@other.net>"
		                                  << "Frank";
		QTest::newRow("account's display name") << "sip:me@work.org"
		                                        << "Work";
		QTest::newRow("user name") << "sip:grace@other.net"
		                           << "grace";
		QTest::newRow("uninterpretable text") << "https://x.org"
		                                      << "https://x.org";
	}
	void displayNames() {
		QFETCH(QString, text);
		QFETCH(QString, name);
		QString result;
		inSipThread([&]() {
			// Erin is added for each row but matches only the first. She is removed and the maps
			// cleared in the same job, so no row finds her through the cache of the one before.
			auto erin = mModel->getCore()->createFriend();
			erin->setName("Erin E.");
			erin->addAddress(address("sip:erin@other.net"));
			ToolModel::getAppFriendList()->addFriend(erin);
			result = ToolModel::getDisplayName(text);
			ToolModel::getAppFriendList()->removeFriend(erin);
			FriendsManager::getInstance()->clearMaps();
		});
		QCOMPARE(result, name);
		QVERIFY(ToolModel::getDisplayNameOfAddress(nullptr).isEmpty());
	}

	// Last: a registered account becomes the default one.
	void ownAddressesOnceRegistered() {
		const std::string server = QString("sip:127.0.0.1:%1").arg(mRegistrar->port).toStdString();
		// Kept outside the jobs because three of them need it in turn: one creates it, the polling
		// one reads its contact, and the core works on it in between.
		std::shared_ptr<vantrope::Account> account;
		inSipThread([&]() {
			auto core = mModel->getCore();
			auto params = core->createAccountParams();
			params->setIdentityAddress(address("sip:me@127.0.0.1"));
			params->setServerAddress(vantrope::Factory::get()->createAddress(server));
			account = core->createAccount(params);
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		std::shared_ptr<const vantrope::Address> contact;
		// Each poll runs a short job that copies the contact, then tests the pointer. Between
		// polls the core's thread is free to handle the registrar's answer. The outer parentheses
		// keep the comma expression a single macro argument.
		QTRY_VERIFY_WITH_TIMEOUT((inSipThread([&]() { contact = account->getContactAddress(); }), contact), 10000);
		inSipThread([&]() {
			const QString contactText = QString::fromStdString(contact->asStringUriOnly());
			QVERIFY(ToolModel::isMe(contact));
			QVERIFY(ToolModel::isLocal(contactText));
			QVERIFY(ToolModel::isLocalAddressText(contactText));
			// Same host as the registered account but another user: the host alone does not make
			// an address ours.
			QVERIFY(!ToolModel::isMe(address("sip:someone@127.0.0.1")));
			QVERIFY(!ToolModel::isLocalAddressText("sip:someone@127.0.0.1"));

			// This device, and another device of the same user, in one conference.
			auto me = std::make_shared<vantrope::Participant>(address("sip:me@127.0.0.1"));
			auto conference = std::make_shared<vantrope::Conference>(me);
			// Changed on a clone, so that contact stays as it is for the checks that follow. If
			// the contact's port were 40000, the other device would have 40001: same user and
			// host, told apart by the port.
			auto otherDevice = contact->clone();
			otherDevice->setPort(contact->getPort() + 1);
			QVERIFY(ToolModel::isMeInConference(conference, std::make_shared<vantrope::ParticipantDevice>(contact)));
			QVERIFY(
			    !ToolModel::isMeInConference(conference, std::make_shared<vantrope::ParticipantDevice>(otherDevice)));
			// A conference built without a participant for ourselves gives false, even for this
			// device's own contact.
			QVERIFY(!ToolModel::isMeInConference(std::make_shared<vantrope::Conference>(),
			                                     std::make_shared<vantrope::ParticipantDevice>(contact)));
			// A conference held here: its own device has the identity's address, not the contact, and is ours.
			const auto core = mModel->getCore();
			const auto held = core->createConferenceWithParams(core->createConferenceParams(nullptr));
			QVERIFY(held);
			QVERIFY(ToolModel::isMeInConference(held, held->getMe()->getDevices().front()));
			held->terminate();

			// Without a default account: identities of every account for isMe, contacts of every account for
			// isLocal, nothing for isLocalAddressText.
			mModel->getCore()->setDefaultAccount(nullptr);
			QVERIFY(ToolModel::isMe(address("sip:me@work.org")));
			QVERIFY(!ToolModel::isMe(contact));
			QVERIFY(ToolModel::isLocal(contactText));
			QVERIFY(!ToolModel::isLocalAddressText(contactText));
		});
	}
};

// Provides a main with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestToolModel)
#include "tst_toolmodel.moc"
