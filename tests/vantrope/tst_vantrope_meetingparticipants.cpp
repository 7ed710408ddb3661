// Who takes part in a server's conference, changed from the client: its admins ask the focus to
// call someone in, to end someone's call or to change someone's rights, inside their calls to it,
// and every participant's conference follows the state the focus notifies.
#include <QTemporaryDir>
#include <QTest>

#include "MeetingFixtures.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/Participant.h"

using namespace vantrope;
using namespace meetingfixtures;

namespace {
// The refusals a conference heard of.
class Refusals : public ConferenceListener {
public:
	int count = 0;
	void onOperationFailed(const Conf &) override { ++count; }
};

std::shared_ptr<Participant> named(const std::shared_ptr<Conference> &conference, const std::string &user) {
	for (const auto &participant : conference->getParticipantList())
		if (participant->getAddress()->getUsername() == user) return participant;
	return nullptr;
}

// The next call the focus places to `attendee`, answered: null when none came.
std::shared_ptr<Call> answerFocus(Attendee &attendee, bool answer = true) {
	auto &events = *attendee.peer.events;
	const size_t before = events.created.size();
	const auto rings = [&] {
		return events.created.size() > before && events.created.back()->getState() == Call::State::IncomingReceived;
	};
	if (!QTest::qWaitFor(rings, 10000)) return nullptr;
	const auto call = events.created.back();
	if (answer)
		call->acceptWithParams(attendee.peer.core()->createCallParams(call));
	else
		call->decline(Reason::Declined);
	return call;
}

// The conversation of the conference a call is in; null while none.
std::shared_ptr<ChatRoom> roomOf(const std::shared_ptr<Call> &call) {
	const auto conference = call->getConference();
	return conference ? conference->getChatRoom() : nullptr;
}

// Writes into `from` and waits until `to` reads it.
bool passes(const std::shared_ptr<ChatRoom> &from, const std::shared_ptr<ChatRoom> &to, const std::string &text) {
	from->createMessageFromUtf8(text)->send();
	return QTest::qWaitFor([&] { return lastTextIn(to) == text; }, 10000);
}
} // namespace

class TestMeetingParticipants : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void organiserManagesAMeeting();
	void creatorAddsToAnAdHocConference();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

// Alice's meeting with Bob: Bob is refused each change, then Alice calls Carol in, makes Bob an
// admin and ends Carol's call; the three conferences show each step alike.
void TestMeetingParticipants::organiserManagesAMeeting() {
	AliceBobCarol people;
	QVERIFY(people.start(folder()));
	Attendee &alice = people.alice, &bob = people.bob, &carol = people.carol;
	Scheduling scheduling(alice);
	scheduling.scheduler->setInfo(meeting("Who is in", 1767621600, 30, {bob.address()}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	const auto address = scheduling.scheduler->getInfo()->getUri();
	QVERIFY(address);
	const auto aliceCall = alice.peer.core()->inviteAddress(address);
	const auto bobCall = bob.peer.core()->inviteAddress(address);
	for (const auto &call : {aliceCall, bobCall})
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 10000);
	// The organiser is the meeting's admin, in her own eyes and in Bob's.
	const QStringList two{"alice*", "bob"};
	QTRY_COMPARE_WITH_TIMEOUT(rolesIn(aliceCall->getConference()), two, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(rolesIn(bobCall->getConference()), two, 10000);
	const auto aliceConference = aliceCall->getConference(), bobConference = bobCall->getConference();

	// Bob is no admin: each request is refused, himself made admin included, and nothing changes.
	auto refused = std::make_shared<Refusals>();
	bobConference->addListener(refused);
	QCOMPARE(bobConference->addParticipant(carol.address()), 0);
	QCOMPARE(bobConference->removeParticipant(named(bobConference, "alice")), 0);
	bobConference->setParticipantAdminStatus(named(bobConference, "alice"), false);
	bobConference->setParticipantAdminStatus(bobConference->getMe(), true);
	QTRY_COMPARE_WITH_TIMEOUT(refused->count, 4, 10000);
	bobConference->removeListener(refused);
	QCOMPARE(aliceCall->getState(), Call::State::StreamsRunning);
	for (const auto &conference : {aliceConference, bobConference})
		QCOMPARE(rolesIn(conference), two);

	// Alice calls Carol in: it rings Carol (the first call she gets, so Bob's never went out), from
	// the meeting itself; she joins, and the three see each other.
	QCOMPARE(aliceConference->addParticipant(carol.address()), 0);
	const auto carolCall = answerFocus(carol);
	QVERIFY(carolCall);
	QCOMPARE(carol.peer.events->created.size(), size_t(1));
	QTRY_COMPARE_WITH_TIMEOUT(carolCall->getState(), Call::State::StreamsRunning, 10000);
	const QStringList three{"alice*", "bob", "carol"};
	QTRY_VERIFY_WITH_TIMEOUT(carolCall->getConference(), 10000);
	QVERIFY(carolCall->getConference()->getConferenceAddress()->weakEqual(address));
	for (const auto &call : {aliceCall, bobCall, carolCall})
		QTRY_COMPARE_WITH_TIMEOUT(rolesIn(call->getConference()), three, 10000);
	// Called in, she is brought into the meeting's conversation, as one who calls it is.
	QTRY_VERIFY_WITH_TIMEOUT(roomOf(carolCall), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(roomOf(carolCall)->getState(), ChatRoom::State::Created, 10000);
	QVERIFY(passes(aliceConference->getChatRoom(), roomOf(carolCall), "Welcome, Carol"));

	// Bob made an admin: all three show it.
	aliceConference->setParticipantAdminStatus(named(aliceConference, "bob"), true);
	const QStringList promoted{"alice*", "bob*", "carol"};
	for (const auto &call : {aliceCall, bobCall, carolCall})
		QTRY_COMPARE_WITH_TIMEOUT(rolesIn(call->getConference()), promoted, 10000);

	// Carol's call ended by Alice: the two others drop her.
	QCOMPARE(aliceConference->removeParticipant(named(aliceConference, "carol")), 0);
	QTRY_COMPARE_WITH_TIMEOUT(carolCall->getState(), Call::State::Released, 10000);
	for (const auto &call : {aliceCall, bobCall})
		QTRY_COMPARE_WITH_TIMEOUT(rolesIn(call->getConference()), (QStringList{"alice*", "bob*"}), 10000);
	for (const auto &call : {aliceCall, bobCall})
		call->terminate();
	for (const auto &call : {aliceCall, bobCall})
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
}

// A conference created at the factory with Bob, and with chat, takes Carol in later, at its
// creator's request: not while she declines, into the call and its conversation once she answers.
void TestMeetingParticipants::creatorAddsToAnAdHocConference() {
	AliceBobCarol people;
	QVERIFY(people.start(folder()));
	Attendee &alice = people.alice, &bob = people.bob, &carol = people.carol;
	auto params = alice.peer.core()->createConferenceParams(nullptr);
	params->setAccount(alice.account);
	params->setSubject("Quick sync");
	params->enableChat(true);
	const auto conference = alice.peer.core()->createConferenceWithParams(params);
	QVERIFY(conference);
	QCOMPARE(conference->inviteParticipants({bob.address()}, nullptr), 0);
	const auto bobCall = answerFocus(bob);
	QVERIFY(bobCall);
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), QStringList{"bob(1)"}, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(rolesIn(conference), (QStringList{"alice*", "bob"}), 10000);
	QTRY_VERIFY_WITH_TIMEOUT(conference->getChatRoom() && roomOf(bobCall), 10000);
	const auto alices = conference->getChatRoom();
	QTRY_COMPARE_WITH_TIMEOUT(roomOf(bobCall)->getState(), ChatRoom::State::Created, 10000);

	// Carol declines: she is not brought into the conversation, whose next message Bob reads.
	QCOMPARE(conference->addParticipant(carol.address()), 0);
	const auto declined = answerFocus(carol, false);
	QVERIFY(declined);
	QTRY_COMPARE_WITH_TIMEOUT(declined->getState(), Call::State::Released, 10000);
	QVERIFY(passes(alices, roomOf(bobCall), "Carol is busy"));
	QVERIFY(carol.peer.core()->getChatRooms().empty());

	QCOMPARE(conference->addParticipant(carol.address()), 0);
	const auto carolCall = answerFocus(carol);
	QVERIFY(carolCall);
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), (QStringList{"bob(1)", "carol(1)"}), 10000);
	// The ones called in are in the conference too, and see the others.
	for (const auto &call : {bobCall, carolCall})
		QTRY_COMPARE_WITH_TIMEOUT(rolesIn(call->getConference()), (QStringList{"alice*", "bob", "carol"}), 10000);
	QTRY_VERIFY_WITH_TIMEOUT(roomOf(carolCall), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(roomOf(carolCall)->getState(), ChatRoom::State::Created, 10000);
	QVERIFY(passes(alices, roomOf(carolCall), "Welcome, Carol"));
	QCOMPARE(conference->terminate(), 0);
	for (const auto &call : {bobCall, carolCall}) {
		call->terminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
	}
}

QTEST_GUILESS_MAIN(TestMeetingParticipants)
#include "tst_vantrope_meetingparticipants.moc"
