// The conversations the views ask the utilities for: found or made for an address, the listed one
// when the application's list holds it; a message's first send shown in its conversation; and the
// utilities' message actions as the peer sees them.
#include "../account/AccountTests.h"
#include "../common/PopupWindow.h"
#include "../common/TestPaths.h"
#include "../vantrope/ChatNews.h"
#include "ChatFixture.h"

#include "base/thread/VariantObject.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EventLogCore.h"
#include "core/recorder/RecorderCore.h"
#include "core/recorder/RecorderGui.h"
#include "model/recorder/RecorderModel.h"
#include "tool/Utils.h"
#include "vantrope/Recorder.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace chatfixture;

namespace {
// The handle a look-up ends with, once its value came.
template <class Gui> Gui *valueOf(VariantObject *object) {
	if (!object || !QTest::qWaitFor([object]() { return object->getValue().isValid(); }, 10000)) return nullptr;
	return qobject_cast<Gui *>(object->getValue().value<QObject *>());
}
} // namespace

class TestChatActions : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	callfixtures::Peer mBob;
	std::shared_ptr<chatfixtures::RoomNews> mBobNews = std::make_shared<chatfixtures::RoomNews>();
	testpeers::ServerProcess mFileServer;
	PopupWindow mWindow;

	ChatGui *chatWithBob() { return valueOf<ChatGui>(Utils::getChatForAddress(mBob.uri())); }

	// The listed conversation with Bob, once the list holds it.
	QSharedPointer<ChatCore> listedChatWithBob() {
		std::unique_ptr<ChatGui> handle(chatWithBob());
		if (!handle) return nullptr;
		auto list = App::getInstance()->getChatList();
		const QString id = handle->getCore()->getIdentifier();
		QSharedPointer<ChatCore> listed;
		std::ignore = QTest::qWaitFor([&]() { return bool(listed = list->findChatByIdentifier(id)); }, 10000);
		return listed;
	}

	// Bob's message as it came here, as the views hold it.
	ChatMessageGui *fromBob(const QString &text) {
		const auto received = receivedFrom(mBob, text);
		return received ? new ChatMessageGui(fromSipThread([received]() { return ChatMessageCore::create(received); }))
		                : nullptr;
	}

	// The newest message Bob received, once there are `count`.
	vantrope::ChatRoomListener::Message bobReceived(size_t count) {
		std::ignore = QTest::qWaitFor([&]() { return mBobNews->received.size() >= count; }, 15000);
		return mBobNews->received.size() >= count ? mBobNews->received.at(count - 1) : nullptr;
	}

private slots:
	void initTestCase() {
		App::getInstance()->setMainWindow(&mWindow);
		App::getInstance()->setCoreStarted(true);
		App::getInstance()->setChatList(ChatList::create());
		QVERIFY(mBob.start(mDir.path(), "bob"));
		peerRoom(mBob)->addListener(mBobNews);
		// Voice messages go through a file-sharing server.
		const QString url = chatfixtures::startFileServer(
		    mFileServer, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), mDir.path() + "/server");
		QVERIFY(!url.isEmpty());
		inSipThread([url]() { core()->setFileTransferServer(url.toStdString()); });
	}
	void cleanupTestCase() {
		App::getInstance()->setChatList(nullptr);
		App::getInstance()->setMainWindow(nullptr);
		mBob = callfixtures::Peer();
		mFileServer.stop();
	}

	void conversationForAddress() {
		auto list = App::getInstance()->getChatList();
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating(), 10000);
		QSignalSpy added(list.get(), &ChatList::chatAdded);
		std::unique_ptr<ChatGui> first(chatWithBob());
		QVERIFY(first);
		QCOMPARE(first->getCore()->getPeerAddress(), mBob.uri());
		// The room made for it is listed and announced once created; then the listed conversation comes back.
		QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
		auto listed = list->findChatByIdentifier(first->getCore()->getIdentifier());
		QVERIFY(listed);
		std::unique_ptr<ChatGui> second(chatWithBob());
		std::unique_ptr<ChatGui> third(chatWithBob());
		QVERIFY(second && third && second.get() != third.get());
		QCOMPARE(second->getCore(), listed.get());
		QCOMPARE(third->getCore(), listed.get());
		QCOMPARE(added.size(), 1);
	}

	// A message sent for the first time shows in its conversation at once, also in the conversation
	// object of a list of its own, as a view's proxy holds; sent again, it is there already.
	void firstSendShowsInTheConversation() {
		auto chat = listedChatWithBob();
		QVERIFY(chat);
		auto ownList = ChatList::create();
		QSharedPointer<ChatCore> shown;
		QTRY_VERIFY_WITH_TIMEOUT(shown = ownList->findChatByIdentifier(chat->getIdentifier()), 10000);
		QVERIFY(shown != chat);
		QSignalSpy inserted(chat.get(), &ChatCore::eventsInserted);
		QSignalSpy insertedInView(shown.get(), &ChatCore::eventsInserted);
		const size_t before = mBobNews->received.size();
		auto message = fromSipThread([chat]() {
			return ChatMessageCore::create(chat->getModel()->getMonitor()->createMessageFromUtf8("first send"));
		});
		message->lSend();
		QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, 10000);
		const auto events = inserted.first().first().value<QList<QSharedPointer<EventLogCore>>>();
		QCOMPARE(events.size(), 1);
		QCOMPARE(events.first()->getChatMessageCore()->getUtf8Text(), QString("first send"));
		QTRY_COMPARE_WITH_TIMEOUT(insertedInView.count(), 1, 10000);
		QVERIFY(bobReceived(before + 1));

		auto again = fromSipThread([chat]() {
			return ChatMessageCore::create(chat->getModel()->getMonitor()->createMessageFromUtf8("sent again"));
		});
		again->lSend(false);
		auto received = bobReceived(before + 2);
		QVERIFY(received);
		QCOMPARE(QString::fromStdString(received->getUtf8Text()), QString("sent again"));
		QCOMPARE(inserted.count(), 1);
		QCOMPARE(insertedInView.count(), 1);
	}

	// Reply, edit, forward and voice message, each as Bob receives it; the reply also shows here.
	void messageActionsReachThePeer() {
		auto chat = listedChatWithBob();
		QVERIFY(chat);
		ChatGui chatHandle(chat);
		std::unique_ptr<ChatMessageGui> question(fromBob("question"));
		QVERIFY(question);
		const std::string questionId = question->getCore()->getMessageId().toStdString();
		size_t count = mBobNews->received.size();

		QSignalSpy inserted(chat.get(), &ChatCore::eventsInserted);
		std::unique_ptr<VariantObject> replySent(Utils::sendReplyMessage(question.get(), &chatHandle, "answer", {}));
		QVERIFY(replySent);
		auto reply = bobReceived(++count);
		QVERIFY(reply);
		QVERIFY(reply->isReply());
		QCOMPARE(reply->getReplyMessageId(), questionId);
		QCOMPARE(QString::fromStdString(reply->getUtf8Text()), QString("answer"));
		// The question itself may reach the conversation after the spy started: count the answer only.
		const auto answersInserted = [&inserted]() {
			int answers = 0;
			for (const auto &arguments : inserted)
				for (const auto &event : arguments.first().value<QList<QSharedPointer<EventLogCore>>>())
					if (event->getChatMessageCore() && event->getChatMessageCore()->getUtf8Text() == "answer")
						++answers;
			return answers;
		};
		QTRY_COMPARE_WITH_TIMEOUT(answersInserted(), 1, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(replySent->getValue(), QVariant(true), 5000);

		Utils::forwardMessageTo(question.get(), &chatHandle);
		auto forward = bobReceived(++count);
		QVERIFY(forward);
		QVERIFY(forward->isForward());
		QCOMPARE(QString::fromStdString(forward->getUtf8Text()), QString("question"));

		// An edit of the user's own message: Bob's copy changes.
		const auto sent = fromSipThread([chat]() {
			auto message = chat->getModel()->getMonitor()->createMessageFromUtf8("tpyo");
			message->send();
			return message;
		});
		auto bobCopy = bobReceived(++count);
		QVERIFY(bobCopy);
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([sent]() { return sent->isEditable(); }), 5000);
		ChatMessageGui sentHandle(fromSipThread([sent]() { return ChatMessageCore::create(sent); }));
		const size_t edits = mBobNews->edited.size();
		std::unique_ptr<VariantObject> editSent(Utils::sendReplaceMessage(&sentHandle, &chatHandle, "typo", {}));
		QVERIFY(editSent);
		QTRY_COMPARE_WITH_TIMEOUT(mBobNews->edited.size(), edits + 1, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(editSent->getValue(), QVariant(true), 5000);
		QCOMPARE(QString::fromStdString(bobCopy->getUtf8Text()), QString("typo"));

		// A voice message made by the recorder: Bob gets a voice recording to download.
		const QString voice = mDir.path() + "/voice.wav";
		QVERIFY(callfixtures::writeToneWav(voice));
		RecorderGui recorder(QSharedPointer<RecorderCore>::create(
		    std::make_shared<RecorderModel>(std::make_shared<vantrope::Recorder>(voice.toStdString(), 1000))));
		Utils::sendVoiceRecordingMessage(&recorder, &chatHandle);
		auto voiceMessage = bobReceived(++count);
		QVERIFY(voiceMessage);
		const auto file = voiceMessage->getFileTransferInformation();
		QVERIFY(file);
		QVERIFY(file->isVoiceRecording());
		QCOMPARE(mWindow.popups.size(), 0);
	}

	// A conversation of an account that is not the default one opens once its account is made the
	// default, and only then; a later switch away and back opens nothing more.
	void openingSwitchesToTheConversationsAccount() {
		auto chat = listedChatWithBob();
		QVERIFY(chat);
		const QString other = QString("sip:other@127.0.0.1:%1").arg(corePort());
		const auto identityOfDefault = []() {
			return fromSipThread([]() {
				return QString::fromStdString(
				    core()->getDefaultAccount()->getParams()->getIdentityAddress()->asString());
			});
		};
		const auto mine = fromSipThread([]() { return core()->getDefaultAccount(); });
		const auto second = fromSipThread([other]() { return addAccount({other}); });
		QVERIFY(second);
		inSipThread([second]() { core()->setDefaultAccount(second); });
		mWindow.opened.clear();
		ChatGui handle(chat);
		Utils::openChat(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(mWindow.opened, QStringList{chat->getIdentifier()}, 10000);
		QCOMPARE(identityOfDefault(), ownAddress());

		inSipThread([second]() { core()->setDefaultAccount(second); });
		QTRY_COMPARE_WITH_TIMEOUT(identityOfDefault(), other, 10000);
		inSipThread([mine]() { core()->setDefaultAccount(mine); });
		// Opened again on request only, from the default account it belongs to.
		Utils::openChat(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(mWindow.opened.size(), 2, 10000);
		settle();
		QCOMPARE(mWindow.opened, QStringList({chat->getIdentifier(), chat->getIdentifier()}));
		inSipThread([second]() { core()->removeAccount(second); });
	}

	// Without the message or the recorder, the action is refused in words, on the main window.
	void messageActionsWithoutTheirObject() {
		auto chat = listedChatWithBob();
		QVERIFY(chat);
		ChatGui chatHandle(chat);
		mWindow.popups.clear();
		QVERIFY(!Utils::sendReplyMessage(nullptr, &chatHandle, "answer", {}));
		QVERIFY(!Utils::sendReplaceMessage(nullptr, &chatHandle, "typo", {}));
		Utils::forwardMessageTo(nullptr, &chatHandle);
		Utils::sendVoiceRecordingMessage(nullptr, &chatHandle);
		QCOMPARE(mWindow.popups.size(), 4);
		for (const auto &popup : std::as_const(mWindow.popups))
			QVERIFY(!popup.success && !popup.description.isEmpty());
	}
};

ORVIA_ACCOUNT_TEST(TestChatActions)
#include "tst_chat_actions.moc"
