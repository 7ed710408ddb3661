/*
 * Exchanges messages between two live cores and checks what each side's objects, listeners and
 * stored history say afterwards. Before each test, init() starts both peers in a new folder and
 * opens one room per side with a recording listener; cleanup() releases them. Most tests begin
 * with exchange(), which returns the sender's and the receiver's view of one message, then act on
 * one side and wait with a time limit for the other side's listener. Several end by restarting a
 * peer and reading the message again from its history, which separates what was stored from what
 * was merely in memory.
 */
#include <QTest>

#include "CallFixtures.h"
#include "ChatNews.h"
#include "vantrope/Config.h"
#include "vantrope/EventLog.h"
#include "vantrope/Participant.h"

using namespace vantrope;
using namespace callfixtures;
using namespace chatfixtures;
using State = ChatMessage::State;

namespace {
// A room from `self` to `other`, with a listener on it.
struct Side {
	std::shared_ptr<ChatRoom> room;
	std::shared_ptr<RoomNews> news = std::make_shared<RoomNews>();
	// The other peer must already be started, since its address is asked for here. Listening
	// begins as soon as the room exists, so nothing sent later is missed.
	void open(const Peer &self, const Peer &other) {
		room = basicChatRoom(self.core(), other.uri().toStdString());
		room->addListener(news);
	}
};

QString textOf(const std::shared_ptr<ChatMessage> &message) {
	return QString::fromStdString(message->getUtf8Text());
}
} // namespace

// Two of our cores talking: delivery and read notifications, composing, replies, forwards,
// edits, retractions and reactions, seen on both sides and kept across restarts.
class TestChatFlow : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void init();
	void cleanup();
	void deliveryAndReadingReachTheSender();
	void composingIsShownAndCleared();
	void repliesForwardsAndEditsReachThePeer();
	void retractionTakesTheMessageBackOnBothSides();
	void reactionsAreAddedChangedAndRemoved();
	void ephemeralMessagesGoOnBothSidesAtTheirTime();
	void unreadEphemeralMessagesGoAfterTheirGrace();
	void mutedRoomsStayMutedAndKeepTheirMessages();

private:
	// A message from alice that bob has received.
	std::pair<std::shared_ptr<ChatMessage>, std::shared_ptr<ChatMessage>> exchange(const std::string &text);
	// One temporary folder serves the whole class; mRun gives each test function its own
	// subfolder, so no history carries over.
	QTemporaryDir mDir;
	int mRun = 0;
	Peer mAlice, mBob;
	Side mA, mB;
};

void TestChatFlow::init() {
	const QString base = mDir.path() + "/run" + QString::number(++mRun);
	mAlice = Peer();
	mBob = Peer();
	QVERIFY(mAlice.start(base, "alice"));
	// Only Bob gets the short idle time, which is why the composing test lets him be the one who
	// stops typing.
	QVERIFY(mBob.start(base, "bob", "[misc]\ncomposing_idle_timeout=1\n"));
	// New sides bring new, empty listeners, so tests can compare exact counts and lists. The rooms
	// are opened after both peers have started, because each needs the other's address.
	mA = Side();
	mB = Side();
	mA.open(mAlice, mBob);
	mB.open(mBob, mAlice);
}

// Qt Test calls this after each test function, also after a failed one. The rooms and listeners
// are let go before the drivers.
void TestChatFlow::cleanup() {
	mA = Side();
	mB = Side();
	mAlice.driver.reset();
	mBob.driver.reset();
}

// Works from Alice to Bob only. The count is taken before sending, so a message received earlier
// cannot end the wait. If nothing comes within five seconds the second pointer is null, which
// callers check before using it.
std::pair<std::shared_ptr<ChatMessage>, std::shared_ptr<ChatMessage>> TestChatFlow::exchange(const std::string &text) {
	const size_t before = mB.news->received.size();
	auto sent = mA.room->createMessageFromUtf8(text);
	sent->send();
	if (!QTest::qWaitFor([&] { return mB.news->received.size() > before; }, 5000)) return {sent, nullptr};
	return {sent, mB.news->received.back()};
}

void TestChatFlow::deliveryAndReadingReachTheSender() {
	auto sent = mA.room->createMessageFromUtf8("Did you read this?");
	auto states = std::make_shared<MessageNews>();
	sent->addListener(states);
	sent->send();
	QTRY_COMPARE_WITH_TIMEOUT(sent->getState(), State::DeliveredToUser, 5000);
	// The listener was added before send(), so the list must hold the complete path with no state
	// skipped or repeated.
	QCOMPARE(states->states, (std::vector<State>{State::InProgress, State::Delivered, State::DeliveredToUser}));
	QCOMPARE(mA.news->sent.size(), size_t(1));
	QCOMPARE(mA.news->sent.front()->getChatMessage(), sent);
	// A participant is listed under the latest state alone: Bob counts here now, and once he has
	// read the message he appears under Displayed and this list is empty.
	QCOMPARE(sent->getParticipantsByImdnState(State::DeliveredToUser).size(), size_t(1));

	auto received = mB.news->received.front();
	QCOMPARE(textOf(received), QString("Did you read this?"));
	QCOMPARE(mB.room->getUnreadMessagesCount(), 1);
	QVERIFY(!received->isRead());
	// Reading is marked on the room, not the message; it clears the unread count at once, and
	// Alice learns of it later by notification.
	mB.room->markAsRead();
	QVERIFY(received->isRead());
	QCOMPARE(mB.room->getUnreadMessagesCount(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(sent->getState(), State::Displayed, 5000);
	const auto displayed = sent->getParticipantsByImdnState(State::Displayed);
	QCOMPARE(displayed.size(), size_t(1));
	QCOMPARE(displayed.front()->getParticipant()->getAddress()->getUsername(), std::string("bob"));
	QVERIFY(sent->getParticipantsByImdnState(State::DeliveredToUser).empty());

	// Both sides keep what they learnt.
	const std::string id = sent->getMessageId();
	sent.reset();
	QVERIFY(mAlice.restart());
	QVERIFY(mBob.restart());
	auto aliceRoom = mAlice.core()->getChatRooms().front();
	const auto kept = aliceRoom->getLastMessageInHistory();
	QCOMPARE(kept->getMessageId(), id);
	QCOMPARE(kept->getState(), State::Displayed);
	QVERIFY(kept->isOutgoing());
	auto bobRoom = mBob.core()->getChatRooms().front();
	QCOMPARE(bobRoom->getUnreadMessagesCount(), 0);
	QCOMPARE(bobRoom->getLastMessageInHistory()->getMessageId(), id);
	QCOMPARE(bobRoom->getHistorySize(), 1); // delivered once, whatever was sent again
}

void TestChatFlow::composingIsShownAndCleared() {
	mA.room->composeTextMessage();
	QTRY_COMPARE_WITH_TIMEOUT(mB.news->composing, std::vector<bool>{true}, 5000);
	QVERIFY(mB.room->isRemoteComposing());
	// Typing on does not tell again at every key.
	mA.room->composeTextMessage();
	auto [sent, received] = exchange("Done typing");
	QVERIFY(received);
	// The message ends the typing.
	QCOMPARE(mB.news->composing, (std::vector<bool>{true, false}));
	QVERIFY(!mB.room->isRemoteComposing());

	// Typing that stops is followed by an idle notice.
	// With a one-second idle time, both notices may arrive before the test looks: check their order, not a moment.
	mB.room->composeTextMessage();
	QTRY_VERIFY_WITH_TIMEOUT(!mA.news->composing.empty(), 5000);
	QCOMPARE(mA.news->composing.front(), true);
	QTRY_COMPARE_WITH_TIMEOUT(mA.news->composing, (std::vector<bool>{true, false}), 8000);
}

void TestChatFlow::repliesForwardsAndEditsReachThePeer() {
	auto [first, firstThere] = exchange("Lunch at noon?");
	QVERIFY(firstThere);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), State::DeliveredToUser, 5000);

	// A reply names the message it answers; the peer finds that very message.
	const size_t before = mA.news->received.size();
	auto reply = mB.room->createReplyMessage(firstThere);
	QVERIFY(reply);
	reply->addUtf8TextContent("Yes");
	reply->send();
	QTRY_COMPARE_WITH_TIMEOUT(mA.news->received.size(), before + 1, 5000);
	auto replyHere = mA.news->received.back();
	QVERIFY(replyHere->isReply());
	QCOMPARE(replyHere->getReplyMessageId(), first->getMessageId());
	// Compares pointers, so the answered message must be the very object Alice already holds, not
	// a second one loaded with the same contents.
	QCOMPARE(replyHere->getReplyMessage(), first);
	QCOMPARE(replyHere->getReplyMessageSenderAddress()->getUsername(), std::string("alice"));

	// A forward carries the contents and who wrote them first.
	auto forward = mB.room->createForwardMessage(firstThere);
	QVERIFY(forward);
	forward->send();
	QTRY_COMPARE_WITH_TIMEOUT(mA.news->received.size(), before + 2, 5000);
	auto forwardHere = mA.news->received.back();
	QVERIFY(forwardHere->isForward());
	QVERIFY(QString::fromStdString(forwardHere->getForwardInfo()).startsWith("sip:alice@"));
	QCOMPARE(textOf(forwardHere), QString("Lunch at noon?"));

	// Only the sender edits, and the edit shows on both sides in place.
	QVERIFY(!mB.room->createReplacesMessage(firstThere));
	auto watch = std::make_shared<MessageNews>();
	firstThere->addListener(watch);
	auto edit = mA.room->createReplacesMessage(first);
	QVERIFY(edit);
	edit->addUtf8TextContent("Lunch at one?");
	edit->send();
	// Alice's own copy changes as soon as the edit is sent, so no wait is needed here, unlike on
	// Bob's side below.
	QVERIFY(first->isEdited());
	QCOMPARE(textOf(first), QString("Lunch at one?"));
	QTRY_COMPARE_WITH_TIMEOUT(watch->edited, 1, 5000);
	QCOMPARE(mB.news->edited.size(), size_t(1));
	QVERIFY(firstThere->isEdited());
	QCOMPARE(textOf(firstThere), QString("Lunch at one?"));
	// The three are the original, the reply and the forward.
	QCOMPARE(mB.room->getHistorySize(), 3); // the edit is no message of its own
	// The search finds the new text, and the old one only in the forward that kept it.
	QCOMPARE(mB.room->searchChatMessageByText("one?", nullptr, SearchDirection::Older)->getChatMessage(), firstThere);
	const auto noon = mB.room->searchChatMessageByText("noon", nullptr, SearchDirection::Older);
	QVERIFY(noon && noon->getChatMessage()->isForward());
	// Searching on from the forward skips it and reaches the older original, whose text no longer
	// contains the word, so nothing is found.
	QVERIFY(!mB.room->searchChatMessageByText("noon", noon, SearchDirection::Older));

	const std::string id = first->getMessageId();
	QVERIFY(mBob.restart());
	// The message is found by its original identifier, so an edit changes the text but not the
	// identity.
	auto kept = mBob.core()->getChatRooms().front()->findMessage(id);
	QVERIFY(kept);
	QVERIFY(kept->isEdited());
	QCOMPARE(textOf(kept), QString("Lunch at one?"));
}

void TestChatFlow::retractionTakesTheMessageBackOnBothSides() {
	auto [sent, there] = exchange("Oops, wrong room");
	QVERIFY(there);
	QTRY_COMPARE_WITH_TIMEOUT(sent->getState(), State::DeliveredToUser, 5000);
	QVERIFY(sent->isRetractable());
	QVERIFY(!there->isRetractable()); // not ours to take back
	auto watch = std::make_shared<MessageNews>();
	there->addListener(watch);
	mA.room->retractMessage(sent);
	// The sender's copy is emptied at once; the receiver's follows when the retraction arrives,
	// hence the wait on the listener.
	QVERIFY(sent->isRetracted());
	QVERIFY(sent->getContents().empty());
	QTRY_COMPARE_WITH_TIMEOUT(watch->retracted, 1, 5000);
	QVERIFY(there->isRetracted());
	QVERIFY(there->getContents().empty());
	QCOMPARE(mB.news->retracted.size(), size_t(1));
	QVERIFY(!mB.room->searchChatMessageByText("wrong", nullptr, SearchDirection::Older));
	QVERIFY(mBob.restart());
	// A retracted message keeps its place in the history, marked and without contents, rather than
	// being deleted.
	QVERIFY(mBob.core()->getChatRooms().front()->getLastMessageInHistory()->isRetracted());
}

void TestChatFlow::reactionsAreAddedChangedAndRemoved() {
	auto [sent, there] = exchange("Party on Friday");
	QVERIFY(there);
	auto watch = std::make_shared<MessageNews>();
	sent->addListener(watch);
	// The second argument is the total number of reaction events heard so far, not the number of
	// reactions now on the message. It rises to 1, 2 and 3 over the calls below, while the message
	// holds 1, 1 and 0 reactions.
	const auto react = [&](const char *body, size_t heard) {
		auto reaction = there->createReaction(body);
		QVERIFY(reaction);
		reaction->send();
		QTRY_COMPARE_WITH_TIMEOUT(watch->reactions.size(), heard, 5000);
	};
	react("👍", 1);
	QCOMPARE(sent->getReactions().size(), size_t(1));
	QCOMPARE(sent->getReactions().front()->getBody(), std::string("👍"));
	QCOMPARE(sent->getReactions().front()->getFromAddress()->getUsername(), std::string("bob"));
	// The one reaction is Bob's, so Alice has none of her own, while Bob's view of the same
	// message does.
	QVERIFY(!sent->getOwnReaction());
	QCOMPARE(there->getOwnReaction()->getBody(), std::string("👍"));
	react("❤️", 2); // one per participant: replaced, not added
	QCOMPARE(sent->getReactions().size(), size_t(1));
	QCOMPARE(sent->getReactions().front()->getBody(), std::string("❤️"));
	QCOMPARE(mA.news->reactions, (std::vector<std::string>{"👍", "❤️"}));
	react("", 3);
	QCOMPARE(watch->reactions.back(), std::string());
	// The withdrawal is heard like any other change, yet leaves nothing behind on either side.
	QVERIFY(sent->getReactions().empty());
	QVERIFY(!there->getOwnReaction());

	// Ours and theirs side by side, kept.
	sent->createReaction("😀")->send();
	there->createReaction("🎉")->send();
	// Bob's earlier reaction was withdrawn, so the two are Alice's and his new one. Reactions from
	// different participants do not replace each other.
	QTRY_COMPARE_WITH_TIMEOUT(sent->getReactions().size(), size_t(2), 5000);
	QVERIFY(mAlice.restart());
	const auto kept = mAlice.core()->getChatRooms().front()->getLastMessageInHistory();
	QCOMPARE(kept->getReactions().size(), size_t(2));
	QCOMPARE(kept->getOwnReaction()->getBody(), std::string("😀"));
}

void TestChatFlow::ephemeralMessagesGoOnBothSidesAtTheirTime() {
	QCOMPARE(mA.room->activateEphemeral(2, 0), 0);
	QVERIFY(mA.room->ephemeralEnabled());
	QCOMPARE(mA.room->getEphemeralLifetime(), 2L);
	// The change of setting is put into the conversation as an event carrying the new lifetime.
	QTRY_COMPARE_WITH_TIMEOUT(mA.news->notices.size(), size_t(1), 5000);
	QCOMPARE(mA.news->notices.front()->getType(), EventLog::Type::ConferenceEphemeralMessageEnabled);
	QCOMPARE(mA.news->notices.front()->getEphemeralMessageLifetime(), 2L);

	auto [sent, there] = exchange("Burn after reading");
	QVERIFY(there);
	QVERIFY(sent->isEphemeral());
	QVERIFY(there->isEphemeral());
	QCOMPARE(there->getEphemeralLifetime(), 2L);
	// Nothing counts down before it is read.
	QCOMPARE(sent->getEphemeralExpireTime(), int64_t(0));
	QCOMPARE(there->getEphemeralExpireTime(), int64_t(0));
	auto aliceSide = std::make_shared<MessageNews>();
	auto bobSide = std::make_shared<MessageNews>();
	sent->addListener(aliceSide);
	there->addListener(bobSide);
	// Taken before the message is marked as read, so it is a lower bound: read at second 1000, the
	// message may not expire before 1002.
	const time_t readAt = std::time(nullptr);
	mB.room->markAsRead();
	QVERIFY(there->getEphemeralExpireTime() >= readAt + 2);
	QTRY_COMPARE_WITH_TIMEOUT(bobSide->timerStarted, 1, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(aliceSide->timerStarted, 1, 5000); // on the displayed notification
	QVERIFY(sent->getEphemeralExpireTime() > 0);
	QTRY_COMPARE_WITH_TIMEOUT(mB.news->ephemeralDeleted.size(), size_t(1), 6000);
	QTRY_COMPARE_WITH_TIMEOUT(mA.news->ephemeralDeleted.size(), size_t(1), 6000);
	// Besides the room's listener, the message's own listener hears of the deletion, exactly once
	// on each side.
	QCOMPARE(bobSide->deleted, 1);
	QCOMPARE(aliceSide->deleted, 1);
	QCOMPARE(mA.room->getHistorySize(), 0);
	QCOMPARE(mB.room->getHistorySize(), 0);

	QVERIFY(mA.room->deactivateEphemeral() == 0);
	auto [plain, plainThere] = exchange("This one stays");
	QVERIFY(plainThere && !plainThere->isEphemeral());
	QVERIFY(mAlice.restart());
	// The single message left is the one sent after deactivation, so the expired one is gone from
	// the store and not just from memory.
	QCOMPARE(mAlice.core()->getChatRooms().front()->getHistorySize(), 1);
	QVERIFY(!mAlice.core()->getChatRooms().front()->ephemeralEnabled());
}

void TestChatFlow::unreadEphemeralMessagesGoAfterTheirGrace() {
	// Bob gives unread ephemeral messages one second before their countdown starts anyway.
	QCOMPARE(mB.room->activateEphemeral(3600, 1), 0);
	// Bob's room has a lifetime of 3600 seconds but this message carries Alice's one second. One
	// second of grace plus one of lifetime fits the wait below; with Bob's own lifetime it would
	// run out.
	mA.room->activateEphemeral(1, 0);
	auto [sent, there] = exchange("Read me or lose me");
	QVERIFY(there);
	// Makes sure the deletion that follows comes from the grace time and not from a reading.
	QVERIFY(!there->isRead());
	QTRY_COMPARE_WITH_TIMEOUT(mB.news->ephemeralDeleted.size(), size_t(1), 8000);
	QCOMPARE(mB.room->getHistorySize(), 0);
	// Never displayed, so still there for the sender.
	QCOMPARE(mA.room->getHistorySize(), 1);
}

void TestChatFlow::mutedRoomsStayMutedAndKeepTheirMessages() {
	QVERIFY(!mB.room->getMuted());
	mB.room->setMuted(true);
	auto [sent, there] = exchange("Still arrives");
	QVERIFY(there);
	QVERIFY(mBob.restart());
	// Asked from the core again after the restart, so the muted flag and the unread count are
	// those that were stored.
	const auto room = mBob.core()->getChatRooms().front();
	QVERIFY(room->getMuted());
	// Muting does not stop a message from being counted as unread.
	QCOMPARE(room->getUnreadMessagesCount(), 1);
	// The second restart checks the other direction, that switching muting off is stored as well.
	room->setMuted(false);
	QVERIFY(mBob.restart());
	QVERIFY(!mBob.core()->getChatRooms().front()->getMuted());
}

QTEST_GUILESS_MAIN(TestChatFlow)
#include "tst_vantrope_chatflow.moc"
