#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include "ChatNews.h"
#include "MeetingFixtures.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/conference/MeetingBook.h"

using namespace vantrope;
using namespace meetingfixtures;

namespace {

// The conversation a core holds for the meeting, or server's conference, at `uri`.
std::shared_ptr<ChatRoom> meetingChatOf(const Attendee &attendee, const std::shared_ptr<const Address> &uri) {
	return attendee.peer.core()->meetings().conversation(uri, attendee.address());
}

bool listedAmongRooms(const Attendee &attendee, const std::shared_ptr<ChatRoom> &room) {
	for (const auto &each : attendee.account->filterChatRooms(""))
		if (each == room) return true;
	return false;
}

std::shared_ptr<Call> joinMeetingCall(Attendee &attendee, const std::shared_ptr<const Address> &uri) {
	auto call = attendee.peer.core()->inviteAddress(uri);
	if (!call || !QTest::qWaitFor([&] { return call->getState() == Call::State::StreamsRunning; }, 10000))
		return nullptr;
	return call;
}

// An INVITE from a focus of ours at 127.0.0.1 that brings `to` into room `room`, its state naming
// `meeting` as where one takes part; sent once, never answered further.
void inviteFromRawFocus(QUdpSocket &socket, quint16 port, const QByteArray &to, const QByteArray &room,
                        const QByteArray &meeting) {
	internal::wire::ConferenceState state;
	state.entity = room.toStdString();
	state.hasSubject = true;
	state.subject = "Elsewhere";
	state.uris.push_back({meeting.toStdString(), internal::wire::kParticipationPurpose});
	const QByteArray body = QByteArray::fromStdString(internal::wire::buildConferenceInfo(state));
	const QByteArray via = "127.0.0.1:" + QByteArray::number(socket.localPort());
	const QByteArray request =
	    "INVITE " + to + " SIP/2.0\r\nVia: SIP/2.0/UDP " + via + ";rport;branch=z9hG4bK" + room.toHex() +
	    "\r\nMax-Forwards: 70\r\nFrom: <" + room + ">;tag=f1\r\nTo: <" + to + ">\r\nCall-ID: " + room.toHex() +
	    "\r\nCSeq: 1 INVITE\r\nContact: <" + room +
	    ">;isfocus\r\nSubject: Elsewhere\r\nContent-Type: " + internal::wire::kConferenceInfoType +
	    "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
	socket.writeDatagram(request, QHostAddress::LocalHost, port);
}

} // namespace

// Each meeting scheduled at the test conference server, and each conference its factory creates with
// chat, has one conversation there, which its participants reach from the meeting.
class TestMeetingChat : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void meetingHasOneConversation();
	void adHocConferenceHasOneConversation();
	void onlyTheMeetingsServerTiesARoom_data();
	void onlyTheMeetingsServerTiesARoom();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

// Alice schedules a meeting with Bob; Carol joins it by its address alone. Each reaches the same
// conversation from the meeting's call and from its log, again after a restart; those who keep the
// meeting do not list it among their other rooms, Carol does. What one writes and how another reacts
// reach them all.
void TestMeetingChat::meetingHasOneConversation() {
	AliceBobCarol three;
	QVERIFY(three.start(folder()));
	Attendee &alice = three.alice, &bob = three.bob, &carol = three.carol;
	Scheduling scheduling(alice);
	scheduling.scheduler->setInfo(meeting("Standup", 1767621600, 15, {bob.address()}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	const auto uri = scheduling.scheduler->getInfo()->getUri();
	scheduling.invite();
	QVERIFY(QTest::qWaitFor([&] { return bob.stored(uri) != nullptr; }, 10000));

	// The organizer and the invitee are in from the start; the meeting is the one each keeps.
	for (Attendee *invited : {&alice, &bob}) {
		QVERIFY(QTest::qWaitFor([&] { return meetingChatOf(*invited, uri) != nullptr; }, 10000));
		const auto room = meetingChatOf(*invited, uri);
		QVERIFY(room->isGroup());
		QCOMPARE(room->getConferenceInfo(), invited->stored(uri));
		QCOMPARE(room->getSubject(), std::string("Standup"));
	}
	QVERIFY(!meetingChatOf(carol, uri));

	std::map<Attendee *, std::shared_ptr<Call>> calls;
	for (Attendee *each : {&alice, &bob, &carol}) {
		calls[each] = joinMeetingCall(*each, uri);
		QVERIFY(calls[each]);
		QTRY_VERIFY_WITH_TIMEOUT(calls[each]->getConference(), 10000);
	}
	// Carol, who joined the call alone, is brought in; keeping no meeting, she lists the room.
	QTRY_VERIFY_WITH_TIMEOUT(calls[&carol]->getConference()->getChatRoom(), 10000);
	std::map<Attendee *, std::shared_ptr<ChatRoom>> rooms;
	for (Attendee *each : {&alice, &bob, &carol}) {
		rooms[each] = calls[each]->getConference()->getChatRoom();
		QCOMPARE(rooms[each], meetingChatOf(*each, uri));
		QTRY_COMPARE_WITH_TIMEOUT(rooms[each]->getState(), ChatRoom::State::Created, 10000);
		QCOMPARE(listedAmongRooms(*each, rooms[each]), each == &carol);
	}
	QVERIFY(!rooms[&carol]->getConferenceInfo());
	QTRY_COMPARE_WITH_TIMEOUT(rooms[&alice]->getParticipants().size(), size_t(2), 10000);

	auto news = std::make_shared<chatfixtures::RoomNews>();
	rooms[&alice]->addListener(news);
	rooms[&alice]->createMessageFromUtf8("Agenda: the release")->send();
	for (Attendee *each : {&bob, &carol})
		QTRY_COMPARE_WITH_TIMEOUT(lastTextIn(rooms[each]), std::string("Agenda: the release"), 10000);
	rooms[&bob]->getLastMessageInHistory()->createReaction("👍")->send();
	QTRY_COMPARE_WITH_TIMEOUT(news->reactions, std::vector<std::string>({"👍"}), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(rooms[&carol]->getLastMessageInHistory()->getReactions().size(), size_t(1), 10000);
	rooms[&alice]->removeListener(news);

	for (auto &[each, call] : calls) {
		call->terminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
		// Carol keeps no meeting: hers was a call like any other.
		QCOMPARE(call->getCallLog()->getChatRoom(), each == &carol ? nullptr : rooms[each]);
	}

	// After a restart the meeting's log gives the same conversation, with its history, still unlisted.
	rooms.clear();
	QVERIFY(bob.restart());
	const auto logs = bob.peer.core()->getCallLogs();
	QCOMPARE(logs.size(), size_t(1));
	const auto kept = logs.front()->getChatRoom();
	QVERIFY(kept);
	QCOMPARE(kept, meetingChatOf(bob, uri));
	QCOMPARE(kept->getConferenceInfo(), bob.stored(uri));
	QCOMPARE(lastTextIn(kept), std::string("Agenda: the release"));
	QCOMPARE(kept->getLastMessageInHistory()->getReactions().size(), size_t(1));
	QVERIFY(!listedAmongRooms(bob, kept));
}

// A conference Alice creates at the factory with chat has a conversation for its three, which each
// one's conference reaches; one created without chat has none. No meeting is kept for it, so each
// lists it as a group room: once the calls end, the list is where it is found again. All three are
// registered at a proxy, which the server calls them through.
void TestMeetingChat::adHocConferenceHasOneConversation() {
	Gathering gathering;
	const QString problem = gathering.start(folder());
	QVERIFY2(problem.isEmpty(), qPrintable(problem));
	std::vector<Attendee *> three;
	for (auto &singer : gathering.singers)
		three.push_back(&singer.attendee);
	Attendee &alice = *three[0];

	// The creator's conference once everyone's call runs, with each one's call in `calls`; null when
	// one does not.
	std::vector<std::shared_ptr<Call>> calls;
	const auto create = [&](bool chat) -> std::shared_ptr<Conference> {
		auto params = alice.peer.core()->createConferenceParams(nullptr);
		params->setAccount(alice.account);
		params->setSubject(chat ? "With chat" : "Without chat");
		params->enableChat(chat);
		const auto conference = alice.peer.core()->createConferenceWithParams(params);
		std::list<std::shared_ptr<Address>> others;
		for (size_t i = 1; i < three.size(); ++i)
			others.push_back(three[i]->account->getParams()->getIdentityAddress()->clone());
		std::vector<size_t> before;
		for (const Attendee *each : three)
			before.push_back(each->peer.events->created.size());
		if (!conference || conference->inviteParticipants(others, nullptr) != 0) return nullptr;
		calls = {conference->getCall()};
		for (size_t i = 1; i < three.size(); ++i) {
			auto &events = *three[i]->peer.events;
			if (!QTest::qWaitFor([&] { return events.created.size() > before[i]; }, 10000)) return nullptr;
			calls.push_back(events.created.back());
			calls.back()->acceptWithParams(three[i]->peer.core()->createCallParams(calls.back()));
		}
		for (const auto &call : calls)
			if (!QTest::qWaitFor([&] { return call->getState() == Call::State::StreamsRunning; }, 10000))
				return nullptr;
		return conference;
	};
	const auto plain = create(false);
	QVERIFY(plain);
	const auto chatting = create(true);
	QVERIFY(chatting);
	QTRY_VERIFY_WITH_TIMEOUT(chatting->getChatRoom(), 10000);
	const auto alices = chatting->getChatRoom();
	QCOMPARE(alices->getSubject(), std::string("With chat"));
	// The server invites in the order the conferences came: the first one's would be here by now.
	QVERIFY(!plain->getChatRoom());
	std::map<Attendee *, std::shared_ptr<ChatRoom>> rooms;
	for (size_t i = 0; i < three.size(); ++i) {
		Attendee *each = three[i];
		QTRY_COMPARE_WITH_TIMEOUT(each->account->filterChatRooms("").size(), size_t(1), 10000);
		rooms[each] = each->account->filterChatRooms("").front();
		QCOMPARE(rooms[each]->getSubject(), std::string("With chat"));
		QCOMPARE(each->peer.core()->getChatRooms().size(), size_t(1));
		QTRY_COMPARE_WITH_TIMEOUT(rooms[each]->getState(), ChatRoom::State::Created, 10000);
		QVERIFY(!rooms[each]->getConferenceInfo());
		// The ones the server called are in its conference too, which reaches the same room.
		QVERIFY(calls[i]->getConference());
		QCOMPARE(calls[i]->getConference()->getChatRoom(), rooms[each]);
	}
	QCOMPARE(rooms[&alice], alices);
	rooms[three[1]]->createMessageFromUtf8("Hello all")->send();
	for (Attendee *each : {three[0], three[2]})
		QTRY_COMPARE_WITH_TIMEOUT(lastTextIn(rooms[each]), std::string("Hello all"), 10000);

	// Over: no log of it leads to the conversation, which each still lists.
	for (const auto &call : calls)
		call->terminate();
	for (size_t i = 0; i < three.size(); ++i) {
		QTRY_COMPARE_WITH_TIMEOUT(calls[i]->getState(), Call::State::Released, 10000);
		QVERIFY(!calls[i]->getCallLog()->getChatRoom());
		QCOMPARE(three[i]->account->filterChatRooms(""), std::list<std::shared_ptr<ChatRoom>>{rooms[three[i]]});
	}
}

void TestMeetingChat::onlyTheMeetingsServerTiesARoom_data() {
	QTest::addColumn<QByteArray>("meeting");
	QTest::addColumn<bool>("tied");
	QTest::newRow("the room's own server") << QByteArray("sip:meeting-7@127.0.0.1:5999") << true;
	QTest::newRow("another server") << QByteArray("sip:meeting-7@meetings.example.org") << false;
}

// A focus names the meeting whose conversation it invites to; a meeting of another server's is not
// its to speak for, and the room is then no meeting's conversation.
void TestMeetingChat::onlyTheMeetingsServerTiesARoom() {
	QFETCH(QByteArray, meeting);
	QFETCH(bool, tied);
	Attendee bob;
	QVERIFY(bob.start(folder(), "bob"));
	QUdpSocket focus;
	focus.setProxy(QNetworkProxy::NoProxy);
	QVERIFY(focus.bind(QHostAddress::LocalHost, 0));
	const QByteArray room = "sip:conf-1@127.0.0.1:" + QByteArray::number(focus.localPort());
	inviteFromRawFocus(focus, bob.peer.port, bob.peer.uri().toUtf8(), room, meeting);
	QTRY_COMPARE_WITH_TIMEOUT(bob.peer.core()->getChatRooms().size(), size_t(1), 10000);
	const auto made = bob.peer.core()->getChatRooms().front();
	QVERIFY(made->isGroup());
	const auto address = Factory::get()->createAddress(meeting.toStdString());
	QCOMPARE(bob.peer.core()->meetings().conversation(address, nullptr), tied ? made : nullptr);
}

QTEST_GUILESS_MAIN(TestMeetingChat)
#include "tst_vantrope_meetingchat.moc"
