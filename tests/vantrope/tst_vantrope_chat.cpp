/*
 * Sends chat messages between cores on the local machine, and from sipp or hand-written SIP
 * requests where a test needs a peer that misbehaves or checks the answer itself. Each test starts
 * its own peers in a new folder, so the tests share no rooms and need no order. Sending returns at
 * once; the outcome shows up in message states and received events while Qt's event loop runs,
 * hence the waiting comparisons. Restarting a peer is the way to check the store, because what its
 * new core knows must have been saved.
 */
#include <QTest>

#include "CallFixtures.h"
#include "ChatNews.h"
#include "RawMessages.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Config.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// The room belongs to self's core and has the other's address as its peer. A second call with the
// same two peers gives the same room, as twoCoresExchangeMessages checks.
std::shared_ptr<ChatRoom> roomWith(const Peer &self, const Peer &other) {
	return basicChatRoom(self.core(), other.uri().toStdString());
}

// sipp sends `to` one MESSAGE of `type` holding `body`.
bool sippSends(testpeers::Sipp &sipp, const QString &base, const Peer &to, const QString &type, const QString &body) {
	// With "-m 1" sipp exits after one call, so the caller can wait for the process and read its
	// exit code. "-s" sets the user part of the request address, and each "-key" fills a
	// placeholder of the scenario.
	return sipp.start(
	    "uac_message.xml", "u1", base,
	    {QString("127.0.0.1:%1").arg(to.port), "-s", to.user, "-m", "1", "-key", "ctype", type, "-key", "body", body});
}

// Looks at the first content alone, so the message must have at least one. Trimming keeps line
// ends around the body out of the comparison.
QString firstText(const std::shared_ptr<ChatMessage> &message) {
	return QString::fromStdString(message->getContents().front()->getUtf8Text()).trimmed();
}

// Notes what it hears of rooms and messages, and whether it was told while the test was inside a call to the core.
class ChatNews : public CoreListener, public ChatRoomListener, public ChatMessageListener {
public:
	// The test sets this around its direct calls into the core. A callback that arrives while it
	// is true was made from within such a call and not from iterate.
	bool insideCoreCall = false;
	// Never set back, so one check at the end of a test covers all callbacks before it.
	bool toldOutsideIterate = false;
	// Room states as told to listeners of the core; roomStates holds those told to listeners of
	// the room itself.
	std::vector<ChatRoom::State> coreRoomStates;
	std::vector<ChatRoom::State> roomStates;
	std::vector<ChatMessage::State> messageStates;

	void onChatRoomStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<ChatRoom> &,
	                            ChatRoom::State state) override {
		heard();
		coreRoomStates.push_back(state);
	}
	void onStateChanged(const std::shared_ptr<ChatRoom> &, ChatRoom::State state) override {
		heard();
		roomStates.push_back(state);
	}
	void onMsgStateChanged(const std::shared_ptr<ChatMessage> &, ChatMessage::State state) override {
		heard();
		messageStates.push_back(state);
	}

private:
	// Called first in each callback, before the state is noted.
	void heard() {
		if (insideCoreCall) toldOutsideIterate = true;
	}
};
} // namespace

// One-to-one chat between our cores and with sipp, kept across restarts.
class TestChat : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void twoCoresExchangeMessages();
	// The shared fixture supplies the rows, with the columns "written" and "arriving" that the
	// test fetches.
	void senderNameArrivesAsWritten_data() { displayNameRows(); }
	void senderNameArrivesAsWritten();
	void messageFromSippSurvivesRestart();
	void peerTypingRunsOutAtItsRefresh();
	void noticeFromAPeerWithoutARoomMakesNone_data();
	void noticeFromAPeerWithoutARoomMakesNone();
	void fromWithoutASchemeIsRefused();
	void messageToAPeerThatIsGoneIsNotDelivered();
	void brokenBodiesAreRefused_data();
	void brokenBodiesAreRefused();
	void roomsNeedingAServerAreRefused();
	void listenersHearOfChatInsideIterate();
	void challengedMessageIsAnsweredOnce_data();
	void challengedMessageIsAnsweredOnce();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	// Counts up with each call: /run1, then /run2. Call it once per test and keep the result when
	// several peers or a sipp are to share the folder. Data rows get a new one too, as the test
	// function runs again for each.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

void TestChat::twoCoresExchangeMessages() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto room = roomWith(alice, bob);
	QVERIFY(room);
	QCOMPARE(room->getState(), ChatRoom::State::Created);
	QCOMPARE(roomWith(alice, bob), room); // found again, not duplicated

	// Markup and a letter outside ASCII, to show that the text arrives character for character.
	auto message = room->createMessageFromUtf8("Hello <b>Bob</b> é");
	message->send();
	// send does not wait for the network, so the message is still under way here; its state moves
	// on while the loop runs below.
	QCOMPARE(message->getState(), ChatMessage::State::InProgress);
	// Goes beyond Delivered: this state needs the notice that Bob's side sends back, not just the
	// answer to the request.
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::DeliveredToUser, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	auto received = bob.events->received.front();
	QCOMPARE(firstText(received), QString("Hello <b>Bob</b> é"));
	QVERIFY(!received->isOutgoing());
	// Bob never created a room; the incoming message did, with the sender as its peer.
	auto bobRoom = received->getChatRoom();
	QCOMPARE(bobRoom->getPeerAddress()->getUsername(), std::string("alice"));
	QCOMPARE(bobRoom->getUnreadMessagesCount(), 1);

	// The answer goes into the same room on both sides; several contents travel as multipart.
	auto reply = bobRoom->createMessageFromUtf8("Hi");
	// A second content beside the text, which makes the reply a multipart message.
	auto invitation = std::make_shared<Content>();
	invitation->setType("text");
	invitation->setSubtype("calendar");
	invitation->setUtf8Text(
	    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Team\r\nEND:VEVENT\r\nEND:VCALENDAR");
	reply->addContent(invitation);
	reply->send();
	QTRY_COMPARE_WITH_TIMEOUT(alice.events->received.size(), size_t(1), 5000);
	auto back = alice.events->received.front();
	// The reply must land in the room Alice wrote from, not in a second one for the same peer.
	QCOMPARE(back->getChatRoom(), room);
	// Several contents travel as one multipart body and arrive as they were.
	const auto contents = back->getContents();
	QCOMPARE(contents.size(), size_t(2));
	QVERIFY(contents.front()->isText());
	QVERIFY(contents.back()->isIcalendar());
	// One message sent and one received, both in the same history.
	QCOMPARE(room->getHistorySize(), 2);
	QCOMPARE(bob.core()->getChatRooms().size(), size_t(1));
}

// The name set by the sender and the one expected at the receiver are separate columns, since a
// row may expect a different form to arrive.
void TestChat::senderNameArrivesAsWritten() {
	QFETCH(QString, written);
	QFETCH(QString, arriving);
	Peer alice, bob;
	QVERIFY(startNamedPair(folder(), written, alice, bob));
	auto message = roomWith(alice, bob)->createMessageFromUtf8("Hi");
	message->send();
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	QCOMPARE(bob.events->received.front()->getFromAddress()->getDisplayName(), arriving.toStdString());
	// An account keeps to plain messages, which ask for no delivery notice.
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::Delivered, 5000);
}

void TestChat::messageFromSippSurvivesRestart() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	QVERIFY(sippSends(sipp, base, bob, "text/plain", "Ping from sipp"));
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	// Ends once sipp has its answer. Exit code 0 then says that the answer was the one its
	// scenario expects.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 5000);
	QCOMPARE(sipp.process.exitCode(), 0);
	auto room = bob.events->received.front()->getChatRoom();
	QCOMPARE(room->getPeerAddress()->getUsername(), std::string("sipp"));
	QCOMPARE(room->getLocalAddress()->getUsername(), std::string("bob"));

	// From here on rooms are fetched from the new core, as the pointers above belong to the old
	// one. Peer, text and unread count must all come from the store.
	QVERIFY(bob.restart());
	const auto rooms = bob.core()->getChatRooms();
	QCOMPARE(rooms.size(), size_t(1));
	QCOMPARE(rooms.front()->getPeerAddress()->getUsername(), std::string("sipp"));
	const auto history = rooms.front()->getHistory();
	QCOMPARE(history.size(), size_t(1));
	QCOMPARE(firstText(history.front()->getChatMessage()), QString("Ping from sipp"));
	QCOMPARE(rooms.front()->getUnreadMessagesCount(), 1);
	rooms.front()->markAsRead();
	// The second restart proves that reading was saved too: the count was 1 after the first and
	// must now be 0.
	QVERIFY(bob.restart());
	QCOMPARE(bob.core()->getChatRooms().front()->getUnreadMessagesCount(), 0);
}

// The core's clocks of chat run only while someone types: a notice that starts one is enough
// for it to run out.
void TestChat::peerTypingRunsOutAtItsRefresh() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::RawMessages peer;
	const QByteArray to = bob.uri().toUtf8();
	// A text has to come first, because a typing notice by itself makes no room to listen to.
	QCOMPARE(peer.answer(peer.send(bob.port, to, "text/plain", "Hi")), 200);
	QCOMPARE(bob.core()->getChatRooms().size(), size_t(1));
	const auto room = bob.core()->getChatRooms().front();
	auto news = std::make_shared<chatfixtures::RoomNews>();
	room->addListener(news);
	// The refresh element is in seconds, so typing should lapse after about 2 if no further notice
	// comes. No second notice is sent, so the later "false" can come from nothing but the clock.
	QCOMPARE(
	    peer.answer(peer.send(bob.port, to, "application/im-iscomposing+xml",
	                          "<?xml version=\"1.0\"?><isComposing xmlns=\"urn:ietf:params:xml:ns:im-iscomposing\">"
	                          "<state>active</state><refresh>2</refresh></isComposing>")),
	    200);
	QVERIFY(room->isRemoteComposing());
	// Waits up to 8 seconds for the exact sequence, which leaves ample room beyond the refresh of
	// 2.
	QTRY_COMPARE_WITH_TIMEOUT(news->composing, (std::vector<bool>{true, false}), 8000);
	QVERIFY(!room->isRemoteComposing());
}

void TestChat::noticeFromAPeerWithoutARoomMakesNone_data() {
	QTest::addColumn<QByteArray>("type");
	QTest::addColumn<QByteArray>("body");
	QTest::addColumn<int>("status");
	// The expected status travels with the row, because the notices come from a shared list and
	// need not all get the same answer.
	for (const auto &notice : testpeers::rawNotices())
		QTest::newRow(notice.name.constData()) << notice.type << notice.body << notice.status;
}

// Only a message with content makes a conversation: what a stranger says about one, or a message we
// refuse, leaves none behind, in the rooms or in the store; a first message then still makes it.
void TestChat::noticeFromAPeerWithoutARoomMakesNone() {
	QFETCH(QByteArray, type);
	QFETCH(QByteArray, body);
	QFETCH(int, status);
	Peer bob;
	QVERIFY(bob.start(folder(), "bob"));
	auto news = std::make_shared<ChatNews>();
	// Added before the notice is sent, so a room made for it and dropped again would leave its
	// traces in coreRoomStates.
	bob.core()->addListener(news);
	testpeers::RawMessages stranger;
	const QByteArray to = bob.uri().toUtf8();
	QCOMPARE(stranger.answer(stranger.send(bob.port, to, type, body)), status);
	QVERIFY(bob.core()->getChatRooms().empty());

	// The same stranger now sends real content, which shows that the notice did not block a later
	// conversation.
	QCOMPARE(stranger.answer(stranger.send(bob.port, to, "text/plain", "Hello")), 200);
	QCOMPARE(bob.core()->getChatRooms().size(), size_t(1));
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	// Exactly one creation since the listener was added: the one for the text, none for the
	// notice.
	QCOMPARE(news->coreRoomStates, std::vector<ChatRoom::State>{ChatRoom::State::Created});
	QCOMPARE(bob.events->received.front()->getChatRoom(), bob.core()->getChatRooms().front());
	// The notice must not show up after a restart either; the history holds "Hello" alone.
	QVERIFY(bob.restart());
	const auto rooms = bob.core()->getChatRooms();
	QCOMPARE(rooms.size(), size_t(1));
	const auto history = rooms.front()->getHistory();
	QCOMPARE(history.size(), size_t(1));
	QCOMPARE(firstText(history.front()->getChatMessage()), QString("Hello"));
}

// A From without a scheme: libre drops most such requests unanswered before we see them ("<alice@host>"),
// which RFC 3261 allows; with a port it reads what comes before the colon as the scheme and passes the
// request on, and we refuse it.
void TestChat::fromWithoutASchemeIsRefused() {
	Peer bob;
	QVERIFY(bob.start(folder(), "bob"));
	testpeers::RawMessages stranger;
	const QByteArray to = bob.uri().toUtf8();
	// Once with angle brackets and once without, as the two forms are parsed differently. Both
	// have a port, without which the request would not reach our code.
	for (const QByteArray from : {"<alice@127.0.0.1:5060>;tag=1", "alice@127.0.0.1:5060;tag=2"})
		QCOMPARE(stranger.answer(stranger.send(bob.port, to, "text/plain", "Hello", from)), 400);
	// The same peer with the default From is accepted, so the 400 above was due to the address.
	// The history of one message shows that the refused ones left nothing.
	QCOMPARE(stranger.answer(stranger.send(bob.port, to, "text/plain", "Hello")), 200);
	QCOMPARE(bob.core()->getChatRooms().size(), size_t(1));
	QCOMPARE(bob.core()->getChatRooms().front()->getHistorySize(), 1);
}

void TestChat::messageToAPeerThatIsGoneIsNotDelivered() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	// Seconds instead of the 32 of the SIP timer.
	alice.core()->getConfig()->setInt("sip", "transaction_timeout", 1500);
	alice.core()->getConfig()->sync();
	QVERIFY(alice.restart());
	// A port that takes packets and never answers, like a host that went away.
	QUdpSocket silent;
	silent.setProxy(QNetworkProxy::NoProxy);
	// Port 0 lets the system choose a free one, read back with localPort. The socket stays bound
	// during the test: a closed port could be reported as unreachable, which is another failure
	// than silence.
	QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
	// Built by hand because there is no Peer on the other side for roomWith to take an address
	// from.
	auto params = alice.core()->createConferenceParams(nullptr);
	params->enableChat(true);
	auto room = alice.core()->createChatRoom(
	    params,
	    {Factory::get()->createAddress(QString("sip:ghost@127.0.0.1:%1").arg(silent.localPort()).toStdString())});
	QVERIFY(room);
	auto message = room->createMessageFromUtf8("Anyone?");
	message->send();
	QCOMPARE(message->getState(), ChatMessage::State::InProgress);
	// The 10 seconds allow for the timeout of 1.5 seconds set above and some delay; with the usual
	// 32 seconds this wait would fail.
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::NotDelivered, 10000);
	QVERIFY(silent.hasPendingDatagrams()); // it did go out

	// The failure must be stored as well, so that the message does not come back as still in
	// progress.
	QVERIFY(alice.restart());
	const auto history = alice.core()->getChatRooms().front()->getHistory();
	QCOMPARE(history.size(), size_t(1));
	QCOMPARE(history.front()->getChatMessage()->getState(), ChatMessage::State::NotDelivered);
}

// The scenario decides which answer sipp accepts. The unknown type has its own file, apart from
// the two bodies that do not fit their declared type.
void TestChat::brokenBodiesAreRefused_data() {
	QTest::addColumn<QString>("scenario");
	QTest::addColumn<QString>("type");
	QTest::addColumn<QString>("body");
	QTest::newRow("calendar without event") << "uac_message_bad.xml"
	                                        << "text/calendar"
	                                        << "BEGIN:VCALENDAR";
	QTest::newRow("multipart without boundary") << "uac_message_bad.xml"
	                                            << "multipart/mixed"
	                                            << "--x";
	QTest::newRow("unknown type") << "uac_message_unsupported.xml"
	                              << "application/x-unknown"
	                              << "data";
}

void TestChat::brokenBodiesAreRefused() {
	QFETCH(QString, scenario);
	QFETCH(QString, type);
	QFETCH(QString, body);
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob"));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start(
	    scenario, "u1", base,
	    {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1", "-key", "ctype", type, "-key", "body", body}));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	// This is where the refusal itself is checked: sipp fails with another code if the answer is
	// not what the scenario expects.
	QCOMPARE(sipp.process.exitCode(), 0);
	QVERIFY(bob.events->received.empty());
	// An empty list of received messages would not rule out a stored remnant, so the rooms are
	// looked up again after loading from disk.
	QVERIFY(bob.restart());
	QVERIFY(bob.core()->getChatRooms().empty()); // nothing half-stored
}

// Asks for two kinds of room in turn, a group and one with a server backend, and expects a null
// result for both instead of a room that cannot work.
void TestChat::roomsNeedingAServerAreRefused() {
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	auto params = alice.core()->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	QVERIFY(!alice.core()->createChatRoom(params, {Factory::get()->createAddress("sip:bob@127.0.0.1")}));
	// Group is switched off again so that the backend remains as the sole reason for the refusal.
	params->enableGroup(false);
	params->getChatParams()->setBackend(ChatParams::Backend::ServerBased);
	QVERIFY(!alice.core()->createChatRoom(params, {Factory::get()->createAddress("sip:bob@127.0.0.1")}));
	QVERIFY(!alice.core()->createConferenceWithParams(params));
}

// Checks that listeners are told from iterate and never from within a call that the application
// makes. That spares callers callbacks in the middle of their own code.
void TestChat::listenersHearOfChatInsideIterate() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto news = std::make_shared<ChatNews>();
	alice.core()->addListener(news);

	// Covers creating the room, adding listeners and sending. Any callback during these lines sets
	// toldOutsideIterate.
	news->insideCoreCall = true;
	auto room = roomWith(alice, bob);
	room->addListener(news);
	auto message = room->createMessageFromUtf8("Told later");
	message->addListener(news);
	message->send();
	news->insideCoreCall = false;
	QCOMPARE(message->getState(), ChatMessage::State::InProgress);
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::DeliveredToUser, 5000);
	// Then DeliveredToUser, when the peer's notification comes.
	QCOMPARE(std::vector<ChatMessage::State>(news->messageStates.begin(), news->messageStates.begin() + 2),
	         (std::vector<ChatMessage::State>{ChatMessage::State::InProgress, ChatMessage::State::Delivered}));
	QCOMPARE(news->coreRoomStates, std::vector<ChatRoom::State>{ChatRoom::State::Created});

	// Deleting follows the same rule: the Deleted state may not arrive before the flag is lowered
	// and the loop runs again.
	news->insideCoreCall = true;
	alice.core()->deleteChatRoom(room);
	news->insideCoreCall = false;
	QTRY_COMPARE_WITH_TIMEOUT(news->coreRoomStates.size(), size_t(2), 5000);
	// Told at the next iterate, a listener added at once hears of the creation too.
	QCOMPARE(news->roomStates, (std::vector<ChatRoom::State>{ChatRoom::State::Created, ChatRoom::State::Deleted}));
	QVERIFY(!news->toldOutsideIterate);
}

void TestChat::challengedMessageIsAnsweredOnce_data() {
	QTest::addColumn<QString>("password");
	QTest::addColumn<int>("state");
	// The state is passed as int, since a column type must be known to Qt's meta-type system.
	QTest::newRow("right password") << "secret" << int(ChatMessage::State::Delivered);
	// Refused twice for one nonce: given up, not sent round in circles.
	QTest::newRow("wrong password") << "wrong" << int(ChatMessage::State::NotDelivered);
}

// The scenario challenges the first MESSAGE, and the core repeats it with credentials. Both rows
// must see exactly two requests: with the right password the second is accepted, with the wrong
// one it is refused and no third may follow.
void TestChat::challengedMessageIsAnsweredOnce() {
	QFETCH(QString, password);
	QFETCH(int, state);
	const QString base = folder();
	Peer alice;
	QVERIFY(alice.start(base, "alice"));
	// The realm is left empty here; the trace checked below shows that the entry is used for the
	// challenge all the same.
	alice.core()->addAuthInfo(Factory::get()->createAuthInfo("alice", "", password.toStdString(), "", "", ""));
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uas_message_challenge.xml", "u1", base, {"-m", "1"}));
	auto params = alice.core()->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(false);
	params->getChatParams()->setBackend(ChatParams::Backend::Basic);
	auto room = alice.core()->createChatRoom(
	    params, {Factory::get()->createAddress(QString("sip:bob@127.0.0.1:%1").arg(sipp.port).toStdString())});
	QVERIFY(room);
	auto message = room->createMessageFromUtf8("Signed");
	message->send();
	// Waits for any final state and compares afterwards, so a wrong outcome is reported at once
	// with its value instead of as a timeout.
	QTRY_VERIFY_WITH_TIMEOUT(message->getState() != ChatMessage::State::InProgress, 10000);
	QCOMPARE(int(message->getState()), state);
	QCOMPARE(sipp.received("MESSAGE "), 2);
	// Two requests alone could be a plain repeat; the header proves that the second one answered
	// the challenge.
	QVERIFY(sipp.trace().contains("Authorization: Digest"));
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestChat)
#include "tst_vantrope_chat.moc"
