// Voice messages and call recordings in the running application, signed in to kamailio as alice
// on the null sound devices, whose microphone hears a tone and whose player writes what it plays
// to a file; bob is a peer core registered there, and a file-sharing server carries the files.
// A voice message recorded in the composer reaches bob as a file that ffmpeg reads back as the
// tone, and plays in alice's timeline; a call recorded from the calls window is listed on the
// recordings page, plays, seeks, exports and is deleted there.
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "../common/TestPaths.h"
#include "../common/VisualTree.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/Kamailio.h"
#include "../vantrope/MediaProbe.h"
#include "../vantrope/ServerProcess.h"
#include "ProgramFlow.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/login/LoginPage.h"
#include "core/recording/RecordingCore.h"
#include "core/sound-player/SoundPlayerCore.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/EventLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml>

using visualtree::visualChild;

namespace {
// Made before the application starts, as its configuration names them.
struct Files {
	QTemporaryDir dir;
	quint16 fileServerPort = testpeers::freePort();
	QString tone() const { return dir.filePath("tone.wav"); }
	// Bob's microphone, another pitch, so that a recording of the call tells the two sides apart.
	QString bobTone() const { return dir.filePath("bob-tone.wav"); }
	QString played() const { return dir.filePath("played.wav"); }
	QString uploadUrl() const { return QString("http://127.0.0.1:%1/upload").arg(fileServerPort); }
};
Files &files() {
	static Files instance;
	return instance;
}

// The sound of `path` as ffmpeg decodes it, mono at 48 kHz.
callfixtures::Wav decoded(const QString &path) {
	const QString out = files().dir.filePath(QFileInfo(path).completeBaseName() + "-decoded.wav");
	QProcess ffmpeg;
	ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-i", path, "-ac", "1", "-ar", "48000", out});
	if (!ffmpeg.waitForFinished(15000) || ffmpeg.exitCode() != 0) return {};
	return callfixtures::Wav::read(out);
}

QByteArray digest(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
	                                      : QByteArray();
}

} // namespace

class TestVoiceMessageFlow : public QObject {
	Q_OBJECT
	App *mApp;
	QTemporaryDir mDir;
	testpeers::Kamailio mProxy;
	testpeers::ServerProcess mFileServer;
	callfixtures::Peer mBob;

	QQuickWindow *window() { return mApp->getMainWindow(); }
	QQuickItem *find(const char *name) { return visualChild(window()->contentItem(), name); }
	QQuickItem *view() { return find("selectedChatView"); }
	QQuickItem *inView(const char *name) { return view() ? visualChild(view(), name) : nullptr; }
	QQuickItem *mainPage() {
		auto *stack = window()->property("stackView").value<QQuickItem *>();
		return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
	}
	LoginPage *loginPage() {
		const int id = qmlTypeId("Vantrope", 1, 0, "LoginPageCpp");
		return mApp->getEngine()->singletonInstance<LoginPage *>(id);
	}
	void click(QQuickItem *item) {
		QVERIFY(item);
		QTRY_VERIFY_WITH_TIMEOUT(item->isVisible() && item->width() > 0, 5000);
		QTest::mouseClick(item->window(), Qt::LeftButton, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	// The root of a window's items: its content and its popups' overlay.
	static QQuickItem *rootOf(QQuickWindow *window) {
		return window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
	}
	// The first item of that name that shows.
	static QQuickItem *shown(QQuickItem *root, const QString &name) {
		for (auto *item : root ? root->childItems() : QList<QQuickItem *>()) {
			if (!item->isVisible()) continue;
			if (item->objectName() == name) return item;
			if (auto *found = shown(item, name)) return found;
		}
		return nullptr;
	}
	// The voice messages bob received, oldest first.
	std::vector<std::pair<std::shared_ptr<vantrope::ChatMessage>, std::shared_ptr<vantrope::Content>>> bobVoices() {
		std::vector<std::pair<std::shared_ptr<vantrope::ChatMessage>, std::shared_ptr<vantrope::Content>>> found;
		for (const auto &room : mBob.core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					for (const auto &content : message->getContents())
						if (content->isVoiceRecording()) found.emplace_back(message, content);
		return found;
	}
	// The timeline's delegate of its newest message.
	QQuickItem *newestBubble() {
		QQuickItem *item = nullptr;
		QMetaObject::invokeMethod(inView("chatMessagesListView"), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
		                          Q_ARG(int, 0));
		return item;
	}
	// The recordings page's row of the file whose name ends with `suffix`.
	static QQuickItem *rowOf(QQuickItem *list, const QString &suffix) {
		auto *content = list->property("contentItem").value<QQuickItem *>();
		for (auto *item : content ? content->childItems() : QList<QQuickItem *>()) {
			auto *core = item->property("recordingCore").value<RecordingCore *>();
			if (core && core->getFileName().endsWith(suffix) && item->isVisible()) return item;
		}
		return nullptr;
	}
	QQuickWindow *callsWindow() const { return mApp->getCallsWindow(); }
	static CallGui *callOf(QQuickWindow *window) {
		return window ? qobject_cast<CallGui *>(window->property("call").value<QObject *>()) : nullptr;
	}
	// The calls window's options menu, open.
	QQuickItem *options() {
		auto *more = visualChild(callsWindow()->contentItem(), "moreOptionsButton");
		auto *popup = more ? more->property("popup").value<QObject *>() : nullptr;
		if (!popup) return nullptr;
		if (!popup->property("opened").toBool()) {
			QTest::mouseClick(callsWindow(), Qt::LeftButton, {},
			                  more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
			if (!QTest::qWaitFor([&]() { return popup->property("opened").toBool(); }, 5000)) return nullptr;
		}
		return popup->findChild<QQuickItem *>("optionsList");
	}
	void closeOptions() {
		auto *more = visualChild(callsWindow()->contentItem(), "moreOptionsButton");
		auto *popup = more ? more->property("popup").value<QObject *>() : nullptr;
		if (popup) QMetaObject::invokeMethod(popup, "close");
		QTRY_VERIFY_WITH_TIMEOUT(!popup || !popup->property("visible").toBool(), 5000);
	}
	QQuickItem *recordEntry() {
		auto *list = options();
		return list ? list->findChild<QQuickItem *>("recordEntry") : nullptr;
	}

public:
	explicit TestVoiceMessageFlow(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		QTRY_VERIFY_WITH_TIMEOUT(window() != nullptr, 20000);
		QVERIFY(QTest::qWaitForWindowExposed(window()));
		QVERIFY(mDir.isValid());
		QDir().mkpath(mDir.filePath("files"));
		const QString served = mFileServer.launch("python3",
		                                          {testpaths::sourcePath("tests/vantrope/file_sharing_server.py"),
		                                           QString::number(files().fileServerPort), mDir.filePath("files")},
		                                          mDir.filePath("files.log"), {{files().fileServerPort}});
		QVERIFY2(served.isEmpty(), qPrintable(served));
		const QString error = mProxy.start(mDir.filePath("kamailio"));
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QVERIFY(mBob.start(
		    mDir.path(), "bob",
		    mProxy.peerSettings(
		        QString("[misc]\nchat_message_files_directories=%1/downloads\n[sound]\nnull_capture_wav=%2\n")
		            .arg(mDir.path(), files().bobTone()))));
		QVERIFY(mProxy.registerPeer(mBob, "udp"));
		QTRY_VERIFY_WITH_TIMEOUT(window()->property("splashDismissed").toBool(), 10000);
		loginPage()->login("alice", testpeers::Kamailio::password("alice"), "", "127.0.0.1",
		                   VantropeEnums::TransportType::Udp, "", mProxy.uri("udp"));
		QTRY_COMPARE_WITH_TIMEOUT(loginPage()->getRegistrationState(), vantrope::RegistrationState::Ok, 15000);
		QTRY_VERIFY_WITH_TIMEOUT(find("contactPage"), 10000);
		// The sign-in's notice covers the composer's right end until it goes by itself.
		QTRY_VERIFY_WITH_TIMEOUT(!find("informationTitle"), 15000);
	}

	// Recorded in the composer until sent, heard by bob as the tone, played in alice's timeline.
	void voiceMessageRecordedSentAndPlayed() {
		find("tabbar")->setProperty("currentIndex", 2);
		QTRY_VERIFY_WITH_TIMEOUT(find("chatPage") && find("chatListView"), 10000);
		callfixtures::basicChatRoom(mBob.core(), "sip:alice@127.0.0.1")->createMessageFromUtf8("say it")->send();
		auto *list = find("chatListView");
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 1, 15000);
		QVariant chat;
		QMetaObject::invokeMethod(list->property("chatProxy").value<QObject *>(), "getAt", Q_RETURN_ARG(QVariant, chat),
		                          Q_ARG(int, 0));
		QVERIFY(QMetaObject::invokeMethod(list, "chatClicked",
		                                  Q_ARG(ChatGui *, qobject_cast<ChatGui *>(chat.value<QObject *>()))));
		QTRY_VERIFY_WITH_TIMEOUT(inView("recordButton"), 10000);

		click(inView("recordButton"));
		QQuickItem *voice = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(voice = inView("voiceMessage"), 5000);
		auto *bar = voice->childItems().last();
		QTRY_VERIFY_WITH_TIMEOUT(bar->property("recording").toBool(), 10000);
		// Over a second and a half of the tone, as the bar counts it.
		QTRY_VERIFY_WITH_TIMEOUT(bar->property("progressDuration").toInt() > 1500, 10000);
		click(inView("sendVoiceButton"));

		QTRY_COMPARE_WITH_TIMEOUT(bobVoices().size(), size_t(1), 20000);
		auto [message, content] = bobVoices().front();
		QVERIFY(message->downloadContent(content));
		QTRY_COMPARE_WITH_TIMEOUT(message->getState(), vantrope::ChatMessage::State::FileTransferDone, 10000);
		const int duration = content->getFileDuration();
		QVERIFY2(duration > 1500, qPrintable(QString::number(duration)));
		const QString received = QString::fromStdString(content->getFilePath());
		QVERIFY(QFileInfo(received).fileName().startsWith("vocal_"));
		const auto probed = mediaprobe::probe(received);
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QCOMPARE(probed.videoCodec, QString());
		QVERIFY2(std::abs(probed.durationMs - duration) <= 50,
		         qPrintable(QString("%1 ms read, %2 ms told").arg(probed.durationMs).arg(duration)));
		// What the microphone heard, from its first tenth of a second to its end.
		const auto sound = decoded(received);
		QVERIFY(sound.rate == 48000);
		QVERIFY2(sound.amplitude(440, 0.1, sound.seconds()) > 0.2,
		         qPrintable(QString::number(sound.amplitude(440, 0.1, sound.seconds()))));

		// The bubble in alice's timeline plays it on the null device to its end.
		QQuickItem *bubble = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((bubble = newestBubble()) && visualChild(bubble, "playButton"), 10000);
		QFile::remove(files().played());
		click(visualChild(bubble, "playButton"));
		QTRY_VERIFY_WITH_TIMEOUT(callfixtures::Wav::read(files().played()).seconds() > 0.5, 10000);
		auto *audio = visualChild(bubble, "playButton");
		while (audio && !audio->property("isPlaying").isValid())
			audio = audio->parentItem();
		QVERIFY(audio);
		QTRY_VERIFY_WITH_TIMEOUT(!audio->property("isPlaying").toBool(), 15000);
		const auto played = callfixtures::Wav::read(files().played());
		QVERIFY2(std::abs(played.seconds() * 1000 - duration) <= 50,
		         qPrintable(QString("%1 s played of %2 ms").arg(played.seconds()).arg(duration)));
		QVERIFY2(played.amplitude(440, 0.1, played.seconds()) > 0.2,
		         qPrintable(QString::number(played.amplitude(440, 0.1, played.seconds()))));
	}

	// Recorded from the calls window's options, then listed on the recordings page without a
	// restart, played with a moving position, sought, exported to a chosen file and deleted.
	void callRecordingOnTheRecordingsPage() {
		mBob.core()->inviteAddress(vantrope::Factory::get()->createAddress("sip:alice@127.0.0.1"));
		QTRY_VERIFY_WITH_TIMEOUT(callsWindow() && callsWindow()->isVisible(), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(callOf(callsWindow()), 10000);
		click(visualChild(callsWindow()->contentItem(), "acceptCallButton"));
		QTRY_COMPARE_WITH_TIMEOUT(callOf(callsWindow())->getCore()->getState(),
		                          VantropeEnums::CallState::StreamsRunning, 10000);
		QPointer<CallCore> call = callOf(callsWindow())->getCore();

		QQuickItem *record = recordEntry();
		QVERIFY(record);
		QTRY_VERIFY_WITH_TIMEOUT(record->isEnabled(), 5000);
		click(record);
		QTRY_VERIFY_WITH_TIMEOUT(call && call->getRecording(), 5000);
		// Over a second of the call, as the call counts it.
		const int from = call->getDuration();
		QTRY_VERIFY_WITH_TIMEOUT(call->getDuration() >= from + 2, 10000);
		record = recordEntry();
		QVERIFY(record);
		click(record);
		QTRY_VERIFY_WITH_TIMEOUT(!call->getRecording(), 5000);
		closeOptions();
		// The notice of the saved file lies over the hang-up button until it goes by itself; popups
		// lie in the window's overlay, beside its content.
		QQuickItem *root = rootOf(callsWindow());
		QTRY_VERIFY_WITH_TIMEOUT(shown(root, "informationTitle"), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(!shown(root, "informationTitle"), 15000);
		click(visualChild(callsWindow()->contentItem(), "endCallButton"));

		QTRY_VERIFY_WITH_TIMEOUT(!callsWindow(), 10000);

		// The page, from the main window's options menu.
		auto *layout = mainPage()->findChild<QQuickItem *>("mainLayout");
		auto *menu = mainPage()->findChild<QQuickItem *>("settingsMenuButton");
		QVERIFY(layout && menu);
		click(menu);
		auto *menuPopup = menu->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(menuPopup->property("opened").toBool(), 5000);
		click(menuPopup->findChild<QQuickItem *>("recordsButton"));
		QQuickItem *page = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    (page = layout->property("contextualMenuOpenedComponent").value<QQuickItem *>()) != nullptr, 5000);
		auto *list = page->findChild<QQuickItem *>("recordList");
		QVERIFY(list);
		QTRY_VERIFY_WITH_TIMEOUT(!list->property("loading").toBool(), 5000);
		// The call's recording and the voice message of the first test.
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 2, 5000);
		QQuickItem *row = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(row = rowOf(list, ".mkv"), 5000);
		auto *recording = row->property("recordingCore").value<RecordingCore *>();
		QVERIFY(recording);
		const QString file = recording->getFilePath();
		QVERIFY2(QFileInfo(file).fileName().endsWith("_alice_.mkv"), qPrintable(file));
		const auto probed = mediaprobe::probe(file);
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QTRY_VERIFY_WITH_TIMEOUT(recording->getDuration() >= 1000, 5000);
		QVERIFY2(std::abs(probed.durationMs - recording->getDuration()) <= 50,
		         qPrintable(QString("%1 ms read, %2 ms listed").arg(probed.durationMs).arg(recording->getDuration())));
		// Both sides, mixed: alice's pitch and bob's.
		const auto sound = decoded(file);
		for (const double pitch : {440.0, 1000.0})
			QVERIFY2(
			    sound.amplitude(pitch, 0.3, sound.seconds() - 0.1) > 0.05,
			    qPrintable(QString("%1 Hz at %2").arg(pitch).arg(sound.amplitude(pitch, 0.3, sound.seconds() - 0.1))));

		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  row->mapToScene(QPointF(row->width() / 4, row->height() / 2)).toPoint());
		QTRY_VERIFY_WITH_TIMEOUT(page->property("selectedCore").value<QObject *>() == recording, 5000);
		auto *player = page->property("player").value<SoundPlayerGui *>();
		QVERIFY(player);
		click(visualChild(page, "recordPlayButton"));
		QTRY_VERIFY_WITH_TIMEOUT(page->property("isPlaying").toBool(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(page->property("playerPosition").toInt() > 0, 5000);
		const int moving = page->property("playerPosition").toInt();
		QTRY_VERIFY_WITH_TIMEOUT(page->property("playerPosition").toInt() > moving, 5000);
		// Three quarters along the bar.
		auto *bar = visualChild(page, "recordProgressArea");
		QVERIFY(bar);
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  bar->mapToScene(QPointF(bar->width() * 3 / 4, bar->height() / 2)).toPoint());
		const int quarters = recording->getDuration() * 3 / 4;
		QTRY_VERIFY_WITH_TIMEOUT(player->getCore()->getPosition() >= quarters - 50 &&
		                             player->getCore()->getPosition() < quarters + 500,
		                         5000);

		// Exported to a file the dialog was given.
		const QString exported = mDir.filePath("exported/my call.mkv");
		QDir().mkpath(QFileInfo(exported).path());
		click(visualChild(page, "recordExportButton"));
		auto *loader = page->findChild<QObject *>("recordExportDialog");
		QVERIFY(loader);
		QObject *dialog = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    (dialog = loader->property("item").value<QObject *>()) && dialog->property("visible").toBool(), 5000);
		// The user goes to another folder and types a name of their own there.
		QVERIFY(dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(exported).path())));
		QQuickItem *name = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(name = shown(rootOf(window()), "fileNameTextField"), 5000);
		name->forceActiveFocus();
		QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
		for (const QChar c : QFileInfo(exported).fileName())
			QTest::keyClick(window(), c == ' ' ? char(Qt::Key_Space) : c.toLatin1());
		QTest::keyClick(window(), Qt::Key_Return);
		// What the dialog's Save button does.
		QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
		QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(exported), 5000);
		const QByteArray original = digest(file);
		QCOMPARE(digest(exported), original);

		// Deleted once confirmed; the exported copy stays.
		click(visualChild(page, "recordDeleteButton"));
		QQuickItem *confirm = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(confirm = find("dialogFirstButton"), 5000);
		click(confirm);
		QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(file), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 1, 5000);
		// The stop goes through the SIP thread; the file is gone before its answer comes back.
		QTRY_VERIFY_WITH_TIMEOUT(!page->property("isPlaying").toBool(), 5000);
		QCOMPARE(digest(exported), original);
	}

	void cleanupTestCase() {
		ProgramFlow::inSipThread([]() {
			CoreModel::getInstance()->getCore()->terminateAllCalls();
			return 0;
		});
		find("tabbar")->setProperty("currentIndex", 0);
		mBob.driver.reset();
		mProxy.stop();
		mFileServer.stop();
	}
};

int main(int argc, char *argv[]) {
	if (!files().dir.isValid() || !callfixtures::writeToneWav(files().tone(), 48000, 440, 12000, 2) ||
	    !callfixtures::writeToneWav(files().bobTone(), 48000, 1000, 12000, 2))
		return 1;
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	            "[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n"
	            "null_capture_wav=%2\nnull_player_playback_wav=%3\n"
	            "[misc]\nfile_transfer_server_url=%4\n")
	        .arg(testpeers::freePort())
	        .arg(files().tone(), files().played(), files().uploadUrl())
	        .toUtf8();
	return apptest::exec<TestVoiceMessageFlow>(argc, argv, {}, configuration);
}

#include "tst_voice_message_flow.moc"
