// The conversation view in the running application, signed in to kamailio as alice, with bob and
// carol on peer cores registered there: a message sent and searched for, a reply, the unsent
// text kept per conversation, a forward to the other conversation, the attachments refused past
// twelve, deleting the history asking first, and a received file downloading by itself into the
// folder chosen last, then going with the history.
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "../common/TestPaths.h"
#include "../vantrope/ChatFiles.h"
#include "ChatViewDriver.h"
#include "base/paths/AppPaths.h"
#include "core/setting/SettingsCore.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/EventLog.h"

#include <QFile>
#include <utility>

using visualtree::visualChild;

class TestChatsFlow : public QObject {
	Q_OBJECT
	ProgramFlow mFlow;
	ChatViewDriver mChat{mFlow};
	QTemporaryDir &mDir = mFlow.dir;
	callfixtures::Peer mBob;
	callfixtures::Peer mCarol;
	testpeers::ServerProcess mFileServer;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *find(const char *name) { return mFlow.find(name); }
	QQuickItem *inView(const char *name) { return mChat.part(name); }
	static void says(callfixtures::Peer &peer, const QString &text) {
		callfixtures::basicChatRoom(peer.core(), "sip:alice@127.0.0.1")
		    ->createMessageFromUtf8(text.toStdString())
		    ->send();
	}
	// What the peer received, oldest first; a reply marked "↩ ", a forward "→ ".
	static QStringList received(const callfixtures::Peer &peer) {
		QStringList texts;
		for (const auto &room : peer.core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					texts << QString(message->isReply()     ? "↩ "
					                 : message->isForward() ? "→ "
					                                        : "") +
					             QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// The application's history holds a message reading `text`.
	static bool appHas(const QString &text) {
		bool found = false;
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
			for (const auto &room : CoreModel::getInstance()->getCore()->getChatRooms())
				for (const auto &event : room->getHistory())
					if (auto message = event->getChatMessage(); message && message->getUtf8Text() == text.toStdString())
						found = true;
		});
		return found;
	}
	static QString peerOf(ChatGui *chat) { return chat && chat->getCore() ? chat->getCore()->getPeerAddress() : ""; }
	static ChatGui *chatIn(const QVariant &value) { return ChatViewDriver::chatIn(value); }
	ChatGui *shownChat() { return mChat.shown(); }
	// Opens the listed conversation with `user`, as a click on its row does.
	ChatGui *open(const QString &user) {
		auto *list = find("chatListView");
		for (int row = 0; list && row < list->property("count").toInt(); ++row) {
			QVariant chat;
			QObject *proxy = list->property("chatProxy").value<QObject *>();
			QMetaObject::invokeMethod(proxy, "getAt", Q_RETURN_ARG(QVariant, chat), Q_ARG(int, row));
			if (peerOf(chatIn(chat)).contains(user + "@")) {
				QMetaObject::invokeMethod(list, "chatClicked", Q_ARG(ChatGui *, chatIn(chat)));
				break;
			}
		}
		if (!QTest::qWaitFor([&]() { return peerOf(shownChat()).contains(user + "@"); }, 5000)) return nullptr;
		return shownChat();
	}
	QString composerText() { return inView("messageSender")->property("text").toString(); }
	void keys(const QString &text) { mChat.keys(text); }
	void type(const QString &text) { mChat.type(text); }
	void click(QQuickItem *item) {
		QVERIFY(item);
		QTRY_VERIFY(item->isVisible());
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	ChatMessageGui *newest(const QString &text) { return mChat.newest(text); }
	// The details panel's "Delete history", which asks first.
	void askToDeleteTheHistory() {
		const auto shown = [this]() { return inView("otherActions") && inView("otherActions")->isVisible(); };
		if (!shown()) click(inView("detailsPanelButton"));
		QTRY_VERIFY_WITH_TIMEOUT(shown(), 5000);
		QQuickItem *row = nullptr;
		for (int i = 0; !row && visualChild(inView("otherActions"), QString("actionRow%1").arg(i)); ++i) {
			auto *entry = visualChild(inView("otherActions"), QString("actionRow%1").arg(i));
			if (visualChild(entry, "actionRowText")->property("text").toString() == "Delete history")
				row = visualChild(entry, "actionRowBody");
		}
		click(row);
		QTRY_VERIFY_WITH_TIMEOUT(find("dialogFirstButton"), 5000);
	}

public:
	explicit TestChatsFlow(App *app) : mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		FLOW_STEP(mFlow.startPeer(mBob, "bob"));
		FLOW_STEP(mFlow.startPeer(mCarol, "carol"));
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Proxy));
		// As the configuration migration sets it for an account: replies and forwards in CPIM.
		ProgramFlow::changeAccount([](vantrope::AccountParams &params) { params.enableCpimInBasicChatRoom(true); });
		FLOW_STEP(mFlow.openTab(2, "chatListView"));
		// One at a time, so that they are listed in this order.
		for (const auto &[peer, text] : {std::pair{&mBob, "apple pie tonight?"},
		                                 {&mBob, "or not"},
		                                 {&mBob, "apple tart then"},
		                                 {&mCarol, "hi from carol"}}) {
			says(*peer, text);
			QTRY_VERIFY_WITH_TIMEOUT(appHas(text), 10000);
		}
		QTRY_COMPARE_WITH_TIMEOUT(find("chatListView")->property("count").toInt(), 2, 15000);
	}

	// Sent from the composer; the search row's triggers step through the matches.
	void sendAndSearch() {
		QVERIFY(open("bob"));
		QVERIFY(newest("apple tart then"));
		type("see you");
		QTest::keyClick(window(), Qt::Key_Return);
		QTRY_VERIFY_WITH_TIMEOUT(received(mBob).contains("see you"), 10000);
		QCOMPARE(composerText(), QString());

		QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
		QTRY_VERIFY(inView("searchBarLayout")->isVisible());
		keys("apple");
		QQuickItem *list = inView("chatMessagesListView");
		QTest::keyClick(window(), Qt::Key_Return);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("filterText").toString(), QString("apple"), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(list->property("currentIndex").toInt() >= 0, 5000);
		const int first = list->property("currentIndex").toInt();
		QTest::keyClick(window(), Qt::Key_Return);
		QTRY_VERIFY_WITH_TIMEOUT(list->property("currentIndex").toInt() != first, 5000);
		QTest::keyClick(window(), Qt::Key_Escape);
		QTRY_VERIFY(!inView("searchBarLayout")->isVisible());
		QCOMPARE(list->property("filterText").toString(), QString());
	}

	// A reply through the bar; each conversation keeps its own unsent text.
	void replyAndDrafts() {
		QVERIFY(open("bob"));
		QVERIFY(newest("see you"));
		ChatMessageGui *tart = nullptr;
		QQuickItem *list = inView("chatMessagesListView");
		QTRY_VERIFY_WITH_TIMEOUT((tart = mChat.messageAt(1)) != nullptr, 5000);
		QCOMPARE(tart->getCore()->getText(), QString("apple tart then"));
		QVERIFY(QMetaObject::invokeMethod(list, "replyToMessageRequested", Q_ARG(ChatMessageGui *, tart)));
		QTRY_VERIFY(inView("selectedFilesArea")->isVisible());
		type("yes please");
		QTest::keyClick(window(), Qt::Key_Return);
		QTRY_VERIFY_WITH_TIMEOUT(received(mBob).contains("↩ yes please"), 10000);

		type("for bob");
		QVERIFY(open("carol"));
		QCOMPARE(composerText(), QString());
		type("for carol");
		QVERIFY(open("bob"));
		QCOMPARE(composerText(), QString("for bob"));
		QVERIFY(open("carol"));
		QCOMPARE(composerText(), QString("for carol"));
	}

	// Forwarded from bob's conversation to carol's, through the side panel's list.
	void forward() {
		ChatGui *carol = open("carol");
		QVERIFY(carol);
		QVERIFY(open("bob"));
		ChatMessageGui *message = newest("yes please");
		QVERIFY(message);
		QVERIFY(QMetaObject::invokeMethod(inView("chatMessagesListView"), "forwardMessageRequested",
		                                  Q_ARG(ChatMessageGui *, message)));
		QTRY_VERIFY(inView("forwardChatList"));
		QVERIFY(QMetaObject::invokeMethod(inView("forwardChatList"), "chatClicked", Q_ARG(ChatGui *, carol)));
		QTRY_VERIFY_WITH_TIMEOUT(received(mCarol).contains("→ yes please"), 10000);
		QVERIFY(peerOf(shownChat()).contains("carol@"));
		QVERIFY(!inView("detailsPanel")->isVisible());
	}

	// Twelve files at most: the thirteenth is refused and the list keeps twelve.
	void attachmentLimit() {
		QVERIFY(open("carol"));
		QStringList paths;
		for (int i = 0; i < 13; ++i) {
			QFile file(mDir.filePath(QString("file%1.txt").arg(i)));
			QVERIFY(file.open(QIODevice::WriteOnly) && file.write("some text") > 0);
			paths << file.fileName();
		}
		QVERIFY(QMetaObject::invokeMethod(inView("messageSender"), "dropped", Q_ARG(QVariant, paths)));
		QTRY_COMPARE_WITH_TIMEOUT(inView("selectedFiles")->property("count").toInt(), 12, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(find("informationTitle"), 5000);
		QVERIFY(QMetaObject::invokeMethod(inView("selectedFilesCloseButton"), "clicked"));
		QTRY_COMPARE(inView("selectedFiles")->property("count").toInt(), 0);
	}

	// Deleting the history asks first; Escape keeps everything.
	void deletingAsksFirst() {
		ChatGui *carol = open("carol");
		QVERIFY(carol);
		askToDeleteTheHistory();
		if (QTest::currentTestFailed()) return;
		QTest::keyClick(window(), Qt::Key_Escape);
		QTRY_VERIFY_WITH_TIMEOUT(!find("dialogFirstButton"), 5000);
		QVERIFY(newest("yes please"));
	}

	// Automatic downloads on and another download folder, saved as the settings page saves them: the
	// next file carol sends goes into that folder, not the one the program started with. Deleting the
	// history then deletes it, and leaves the file of the same name in the first folder.
	void receivedFileFollowsTheNewFolderAndGoesWithTheHistory() {
		const QString upload = chatfixtures::startFileServer(
		    mFileServer, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), mDir.filePath("shared"));
		QVERIFY(!upload.isEmpty());
		mCarol.core()->setFileTransferServer(upload.toStdString());
		const QString first = QDir::cleanPath(AppPaths::getDownloadDirPath());
		const QString chosen = mDir.filePath("received");
		QVERIFY(QDir().mkpath(first) && QDir().mkpath(chosen));
		const auto mine = [&first]() {
			QFile file(first + "/plan.bin");
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
		};
		{
			QFile file(first + "/plan.bin");
			QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
		}
		const auto settings = SettingsCore::getCurrent();
		QVERIFY(settings);
		settings->setAutoDownloadReceivedFiles(true);
		settings->setDownloadFolder(chosen);
		settings->save();
		const auto newestFolder = []() {
			return ProgramFlow::inSipThread([]() {
				const auto folders = CoreModel::getInstance()->getCore()->getChatMessageFilesDirectories();
				return folders.empty() ? QString() : QDir::cleanPath(QString::fromStdString(folders.back()));
			});
		};
		QTRY_COMPARE_WITH_TIMEOUT(newestFolder(), chosen, 5000);

		QVERIFY(open("carol"));
		const QString source = mDir.filePath("plan.bin");
		QVERIFY(chatfixtures::writeRandomFile(source, 64 * 1024));
		auto message = callfixtures::basicChatRoom(mCarol.core(), "sip:alice@127.0.0.1")->createEmptyMessage();
		message->addFileContent(chatfixtures::fileContent(source));
		message->send();
		const QString received = chosen + "/plan.bin";
		QTRY_COMPARE_WITH_TIMEOUT(chatfixtures::digestOf(received), chatfixtures::digestOf(source), 20000);
		QCOMPARE(mine(), QByteArray("mine"));

		// The notices of the save and of the refused attachment cover the action until they go by themselves.
		QTRY_VERIFY_WITH_TIMEOUT(!find("informationTitle"), 15000);
		askToDeleteTheHistory();
		if (QTest::currentTestFailed()) return;
		click(find("dialogSecondButton"));
		QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(received), 10000);
		QCOMPARE(mine(), QByteArray("mine"));
	}

	void cleanupTestCase() {
		find("tabbar")->setProperty("currentIndex", 0);
		QTRY_VERIFY_WITH_TIMEOUT(!find("chatPage"), 10000);
		mBob.driver.reset();
		mCarol.driver.reset();
		mFlow.proxy.stop();
		mFileServer.stop();
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestChatsFlow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_chats_flow.moc"
