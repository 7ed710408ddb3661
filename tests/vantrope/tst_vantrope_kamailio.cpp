/*
 * Drives complete SIP peers in one process against a freshly started proxy, and checks each step
 * from three sides: the caller's state, the callee's state and the proxy's own log. A test makes
 * its own proxy and peers; those about calls and messages hand them to startRegistered and go on
 * only if it left no failure. The steps are strictly ordered, since a state must be reached before
 * the next request is sent. The QTRY macros run the event loop while they wait, which lets both
 * peers and the sockets make progress. The tone file and the temporary folder are shared by the
 * whole run.
 */
#include <QTest>

#include "CallFixtures.h"
#include "Kamailio.h"
#include "vantrope/ConferenceParams.h"

using namespace vantrope;
using namespace callfixtures;
using testpeers::Kamailio;

// Registration, calls and messages through a real registrar and proxy, kamailio.
class TestKamailio : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void registersWithDigest_data();
	void registersWithDigest();
	void callsThroughTheProxy_data();
	void callsThroughTheProxy();
	void messageThroughTheProxy();
	void holdAndTransferThroughTheProxy();

private:
	// Its QVERIFY and QTRY checks return from this helper alone, not from the test that called it.
	// A caller must therefore look at QTest::currentTestFailed() right after it, or it would go on
	// with peers that are not registered.
	void startRegistered(Kamailio &proxy, Peer &alice, Peer &bob, const QString &transport);

	QTemporaryDir mDir;
	int mRun = 0;
	// Every call gives a new name, run1, then run2 and so on, so nothing is reused between tests
	// or data rows. Call it once per run and keep the result: a second call would point somewhere
	// else.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

void TestKamailio::initTestCase() {
	QVERIFY(mDir.isValid());
	// Installed by scripts/install-deps: without it these tests fail rather than skip.
	QVERIFY2(!Kamailio::executable().isEmpty(), "kamailio is not installed");
	// Written once here and only read later, by each alice that startRegistered sets up.
	QVERIFY(writeToneWav(mDir.path() + "/tone.wav"));
}

// A fresh proxy, alice (who plays a tone) and bob registered to it over `transport`.
void TestKamailio::startRegistered(Kamailio &proxy, Peer &alice, Peer &bob, const QString &transport) {
	const QString base = folder();
	const QString error = proxy.start(base + "/kamailio");
	QVERIFY2(error.isEmpty(), qPrintable(error));
	// The extra settings replace alice's microphone with the tone file, which gives bob something
	// measurable to hear. Bob gets no such file, so only the number of packets can be checked in
	// the other direction.
	QVERIFY(alice.start(base, "alice", proxy.peerSettings("[sound]\nnull_capture_wav=" + mDir.path() + "/tone.wav\n")));
	QVERIFY(bob.start(base, "bob", proxy.peerSettings()));
	for (Peer *peer : {&alice, &bob}) {
		auto account = proxy.registerPeer(*peer, transport);
		QVERIFY(account);
		// Each peer is registered before the next one starts registering. When the loop ends the
		// proxy can route to both.
		QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	}
}

// The expected state travels as an int, and the test casts the account's state the same way before
// comparing. Only the last row departs from the password "secret", and it must end in Failed.
void TestKamailio::registersWithDigest_data() {
	QTest::addColumn<QString>("algorithm");
	QTest::addColumn<QString>("transport");
	QTest::addColumn<QString>("password");
	QTest::addColumn<int>("state");
	QTest::newRow("MD5 over UDP") << "MD5"
	                              << "udp"
	                              << "secret" << int(RegistrationState::Ok);
	QTest::newRow("SHA-256 over TCP") << "SHA-256"
	                                  << "tcp"
	                                  << "secret" << int(RegistrationState::Ok);
	QTest::newRow("wrong password") << "SHA-256"
	                                << "udp"
	                                << "guess" << int(RegistrationState::Failed);
}

void TestKamailio::registersWithDigest() {
	QFETCH(QString, algorithm);
	QFETCH(QString, transport);
	QFETCH(QString, password);
	QFETCH(int, state);
	const QString base = folder();
	Kamailio proxy;
	const QString error = proxy.start(base + "/kamailio", algorithm);
	QVERIFY2(error.isEmpty(), qPrintable(error));
	Peer alice;
	QVERIFY(alice.start(base, "alice", proxy.peerSettings()));
	auto account = proxy.registerPeer(alice, transport, password);
	QVERIFY(account);
	// Waits for the state the row expects, so the refused row also passes through here and has to
	// reach Failed within the ten seconds.
	QTRY_COMPARE_WITH_TIMEOUT(int(account->getState()), state, 10000);
	if (state == int(RegistrationState::Ok)) {
		// The credentials found for the account must carry the algorithm the proxy was started
		// with, for example SHA-256. This shows which digest was used, where the state alone shows
		// only that some digest was accepted.
		QCOMPARE(account->findAuthInfo()->getAlgorithm(), algorithm.toStdString());
		alice.core()->stop();
		// Compared without waiting: stop() must have brought the account to Cleared by the time it
		// returns.
		QCOMPARE(account->getState(), RegistrationState::Cleared);
	} else {
		QCOMPARE(account->getError(), Reason::Unauthorized);
	}
}

void TestKamailio::callsThroughTheProxy_data() {
	QTest::addColumn<QString>("transport");
	QTest::addColumn<bool>("calleeHangsUp");
	QTest::newRow("udp, the caller hangs up") << "udp" << false;
	QTest::newRow("tcp, the callee hangs up") << "tcp" << true;
	QTest::newRow("tls, the caller hangs up") << "tls" << false;
	// The BYE reaches the caller over the connection it registered on: our listener has no certificate.
	QTest::newRow("tls, the callee hangs up") << "tls" << true;
}

void TestKamailio::callsThroughTheProxy() {
	QFETCH(QString, transport);
	QFETCH(bool, calleeHangsUp);
	Kamailio proxy;
	Peer alice, bob;
	startRegistered(proxy, alice, bob, transport);
	// A failed check in startRegistered has only ended the helper, so the test has to stop itself.
	if (QTest::currentTestFailed()) return;

	// Addressed to bob's record: only the proxy knows where he is.
	auto outgoing = alice.core()->inviteAddress(Factory::get()->createAddress("sip:bob@127.0.0.1"));
	QVERIFY(outgoing);
	// A refused call would never show up at bob, so the wait also ends when alice's call is
	// released. The size check that follows tells the two apart at once instead of after the full
	// ten seconds.
	QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty() || outgoing->getState() == Call::State::Released, 10000);
	QCOMPARE(bob.events->created.size(), size_t(1));
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->getRemoteAddress()->getUsername(), std::string("alice"));
	// Ringing is awaited before bob accepts, as the state could no longer be observed once the
	// call is answered.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingRinging, 5000);
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	// Challenged first: the library answered the proxy's 407.
	QVERIFY(proxy.log().contains("proxy: challenge INVITE from alice"));
	// With the first row this looks for "proxy: INVITE from alice to bob over udp", so a call that
	// went over another transport fails here.
	QVERIFY(proxy.log().contains(QString("proxy: INVITE from alice to bob over %1").arg(transport).toUtf8()));

	// Media flows straight between the two: alice's tone is heard at bob's side.
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getRtpPacketsReceived() > 20, 5000);

	// In-dialog requests take the recorded route: through the proxy.
	auto &ender = calleeHangsUp ? incoming : outgoing;
	QCOMPARE(ender->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	// Looks at the side that did not hang up: alice when the callee ends the call, otherwise bob.
	// End passes on the way to Released, so it is looked up in the recorded events rather than in
	// the current state.
	QVERIFY((calleeHangsUp ? alice : bob).events->saw(Call::State::End));
	QCOMPARE(outgoing->getCallLog()->getStatus(), Call::Status::Success);
	// Taken after both calls are released, when the BYE has been through the proxy. The whole log
	// is printed if a line is absent.
	const QByteArray log = proxy.log();
	QVERIFY2(log.contains("proxy: in-dialog ACK from alice"), log.constData());
	QVERIFY2(log.contains(QString("proxy: in-dialog BYE from %1").arg(calleeHangsUp ? "bob" : "alice").toUtf8()),
	         log.constData());
}

void TestKamailio::messageThroughTheProxy() {
	Kamailio proxy;
	Peer alice, bob;
	startRegistered(proxy, alice, bob, "udp");
	if (QTest::currentTestFailed()) return;

	auto room = basicChatRoom(alice.core(), "sip:bob@127.0.0.1");
	QVERIFY(room);
	auto message = room->createMessageFromUtf8("Through the proxy");
	message->send();
	// Any state other than InProgress ends the wait, so a failed delivery goes on to the
	// comparisons below and shows its state there instead of a timeout.
	QTRY_VERIFY_WITH_TIMEOUT(message->getState() != ChatMessage::State::InProgress, 10000);
	QVERIFY(proxy.log().contains("proxy: challenge MESSAGE from alice"));
	QCOMPARE(message->getState(), ChatMessage::State::Delivered);
	// Alice's Delivered state does not prove that bob's side has already handled the message, so
	// his list gets a wait of its own.
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	QCOMPARE(QString::fromStdString(bob.events->received.front()->getContents().front()->getUtf8Text()).trimmed(),
	         QString("Through the proxy"));
	QVERIFY(proxy.log().contains("proxy: MESSAGE from alice to bob over udp"));
}

void TestKamailio::holdAndTransferThroughTheProxy() {
	Kamailio proxy;
	Peer alice, bob, carol;
	startRegistered(proxy, alice, bob, "udp");
	if (QTest::currentTestFailed()) return;
	// The parent of alice's folder puts carol beside her in the same run. Calling folder() here
	// would count up and give a new one.
	QVERIFY(carol.start(QFileInfo(alice.folder).path(), "carol", proxy.peerSettings()));
	auto account = proxy.registerPeer(carol, "udp");
	QVERIFY(account);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);

	auto outgoing = alice.core()->inviteAddress(Factory::get()->createAddress("sip:bob@127.0.0.1"));
	// Bob's list holds one call only because this proxy and these peers are new to the test; the
	// front entry is therefore the call just made.
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 10000);
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);

	// Hold and resume: re-INVITEs along the recorded route.
	QCOMPARE(outgoing->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Paused, 5000);
	// Both ends must agree before the call is resumed: alice is Paused because she asked for it,
	// bob is PausedByRemote because he was told.
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::PausedByRemote, 5000);
	QCOMPARE(outgoing->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(proxy.log().contains("proxy: in-dialog INVITE from alice"));

	// Blind transfer of bob to carol's record: the REFER and NOTIFYs take the route, bob's new call the proxy.
	QCOMPARE(outgoing->transferTo(Factory::get()->createAddress("sip:carol@127.0.0.1")), 0);
	QTRY_COMPARE_WITH_TIMEOUT(carol.events->created.size(), size_t(1), 10000);
	auto atCarol = carol.events->created.front();
	// The new call must come from bob. Alice's name here would mean she had placed the call
	// herself instead of passing bob on.
	QCOMPARE(atCarol->getRemoteAddress()->getUsername(), std::string("bob"));
	QCOMPARE(atCarol->accept(), 0);
	// Alice learns from bob's notifications that carol answered. After that both ends of the first
	// call must be released while carol's call keeps running.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getTransferState(), Call::State::Connected, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(atCarol->getState(), Call::State::StreamsRunning, 5000);
	const QByteArray log = proxy.log();
	QVERIFY2(log.contains("proxy: in-dialog REFER from alice"), log.constData());
	QVERIFY2(log.contains("proxy: in-dialog NOTIFY from bob"), log.constData());
	QVERIFY2(log.contains("proxy: INVITE from bob to carol over udp"), log.constData());
}

QTEST_GUILESS_MAIN(TestKamailio)
#include "tst_vantrope_kamailio.moc"
