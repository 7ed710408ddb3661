// The message model between the application's core and a peer: reactions both ways, retraction,
// edits, deletion by the user and the ephemeral countdown that deletes a message on both sides.
#include "../account/AccountTests.h"
#include "../vantrope/ChatNews.h"
#include "ChatFixture.h"

#include <QTemporaryDir>

using namespace chatfixture;

class TestChatMessageModel : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	int mRun = 0;
	callfixtures::Peer mBob;
	std::shared_ptr<chatfixtures::RoomNews> mBobNews;
	Watched<ChatModel> mRoom;

	// Our message to Bob, sent, and Bob's copy of it.
	std::pair<Watched<ChatMessageModel>, std::shared_ptr<vantrope::ChatMessage>> sendToBob(const QString &text) {
		const size_t before = mBobNews->received.size();
		auto room = mRoom;
		auto sent = fromSipThread([room, text]() {
			auto watched = watchMessage(room.model->createTextMessage(text));
			watched.model->send();
			return watched;
		});
		if (!QTest::qWaitFor([&]() { return mBobNews->received.size() > before; }, 10000)) return {sent, nullptr};
		return {sent, mBobNews->received.back()};
	}

private slots:
	void init() {
		mBob = callfixtures::Peer();
		QVERIFY(mBob.start(mDir.path() + "/run" + QString::number(++mRun), "bob"));
		mBobNews = std::make_shared<chatfixtures::RoomNews>();
		peerRoom(mBob)->addListener(mBobNews);
		const QString bobUri = mBob.uri();
		mRoom = fromSipThread([bobUri]() { return watchRoom(roomWith(bobUri)); });
	}
	void cleanup() {
		mRoom = {};
		mBob = callfixtures::Peer();
	}

	void reactionsBothWays() {
		auto [sent, atBob] = sendToBob("react to this");
		QVERIFY(atBob);
		// Bob reacts, changes his mind, then takes it back: our model hears each.
		atBob->createReaction("👍")->send();
		QVERIFY(sent.until("reaction=👍").contains("reaction=👍"));
		atBob->createReaction("❤️")->send();
		QVERIFY(sent.until("reaction=❤️").contains("reaction=❤️"));
		atBob->createReaction("")->send();
		QVERIFY(sent.until("reactionRemoved").contains("reactionRemoved"));

		// Ours reaches Bob, and its removal is an empty reaction.
		inSipThread([sent]() { sent.model->sendReaction("😂"); });
		QTRY_VERIFY_WITH_TIMEOUT(!mBobNews->reactions.empty() && mBobNews->reactions.back() == "😂", 10000);
		QCOMPARE(fromSipThread([sent]() { return sent.model->getOwnReaction(); }), QString("😂"));
		inSipThread([sent]() { sent.model->removeReaction(); });
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([sent]() { return sent.model->getOwnReaction(); }), QString(), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(atBob->getOwnReaction() == nullptr && atBob->getReactions().empty(), 10000);
	}

	void retractAndDelete() {
		auto [sent, atBob] = sendToBob("oops");
		QVERIFY(atBob);
		const auto facts = fromSipThread([sent]() {
			const auto &m = *sent.model;
			return QStringList{m.getText(), QString::number(m.hasTextContent()), m.getMessageId(), m.getSummary()};
		});
		QCOMPARE(facts[0], QString("oops"));
		QCOMPARE(facts[1], QString("1"));
		QCOMPARE(facts[2], QString::fromStdString(atBob->getMessageId()));
		QVERIFY(facts[3].contains("oops"));

		// Retraction: the model does not say it itself; the message does, on both sides.
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([sent]() { return sent.model->getMonitor()->isRetractable(); }), 10000);
		inSipThread([sent]() { sent.model->retractMessage(); });
		// The message's state may be told in the same turn, after it.
		QVERIFY(sent.until("retracted").contains("retracted"));
		QTRY_COMPARE_WITH_TIMEOUT(mBobNews->retracted.size(), size_t(1), 10000);
		QVERIFY(atBob->isRetracted());

		// Deleted by the user: gone from the room.
		auto [second, atBobSecond] = sendToBob("delete me");
		QVERIFY(atBobSecond);
		const int before = fromSipThread([room = mRoom]() { return room.model->getHistoryEventsSize(); });
		inSipThread([second]() { second.model->deleteMessageFromChatRoom(true); });
		QVERIFY(second.take().contains("messageDeleted=1"));
		QCOMPARE(fromSipThread([room = mRoom]() { return room.model->getHistoryEventsSize(); }), before - 1);
	}

	// Bob's edit of his message reaches our model of it.
	void editOfReceivedMessage() {
		auto fromBob = peerRoom(mBob)->createMessageFromUtf8("draft");
		fromBob->send();
		QVERIFY(mRoom.until("messageReceived=draft").contains("messageReceived=draft"));
		auto received = fromSipThread([room = mRoom]() { return watchMessage(room.model->getLastMessageInHistory()); });
		QTRY_VERIFY_WITH_TIMEOUT(fromBob->isEditable(), 10000);
		auto edit = peerRoom(mBob)->createReplacesMessage(fromBob);
		QVERIFY(edit);
		edit->addUtf8TextContent("final");
		edit->send();
		QVERIFY(received.until("contentEdited").contains("contentEdited"));
		QCOMPARE(fromSipThread([received]() { return received.model->getText(); }), QString("final"));
	}

	// Bob reads our ephemeral message: its countdown runs here, and at its end it is gone on both sides.
	void ephemeralMessageGoesOnBothSides() {
		inSipThread([room = mRoom]() { room.model->setEphemeralLifetime(1); });
		auto [sent, atBob] = sendToBob("soon gone");
		QVERIFY(atBob);
		QVERIFY(atBob->isEphemeral());
		atBob->markAsRead();
		const QStringList lines = sent.until("messageDeleted=0", 15000);
		QVERIFY2(lines.contains("messageDeleted=0"), qPrintable(lines.join(',')));
		QCOMPARE(fromSipThread([room = mRoom]() { return int(room.model->getHistory().size()); }), 0);
		QTRY_COMPARE_WITH_TIMEOUT(mBobNews->ephemeralDeleted.size(), size_t(1), 15000);
	}

	// Reading a received message: its model says so, and the core model tells the accounts.
	void readingAReceivedMessage() {
		peerRoom(mBob)->createMessageFromUtf8("read me")->send();
		QVERIFY(mRoom.until("messageReceived=read me").contains("messageReceived=read me"));
		auto received = fromSipThread([room = mRoom]() { return watchMessage(room.model->getLastMessageInHistory()); });
		auto told = std::make_shared<int>(0);
		inSipThread([told, room = mRoom]() {
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::messageReadInChatRoom, room.model.get(),
			                 [told, monitor = room.model->getMonitor()](auto chatRoom) {
				                 if (chatRoom == monitor) ++*told;
			                 });
		});
		inSipThread([received]() { received.model->markAsRead(); });
		QVERIFY(received.take().contains("messageRead"));
		QCOMPARE(fromSipThread([told]() { return *told; }), 1);
		QVERIFY(fromSipThread([received]() { return received.model->isRead(); }));
	}
};

ORVIA_ACCOUNT_TEST(TestChatMessageModel)
#include "tst_chat_message_model.moc"
