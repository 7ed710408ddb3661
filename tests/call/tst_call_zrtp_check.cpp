// When the calls window is to ask for the ZRTP codes to be compared: the call
// object's one answer over the encryptions, the code's two flags, a meeting and
// the state the call is in, on the object of a real call ringing from a peer.
#include "../account/AccountTests.h"
#include "CallFixture.h"

#include <QMetaProperty>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace callfixture;
using Encryption = VantropeEnums::MediaEncryption;
using State = VantropeEnums::CallState;

class TestCallZrtpCheck : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase();

	void verificationNeeded_data();
	void verificationNeeded();

private:
	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	QSharedPointer<CallCore> mCall;
};

void TestCallZrtpCheck::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mAnn.start(mDir.path(), "ann"));
	mAnn.core()->inviteAddress(address(ownAddress()));
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }) == 1, 5000);
	inSipThread([this]() { mCall = CallCore::create(core()->getCalls().front()); });
	QVERIFY(mCall);
}

void TestCallZrtpCheck::cleanupTestCase() {
	mCall.reset();
	mAnn.core()->terminateAllCalls();
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }) == 0, 5000);
	settle();
}

void TestCallZrtpCheck::verificationNeeded_data() {
	QTest::addColumn<State>("state");
	QTest::addColumn<Encryption>("encryption");
	QTest::addColumn<bool>("verified");
	QTest::addColumn<bool>("mismatch");
	QTest::addColumn<bool>("meeting");
	QTest::addColumn<bool>("needed");
	const auto Zrtp = Encryption::Zrtp;
	QTest::newRow("zrtp, code not confirmed") << State::Connected << Zrtp << false << false << false << true;
	QTest::newRow("zrtp, code confirmed") << State::Connected << Zrtp << true << false << false << false;
	QTest::newRow("zrtp, kept secret no longer matches") << State::Connected << Zrtp << false << true << false << true;
	QTest::newRow("zrtp, confirmed but the mismatch kept") << State::Connected << Zrtp << true << true << false << true;
	QTest::newRow("zrtp, keys agreed once the media run")
	    << State::StreamsRunning << Zrtp << false << false << false << true;
	QTest::newRow("zrtp, while held by the peer") << State::PausedByRemote << Zrtp << false << true << false << true;
	QTest::newRow("zrtp in a meeting") << State::Connected << Zrtp << false << false << true << false;
	QTest::newRow("zrtp in a meeting, mismatch") << State::StreamsRunning << Zrtp << false << true << true << false;
	QTest::newRow("srtp") << State::Connected << Encryption::Srtp << false << false << false << false;
	QTest::newRow("srtp, mismatch flag") << State::Connected << Encryption::Srtp << false << true << false << false;
	QTest::newRow("dtls") << State::StreamsRunning << Encryption::Dtls << false << false << false << false;
	QTest::newRow("unencrypted, mismatch flag")
	    << State::Connected << Encryption::None << false << true << false << false;
}

void TestCallZrtpCheck::verificationNeeded() {
	QFETCH(State, state);
	QFETCH(Encryption, encryption);
	QFETCH(bool, verified);
	QFETCH(bool, mismatch);
	QFETCH(bool, meeting);
	QFETCH(bool, needed);
	CallCore &call = *mCall;
	// The ringing call as it was, whatever the row's outcome.
	const auto ringing = qScopeGuard([&call]() { call.setState(State::IncomingReceived); });
	call.setEncryption(Encryption::None);
	call.setIsConference(false);
	call.setTokenVerified(false);
	call.setIsMismatch(false);
	QVERIFY(!call.getZrtpVerificationNeeded());

	// What QML reads, through the property's own notify signal.
	const QMetaProperty property =
	    call.metaObject()->property(call.metaObject()->indexOfProperty("zrtpVerificationNeeded"));
	QVERIFY(property.isValid() && !property.isWritable());
	QSignalSpy told(&call, property.notifySignal());
	// The window decides when it hears the state or a security report: the answer is current then.
	QList<bool> heard;
	QObject listener;
	const auto listen = [&]() { heard << property.read(&call).toBool(); };
	connect(&call, &CallCore::stateChanged, &listener, listen);
	connect(&call, &CallCore::securityUpdated, &listener, listen);
	// In the order the bridge hands them over: the state's news, then an encryption change's.
	call.setIsConference(meeting);
	call.setState(state);
	call.setIsMismatch(mismatch);
	call.setTokenVerified(verified);
	call.setEncryption(encryption);
	QCOMPARE(property.read(&call).toBool(), needed);
	QCOMPARE(told.size(), needed ? 1 : 0);
	QVERIFY(!heard.isEmpty());
	QCOMPARE(heard.last(), needed);

	// The right pick ends every need; a later meeting ends it too.
	call.setTokenVerified(true);
	call.setIsMismatch(false);
	QVERIFY(!call.getZrtpVerificationNeeded());
	QCOMPARE(told.size(), needed ? 2 : 0);
	QCOMPARE(heard.last(), false);
	call.setIsMismatch(true);
	QCOMPARE(call.getZrtpVerificationNeeded(), encryption == Encryption::Zrtp && !meeting);
	call.setIsConference(true);
	QVERIFY(!call.getZrtpVerificationNeeded());
}

ORVIA_ACCOUNT_TEST(TestCallZrtpCheck)
#include "tst_call_zrtp_check.moc"
