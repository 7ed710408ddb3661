/*
 * Places SIP calls over the loopback interface, between two cores or between a core and sipp, and
 * checks states, media, logs and headers. A test takes a folder of its own, starts its peers
 * there, then waits with the QTRY_ macros, which keep the event loop running so that the other
 * side can move on. A state read with a plain QCOMPARE must therefore hold already at that point.
 * States that have passed are looked up in what the peer's events object has kept. Where a sipp
 * scenario judges the exchange, its verdict is read from the exit code.
 */
#include <QLibrary>
#include <QTest>

#include "../common/TestPaths.h"
#include "CallFixtures.h"
#include "MediaProbe.h"
#include "vantrope/Config.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/MediaFileReader.h"

using namespace vantrope;
using namespace callfixtures;

// Two of our cores and sipp calling one another on the loopback interface.
class TestCall : public QObject {
	Q_OBJECT

private slots:
	// Qt Test runs this once before the other slots, and a failure here keeps them from running.
	void initTestCase() {
		QVERIFY(mDir.isValid());
		// Twenty-odd packets of silence would prove little, so the audio test has alice capture
		// from this file and looks for its level at bob's side.
		QVERIFY(writeToneWav(mDir.path() + "/tone.wav"));
	}
	// Qt Test calls the slot ending in _data first, to fill the table, then the slot of the same
	// name once for each row.
	void twoCoresHoldAnAudioCall_data();
	void twoCoresHoldAnAudioCall();
	void codecChoicesMadeAfterStartApplyToIncomingCalls();
	void declinedCallEndsWithTheReason();
	void callerCancelsBeforeAnswer();
	// The rows come from the shared fixture and must supply the columns "written" and "arriving",
	// which the test fetches by name.
	void callerNameArrivesAsWritten_data() { displayNameRows(); }
	void callerNameArrivesAsWritten();
	void namedCalleeIsReached();
	void sippAnswersOrRejects_data();
	void sippAnswersOrRejects();
	void sippCallsIn();
	void forwardedCallsAreSentOn_data();
	void forwardedCallsAreSentOn();
	void malformedOrUnplayableOffersAreRefused_data();
	void malformedOrUnplayableOffersAreRefused();
	void customHeadersTravelInTheInvite();
	void challengedByeIsAnsweredAfterTheCallIsGone();
	void listenersMayCallBackIntoTheCore();
	void stopEndsLiveCallsAndTellsListenersAtTheNextIterate();
	void optionsAreAnsweredWithWhatWeTake();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	// Gives another path at every call, run1 and then run2, so a test calls it once and keeps the
	// result; a second call would not lead back to the same files. The counter also keeps the rows
	// of one data-driven test apart.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

// The encryption travels as an int and is cast back in the test, so the enum need not be made
// known to Qt's meta-type system.
void TestCall::twoCoresHoldAnAudioCall_data() {
	QTest::addColumn<QString>("codec");
	QTest::addColumn<int>("encryption");
	QTest::newRow("pcmu") << "PCMU" << int(MediaEncryption::None);
	QTest::newRow("pcma") << "PCMA" << int(MediaEncryption::None);
	QTest::newRow("opus over srtp") << "opus" << int(MediaEncryption::SRTP);
	// Offered once its library is loaded and the plug-ins are reloaded.
	QTest::newRow("codec of a plug-in") << "L16" << int(MediaEncryption::None);
}

// Follows one call through its whole life: offer, ringing, answer, sound both ways, recording,
// hang-up and log. Bob's side records, so the file shows what was captured as well as what the
// statistics claim.
void TestCall::twoCoresHoldAnAudioCall() {
	QFETCH(QString, codec);
	QFETCH(int, encryption);
	const QString base = folder();
	Peer alice, bob;
	// Because of the prepend, the text given to alice reads "[sound]" first and the
	// null_capture_wav line after it; the key has to stand below its section.
	QVERIFY(
	    alice.start(base, "alice", QString("null_capture_wav=%1/tone.wav\n").arg(mDir.path()).prepend("[sound]\n")));
	QVERIFY(bob.start(base, "bob"));
	if (codec == "L16") {
		// Looks at the codecs the core lists now, so the same check serves before and after the
		// plug-ins are reloaded.
		const auto listed = [](const Peer &peer) {
			for (const auto &payload : peer.core()->getAudioPayloadTypes())
				if (payload->getMimeType() == "L16") return true;
			return false;
		};
		// Without this check the row would also pass if L16 were built in, and would then say
		// nothing about the plug-in.
		QVERIFY(!listed(alice));
		// The QLibrary object goes at the end of this block, but Qt leaves the library loaded
		// unless unload() is called, so the codec's code stays in place for the call below.
		QLibrary library(testpaths::buildPath(CODEC_PLUGIN));
		QVERIFY2(library.load(), qPrintable(library.errorString()));
		// Both cores are reloaded: alice has to offer the codec and bob has to accept it.
		alice.core()->reloadFwPlugins("");
		bob.core()->reloadFwPlugins("");
		QVERIFY(listed(alice));
		QVERIFY(listed(bob));
	}
	// Only the codec under test is left enabled on the caller.
	for (const auto &payload : alice.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == codec.toStdString());

	// A null call asks for parameters that belong to no call yet; further down, bob's are made
	// from the incoming call he is about to answer.
	auto params = alice.core()->createCallParams(nullptr);
	params->setMediaEncryption(static_cast<MediaEncryption>(encryption));
	auto outgoing = alice.call(bob, params);
	QVERIFY(outgoing);
	// Read without waiting: the call has to be in this state as soon as it is placed, before the
	// event loop has run again.
	QCOMPARE(outgoing->getState(), Call::State::OutgoingProgress);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->getState(), Call::State::IncomingReceived);
	QCOMPARE(incoming->getDir(), Call::Dir::Incoming);
	QCOMPARE(incoming->getRemoteAddress()->getUsername(), std::string("alice"));
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingRinging, 5000);

	incoming->getParams();
	const QString recording = base + "/bob.mkv";
	auto answer = bob.core()->createCallParams(incoming);
	// The file has to be named in the parameters the call is accepted with. Naming it does not
	// begin the recording; startRecording() does that once the streams run.
	answer->setRecordFile(recording.toStdString());
	QCOMPARE(incoming->acceptWithParams(answer), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(alice.events->saw(Call::State::Connected));
	QCOMPARE(QString::fromStdString(outgoing->getCurrentParams()->getUsedAudioPayloadType()->getMimeType()), codec);
	incoming->startRecording();
	// Keeps the count of packets bob had sent once recording was under way, as the starting mark
	// for the wait below. An empty result means it never got that far.
	const auto sentRecording = audioSentOnceRecording(bob, incoming, recording);
	QVERIFY(sentRecording);

	// The tone sent by alice is played at bob's side.
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getRtpPacketsReceived() > 20, 5000);
	// The level is checked at both ends, as played by bob and as captured by alice, so a failure
	// tells whether the tone was lost at the source or on the way.
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getRecordVolume() > -30.f, 5000);
	QVERIFY(incoming->getAudioStats()->getDownloadBandwidth() > 0.f);
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getRtpPacketsReceived() > 20, 5000);
	// Sixty more packets than at the mark, so the recording has had time to grow. Were the mark
	// 40, the call would go on until 100 had been sent. Hanging up sooner could leave the file
	// shorter than the length asked for below.
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getRtpPacketsSent() >= *sentRecording + 60, 5000);

	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	// By now the call is Released, so End can only be found among the states bob's listener noted.
	QVERIFY(bob.events->saw(Call::State::End));
	QCOMPARE(bob.events->lastCallEnded, 1);
	QCOMPARE(bob.core()->getCallsNb(), 0);

	// The recording is Opus in Matroska and holds the tone: its samples are far from silent.
	const auto probed = mediaprobe::probe(recording);
	QCOMPARE(probed.format, QString("matroska,webm"));
	QCOMPARE(probed.audioCodec, QString("opus"));
	// This goes with the wait for sixty packets: at 20 ms of sound in each, they make 1200 ms.
	// Change one figure and the other has to follow.
	QVERIFY(probed.durationMs >= 1200);
	media::MediaFileReader reader;
	QVERIFY(reader.open(recording.toStdString()));
	std::vector<int16_t> samples;
	// The body is empty because read() gathers the sound in the vector, and the checks below take
	// the vector to hold the whole recording. They count 48 samples to a millisecond, so 57600
	// samples make 1200 ms.
	while (reader.read(samples, 48000)) {
	}
	QVERIFY(media::frameLevel(samples.data(), samples.size()) > -30.f);
	// The length the file gives is the length of the sound it holds.
	QVERIFY2(std::abs(static_cast<int>(samples.size() / 48) - probed.durationMs) <= 50,
	         qPrintable(QString("%1 ms of sound, %2 ms said").arg(samples.size() / 48).arg(probed.durationMs)));

	// Both sides keep a log that outlives the core.
	auto logs = bob.core()->getCallLogs();
	QCOMPARE(logs.size(), size_t(1));
	QCOMPARE(logs.front()->getStatus(), Call::Status::Success);
	QCOMPARE(logs.front()->getDir(), Call::Dir::Incoming);
	// The core is asked for again through bob after the restart, so the entry found is one read
	// back and not one still held from before.
	QVERIFY(bob.restart());
	QCOMPARE(bob.core()->getCallLogs().size(), size_t(1));
	QCOMPARE(alice.core()->getCallLogs().front()->getStatus(), Call::Status::Success);
}

// Alice is left with PCMU alone and bob with everything but PCMU, so the two lists cannot meet
// whatever other codecs are present.
void TestCall::codecChoicesMadeAfterStartApplyToIncomingCalls() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	for (const auto &payload : alice.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == "PCMU");
	for (const auto &payload : bob.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() != "PCMU");
	// Bob's changes have to be settled before the INVITE reaches him; a call placed at once would
	// race with them and might still be matched against the old list.
	QTRY_VERIFY_WITH_TIMEOUT(!bob.core()->getConfig()->isDirty(), 5000);
	// Nothing in common: refused before bob hears of a call.
	auto outgoing = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	// Error is passed on the way to Released, so it is looked up among the noted states.
	QVERIFY(alice.events->saw(Call::State::Error));
	QVERIFY(bob.events->created.empty());
}

// The reason bob gives has to reach alice across the wire, and both logs have to say Declined,
// each side having worked that out for itself.
void TestCall::declinedCallEndsWithTheReason() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto outgoing = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	QCOMPARE(bob.events->created.front()->decline(Reason::Busy), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QVERIFY(alice.events->saw(Call::State::Error));
	QCOMPARE(outgoing->getReason(), Reason::Busy);
	QCOMPARE(outgoing->getCallLog()->getStatus(), Call::Status::Declined);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.front()->getState(), Call::State::Released, 5000);
	QCOMPARE(bob.events->created.front()->getCallLog()->getStatus(), Call::Status::Declined);
}

// The same call is logged differently at each end: Aborted for the caller who gave up, Missed for
// the one who never answered.
void TestCall::callerCancelsBeforeAnswer() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto outgoing = alice.call(bob);
	// Waits for ringing first, since SIP lets a CANCEL go out only after a provisional response to
	// the INVITE has come.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingRinging, 5000);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QCOMPARE(outgoing->getCallLog()->getStatus(), Call::Status::Aborted);
	// Bob's network thread answers Ringing before his core has told of the call.
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	QCOMPARE(incoming->getCallLog()->getStatus(), Call::Status::Missed);
}

// Compares the name bob reads from the caller's address with the one the row expects, which may
// differ from the one alice was given.
void TestCall::callerNameArrivesAsWritten() {
	QFETCH(QString, written);
	QFETCH(QString, arriving);
	Peer alice, bob;
	QVERIFY(startNamedPair(folder(), written, alice, bob));
	auto outgoing = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	QCOMPARE(bob.events->created.front()->getRemoteAddress()->getDisplayName(), arriving.toStdString());
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingRinging, 5000);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.front()->getState(), Call::State::Released, 5000);
}

void TestCall::namedCalleeIsReached() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto address = Factory::get()->createAddress(bob.uri().toStdString());
	// The quotes inside the name have to be escaped in the SIP header, and must neither break the
	// INVITE nor show up escaped in the call's own address.
	address->setDisplayName("Bob \"B\"");
	auto outgoing = alice.core()->inviteAddress(address);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	QCOMPARE(outgoing->getRemoteAddress()->getDisplayName(), std::string("Bob \"B\""));
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.front()->getState(), Call::State::Released, 5000);
}

// The reason and the status are separate columns because they do not go together one to one: 486
// and 603 both count as Declined, while 404 counts as Aborted.
void TestCall::sippAnswersOrRejects_data() {
	QTest::addColumn<QString>("scenario");
	QTest::addColumn<int>("reason");
	QTest::addColumn<int>("status");
	QTest::newRow("answered") << "uas_answer.xml" << int(Reason::None) << int(Call::Status::Success);
	QTest::newRow("486") << "uas_486.xml" << int(Reason::Busy) << int(Call::Status::Declined);
	QTest::newRow("603") << "uas_603.xml" << int(Reason::Declined) << int(Call::Status::Declined);
	QTest::newRow("404") << "uas_404.xml" << int(Reason::NotFound) << int(Call::Status::Aborted);
}

void TestCall::sippAnswersOrRejects() {
	QFETCH(QString, scenario);
	QFETCH(int, reason);
	QFETCH(int, status);
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	testpeers::Sipp sipp;
	// With "-m 1" sipp quits after one call, and the wait for the process to end relies on it.
	QVERIFY(sipp.start(scenario, "u1", base, {"-m", "1"}));
	auto outgoing = alice.core()->inviteAddress(
	    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()));
	QVERIFY(outgoing);
	// Only this scenario sets up a call that has to be hung up from our side; the others refuse
	// it, and the call reaches Released by itself.
	if (scenario == "uas_answer.xml") {
		QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
		QCOMPARE(outgoing->getCurrentParams()->getUsedAudioPayloadType()->getMimeType(), std::string("PCMU"));
		QCOMPARE(outgoing->terminate(), 0);
	}
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 10000);
	QCOMPARE(int(outgoing->getReason()), reason);
	QCOMPARE(int(outgoing->getCallLog()->getStatus()), status);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

// The other direction: sipp calls and also hangs up, so the test never terminates the call. "-s"
// names the user called and "-d" sets the pause in milliseconds.
void TestCall::sippCallsIn() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uac_call.xml", "u1", base,
	                   {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1", "-d", "500"}));
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->getState(), Call::State::IncomingReceived);
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	// sipp hangs up after its pause.
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 10000);
	QCOMPARE(incoming->getCallLog()->getStatus(), Call::Status::Success);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCall::forwardedCallsAreSentOn_data() {
	QTest::addColumn<int>("mode");
	QTest::newRow("to an address") << int(CallForwardingMode::ToAddress);
	QTest::newRow("to the voicemail of the account called") << int(CallForwardingMode::ToVoicemail);
}

// Forwarded, an INVITE gets 302 with the target in its Contact (the scenario fails on anything
// else) and no call is made of it; switched off, the next one rings.
void TestCall::forwardedCallsAreSentOn() {
	QFETCH(int, mode);
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	const auto target = Factory::get()->createAddress("sip:forwarded@127.0.0.1:5999");
	if (mode == int(CallForwardingMode::ToAddress)) {
		bob.core()->setCallForwarding(CallForwardingMode::ToAddress, target);
	} else {
		QVERIFY(bob.setDisplayName("Bob"));
		// In voicemail mode no target is passed to setCallForwarding(), so it has to be in the
		// default account's parameters beforehand. They are changed on a clone and handed back
		// with setParams().
		auto params = bob.core()->getDefaultAccount()->getParams()->clone();
		params->setVoicemailAddress(target);
		QCOMPARE(bob.core()->getDefaultAccount()->setParams(params), 0);
		bob.core()->setCallForwarding(CallForwardingMode::ToVoicemail);
	}
	QCOMPARE(int(bob.core()->getCallForwardingMode()), mode);
	const QStringList peer{QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"};
	testpeers::Sipp forwarded;
	QVERIFY(forwarded.start("uac_forwarded.xml", "u1", base, peer));
	QTRY_VERIFY_WITH_TIMEOUT(forwarded.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(forwarded.process.exitCode(), 0);

	bob.core()->setCallForwarding(CallForwardingMode::Off);
	testpeers::Sipp ringing;
	// Adds the pause to a copy of the shared arguments, so the constant list stays as the first
	// run used it.
	QVERIFY(ringing.start("uac_call.xml", "u1", base,
	                      QStringList(peer) << "-d"
	                                        << "200"));
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->getState(), Call::State::IncomingReceived);
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(ringing.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(ringing.process.exitCode(), 0);
	// One call after two INVITEs: the forwarded one left none behind, not even late.
	QCOMPARE(bob.events->created.size(), size_t(1));
}

void TestCall::malformedOrUnplayableOffersAreRefused_data() {
	QTest::addColumn<QString>("scenario");
	QTest::newRow("malformed sdp gets 400") << "uac_bad_sdp.xml";
	QTest::newRow("unknown codec gets 488") << "uac_unknown_codec.xml";
}

void TestCall::malformedOrUnplayableOffersAreRefused() {
	QFETCH(QString, scenario);
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	// The scenario itself checks the answer: it fails on any other status.
	QVERIFY(sipp.start(scenario, "u1", base, {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
	// The refusal has to come before the core makes a call of the offer, so bob's listener never
	// hears of it.
	QVERIFY(bob.events->created.empty());
}

void TestCall::customHeadersTravelInTheInvite() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uas_486.xml", "u1", base, {"-m", "1"}));
	// The scenario refuses the call, so nothing has to be hung up here; the INVITE it was sent is
	// all that matters.
	auto params = alice.core()->createCallParams(nullptr);
	params->addCustomHeader("X-Meeting", "room 7");
	params->addCustomHeader("X-Injected", "a\r\nVia: evil"); // refused: it would add a header line
	auto outgoing = alice.core()->inviteAddressWithParams(
	    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()), params);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 10000);
	// The trace is read only after sipp has ended, when it is complete. Otherwise the absence of a
	// header could merely mean it was not written yet.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QVERIFY(sipp.trace().contains("X-Meeting: room 7"));
	QVERIFY(!sipp.trace().contains("X-Injected"));
}

void TestCall::challengedByeIsAnsweredAfterTheCallIsGone() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	// The credentials are in place before the call, since by the time the BYE is challenged no
	// call is left to ask for them.
	alice.core()->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "secret", "", "", ""));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uas_bye_challenge.xml", "u1", base, {"-m", "1"}));
	auto outgoing = alice.core()->inviteAddress(
	    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()));
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	// The call is released at once; libre answers the BYE's challenge on its own, later.
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	// sipp fails unless the second BYE carries alice's digest.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 15000);
	QCOMPARE(sipp.process.exitCode(), 0);
	// Two BYEs in all: the first without credentials, which is challenged, and the one that
	// answers the challenge.
	QCOMPARE(sipp.received("BYE "), 2);
}

namespace {
// A listener that calls back into the core from its callbacks, and notes any callback
// that comes while the test is inside a call of its own into the core.
class Reentrant : public CoreListener {
public:
	// Listens to nobody yet: calls from `caller` to `callee` once it acts.
	static std::shared_ptr<Reentrant> between(const Peer &caller, const Peer &callee) {
		// The listener is built in two steps because it needs a shared pointer to itself, which
		// exists only once make_shared has returned.
		auto listener = std::make_shared<Reentrant>();
		listener->core = caller.core();
		listener->target = Factory::get()->createAddress(callee.uri().toStdString());
		listener->self = listener;
		return listener;
	}

	// Weak, so that the listener does not keep the core alive; the callback locks it and does
	// nothing more if the core has gone.
	std::weak_ptr<Core> core;
	std::shared_ptr<Address> target;
	// The pointer removeListener() has to be given. It makes the listener own itself, a cycle that
	// lasts until the callback resets it; empty, it also marks that the listener has already
	// acted.
	std::shared_ptr<Reentrant> self;
	// Raised by the test around its own calls into the core. A callback that comes meanwhile sets
	// calledOutsideIterate, which is never cleared, so one such callback is enough to be seen at
	// the end.
	bool insideCoreCall = false;
	bool calledOutsideIterate = false;
	std::vector<Call::State> states;
	std::shared_ptr<Call> started;

	void onCallCreated(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &) override { check(); }
	void onCallStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &) override {
		check();
		states.push_back(state);
		const auto owner = core.lock();
		// Acts at the first End only. The states before it and the later Released are merely
		// noted, and a second End finds self empty.
		if (state != Call::State::End || !owner || !self) return;
		// Ends every other call, starts a new one, and leaves.
		for (const auto &other : owner->getCalls())
			if (other != call) other->terminate();
		started = owner->inviteAddress(target);
		// The order matters: self is passed on before it is reset, and the reset comes last
		// because it may drop the last reference to this object. The tests hold one of their own,
		// through which they read the results.
		owner->removeListener(self);
		self.reset();
	}

private:
	void check() {
		if (insideCoreCall) calledOutsideIterate = true;
	}
};
} // namespace

void TestCall::listenersMayCallBackIntoTheCore() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto listener = Reentrant::between(alice, bob);
	alice.core()->addListener(listener);

	// Placing a call tells nobody before the next iterate.
	listener->insideCoreCall = true;
	// Two calls are placed so that, when the first ends, the listener has another one to terminate
	// from inside its callback.
	auto first = alice.call(bob);
	auto second = alice.call(bob);
	listener->insideCoreCall = false;
	QVERIFY(first && second);
	QCOMPARE(first->getState(), Call::State::OutgoingProgress);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(2), 5000);
	for (const auto &incoming : bob.events->created)
		QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(second->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), Call::State::StreamsRunning, 5000);

	// Bob hangs up the first: alice's listener ends the second and calls again from inside its callback.
	QCOMPARE(bob.events->created.front()->terminate(), 0);
	// The third call bob sees is the one the listener placed when the first ended.
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(3), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(second->getState(), Call::State::Released, 5000);
	QVERIFY(listener->started);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created[1]->getState(), Call::State::Released, 5000);
	QCOMPARE(first->getState(), Call::State::Released);
	QVERIFY(!listener->calledOutsideIterate);
	// It removed itself: the states of the calls that followed never reached it.
	QCOMPARE(std::count(listener->states.begin(), listener->states.end(), Call::State::End), 1);
	// The listener has left by now, so the test itself ends the call it started, through the
	// pointer the listener kept.
	QCOMPARE(listener->started->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(listener->started->getState(), Call::State::Released, 5000);
}

// Stops a core that has one answered call and one unanswered, so both ways of ending a call are
// gone through in a single stop().
void TestCall::stopEndsLiveCallsAndTellsListenersAtTheNextIterate() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto listener = Reentrant::between(alice, bob);
	auto first = alice.call(bob);
	auto second = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(2), 5000);
	QCOMPARE(bob.events->created.front()->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), Call::State::StreamsRunning, 5000);
	// Added only now, so that its list of states starts empty and whatever it holds later was told
	// after the stop began.
	alice.core()->addListener(listener);

	// Stopping tells nobody while it runs; the calls are over when it returns.
	listener->insideCoreCall = true;
	alice.core()->stop();
	listener->insideCoreCall = false;
	// Compared without waiting: no event loop runs between stop() and these lines, so the calls
	// must be Released by the time it returns.
	QCOMPARE(first->getState(), Call::State::Released);
	QCOMPARE(second->getState(), Call::State::Released);
	QVERIFY(listener->states.empty());
	// The next iterates bring the news; what the listener tries from its callback finds a stopped core.
	QTRY_COMPARE_WITH_TIMEOUT(
	    std::count(alice.events->states.begin(), alice.events->states.end(), Call::State::Released), 2, 5000);
	QVERIFY(!listener->calledOutsideIterate);
	QVERIFY(!listener->started);
	// Two calls ended, yet the listener is told once that the last has gone.
	QCOMPARE(alice.events->lastCallEnded, 1);
	// The BYE and the CANCEL went out before the stack closed.
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.front()->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.back()->getState(), Call::State::Released, 5000);
	// Both calls are in the log that outlives the core.
	QVERIFY(alice.restart());
	QCOMPARE(alice.core()->getCallLogs().size(), size_t(2));
}

void TestCall::optionsAreAnsweredWithWhatWeTake() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	// The scenario fails on anything but a 200 with Allow, Accept and Supported.
	QVERIFY(sipp.start("uac_options.xml", "u1", base, {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
	// The text is compared as a whole, order included, so a method added to those the core takes,
	// or a change in their order, has to be made here too.
	QVERIFY(sipp.trace().contains("Allow: INVITE, ACK, CANCEL, BYE, OPTIONS, MESSAGE"));
}

// Gives the program a main() with a QCoreApplication, so it needs no display. The class is
// declared in this source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestCall)
#include "tst_vantrope_call.moc"
