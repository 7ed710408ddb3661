/*
 * Checks the message object from both ends: the application's core sends or receives a real
 * message, a peer core in the same process answers, and the test watches getters and signals on
 * the object. Most tests run twice through a shared data table, once with the object listening for
 * itself and once fed by a router. Library objects of the application's core are touched inside
 * inSipThread or fromSipThread, while the peer's are used directly from the test thread. Results
 * cross threads, so they are polled with a timeout, and signal counts are compared once the
 * awaited value has arrived. The room with the peer and its history are shared by the tests, so
 * messages are told apart by their text.
 */
#include "../account/AccountTests.h"
#include "ChatMessageFixture.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/ChatMessageRouter.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"

#include <QSignalSpy>

using namespace chatmessagefixture;

namespace {
// Round trips to the peer; under the thread sanitizer on a busy machine they take seconds.
constexpr int kWaitMs = 15000;

// Gives -1 when the peer has no message with this text, so a poll for a count can't mistake a
// message that has not arrived for one without reactions.
int peerReactionCount(const callfixtures::Peer &peer, const QString &text) {
	auto message = peerMessage(peer, text);
	return message ? int(message->getReactions().size()) : -1;
}
} // namespace

// The message object over real messages between the application's core and a peer core.
class TestChatMessage : public QObject {
	Q_OBJECT

private slots:
	// A failure here makes Qt Test skip the test functions, so none of them runs without a started
	// peer.
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mPeer.start(mDir.path(), "bob"));
	}
	// Runs after each data row, also when a check has returned early from the test, so the
	// application never keeps the window of a finished test.
	void cleanup() { App::getInstance()->setMainWindow(nullptr); }
	// The router was created from the chat's model, so it is released first.
	void cleanupTestCase() {
		mRouter.reset();
		mRouterChat.reset();
	}

	// Each row: the message follows its own library object, or hears the room's news through the
	// router of a timeline's list.
	void sentMessageFollowsDeliveryAndRead_data() { wirings(); }
	void sentMessageFollowsDeliveryAndRead() {
		QFETCH(bool, routed);
		// The row's tag keeps the texts of the two runs apart. Without it, looking up the peer's
		// message by text in the second run could find the first run's message. The markup has to
		// come back from getUtf8Text() untouched.
		const QString text = QString("Hello <b>Bob</b>") + QTest::currentDataTag();
		auto message = sendFromApp(mPeer, text);
		auto core = coreFor(message, routed);
		QCOMPARE(core->isRoutedByList(), routed);
		QVERIFY(core->isOutgoing());
		QVERIFY(!core->isRemoteMessage());
		QCOMPARE(core->getUtf8Text(), text);
		QCOMPARE(core->getPeerAddress(), mPeer.uri());
		QVERIFY(!core->getMessageId().isEmpty());
		QCOMPARE(core->getChatMessageContentList().size(), 1);
		QVERIFY(core->getChatMessageContentList().first()->isText());
		QTRY_COMPARE_WITH_TIMEOUT(core->getMessageState(), VantropeEnums::ChatMessageState::StateDeliveredToUser,
		                          kWaitMs);

		// The spies start only after delivery has been reported, so the single state change
		// counted below is the step to displayed.
		QSignalSpy states(core.get(), &ChatMessageCore::messageStateChanged);
		QSignalSpy receipts(core.get(), &ChatMessageCore::imdnStatusListChanged);
		QTRY_VERIFY_WITH_TIMEOUT(peerMessage(mPeer, text), kWaitMs);
		peerMessage(mPeer, text)->markAsRead();
		QTRY_COMPARE_WITH_TIMEOUT(core->getMessageState(), VantropeEnums::ChatMessageState::StateDisplayed, kWaitMs);
		QCOMPARE(states.count(), 1);
		QVERIFY(receipts.count() >= 1);
	}

	void receivedMessageIsMarkedReadAndReactedTo_data() { wirings(); }
	void receivedMessageIsMarkedReadAndReactedTo() {
		QFETCH(bool, routed);
		const QString text = QString("Hi there") + QTest::currentDataTag();
		auto message = receiveFromPeer(mPeer, text);
		QVERIFY(message);
		auto core = coreFor(message, routed);
		QCOMPARE(core->isRoutedByList(), routed);
		QVERIFY(core->isRemoteMessage());
		QVERIFY(!core->isRetractable());
		QVERIFY(!core->isEditable());
		QVERIFY(!core->isRead());
		QCOMPARE(core->getFromAddress(), mPeer.uri());

		// No window hides the conversation: marked at once, and the flag comes back from the model.
		QSignalSpy read(core.get(), &ChatMessageCore::isReadChanged);
		core->lMarkAsRead();
		QTRY_VERIFY_WITH_TIMEOUT(core->isRead(), kWaitMs);
		QCOMPARE(read.count(), 1);

		core->lSendReaction(QString::fromUtf8("👍"));
		QTRY_COMPARE_WITH_TIMEOUT(core->getOwnReaction(), QString::fromUtf8("👍"), kWaitMs);
		QTRY_COMPARE_WITH_TIMEOUT(core->getReactions().size(), 1, kWaitMs);
		// The last string joins the reaction and its count: one thumbs up gives "👍 1".
		QCOMPARE(core->getReactionsSingletonAsStrings().last(), QString::fromUtf8("👍 1"));
		QTRY_COMPARE_WITH_TIMEOUT(peerReactionCount(mPeer, text), 1, kWaitMs);

		core->lRemoveReaction();
		QTRY_COMPARE_WITH_TIMEOUT(core->getOwnReaction(), QString(), kWaitMs);
		QTRY_COMPARE_WITH_TIMEOUT(core->getReactions().size(), 0, kWaitMs);

		// The whole room read reaches an unread message.
		auto later = receiveFromPeer(mPeer, text + " again");
		QVERIFY(later);
		// Built while the message is still unread, so the flag can only turn true through the news
		// of the room being read, not through the value taken at construction.
		auto laterCore = coreFor(later, routed);
		QVERIFY(!laterCore->isRead());
		inSipThread([later]() { later->getChatRoom()->markAsRead(); });
		QTRY_VERIFY_WITH_TIMEOUT(laterCore->isRead(), kWaitMs);
	}

	void peerReactionReachesTheSender_data() { wirings(); }
	void peerReactionReachesTheSender() {
		QFETCH(bool, routed);
		const QString text = QString("React to me") + QTest::currentDataTag();
		auto message = sendFromApp(mPeer, text);
		auto core = coreFor(message, routed);
		QCOMPARE(core->isRoutedByList(), routed);
		// The peer's copy is dereferenced below, so it must have arrived first.
		QTRY_VERIFY_WITH_TIMEOUT(peerMessage(mPeer, text), kWaitMs);
		QTRY_COMPARE_WITH_TIMEOUT(core->getMessageState(), VantropeEnums::ChatMessageState::StateDeliveredToUser,
		                          kWaitMs);
		peerMessage(mPeer, text)->createReaction("❤️")->send();
		QTRY_COMPARE_WITH_TIMEOUT(core->getReactions().size(), 1, kWaitMs);
		QCOMPARE(core->getReactions().first().mBody, QString::fromUtf8("❤️"));
		QCOMPARE(core->getReactions().first().mAddress, mPeer.uri());
		// A reaction of the peer enters the list but is not taken for the user's own.
		QCOMPARE(core->getOwnReaction(), QString());
		// Taken back by the peer.
		peerMessage(mPeer, text)->createReaction("")->send();
		QTRY_COMPARE_WITH_TIMEOUT(core->getReactions().size(), 0, kWaitMs);
	}

	// Deleted by the user: one notice. A message whose room went before deletes nothing, and says
	// nothing; asked first, its answer would come before the other's.
	void deletionByTheUserShowsANotice_data() { wirings(); }
	void deletionByTheUserShowsANotice() {
		QFETCH(bool, routed);
		PopupWindow &window = mWindow;
		// The window is shared by both rows. The popup of the first row would otherwise make the
		// count 2 in the second.
		window.popups.clear();
		App::getInstance()->setMainWindow(&window);
		// Builds a message object and then deletes its room on the same thread. The object
		// outlives the room, and the check below confirms that its library message no longer gives
		// one.
		const auto orphan = fromSipThread([routed]() {
			auto room = callfixtures::basicChatRoom(core(), "sip:gone@127.0.0.1:9");
			auto made =
			    ChatMessageCore::create(room->createMessageFromUtf8("in a room that goes"),
			                            routed ? ChatMessageCore::Wiring::ByList : ChatMessageCore::Wiring::AtOnce);
			core()->deleteChatRoom(room);
			return made;
		});
		QVERIFY(fromSipThread([orphan]() { return !orphan->getModel()->getMonitor()->getChatRoom(); }));
		QSignalSpy orphanDeleted(orphan.get(), &ChatMessageCore::deleted);
		orphan->lDelete();

		auto core = coreFor(sendFromApp(mPeer, QString("Delete me ") + QTest::currentDataTag()), routed);
		QSignalSpy deleted(core.get(), &ChatMessageCore::deleted);
		core->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, kWaitMs);
		// Compared without polling: the popup must already be recorded when the deletion is
		// signalled. One popup for two requests also shows that the orphan raised none.
		QCOMPARE(window.popups.size(), 1);
		QVERIFY(window.popups.first().success);
		QCOMPARE(orphanDeleted.count(), 0);
	}

	void retractionIsOneWay_data() { wirings(); }
	void retractionIsOneWay() {
		QFETCH(bool, routed);
		// Whether it may be retracted is read once, when the object is built: after delivery here, and
		// after the peer's delivery notification, so that the only state change left is the retraction's.
		auto message = sendFromApp(mPeer, QString("Take it back") + QTest::currentDataTag());
		// The state is read from the library object on its own thread at each poll, because no
		// message object exists yet.
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([message]() { return int(message->getState()); }),
		                          int(vantrope::ChatMessage::State::DeliveredToUser), kWaitMs);
		QVERIFY(fromSipThread([message]() { return message->isRetractable(); }));
		auto core = coreFor(message, routed);
		QCOMPARE(core->isRoutedByList(), routed);
		QVERIFY(core->isRetractable());
		const QString before = core->getText();
		QSignalSpy retracted(core.get(), &ChatMessageCore::isRetractedChanged);
		QSignalSpy states(core.get(), &ChatMessageCore::messageStateChanged);
		core->lRetract();
		QTRY_VERIFY_WITH_TIMEOUT(core->isRetracted(), kWaitMs);
		QVERIFY(core->getText() != before);
		QCOMPARE(retracted.count(), 1);
		// A second call on a retracted message must not signal again, so the count stays at 1.
		core->setRetracted();
		QCOMPARE(retracted.count(), 1);
		QCOMPARE(states.count(), 1);
	}

	void editAndReplyAreSeen_data() { wirings(); }
	void editAndReplyAreSeen() {
		QFETCH(bool, routed);
		auto original = sendFromApp(mPeer, QString("Frist") + QTest::currentDataTag());
		// Polled on the library object before the message object is built, since the object's own
		// answer is checked below without waiting.
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([original]() { return original->isEditable(); }), kWaitMs);
		auto core = coreFor(original, routed);
		QCOMPARE(core->isRoutedByList(), routed);
		QVERIFY(core->isEditable());
		QSignalSpy edited(core.get(), &ChatMessageCore::edited);
		// The edit goes through the library and not through the message object, which can learn of
		// it only by notification.
		inSipThread([original]() {
			auto edit = original->getChatRoom()->createReplacesMessage(original);
			edit->addUtf8TextContent("First");
			edit->send();
		});
		QTRY_COMPARE_WITH_TIMEOUT(edited.count(), 1, kWaitMs);
		QVERIFY(core->isEdited());

		auto reply = fromSipThread([original]() {
			auto message = original->getChatRoom()->createReplyMessage(original);
			message->addUtf8TextContent("About that");
			message->send();
			return message;
		});
		auto replyCore = messageCore(reply);
		QVERIFY(replyCore->isReply());
		// The original has been edited by now, and the reply still refers to the id its object
		// reports.
		QCOMPARE(replyCore->getReplyMessageId(), core->getMessageId());
		QVERIFY(!replyCore->getReplyText().isEmpty());
		// One-to-one: no name above the quote.
		QCOMPARE(replyCore->getRepliedToName(), QString());
	}

	void fileContentsAreMatchedByObject() {
		// Two contents with the same name: the progress goes to the one transferred.
		QTemporaryDir dir;
		QFile a(dir.path() + "/a.txt"), b(dir.path() + "/b.txt");
		QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
		a.write("a");
		b.write("b");
		a.close();
		b.close();
		// The directory is captured by reference, which holds because fromSipThread returns the
		// lambda's result and so waits for it. The message is never sent; it only carries the two
		// contents.
		auto message = fromSipThread([this, &dir]() {
			auto message = roomWith(mPeer)->createEmptyMessage();
			for (const QString file : {"a.txt", "b.txt"}) {
				auto content = core()->createContent();
				content->setType("text");
				content->setSubtype("plain");
				content->setName("same.txt");
				content->setFilePath((dir.path() + "/" + file).toStdString());
				message->addFileContent(content);
			}
			return message;
		});
		auto core = messageCore(message);
		const auto contents = core->getChatMessageContentList();
		QCOMPARE(contents.size(), 2);
		QVERIFY(core->hasFileContent());
		// Plays the library's progress notice by hand, on the model's thread, naming the second
		// content's own library object. A match by name would be ambiguous, as both are called
		// "same.txt".
		inSipThread([core, contents]() {
			emit core->getModel()->fileTransferProgressIndication(
			    core->getModel()->getMonitor(), contents.at(1)->getContentModel()->getContent(), 7, 9);
		});
		QTRY_COMPARE_WITH_TIMEOUT(contents.at(1)->getFileOffset(), quint64(7), kWaitMs);
		// Means something only after the second content has received its 7: by then the notice has
		// been handled, and the first must still be at 0.
		QCOMPARE(contents.at(0)->getFileOffset(), quint64(0));
	}

	// One handle while QML keeps it; one it let go of is made again.
	void handlesAreKeptBetweenReads() {
		// The event must outlive the handles, because it is asked again after the first one is
		// deleted.
		auto event = eventCore(sendFromApp(mPeer, "Handles"));
		auto *first = event->getChatMessageGui();
		QVERIFY(first);
		QCOMPARE(event->getChatMessageGui(), first);
		const auto *message = first->getCore();
		delete first;
		// The test owns the new handle. The cores are compared and not the handles, since a new
		// handle may get the address of the deleted one.
		std::unique_ptr<ChatMessageGui> again(event->getChatMessageGui());
		QVERIFY(again);
		QCOMPARE(again->getCore(), message);
	}

private:
	// Fills the table for the data functions. The column name must match the QFETCH in each test,
	// and the row names are what currentDataTag() adds to the texts.
	static void wirings() {
		QTest::addColumn<bool>("routed");
		QTest::newRow("own links") << false;
		QTest::newRow("routed by its list") << true;
	}
	// The message's object, with its own links or routed as a timeline's list routes its rows.
	QSharedPointer<ChatMessageCore> coreFor(const std::shared_ptr<vantrope::ChatMessage> &message, bool routed) {
		if (!routed) return messageCore(message);
		return fromSipThread([this, message]() {
			const auto room = message->getChatRoom();
			// The chat and router are kept from one call to the next and rebuilt only when a
			// message belongs to another room.
			if (!mRouterChat || mRouterChat->getModel()->getMonitor() != room) {
				mRouterChat = ChatCore::create(room);
				mRouter = ChatMessageRouter::create(mRouterChat->getModel());
			}
			auto made = ChatMessageCore::create(message, ChatMessageCore::Wiring::ByList);
			// An object made with ByList relies on the router for its news, so it is added before
			// it is handed to the test, within the same call on the library's thread.
			mRouter->add(made);
			return made;
		});
	}

	// Members, because the router must go on feeding the objects after coreFor() has returned.
	QSharedPointer<ChatCore> mRouterChat;
	std::shared_ptr<ChatMessageRouter> mRouter;
	// The application is given a pointer to this window, so it has to outlive the test function
	// until cleanup() resets that pointer.
	PopupWindow mWindow;

	// Declared before the peer and so destroyed after it, since the peer is started on this
	// directory.
	QTemporaryDir mDir;
	callfixtures::Peer mPeer;
};

ORVIA_ACCOUNT_TEST(TestChatMessage)
#include "tst_chat_message.moc"
