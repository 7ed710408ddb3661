/*
 * Places calls between cores that run in this process, or from a core to a SIPp scenario, and
 * compares the samples in each core's tones.wav with those the tone generator returns. A test
 * starts its peers through start(), drives the call from state to state, then reads the file:
 * startsWith() serves while a tone may still be playing, holdsOnly() once it has ended. Where
 * tones are off, the proof is that the file does not exist, so each run needs a folder of its own.
 */
#include <QTest>

#include "CallFixtures.h"
#include "vantrope/media/ProgressTones.h"
#include "vantrope/media/TonePlayer.h"

using namespace vantrope;
using namespace callfixtures;
using media::ProgressTone;

namespace {
// Shares the int column "heard" with the ProgressTone values, so no tone may have this value.
constexpr int kNoTone = -1;

// Made at the player's own rate, so the result can be compared with the file sample by sample.
// Rounds follow each other without a gap: two rounds are exactly twice as long as one.
std::vector<qint16> tone(ProgressTone which, int rounds = 1) {
	const auto round = media::progressTone(which, media::TonePlayer::kRate);
	std::vector<qint16> samples;
	for (int i = 0; i < rounds; ++i)
		samples.insert(samples.end(), round.begin(), round.end());
	return samples;
}

QString tonesFile(const Peer &peer) {
	return peer.folder + "/tones.wav";
}

// The peer's tones file starts with `expected`, played from its start.
bool startsWith(const Peer &peer, const std::vector<qint16> &expected) {
	const Wav played = Wav::read(tonesFile(peer));
	// The size check has to come before std::equal, which would otherwise read past the end of a
	// file that is still shorter than the tone.
	return played.rate == media::TonePlayer::kRate && played.samples.size() >= expected.size() &&
	       std::equal(expected.begin(), expected.end(), played.samples.begin());
}

// Once the player has let go of the file, it holds `expected` and nothing after it.
bool holdsOnly(const Peer &peer, const std::vector<qint16> &expected) {
	// An announced count above zero is the sign that the player has closed the file. The wait
	// keeps the event loop turning, and a timeout makes the whole check false.
	if (!QTest::qWaitFor([&] { return Wav::announcedSamples(tonesFile(peer)) > 0; }, 10000)) return false;
	return startsWith(peer, expected) && Wav::read(tonesFile(peer)).samples.size() == expected.size();
}
} // namespace

// The tones of a call's progress, as the null device plays them into each core's file. A core
// plays them from inside iterate(), which runs in this thread: once a state is seen here, the tone
// it brings is in the file.
class TestCallTones : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	// Runs before every data row as well, giving run1, run2 and so on, so a file left by one row
	// can't spoil another row's check for a missing file.
	void init() { mBase = mDir.path() + "/run" + QString::number(++mRun); }
	void everyToneIsShortAndItsOwn();
	void ringbackUntilTheAnswerThenTheEnd_data() { onAndOff(); }
	void ringbackUntilTheAnswerThenTheEnd();
	void refusedOrFailedCalls_data();
	void refusedOrFailedCalls();
	void earlyMediaHasNoRingback();
	void secondCallWaits_data() { onAndOff(); }
	void secondCallWaits();
	void switchedOffWhileTheRingbackPlays();

private:
	void onAndOff() {
		QTest::addColumn<bool>("on");
		QTest::newRow("tones on") << true;
		QTest::newRow("tones off") << false;
	}
	// A core whose tones go into its folder's tones.wav; its ring stays quiet.
	bool start(Peer &peer, const QString &name, bool tones) {
		// The path must be the one tonesFile() builds from the peer's folder. If they differed,
		// the checks for a missing file would pass without proving anything.
		if (!peer.start(mBase, name,
		                QString("disable_ringing=1\nnull_local_playback_wav=%1/%2/tones.wav\n").arg(mBase, name)))
			return false;
		peer.core()->enableCallToneIndications(tones);
		return true;
	}
	// Reads the port from sipp, so sipp.start() has to come first.
	std::shared_ptr<Call> callSipp(Peer &peer, const testpeers::Sipp &sipp) {
		return peer.core()->inviteAddress(
		    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()));
	}
	// Null until an incoming call shows up, which lets the tests poll it. The direction matters
	// when a core has two calls, as alice does in secondCallWaits().
	std::shared_ptr<Call> incomingOf(const Peer &peer) {
		for (const auto &call : peer.core()->getCalls())
			if (call->getDir() == Call::Dir::Incoming) return call;
		return nullptr;
	}

	QTemporaryDir mDir;
	int mRun = 0;
	QString mBase;
};

// The other tests tell tones apart by their samples alone, so no two tones may be equal and none
// may be near silence. The limit of five seconds also keeps two rounds of ringback, at most ten
// seconds, within the 15 seconds that the ringback test waits.
void TestCallTones::everyToneIsShortAndItsOwn() {
	const ProgressTone all[] = {ProgressTone::Ringback, ProgressTone::Busy, ProgressTone::CallEnded,
	                            ProgressTone::CallWaiting};
	for (const auto one : all) {
		const auto samples = tone(one);
		QVERIFY(!samples.empty());
		QVERIFY(samples.size() <= size_t(5 * media::TonePlayer::kRate));
		QVERIFY(std::any_of(samples.begin(), samples.end(), [](qint16 sample) { return std::abs(sample) > 4000; }));
		for (const auto other : all)
			if (other != one) QVERIFY(tone(other) != samples);
	}
}

void TestCallTones::ringbackUntilTheAnswerThenTheEnd() {
	QFETCH(bool, on);
	Peer alice, bob;
	QVERIFY(start(alice, "alice", on));
	QVERIFY(start(bob, "bob", on));
	auto outgoing = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingRinging, 5000);
	if (on) {
		QVERIFY(startsWith(alice, tone(ProgressTone::Ringback)));
		// Over and over while bob's phone rings.
		QTRY_VERIFY_WITH_TIMEOUT(startsWith(alice, tone(ProgressTone::Ringback, 2)), 15000);
	}
	QTRY_VERIFY_WITH_TIMEOUT(incomingOf(bob), 5000);
	auto incoming = incomingOf(bob);
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	// The ringback stopped with the answer: the player let go of the file.
	if (on) QVERIFY(Wav::announcedSamples(tonesFile(alice)) > 0);

	QCOMPARE(incoming->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	// Alice's file held ringback before. Finding only the ending tone in it means that a new tone
	// starts the file afresh instead of being appended.
	if (on) {
		// Both ends of the call hear that it is over.
		QVERIFY(holdsOnly(alice, tone(ProgressTone::CallEnded)));
		QVERIFY(holdsOnly(bob, tone(ProgressTone::CallEnded)));
	} else {
		QVERIFY(!QFile::exists(tonesFile(alice)));
		QVERIFY(!QFile::exists(tonesFile(bob)));
	}
}

void TestCallTones::refusedOrFailedCalls_data() {
	QTest::addColumn<QString>("scenario");
	QTest::addColumn<bool>("on");
	// An int rather than the enum, so that kNoTone fits in the same column.
	QTest::addColumn<int>("heard");
	QTest::newRow("busy") << "uas_486.xml" << true << int(ProgressTone::Busy);
	QTest::newRow("declined") << "uas_603.xml" << true << int(ProgressTone::Busy);
	QTest::newRow("not found") << "uas_404.xml" << true << int(ProgressTone::CallEnded);
	QTest::newRow("busy, tones off") << "uas_486.xml" << false << kNoTone;
	QTest::newRow("not found, tones off") << "uas_404.xml" << false << kNoTone;
}

void TestCallTones::refusedOrFailedCalls() {
	QFETCH(QString, scenario);
	QFETCH(bool, on);
	QFETCH(int, heard);
	Peer alice;
	QVERIFY(start(alice, "alice", on));
	testpeers::Sipp sipp;
	// With "-m 1" SIPp quits after one call, which the wait for its exit below relies on.
	QVERIFY(sipp.start(scenario, "u1", mBase, {"-m", "1"}));
	auto outgoing = callSipp(alice, sipp);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 10000);
	if (heard == kNoTone)
		QVERIFY(!QFile::exists(tonesFile(alice)));
	else
		QVERIFY(holdsOnly(alice, tone(ProgressTone(heard))));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	// Zero means SIPp saw the call go as its scenario describes, so the tone was heard for the
	// intended answer.
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCallTones::earlyMediaHasNoRingback() {
	Peer alice;
	QVERIFY(start(alice, "alice", true));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uas_early_media.xml", "u1", mBase, {"-m", "1"}));
	auto outgoing = callSipp(alice, sipp);
	// A passing state that is only polled for: the scenario has to stay in early media long enough
	// to be seen.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingEarlyMedia, 5000);
	// The peer's own sound played until the answer.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 10000);
	// Checked after the answer, this covers the whole time before it, since any ringback would
	// have left a file.
	QVERIFY(!QFile::exists(tonesFile(alice)));
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QVERIFY(holdsOnly(alice, tone(ProgressTone::CallEnded)));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCallTones::secondCallWaits() {
	QFETCH(bool, on);
	Peer alice, bob, carol;
	QVERIFY(start(alice, "alice", on));
	QVERIFY(start(bob, "bob", on));
	QVERIFY(start(carol, "carol", on));
	auto first = alice.call(bob);
	QTRY_VERIFY_WITH_TIMEOUT(incomingOf(bob), 5000);
	QCOMPARE(incomingOf(bob)->accept(), 0);
	// The first call must be running before carol calls, so that hers meets a busy alice.
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), Call::State::StreamsRunning, 5000);

	auto second = carol.call(alice);
	QTRY_VERIFY_WITH_TIMEOUT(incomingOf(alice), 5000);
	const auto waiting = incomingOf(alice);
	if (on) QVERIFY(startsWith(alice, tone(ProgressTone::CallWaiting)));
	// Alice stays with bob; carol hears the refusal.
	QCOMPARE(waiting->decline(Reason::Declined), 0);
	QTRY_COMPARE_WITH_TIMEOUT(second->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(waiting->getState(), Call::State::Released, 5000);
	// Declining gives carol the same tone as the 603 row above. Alice's file must hold exactly one
	// round of the waiting tone, so neither a repeat nor an ending tone may follow.
	if (on) {
		QVERIFY(holdsOnly(carol, tone(ProgressTone::Busy)));
		// A call that only waited ends without a tone.
		QVERIFY(holdsOnly(alice, tone(ProgressTone::CallWaiting)));
	} else {
		QVERIFY(!QFile::exists(tonesFile(alice)));
		QVERIFY(!QFile::exists(tonesFile(carol)));
	}
	// Refusing the second call must leave the first one untouched.
	QCOMPARE(first->getState(), Call::State::StreamsRunning);
	QCOMPARE(first->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), Call::State::Released, 5000);
}

void TestCallTones::switchedOffWhileTheRingbackPlays() {
	Peer alice, bob;
	QVERIFY(start(alice, "alice", true));
	QVERIFY(start(bob, "bob", false));
	auto outgoing = alice.call(bob);
	QTRY_VERIFY_WITH_TIMEOUT(startsWith(alice, tone(ProgressTone::Ringback)), 5000);
	alice.core()->enableCallToneIndications(false);
	// The ringback stops although bob's phone still rings, and the end of the call is silent.
	QTRY_VERIFY_WITH_TIMEOUT(Wav::announcedSamples(tonesFile(alice)) > 0, 5000);
	// Still ringing, so it was the switch and not a change of state that ended the tone.
	QCOMPARE(outgoing->getState(), Call::State::OutgoingRinging);
	// Clears away the ringback, so that a file found after the call could only come from an ending
	// tone.
	QVERIFY(QFile::remove(tonesFile(alice)));
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QVERIFY(!QFile::exists(tonesFile(alice)));
}

// Needs no display, as it sets up a QCoreApplication. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCallTones)
#include "tst_vantrope_calltones.moc"
