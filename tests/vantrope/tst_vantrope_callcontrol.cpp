/*
 * Drives calls through hold, update and transfer and checks them from several sides: the states a
 * listener hears, the negotiated audio direction and the RTP packet counters. Tests between our
 * own cores take a running call from startCall and then attach a Heard to it, so the recorded
 * lists hold just what the test itself caused. Tests against sipp let its scenario judge the
 * messages and read the verdict from the exit code. Requests such as pause() return at once and
 * their outcome arrives through the event loop, so a step that depends on an outcome waits for it
 * first. Refer-To parsing is checked from a table, without a call.
 */
#include <QTest>

#include "CallFixtures.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/call/ReferTo.h"

using namespace vantrope;
using namespace callfixtures;

// Lets the vector travel through QVariant, as the `states` column of
// foreignPeerChangesTheCall_data needs.
Q_DECLARE_METATYPE(std::vector<vantrope::Call::State>)

namespace {
// What one call's listener heard.
class Heard : public CallListener {
public:
	// In the order heard, repeats included, so a whole sequence can be compared and a surplus
	// change fails the test.
	std::vector<Call::State> states;
	std::vector<Call::State> transferStates;
	std::vector<std::string> referredTo;

	// The lists start empty here: states passed before this call are not in them. After startCall
	// that leaves out the set-up; in foreignPeerChangesTheCall it runs before accept(), so the
	// list begins with Connected.
	static std::shared_ptr<Heard> on(const std::shared_ptr<Call> &call) {
		auto heard = std::make_shared<Heard>();
		call->addListener(heard);
		return heard;
	}
	void onStateChanged(const std::shared_ptr<Call> &, Call::State state, const std::string &) override {
		states.push_back(state);
	}
	// Kept apart from `states`: the progress of a transfer is reported on the call being
	// transferred, while that call has a state of its own.
	void onTransferStateChanged(const std::shared_ptr<Call> &, Call::State state) override {
		transferStates.push_back(state);
	}
	// Stores the bare URI, so a display name or angle brackets cannot upset the comparison with
	// the target's uri().
	void onReferRequested(const std::shared_ptr<Call> &, const std::shared_ptr<const Address> &address) override {
		referredTo.push_back(address->asStringUriOnly());
	}
	// Finds a state the call has already left again, which polling getState() could miss: a paused
	// call that gets an offer goes to UpdatedByRemote and straight back to Paused.
	bool saw(Call::State state) const { return std::find(states.begin(), states.end(), state) != states.end(); }
};

// Reads the statistics afresh each time, so it can be polled inside a wait. The call must already
// have audio statistics.
uint64_t sent(const std::shared_ptr<Call> &call) {
	return call->getAudioStats()->getRtpPacketsSent();
}
uint64_t received(const std::shared_ptr<Call> &call) {
	return call->getAudioStats()->getRtpPacketsReceived();
}
MediaDirection direction(const std::shared_ptr<Call> &call) {
	return call->getCurrentParams()->getAudioDirection();
}

// Waits until both calls reported their counters `reports` more times: the negative checks
// on RTP end on these later reports, never on a sleep.
bool waitForReports(const std::shared_ptr<Call> &a, const std::shared_ptr<Call> &b, int reports) {
	for (int i = 0; i < reports; ++i) {
		// A new report shows as a different statistics object, so the current ones are remembered
		// at the start of each round.
		const auto statsA = a->getAudioStats();
		const auto statsB = b->getAudioStats();
		// Both sides must have reported before a round ends; one that reports twice meanwhile
		// still counts once. The 5 s apply to each round, so three reports may take up to 15 s.
		if (!QTest::qWaitFor([&] { return a->getAudioStats() != statsA && b->getAudioStats() != statsB; }, 5000))
			return false;
	}
	return true;
}
} // namespace

// Hold, resume, update and transfer between our cores and against sipp, on the loopback interface.
class TestCallControl : public QObject {
	Q_OBJECT

private slots:
	// Runs once before the tests. tone() merely names the file, so it has to be written before a
	// core is started with that setting.
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(writeToneWav(mDir.path() + "/tone.wav"));
	}
	// Qt Test runs a `_data` slot before the test of the same name, then runs that test once for
	// each row.
	void referToIsFollowedOnlyWhenSafe_data();
	void referToIsFollowedOnlyWhenSafe();
	void holdAndResumeOnBothSides();
	void bothHoldAtOnce();
	void updateChangesTheDirection();
	void holdAgainstAPeerThatCrossesAndChallenges();
	void foreignPeerChangesTheCall_data();
	void foreignPeerChangesTheCall();
	void earlyMediaGoesOnIntoTheCall();
	void blindTransfer_data();
	void blindTransfer();
	void attendedTransferReplacesTheTargetsCall();

private:
	// Two cores, the caller playing a tone, in a call both sides see running.
	bool startCall(Peer &alice, Peer &bob, std::shared_ptr<Call> &outgoing, std::shared_ptr<Call> &incoming);

	// Removed with everything in it when the test object goes.
	QTemporaryDir mDir;
	int mRun = 0;
	// Each call gives a new path, run1, then run2, so cores of different tests never share stored
	// data. Call it once per test and keep the result; a third peer finds the same folder through
	// the path of alice's.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
	QString tone() const { return "[sound]\nnull_capture_wav=" + mDir.path() + "/tone.wav\n"; }
};

// Returns false at the first step that fails, and the two calls may then still be null, so callers
// wrap it in QVERIFY.
bool TestCallControl::startCall(Peer &alice, Peer &bob, std::shared_ptr<Call> &outgoing,
                                std::shared_ptr<Call> &incoming) {
	const QString base = folder();
	// Both cores get the tone, so audio is expected in both directions.
	if (!alice.start(base, "alice", tone()) || !bob.start(base, "bob", tone())) return false;
	outgoing = alice.call(bob);
	// Bob has just been started, so the first call in his list is the one alice placed.
	if (!outgoing || !QTest::qWaitFor([&] { return !bob.events->created.empty(); }, 5000)) return false;
	incoming = bob.events->created.back();
	if (incoming->accept() != 0) return false;
	// The state alone does not prove that audio flows. More than 10 packets received on each side
	// do, and they give the later counter checks a stream that was really running.
	return QTest::qWaitFor(
	    [&] {
		    return outgoing->getState() == Call::State::StreamsRunning &&
		           incoming->getState() == Call::State::StreamsRunning && received(outgoing) > 10 &&
		           received(incoming) > 10;
	    },
	    5000);
}

void TestCallControl::referToIsFollowedOnlyWhenSafe_data() {
	QTest::addColumn<QString>("referTo");
	QTest::addColumn<int>("status");
	QTest::addColumn<QString>("uri");
	QTest::addColumn<QString>("replaces");
	// The defaults leave `uri` and `replaces` empty, so a refused row also checks that no part of
	// the target is handed out along with the error status.
	const auto row = [](const char *name, const QString &referTo, int status, const QString &uri = {},
	                    const QString &replaces = {}) { QTest::newRow(name) << referTo << status << uri << replaces; };
	row("sip", "<sip:carol@127.0.0.1:5070;transport=tcp>", 0, "sip:carol@127.0.0.1:5070;transport=tcp");
	row("sips, with a name", "\"Carol\" <sips:carol@example.org>", 0, "sips:carol@example.org");
	// The header value is percent-encoded inside the URI: %40 stands for @, %3B for ; and %3D for
	// =, so abc%40host%3Bto-tag%3D12 reads abc@host;to-tag=12. The URI comes back without its
	// header part.
	row("replaces", "<sip:carol@example.org?Replaces=abc%40host%3Bto-tag%3D12%3Bfrom-tag%3D34>", 0,
	    "sip:carol@example.org", "abc@host;to-tag=12;from-tag=34");
	row("other headers are dropped", "<sip:carol@example.org?Subject=hi&Priority=urgent>", 0, "sip:carol@example.org");
	// The rows with 403 can be read but ask for a scheme or method that is not followed; the rows
	// with 400 cannot be accepted as a target at all.
	row("http", "<http://evil.example/x>", 403);
	row("tel", "<tel:+4930123>", 403);
	row("another method", "<sip:carol@example.org;method=BYE>", 403);
	// Well formed apart from its length of 5018 characters, so the size alone must bring the
	// refusal.
	row("enormous", "<sip:" + QString(5000, 'a') + "@example.org>", 400);
	row("no host", "<sip:>", 400);
	row("no scheme", "carol", 400);
	// %0D%0A decodes to a line break, which would start a new header if the value were written
	// into a message. The whole target is refused, not cut at the break.
	row("header smuggled into replaces",
	    "<sip:c@example.org?Replaces=abc%3Bto-tag%3D1%3Bfrom-tag%3D2%0D%0AX-Evil%3A%201>", 400);
	// A dialog is identified by its call id and both tags, so a call id alone cannot name the call
	// to replace.
	row("replaces without tags", "<sip:c@example.org?Replaces=abc>", 400);
}

void TestCallControl::referToIsFollowedOnlyWhenSafe() {
	QFETCH(QString, referTo);
	QFETCH(int, status);
	QFETCH(QString, uri);
	QFETCH(QString, replaces);
	const auto target = internal::ReferTarget::fromHeader(referTo.toStdString());
	QCOMPARE(target.status, status);
	QCOMPARE(QString::fromStdString(target.uri), uri);
	QCOMPARE(QString::fromStdString(target.replaces.empty() ? "" : target.replaces.headerValue()), replaces);
	// Of this table, just the "replaces" row goes on to the round trip: the others were refused or
	// carry nothing to replace.
	if (status || replaces.isEmpty()) return;
	// What we send for an attended transfer reads back the same at the other end.
	const auto again = internal::ReferTarget::fromHeader(internal::referToHeader(uri.toStdString(), target.replaces));
	QCOMPARE(again.status, 0);
	QCOMPARE(QString::fromStdString(again.replaces.headerValue()), replaces);
}

void TestCallControl::holdAndResumeOnBothSides() {
	Peer alice, bob;
	std::shared_ptr<Call> outgoing, incoming;
	QVERIFY(startCall(alice, bob, outgoing, incoming));
	auto heardAlice = Heard::on(outgoing);
	auto heardBob = Heard::on(incoming);
	// Only a running call can be resumed.
	QCOMPARE(outgoing->resume(), -1);

	// Nothing is waited for here: the call must be Pausing as soon as pause() returns, and a
	// second hold is refused while the first is unanswered.
	QCOMPARE(outgoing->pause(), 0);
	QCOMPARE(outgoing->getState(), Call::State::Pausing);
	QCOMPARE(outgoing->pause(), -1);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Paused, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::PausedByRemote, 5000);
	// Each side gives the direction from its own point of view, so one hold reads SendOnly at
	// alice and RecvOnly at bob.
	QCOMPARE(direction(outgoing), MediaDirection::SendOnly);
	QCOMPARE(direction(incoming), MediaDirection::RecvOnly);
	QCOMPARE(incoming->getRemoteParams()->getAudioDirection(), MediaDirection::SendOnly);
	// Nothing is sent either way while held.
	QVERIFY(waitForReports(outgoing, incoming, 1));
	// Taken after one further report, so packets sent before the hold took effect are already
	// counted. Three more reports must then leave both numbers as they are.
	const uint64_t aliceSent = sent(outgoing), bobSent = sent(incoming);
	QVERIFY(waitForReports(outgoing, incoming, 3));
	QCOMPARE(sent(outgoing), aliceSent);
	QCOMPARE(sent(incoming), bobSent);

	// Held by both: bob's offer is inactive, alice stays paused.
	QCOMPARE(incoming->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Paused, 5000);
	// Alice is Paused both before and after bob's offer, so only the recorded state shows that the
	// offer has arrived and the checks below may run.
	QTRY_VERIFY_WITH_TIMEOUT(heardAlice->saw(Call::State::UpdatedByRemote), 5000);
	QCOMPARE(outgoing->getState(), Call::State::Paused);
	QCOMPARE(direction(incoming), MediaDirection::Inactive);
	QCOMPARE(direction(outgoing), MediaDirection::Inactive);

	// Alice resumes while bob still holds her; then bob resumes: the tone flows again.
	QCOMPARE(outgoing->resume(), 0);
	// Her own hold is lifted but bob's still stands, so she ends in PausedByRemote, not in
	// StreamsRunning.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::PausedByRemote, 5000);
	QCOMPARE(incoming->getState(), Call::State::Paused);
	QCOMPARE(incoming->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(direction(outgoing), MediaDirection::SendRecv);
	const uint64_t bobReceived = received(incoming);
	QTRY_VERIFY_WITH_TIMEOUT(received(incoming) > bobReceived + 20, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(received(outgoing) > aliceSent, 5000);

	using S = Call::State;
	// In pairs: her own hold gives Pausing and Paused, bob's hold UpdatedByRemote and Paused, her
	// resume Resuming and PausedByRemote. The last StreamsRunning comes from bob's resume.
	const std::vector<S> aliceStates{S::Pausing,  S::Paused,         S::UpdatedByRemote, S::Paused,
	                                 S::Resuming, S::PausedByRemote, S::StreamsRunning};
	QCOMPARE(heardAlice->states, aliceStates);
	// The mirror image: alice's hold gives PausedByRemote, his own Pausing and Paused, her resume
	// UpdatedByRemote and back to Paused, his own Resuming and StreamsRunning.
	const std::vector<S> bobStates{S::PausedByRemote, S::Pausing,  S::Paused,        S::UpdatedByRemote,
	                               S::Paused,         S::Resuming, S::StreamsRunning};
	QCOMPARE(heardBob->states, bobStates);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
}

void TestCallControl::bothHoldAtOnce() {
	Peer alice, bob;
	std::shared_ptr<Call> outgoing, incoming;
	QVERIFY(startCall(alice, bob, outgoing, incoming));
	// The two re-INVITEs cross: each side answers the other's with 491 and tries again later.
	QCOMPARE(outgoing->pause(), 0);
	// Follows the other hold without a wait in between; waiting for alice's hold to finish first
	// would make this an ordinary second hold.
	QCOMPARE(incoming->pause(), 0);
	// Paused on both sides is not enough, since a side can be paused before it has seen the
	// other's hold. Inactive on both shows that each hold got through. The 10 s leave room for the
	// delay before the retry.
	QTRY_VERIFY_WITH_TIMEOUT(
	    outgoing->getState() == Call::State::Paused && incoming->getState() == Call::State::Paused &&
	        direction(outgoing) == MediaDirection::Inactive && direction(incoming) == MediaDirection::Inactive,
	    10000);
}

void TestCallControl::updateChangesTheDirection() {
	Peer alice, bob;
	std::shared_ptr<Call> outgoing, incoming;
	QVERIFY(startCall(alice, bob, outgoing, incoming));
	auto heardAlice = Heard::on(outgoing);
	auto heardBob = Heard::on(incoming);
	// Starts from the call's present parameters, so just the two settings changed below differ.
	auto params = alice.core()->createCallParams(outgoing);
	params->setAudioDirection(MediaDirection::RecvOnly);
	params->enableMic(false);
	QCOMPARE(outgoing->update(params), 0);
	QCOMPARE(outgoing->getState(), Call::State::Updating);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(outgoing->getMicrophoneMuted());
	QCOMPARE(direction(outgoing), MediaDirection::RecvOnly);
	// Bob is not held by it: an update, nothing more.
	QTRY_COMPARE_WITH_TIMEOUT(heardBob->states.size(), size_t(2), 5000);
	// Waiting for two entries comes first because bob was in StreamsRunning before the update too,
	// so his state alone would not show that it had reached him.
	QCOMPARE(heardBob->states, (std::vector<Call::State>{Call::State::UpdatedByRemote, Call::State::StreamsRunning}));
	QCOMPARE(direction(incoming), MediaDirection::SendOnly);
	QVERIFY(waitForReports(outgoing, incoming, 1));
	const uint64_t aliceSent = sent(outgoing), bobSent = sent(incoming);
	QVERIFY(waitForReports(outgoing, incoming, 3));
	// Checked in one direction each: alice's count must stand still while bob's grows, so the
	// stream was narrowed and not stopped.
	QCOMPARE(sent(outgoing), aliceSent);
	QVERIFY(sent(incoming) > bobSent);
	QCOMPARE(heardAlice->states, (std::vector<Call::State>{Call::State::Updating, Call::State::StreamsRunning}));

	// Parameters made from the call keep what it is now: the microphone stays off.
	QCOMPARE(outgoing->update(alice.core()->createCallParams(outgoing)), 0);
	// The first update left two entries and this one adds Updating and StreamsRunning, which makes
	// four. The state alone would already match before the update was answered.
	QTRY_COMPARE_WITH_TIMEOUT(heardAlice->states.size(), size_t(4), 5000);
	QVERIFY(outgoing->getMicrophoneMuted());
}

void TestCallControl::holdAgainstAPeerThatCrossesAndChallenges() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	// Has to be there before the hold, which cannot answer the peer's challenge without it.
	alice.core()->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "secret", "", "", ""));
	testpeers::Sipp sipp;
	// With "-m 1" sipp ends by itself after one call, which the wait for NotRunning below depends
	// on.
	QVERIFY(sipp.start("uas_hold.xml", "u1", base, {"-m", "1"}));
	auto outgoing = alice.core()->inviteAddress(
	    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()));
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	auto heard = Heard::on(outgoing);
	// The hold meets 491, waits at most 4 s as the call's owner, then meets a challenge.
	QCOMPARE(outgoing->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Paused, 10000);
	// The refused and the challenged attempt stay hidden from the listener: the hold looks like a
	// single one.
	QCOMPARE(heard->states, (std::vector<Call::State>{Call::State::Pausing, Call::State::Paused}));
	QCOMPARE(outgoing->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(outgoing->terminate(), 0);
	// sipp checked every direction on the wire and the digest of the third INVITE.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
	// One INVITE for the call, three for the hold (answered 491, challenged, then accepted) and
	// one for the resume.
	QCOMPARE(sipp.received("INVITE "), 5);
}

void TestCallControl::foreignPeerChangesTheCall_data() {
	using S = Call::State;
	QTest::addColumn<QString>("scenario");
	QTest::addColumn<std::vector<S>>("states");
	// sipp fails unless the hold is answered recvonly, both bad offers 488 and the resume sendrecv;
	// the refused offers change nothing: no update shows between hold and resume.
	QTest::newRow("re-INVITEs") << "uac_reinvites.xml"
	                            << std::vector<S>{S::Connected, S::StreamsRunning, S::PausedByRemote, S::StreamsRunning,
	                                              S::End,       S::Released};
	// sipp fails unless each REFER gets the refusal it expects; the call goes on to its end.
	QTest::newRow("hostile transfers") << "uac_hostile_refer.xml"
	                                   << std::vector<S>{S::Connected, S::StreamsRunning, S::End, S::Released};
}

void TestCallControl::foreignPeerChangesTheCall() {
	QFETCH(QString, scenario);
	QFETCH(std::vector<Call::State>, states);
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	// Here sipp is the caller: it gets bob's address and, with "-s", the user name to call.
	QVERIFY(sipp.start(scenario, "u1", base, {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}));
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	auto heard = Heard::on(incoming);
	QCOMPARE(incoming->accept(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 15000);
	QCOMPARE(sipp.process.exitCode(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	QCOMPARE(heard->states, states);
	// Refused requests within the call must not spoil its log: it was answered and ended normally.
	QCOMPARE(incoming->getCallLog()->getStatus(), Call::Status::Success);
	// No call was placed for anyone.
	QVERIFY(heard->referredTo.empty());
	QCOMPARE(bob.events->created.size(), size_t(1));
}

void TestCallControl::earlyMediaGoesOnIntoTheCall() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uas_early_media.xml", "u1", base, {"-m", "1"}));
	auto outgoing = alice.core()->inviteAddress(
	    Factory::get()->createAddress(QString("sip:service@127.0.0.1:%1").arg(sipp.port).toStdString()));
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::OutgoingEarlyMedia, 5000);
	// Heard before the answer, on the codec of the 183.
	QTRY_VERIFY_WITH_TIMEOUT(received(outgoing) > 10 || outgoing->getState() != Call::State::OutgoingEarlyMedia, 5000);
	// The wait above also ends when the call leaves early media. This check then fails with the
	// state reached, so packets that came after the answer cannot pass for early ones.
	QCOMPARE(outgoing->getState(), Call::State::OutgoingEarlyMedia);
	const uint64_t early = received(outgoing);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(QString::fromStdString(outgoing->getCurrentParams()->getUsedAudioPayloadType()->getMimeType()),
	         QString("PCMA"));
	// The same stream goes on: its count carries on from the early media.
	QTRY_VERIFY_WITH_TIMEOUT(received(outgoing) > early + 20, 5000);
	// The change from early media to the answered call must not show up as lost packets either.
	QCOMPARE(outgoing->getAudioStats()->getReceiverLossRate(), 0.f);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCallControl::blindTransfer_data() {
	QTest::addColumn<bool>("targetAnswers");
	QTest::newRow("the target answers") << true;
	QTest::newRow("the target declines") << false;
}

void TestCallControl::blindTransfer() {
	QFETCH(bool, targetAnswers);
	Peer alice, bob, carol;
	std::shared_ptr<Call> outgoing, incoming;
	QVERIFY(startCall(alice, bob, outgoing, incoming));
	// Carol joins the run folder of the other two: folder() would begin a new one. She gets no
	// tone, as it is bob's that is listened for.
	QVERIFY(carol.start(QFileInfo(alice.folder).path(), "carol"));
	auto heardAlice = Heard::on(outgoing);
	auto heardBob = Heard::on(incoming);

	// The transfer state is set before transferTo returns, and a second transfer is refused while
	// this one is under way.
	QCOMPARE(outgoing->transferTo(Factory::get()->createAddress(carol.uri().toStdString())), 0);
	QCOMPARE(outgoing->getTransferState(), Call::State::OutgoingInit);
	QCOMPARE(outgoing->transferTo(Factory::get()->createAddress(carol.uri().toStdString())), -1);
	// Bob is asked, holds alice and calls carol.
	QTRY_COMPARE_WITH_TIMEOUT(carol.events->created.size(), size_t(1), 5000);
	QCOMPARE(heardBob->referredTo, std::vector<std::string>{carol.uri().toStdString()});
	// Looked up in the history, since the call moves on from Referred to the hold.
	QVERIFY(heardBob->saw(Call::State::Referred));
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Paused, 5000);
	auto atCarol = carol.events->created.front();
	QCOMPARE(atCarol->getRemoteAddress()->getUsername(), std::string("bob"));
	// One call with alice and one to carol; the newest is last.
	QCOMPARE(bob.events->created.size(), size_t(2));
	auto bobToCarol = bob.events->created.back();
	QCOMPARE(bobToCarol->getDir(), Call::Dir::Outgoing);

	if (!targetAnswers) {
		QCOMPARE(atCarol->decline(Reason::Declined), 0);
		QTRY_COMPARE_WITH_TIMEOUT(outgoing->getTransferState(), Call::State::Error, 5000);
		QCOMPARE(
		    heardAlice->transferStates,
		    (std::vector<Call::State>{Call::State::OutgoingInit, Call::State::OutgoingProgress, Call::State::Error}));
		// Nothing is lost: alice's call goes on, and bob may take her back.
		QCOMPARE(outgoing->getState(), Call::State::PausedByRemote);
		// The failed transfer leaves bob's hold in place, so alice hears him again once he lifts
		// it.
		QCOMPARE(incoming->resume(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
		return;
	}
	QCOMPARE(atCarol->accept(), 0);
	// The test ends neither call with alice itself: both must be released as a result of the
	// transfer.
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QCOMPARE(
	    heardAlice->transferStates,
	    (std::vector<Call::State>{Call::State::OutgoingInit, Call::State::OutgoingProgress, Call::State::Connected}));
	QCOMPARE(outgoing->getReason(), Reason::Transferred);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
	// Bob and carol talk: bob's tone reaches carol.
	QTRY_COMPARE_WITH_TIMEOUT(bobToCarol->getState(), Call::State::StreamsRunning, 5000);
	// Packets would also arrive if bob sent silence, so the level of what carol plays is measured.
	QTRY_VERIFY_WITH_TIMEOUT(atCarol->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
}

void TestCallControl::attendedTransferReplacesTheTargetsCall() {
	Peer alice, bob, carol;
	std::shared_ptr<Call> toBob, atBob;
	QVERIFY(startCall(alice, bob, toBob, atBob));
	QVERIFY(carol.start(QFileInfo(alice.folder).path(), "carol"));
	// Alice consults carol first.
	auto toCarol = alice.call(carol);
	QTRY_COMPARE_WITH_TIMEOUT(carol.events->created.size(), size_t(1), 5000);
	auto atCarol = carol.events->created.front();
	// A ringing call cannot be resumed.
	QCOMPARE(atCarol->resume(), -1);
	QCOMPARE(atCarol->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(toCarol->getState(), Call::State::StreamsRunning, 5000);
	// On the call with bob, because that is the one being transferred; the call with carol just
	// names the dialog to replace.
	auto heardAlice = Heard::on(toBob);

	// Bob is asked to call carol in alice's place; carol's call with alice is replaced.
	QCOMPARE(toBob->transferToAnother(toCarol), 0);
	QTRY_COMPARE_WITH_TIMEOUT(carol.events->created.size(), size_t(2), 5000);
	auto replacing = carol.events->created.back();
	QCOMPARE(replacing->getRemoteAddress()->getUsername(), std::string("bob"));
	// Answered without anyone at carol's side doing anything.
	QTRY_COMPARE_WITH_TIMEOUT(replacing->getState(), Call::State::StreamsRunning, 5000);
	// Carol's old call must end at both ends, and so must the call between alice and bob.
	QTRY_COMPARE_WITH_TIMEOUT(atCarol->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(toCarol->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(toBob->getState(), Call::State::Released, 5000);
	// Only the outcome is checked here; blindTransfer compares the full sequence.
	QCOMPARE(heardAlice->transferStates.back(), Call::State::Connected);
	QTRY_COMPARE_WITH_TIMEOUT(atBob->getState(), Call::State::Released, 5000);
	// Of three calls one is left, between bob and carol, so alice has none and the others have one
	// each.
	QCOMPARE(alice.core()->getCallsNb(), 0);
	QCOMPARE(bob.core()->getCallsNb(), 1);
	QCOMPARE(carol.core()->getCallsNb(), 1);
	// Bob's tone reaches carol on the new call.
	QTRY_VERIFY_WITH_TIMEOUT(replacing->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
}

// Runs the tests under a QCoreApplication, which gives the waits their event loop without needing
// a display. The moc output is included below because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestCallControl)
#include "tst_vantrope_callcontrol.moc"
