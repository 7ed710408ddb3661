// The composer's send flow: a reply or an edit that goes leaves nothing behind; one that cannot be made,
// at once or in the SIP thread, gives back its text, its files and its mode, in the conversation shown
// or in the unsent text of the one it was written for.
#include "../account/AccountTests.h"
#include "../common/PopupWindow.h"
#include "../vantrope/ChatNews.h"
#include "ChatFixture.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageContentProxy.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "tool/ChatSendFlow.h"
#include "tool/Utils.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace chatfixture;

namespace {
// How the message given to the flow was made.
enum class SendTarget {
	Received, // Dora's message, which can be replied to but not replaced
	Unsent,   // a draft of the room, without an identifier yet
	None,     // no message at all: refused before the SIP thread
};
} // namespace
Q_DECLARE_METATYPE(SendTarget)

class TestChatSendFlow : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	callfixtures::Peer mDora;
	std::shared_ptr<chatfixtures::RoomNews> mDoraNews = std::make_shared<chatfixtures::RoomNews>();
	PopupWindow mWindow;
	QSharedPointer<ChatCore> mChat;

	// Dora's message `text` as it came here.
	QSharedPointer<ChatMessageCore> fromDora(const QString &text) {
		const auto received = receivedFrom(mDora, text);
		return received ? fromSipThread([received]() { return ChatMessageCore::create(received); }) : nullptr;
	}
	QSharedPointer<ChatMessageCore> unsent() {
		auto chat = mChat;
		return fromSipThread([chat]() {
			return ChatMessageCore::create(chat->getModel()->getMonitor()->createMessageFromUtf8("draft"));
		});
	}
	QString file(const QString &name) {
		const QString path = mDir.filePath(name);
		QFile out(path);
		if (!out.open(QIODevice::WriteOnly) || out.write("ten bytes.") != 10) return {};
		return path;
	}

private slots:
	void initTestCase() {
		App::getInstance()->setMainWindow(&mWindow);
		App::getInstance()->setCoreStarted(true);
		QVERIFY(mDora.start(mDir.path(), "dora"));
		peerRoom(mDora)->addListener(mDoraNews);
		std::unique_ptr<VariantObject> lookUp(Utils::getChatForAddress(mDora.uri()));
		QVERIFY(lookUp);
		QTRY_VERIFY_WITH_TIMEOUT(lookUp->getValue().isValid(), 10000);
		std::unique_ptr<ChatGui> handle(qobject_cast<ChatGui *>(lookUp->getValue().value<QObject *>()));
		QVERIFY(handle && handle->getCore());
		mChat = handle->getSharedCore();
	}
	void cleanupTestCase() {
		mChat = nullptr;
		App::getInstance()->setMainWindow(nullptr);
		mDora = callfixtures::Peer();
	}
	void init() {
		mWindow.popups.clear();
		mChat->setSendingText("");
	}

	void failedSends_data() {
		QTest::addColumn<SendTarget>("target");
		QTest::addColumn<bool>("editing");
		QTest::addColumn<bool>("goes");
		QTest::addColumn<bool>("refusedAtOnce");
		// Whether the view has gone to no conversation when the answer comes.
		QTest::addColumn<bool>("leftBefore");
		QTest::newRow("reply goes") << SendTarget::Received << false << true << false << false;
		QTest::newRow("reply not made") << SendTarget::Unsent << false << false << false << false;
		QTest::newRow("edit not made") << SendTarget::Received << true << false << false << false;
		QTest::newRow("reply without its message") << SendTarget::None << false << false << true << false;
		QTest::newRow("edit without its message") << SendTarget::None << true << false << true << false;
		QTest::newRow("reply not made, view elsewhere") << SendTarget::Unsent << false << false << false << true;
		QTest::newRow("edit not made, view elsewhere") << SendTarget::Received << true << false << false << true;
	}
	void failedSends() {
		QFETCH(SendTarget, target);
		QFETCH(bool, editing);
		QFETCH(bool, goes);
		QFETCH(bool, refusedAtOnce);
		QFETCH(bool, leftBefore);
		const QString tag = QTest::currentDataTag();
		QSharedPointer<ChatMessageCore> core = target == SendTarget::Received ? fromDora("hello " + tag)
		                                       : target == SendTarget::Unsent ? unsent()
		                                                                      : nullptr;
		QVERIFY(target == SendTarget::None || core);
		ChatMessageGui message(core);
		ChatMessageGui *given = core ? &message : nullptr;

		ChatGui shown(mChat);
		ChatMessageContentProxy files;
		files.setFilterType(int(ChatMessageContentProxy::FilterContentType::File));
		ChatSendFlow flow;
		flow.setChat(&shown);
		flow.setFiles(&files);
		QSignalSpy restored(&flow, &ChatSendFlow::restoreRequested);
		if (!goes) {
			const QString path = file("attached.txt");
			QVERIFY(!path.isEmpty());
			files.addFiles({path});
			QTRY_COMPARE_WITH_TIMEOUT(files.rowCount(), 1, 5000);
		}
		const size_t received = mDoraNews->received.size();
		const QString text = "answer " + tag;

		QVERIFY(flow.send(text, !editing, editing, given));
		QCOMPARE(flow.getPendingCount(), refusedAtOnce ? 0 : 1);
		if (leftBefore) {
			mChat->setSendingText("written since");
			flow.setChat(nullptr);
		}
		if (refusedAtOnce) {
			// Said in words, and put back only after the send handler has returned.
			QCOMPARE(mWindow.popups.size(), 1);
			QVERIFY(!mWindow.popups.first().success);
			QCOMPARE(restored.size(), 0);
			QTRY_COMPARE_WITH_TIMEOUT(restored.size(), 1, 5000);
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(flow.getPendingCount(), 0, 10000);
		}
		if (goes) {
			QTRY_COMPARE_WITH_TIMEOUT(mDoraNews->received.size(), received + 1, 10000);
			QCOMPARE(QString::fromStdString(mDoraNews->received.back()->getUtf8Text()), text);
			QCOMPARE(restored.size(), 0);
			QCOMPARE(files.rowCount(), 0);
			return;
		}
		// The files are selected again (or were never let go).
		QTRY_COMPARE_WITH_TIMEOUT(files.rowCount(), 1, 5000);
		if (leftBefore) {
			QCOMPARE(restored.size(), 0);
			QCOMPARE(mChat->getSendingText(), text + "\nwritten since");
			return;
		}
		QCOMPARE(restored.size(), 1);
		QCOMPARE(restored.first().at(0).toString(), text);
		QCOMPARE(restored.first().at(1).value<ChatMessageGui *>(), given);
		QCOMPARE(restored.first().at(2).toBool(), editing);
		QCOMPARE(mChat->getSendingText(), QString());
	}

	// An accidental Enter sends nothing in reply or edit mode, nor anything without a conversation; a
	// plain send takes the files with it.
	void sendsNothing() {
		auto core = fromDora("nothing to say");
		QVERIFY(core);
		ChatMessageGui message(core);
		ChatGui shown(mChat);
		ChatSendFlow flow;
		flow.setChat(&shown);
		QVERIFY(!flow.send(" \n", true, false, &message));
		QVERIFY(!flow.send("", false, true, &message));
		QCOMPARE(flow.getPendingCount(), 0);
		flow.setChat(nullptr);
		QVERIFY(!flow.send("to nobody", false, false, nullptr));
		QCOMPARE(mWindow.popups.size(), 0);
		QCOMPARE(ChatSendFlow::withDraft("sent", ""), QString("sent"));
		QCOMPARE(ChatSendFlow::withDraft("sent", "since"), QString("sent\nsince"));
	}
};

ORVIA_ACCOUNT_TEST(TestChatSendFlow)
#include "tst_chat_send_flow.moc"
