// Accounts registering for real on the loopback: to kamailio (the default
// account in the list, its state, its removal on Cleared), and to sipp as
// registrar, presence and voicemail server (PUBLISH seen, NOTIFY followed).
#include "../vantrope/Kamailio.h"
#include "AccountFixture.h"
#include "AccountTests.h"

#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace accountfixture;

class TestAccountNetwork : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

private slots:
	void cleanup() {
		App::getInstance()->setAccountList(nullptr);
		removeEveryAccount();
	}

	void registeredDefaultAccountIsRemovedOnCleared();
	void presencePublishedAndVoicemailFollowed();
};

void TestAccountNetwork::registeredDefaultAccountIsRemovedOnCleared() {
	testpeers::Kamailio proxy;
	const QString error = proxy.start(mDir.filePath("kamailio"));
	QVERIFY2(error.isEmpty(), qPrintable(error));
	auto list = AccountList::create();
	App::getInstance()->setAccountList(list);
	const QString registrar = proxy.uri("udp");
	inSipThread([registrar]() {
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
		auto account = addAccount({"sip:alice@127.0.0.1", true, false, registrar});
		core()->setDefaultAccount(account);
	});
	QTRY_VERIFY_WITH_TIMEOUT((settle(), list->getDefaultAccountCore() != nullptr), 5000);
	auto account = list->getDefaultAccountCore();
	QTRY_COMPARE_WITH_TIMEOUT(account->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 10000);
	QCOMPARE(account->getHumaneReadableRegistrationState(), QString("Connected"));
	QVERIFY(!account->getContactAddress().isEmpty() ||
	        fromSipThread([]() { return core()->getDefaultAccount()->getContactAddress() != nullptr; }));
	QVERIFY(proxy.log().contains("proxy: challenge REGISTER of alice"));

	QSignalSpy removed(account.get(), &AccountCore::removed);
	QSignalSpy states(account.get(), &AccountCore::registrationStateChanged);
	account->removeAccount();
	QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 10000);
	// The removal completes with the registrar's answer, before its state reaches the object.
	QTRY_COMPARE_WITH_TIMEOUT(account->getRegistrationState(), VantropeEnums::RegistrationState::Cleared, 5000);
	QTRY_VERIFY_WITH_TIMEOUT((settle(), !list->getHaveAccount()), 5000);
	QVERIFY(!list->getDefaultAccountCore());
	inSipThread([]() {
		QVERIFY(core()->getAccountList().empty());
		QVERIFY(core()->getAuthInfoList().empty());
	});
	QCOMPARE(removed.count(), 1);
}

void TestAccountNetwork::presencePublishedAndVoicemailFollowed() {
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("account_server.xml", "u1", mDir.path()));
	const quint16 port = sipp.port;
	const auto account = fromSipThread([port]() {
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
		// Presence is published to the identity, which this server answers for.
		auto added = addAccount(
		    {QString("sip:alice@127.0.0.1:%1").arg(port), true, true, QString("sip:127.0.0.1:%1").arg(port)});
		return AccountCore::create(added);
	});
	QSignalSpy mwi(account.get(), &AccountCore::showMwiChanged);
	QTRY_COMPARE_WITH_TIMEOUT(account->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 10000);
	// Without a voicemail server of its own, the account subscribes at its identity.
	QTRY_VERIFY_WITH_TIMEOUT((settle(), account->getShowMwi()), 10000);
	QCOMPARE(account->getVoicemailCount(), 2);
	QCOMPARE(sipp.received("SUBSCRIBE sip:alice@127.0.0.1"), 2);
	// A voicemail server saved from the account page: the subscription moves there.
	const int before = mwi.count();
	account->setMwiServerAddress(QString("sip:voicemail@127.0.0.1:%1").arg(sipp.port));
	account->save();
	QTRY_VERIFY_WITH_TIMEOUT((settle(), mwi.count() > before), 10000);
	QVERIFY(sipp.received("SUBSCRIBE sip:voicemail@127.0.0.1") >= 1);
	QVERIFY(account->getIsSaved());

	account->setProperty("presence", QVariant::fromValue(VantropeEnums::Presence::Away));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.received("PUBLISH ") >= 1, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.trace().contains("<rpid:away"), 5000);
	// The account's presence comes back from the SIP thread after the PUBLISH went out.
	QTRY_COMPARE_WITH_TIMEOUT(account->getPresence(), VantropeEnums::Presence::Away, 5000);
	QCOMPARE(fromSipThread([]() { return core()->getConfig()->getString("proxy_0", "explicit_presence", ""); }),
	         std::string("Away"));
}

ORVIA_ACCOUNT_TEST(TestAccountNetwork)
#include "tst_account_network.moc"
