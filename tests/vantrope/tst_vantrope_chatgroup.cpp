/*
 * Runs three chat cores through a group room held at a local conference focus, and checks the
 * conference-info parser on its own. A Member joins a peer core, the room it found there and a
 * recorder of that room's callbacks. The focus has to start first, because each member's account
 * takes the focus's factory address; then one member creates the room and the event loop runs
 * until all three are in it. From there a test acts through one member's room and polls the
 * others, since the news reaches them later by way of the focus.
 */
#include <QDir>
#include <QProcess>
#include <QTest>

#include "../common/TestPaths.h"
#include "CallFixtures.h"
#include "FocusProcess.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/EventLog.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/ConferenceWire.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// What a room told its listener, by callback.
class RoomEvents : public ChatRoomListener {
public:
	// Kept in the order of arrival and not cleared between steps, so a test that waits for the
	// same callback about the same user twice would be satisfied by the first one.
	std::vector<std::pair<std::string, Event>> heard;
	std::vector<ChatRoom::State> states;
	void note(const char *name, const Event &event) { heard.emplace_back(name, event); }
	void onParticipantAdded(const Room &, const Event &event) override { note("added", event); }
	void onParticipantRemoved(const Room &, const Event &event) override { note("removed", event); }
	void onParticipantAdminStatusChanged(const Room &, const Event &event) override { note("admin", event); }
	void onSubjectChanged(const Room &, const Event &event) override { note("subject", event); }
	void onConferenceJoined(const Room &, const Event &event) override { note("joined", event); }
	void onConferenceLeft(const Room &, const Event &event) override { note("left", event); }
	void onStateChanged(const Room &, ChatRoom::State state) override { states.push_back(state); }
	// The event of this callback about this user, or null.
	Event find(const std::string &name, const QString &user) const {
		// The first match wins. An event with no participant address, such as a subject change, is
		// passed over before its username is asked for.
		for (const auto &[callback, event] : heard)
			if (callback == name && event->getParticipantAddress() &&
			    QString::fromStdString(event->getParticipantAddress()->getUsername()) == user)
				return event;
		return nullptr;
	}
	// For callbacks that concern the room rather than a user, where find() has no address to
	// match.
	bool has(const std::string &name) const {
		return std::any_of(heard.begin(), heard.end(), [&](const auto &entry) { return entry.first == name; });
	}
};

class ComposingEvents : public ChatRoomListener {
public:
	std::string who;
	void onIsComposingReceived(const Room &, const std::shared_ptr<const Address> &address, bool composing) override {
		// The end of typing is ignored, so the name stays readable after the composing state is
		// cleared.
		if (composing) who = address->getUsername();
	}
};

struct Member {
	Peer peer;
	// Shared, since the room is handed the recorder as its listener while the tests go on reading
	// it here.
	std::shared_ptr<RoomEvents> events = std::make_shared<RoomEvents>();
	// Null until joined() finds the room, or until team() sets it for the creator; participant()
	// must not be called before that.
	std::shared_ptr<ChatRoom> room;
	QString name;

	// The peer has to be running before its core is used. Success of addAccount() is 0, and the
	// account is made the default after it has been added.
	bool start(const QString &base, const QString &user, const Focus &focus) {
		name = user;
		if (!peer.start(base, user)) return false;
		auto core = peer.core();
		auto params = core->createAccountParams();
		params->setIdentityAddress(Factory::get()->createAddress(peer.uri().toStdString()));
		params->setConferenceFactoryAddress(Factory::get()->createAddress(focus.factory().toStdString()));
		// No registration is made; the others name this member by the peer's own uri, as address()
		// does.
		params->enableRegister(false);
		auto account = core->createAccount(params);
		if (core->addAccount(account) != 0) return false;
		core->setDefaultAccount(account);
		return true;
	}
	std::shared_ptr<Address> address() const { return Factory::get()->createAddress(peer.uri().toStdString()); }
	// The group room this member is in, once the focus has told it who is there.
	bool joined() {
		// Meant to be polled, and it has an effect: the first call that finds a created group room
		// stores it and starts listening to it.
		for (const auto &candidate : peer.core()->getChatRooms())
			if (candidate->isGroup() && candidate->getState() == ChatRoom::State::Created) {
				// A later poll finds the same room and does not add the listener again, which
				// would record each event twice. The creator's room is already set by team(), with
				// its listener, so it is skipped here too.
				if (candidate != room) candidate->addListener(events);
				room = candidate;
				return true;
			}
		return false;
	}
	std::shared_ptr<Participant> participant(const Member &other) const {
		return room->findParticipant(other.address());
	}
};

// The creator is not part of `participants`. The room comes back before the focus has answered, so
// the caller still has to wait until it is created.
std::shared_ptr<ChatRoom> createGroup(Member &creator, const std::string &subject,
                                      const std::list<std::shared_ptr<Address>> &participants) {
	auto params = creator.peer.core()->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject(subject);
	params->getChatParams()->setBackend(ChatParams::Backend::ServerBased);
	return creator.peer.core()->createChatRoom(params, participants);
}

QString textOf(const std::shared_ptr<ChatMessage> &message) {
	// Blanks and line ends around the text are dropped, so a comparison is about the words alone.
	return QString::fromStdString(message->getUtf8Text()).trimmed();
}
} // namespace

// Group rooms at a conference focus, between three of our cores.
class TestChatGroup : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void roomIsCreatedAndMessagesFanOut();
	void membersChangeAndEveryoneHears();
	void forgedMessagesAreRefused();
	void brokenConferenceStatesAreRefused_data();
	void brokenConferenceStatesAreRefused();

private:
	// Alice creates "Team" with Bob and Carol; all three are in it.
	bool team(Focus &focus, Member &alice, Member &bob, Member &carol);
	// One temporary folder serves the whole run; each test takes subfolders of it through
	// folder().
	QTemporaryDir mDir;
	int mRun = 0;
	// Each call names a new folder, run1, run2 and so on, so cores of different tests share no
	// files. It does not create the folder.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

bool TestChatGroup::team(Focus &focus, Member &alice, Member &bob, Member &carol) {
	const QString base = folder();
	// The order matters: start() asks the focus for its factory address. The first failure ends
	// the chain, and the test then stops at its QVERIFY.
	if (!focus.start() || !alice.start(base, "alice", focus) || !bob.start(base, "bob", focus) ||
	    !carol.start(base, "carol", focus))
		return false;
	auto room = createGroup(alice, "Team", {bob.address(), carol.address()});
	// Creation takes a round trip to the focus, so a room that is in any other state here did not
	// take that path.
	if (!room || room->getState() != ChatRoom::State::CreationPending) return false;
	// Added before the event loop runs again, so the creator's "joined" cannot be missed. Bob and
	// Carol are listened to once their room is found, which may be after theirs.
	room->addListener(alice.events);
	alice.room = room;
	// The lambda is run again and again while events are processed, for at most ten seconds. Bob
	// and Carol are looked up once Alice is in, and all three must hold in the same pass.
	return QTest::qWaitFor([&] { return alice.joined() && bob.joined() && carol.joined(); }, 10000);
}

void TestChatGroup::roomIsCreatedAndMessagesFanOut() {
	Focus focus;
	Member alice, bob, carol;
	QVERIFY(team(focus, alice, bob, carol));
	for (Member *member : {&alice, &bob, &carol}) {
		QCOMPARE(member->room->getSubject(), std::string("Team"));
		// A member is not counted among its own participants: three in the room, two seen by each.
		QCOMPARE(member->room->getParticipants().size(), size_t(2));
		QVERIFY(member->room->hasCapability(ChatRoom::CapabilityConference));
		QVERIFY(!member->room->hasCapability(ChatRoom::CapabilityOneToOne));
		QVERIFY(!member->room->isReadOnly());
		QVERIFY(member->room->getPeerAddress()->weakEqual(alice.room->getPeerAddress()));
	}
	// Who is administrator is checked from both sides: by the member about itself, and by another
	// who learnt it from the focus.
	QVERIFY(alice.room->getMe()->isAdmin());
	QVERIFY(bob.participant(alice)->isAdmin());
	QVERIFY(!bob.room->getMe()->isAdmin());
	QVERIFY(!carol.participant(bob)->isAdmin());
	// The creator hears it joined; the others find it first in their history.
	QVERIFY(alice.events->has("joined"));
	QCOMPARE(bob.room->getHistoryEvents(0).front()->getType(), EventLog::Type::ConferenceCreated);

	auto message = alice.room->createMessageFromUtf8("Hello team");
	message->send();
	// Sending returns before anything is delivered, so both receivers are polled.
	QTRY_COMPARE_WITH_TIMEOUT(bob.peer.events->received.size(), size_t(1), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(carol.peer.events->received.size(), size_t(1), 5000);
	for (Member *member : {&bob, &carol}) {
		const auto received = member->peer.events->received.front();
		QCOMPARE(textOf(received), QString("Hello team"));
		// The message hangs on the very room object that joined() found, not on a second one for
		// the same address.
		QCOMPARE(received->getChatRoom(), member->room);
		QCOMPARE(received->getFromAddress()->getUsername(), std::string("alice"));
	}
	// Both delivered; then read by one, by the other: the message is as far as its slowest reader.
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::DeliveredToUser, 5000);
	QCOMPARE(message->getParticipantsByImdnState(ChatMessage::State::DeliveredToUser).size(), size_t(2));
	bob.room->markAsRead();
	QTRY_COMPARE_WITH_TIMEOUT(message->getParticipantsByImdnState(ChatMessage::State::Displayed).size(), size_t(1),
	                          5000);
	// The wait above makes this meaningful: Bob's read notice has already been counted, and still
	// the message stays at delivered because Carol has not read it.
	QCOMPARE(message->getState(), ChatMessage::State::DeliveredToUser);
	QCOMPARE(message->getParticipantsByImdnState(ChatMessage::State::Displayed)
	             .front()
	             ->getParticipant()
	             ->getAddress()
	             ->getUsername(),
	         std::string("bob"));
	carol.room->markAsRead();
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::Displayed, 5000);
	QCOMPARE(message->getParticipantsByImdnState(ChatMessage::State::Displayed).size(), size_t(2));

	// Typing is shown to the others with who types; the message that follows clears it.
	auto composing = std::make_shared<ComposingEvents>();
	// Listening starts before Bob types, as the callback comes once the notice arrives.
	alice.room->addListener(composing);
	bob.room->composeTextMessage();
	QTRY_VERIFY_WITH_TIMEOUT(alice.room->isRemoteComposing() && carol.room->isRemoteComposing(), 5000);
	QCOMPARE(composing->who, std::string("bob"));

	// An answer reaches the two others, each knowing who wrote it.
	bob.room->createMessageFromUtf8("Hi all")->send();
	QTRY_COMPARE_WITH_TIMEOUT(alice.peer.events->received.size(), size_t(1), 5000);
	// Carol's list keeps growing: "Hello team" and then "Hi all" make two, which is why the newest
	// is taken with back() below.
	QTRY_COMPARE_WITH_TIMEOUT(carol.peer.events->received.size(), size_t(2), 5000);
	QCOMPARE(alice.peer.events->received.front()->getChatRoom(), alice.room);
	QCOMPARE(carol.peer.events->received.back()->getFromAddress()->getUsername(), std::string("bob"));
	// The one message is Alice's.
	QCOMPARE(bob.peer.events->received.size(), size_t(1)); // not back to its sender
	// Messages alone are counted: her own and Bob's answer. Notices such as the joining are left
	// out of this number.
	QCOMPARE(alice.room->getHistorySize(), 2);
	QVERIFY(!alice.room->isRemoteComposing());
}

void TestChatGroup::membersChangeAndEveryoneHears() {
	Focus focus;
	Member alice, bob, carol;
	QVERIFY(team(focus, alice, bob, carol));
	// A second hold on the room, to check that the same object is revived later and to read its
	// state even after it is deleted.
	const auto carolRoom = carol.room;

	// Removed by the administrator: the others hear it, Carol's room is left and keeps its history.
	alice.room->removeParticipant(alice.participant(carol));
	// Alice asked for the removal, yet she too is polled, because the change counts once the focus
	// reports it.
	QTRY_VERIFY_WITH_TIMEOUT(alice.events->find("removed", "carol") && bob.events->find("removed", "carol"), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(carolRoom->getState(), ChatRoom::State::Terminated, 5000);
	QVERIFY(carolRoom->isReadOnly());
	QVERIFY(carol.events->has("left"));
	// Alice is the one Bob still sees: three members, less Carol, less himself.
	QCOMPARE(bob.room->getParticipants().size(), size_t(1));
	QCOMPARE(alice.room->getHistoryEventsSize(), 2); // joined, removed

	// Added back: the same room takes up again.
	QVERIFY(alice.room->addParticipants({carol.address()}));
	QTRY_VERIFY_WITH_TIMEOUT(alice.events->find("added", "carol") && bob.events->find("added", "carol"), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(carolRoom->getState(), ChatRoom::State::Created, 5000);
	// Still one room in her core, so no second one was opened beside the terminated one.
	QCOMPARE(carol.peer.core()->getChatRooms().size(), size_t(1));
	QCOMPARE(carolRoom->getParticipants().size(), size_t(2));

	// Only an administrator changes the room.
	QVERIFY(!carolRoom->addParticipants({Factory::get()->createAddress("sip:dave@127.0.0.1:9")}));
	alice.room->setParticipantAdminStatus(alice.participant(bob), true);
	// Carol's recorder hears this although it was attached before she was removed: the listener
	// stayed on the room. Waiting for all three also ensures Bob knows of his new right before he
	// uses it.
	QTRY_VERIFY_WITH_TIMEOUT(alice.events->find("admin", "bob") && bob.events->find("admin", "bob") &&
	                             carol.events->find("admin", "bob"),
	                         5000);
	QVERIFY(bob.room->getMe()->isAdmin());
	QVERIFY(carol.participant(bob)->isAdmin());
	// The callback's name is the same for a right given or taken; the event's type tells which.
	QCOMPARE(alice.events->find("admin", "bob")->getType(), EventLog::Type::ConferenceParticipantSetAdmin);

	bob.room->setSubject("Renamed");
	for (Member *member : {&alice, &bob, &carol}) {
		// The event is awaited before the subject is read, since each member learns the new one in
		// its own time.
		QTRY_VERIFY_WITH_TIMEOUT(member->events->has("subject"), 5000);
		QCOMPARE(member->room->getSubject(), std::string("Renamed"));
	}
	// Looked up by name alone, since find() needs a participant. The loop above has proved that an
	// entry exists, so the iterator may be dereferenced.
	const auto subject = std::find_if(alice.events->heard.begin(), alice.events->heard.end(),
	                                  [](const auto &entry) { return entry.first == "subject"; });
	QCOMPARE(subject->second->getType(), EventLog::Type::ConferenceSubjectChanged);
	QCOMPARE(subject->second->getSubject(), std::string("Renamed"));

	// Bob leaves: out at once on his side, the others hear it from the focus.
	bob.room->leave();
	QCOMPARE(bob.room->getState(), ChatRoom::State::Terminated);
	QTRY_VERIFY_WITH_TIMEOUT(alice.events->find("removed", "bob") && carol.events->find("removed", "bob"), 5000);
	QCOMPARE(alice.room->getParticipants().size(), size_t(1));

	// A member who deletes the room leaves it first.
	carol.peer.core()->deleteChatRoom(carolRoom);
	// Carol was the last other member, so Alice's list runs empty; that is how her leaving is seen
	// from outside.
	QTRY_VERIFY_WITH_TIMEOUT(alice.room->getParticipants().empty(), 5000);
	QCOMPARE(carolRoom->getState(), ChatRoom::State::Deleted);
	QVERIFY(carol.peer.core()->getChatRooms().empty());

	// What a member knows of its room survives a restart.
	QVERIFY(alice.peer.restart());
	// Taken from the core after the restart rather than from alice.room, which dates from before
	// it.
	const auto rooms = alice.peer.core()->getChatRooms();
	QCOMPARE(rooms.size(), size_t(1));
	const auto restored = rooms.front();
	QVERIFY(restored->isGroup());
	QCOMPARE(restored->getSubject(), std::string("Renamed"));
	// Bob and Carol had both gone by then, so an empty list is what was stored, and Alice is still
	// a member who may write.
	QVERIFY(restored->getParticipants().empty());
	QVERIFY(restored->getMe()->isAdmin());
	QVERIFY(!restored->isReadOnly());
}

// A MESSAGE to the room from outside it, or in a member's name with another's inside: the focus
// answers 403 and fans nothing out.
void TestChatGroup::forgedMessagesAreRefused() {
	Focus focus;
	Member alice, bob, carol;
	QVERIFY(team(focus, alice, bob, carol));
	const auto room = alice.room->getPeerAddress();
	// Handed to SIPp as the user part of the address it calls, so the message is aimed at this
	// room.
	const QString roomUser = QString::fromStdString(room->getUsername());
	const QString outsider = "sip:mallory@127.0.0.1:9";
	const struct {
		// The sender is named twice: in the SIP request and in the CPIM wrapper inside it.
		const char *name;
		QString sipFrom, cpimFrom;
	} cases[] = {{"not a member", outsider, outsider}, {"another's name", bob.peer.uri(), alice.peer.uri()}};
	for (const auto &forged : cases) {
		const QString work = folder();
		// folder() gives a name and no more, and SIPp works in this directory.
		QDir().mkpath(work);
		testpeers::Sipp sipp;
		// "-m 1" ends SIPp after one call, so the process finishes by itself; each "-key" fills a
		// field of the scenario.
		QVERIFY(sipp.start("uac_group_message_forbidden.xml", "u1", work,
		                   {QString("127.0.0.1:%1").arg(focus.port), "-s", roomUser, "-m", "1", "-key", "sip_from",
		                    forged.sipFrom, "-key", "cpim_from", forged.cpimFrom}));
		// SIPp exits with 0 when its call went as the scenario expects, so the exit code carries
		// the verdict.
		QVERIFY2(sipp.process.waitForFinished(15000) && sipp.process.exitCode() == 0, forged.name);
	}
	// A real message comes after them, and it alone.
	alice.room->createMessageFromUtf8("genuine")->send();
	// A forged message that had been fanned out would come first: the text check below would then
	// fail, or the count would pass one.
	QTRY_COMPARE_WITH_TIMEOUT(bob.peer.events->received.size(), size_t(1), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(carol.peer.events->received.size(), size_t(1), 5000);
	QCOMPARE(textOf(bob.peer.events->received.front()), QString("genuine"));
	QCOMPARE(textOf(carol.peer.events->received.front()), QString("genuine"));
	// Neither her own message nor the one that bore her name inside came back to Alice.
	QVERIFY(alice.peer.events->received.empty());
}

void TestChatGroup::brokenConferenceStatesAreRefused_data() {
	QTest::addColumn<QString>("body");
	// From "other root" on, the rows start from one small document with this namespace, an entity
	// and version 1, and depart from it in one point each, so a row that passes the parser points
	// at the check that let it through.
	const QString ns = "urn:ietf:params:xml:ns:conference-info";
	QTest::newRow("not xml") << "conference";
	QTest::newRow("empty") << "";
	QTest::newRow("other root") << QString("<conference xmlns='%1' entity='sip:c@h' version='1'/>").arg(ns);
	QTest::newRow("no namespace") << "<conference-info entity='sip:c@h' version='1'/>";
	QTest::newRow("no entity") << QString("<conference-info xmlns='%1' version='1'/>").arg(ns);
	QTest::newRow("no version") << QString("<conference-info xmlns='%1' entity='sip:c@h'/>").arg(ns);
	QTest::newRow("negative version") << QString("<conference-info xmlns='%1' entity='sip:c@h' version='-2'/>").arg(ns);
	QTest::newRow("unknown state")
	    << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1' state='odd'/>").arg(ns);
	QTest::newRow("user without entity")
	    << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1'><users><user/></users></conference-info>")
	           .arg(ns);
	QTest::newRow("unknown user state") << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1'><users>"
	                                               "<user entity='sip:a@h' state='gone'/></users></conference-info>")
	                                           .arg(ns);
	QTest::newRow("cut short") << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1'><users>").arg(ns);
	// The root is complete and closed here; what is wrong is the second element after it.
	QTest::newRow("trailing element")
	    << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1'/><users/>").arg(ns);
	QTest::newRow("mismatched tags") << QString("<conference-info xmlns='%1' entity='sip:c@h' version='1'>"
	                                            "<users></conference-info></users>")
	                                        .arg(ns);
}

void TestChatGroup::brokenConferenceStatesAreRefused() {
	QFETCH(QString, body);
	// Also the target of the good document below, so that parse starts from whatever a refused
	// body left in it.
	internal::wire::ConferenceState state;
	QVERIFY(!internal::wire::parseConferenceInfo(body.toStdString(), state));

	// What a focus writes reads back whole.
	internal::wire::ConferenceState written;
	written.entity = "sip:conf@h";
	written.version = 7;
	written.hasSubject = true;
	// Letters beyond ASCII and the characters that XML must escape, to test writer and reader
	// against each other.
	written.subject = "Ünïcode & <tags>";
	written.uris = {{"sip:meeting@h:5071", "participation"}, {"sip:stream@h", "streaming"}};
	written.users = {{"sip:a@h",
	                  "Ann",
	                  true,
	                  internal::wire::ConferenceUser::State::Full,
	                  {{"sip:a@h;gr=1",
	                    "Ann's desk",
	                    "connected",
	                    {{"audio", "sendrecv"}, {"video", "recvonly", "v1", 4000000001u}}}}},
	                 {"sip:b@h", "", false, internal::wire::ConferenceUser::State::Deleted, {}}};
	// This half does not depend on the row and runs again for each of them.
	QVERIFY(internal::wire::parseConferenceInfo(internal::wire::buildConferenceInfo(written), state));
	QCOMPARE(state.entity, written.entity);
	QCOMPARE(state.version, int64_t(7));
	QCOMPARE(state.subject, written.subject);
	QVERIFY(state.uris == written.uris);
	// Picked by purpose, not by position: "streaming" is the second of the two uris.
	QCOMPARE(internal::wire::conferenceUri(state, "streaming"), std::string("sip:stream@h"));
	// The deleted user is counted: the parser reports it with its state and leaves it to the
	// caller to drop it.
	QCOMPARE(state.users.size(), size_t(2));
	QVERIFY(state.users[0].admin);
	QCOMPARE(state.users[0].displayName, std::string("Ann"));
	QCOMPARE(state.users[0].endpoints.size(), size_t(1));
	const auto &endpoint = state.users[0].endpoints[0];
	QCOMPARE(endpoint.entity, std::string("sip:a@h;gr=1"));
	QCOMPARE(endpoint.displayName, std::string("Ann's desk"));
	QCOMPARE(endpoint.status, std::string("connected"));
	// The last number, 4000000001, is above 2147483647 and would not survive a signed 32-bit
	// field. The outer brackets are needed, as the macro would otherwise split its argument at the
	// commas inside the braces.
	QVERIFY((endpoint.media == std::vector<internal::wire::ConferenceMedia>{{"audio", "sendrecv"},
	                                                                        {"video", "recvonly", "v1", 4000000001u}}));
	QCOMPARE(state.users[1].state, internal::wire::ConferenceUser::State::Deleted);
}

QTEST_MAIN(TestChatGroup)
#include "tst_vantrope_chatgroup.moc"
