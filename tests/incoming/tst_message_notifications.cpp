// Messages from a peer core to a registered account of the application's core, shown on the
// desktop through a notification service of the test's own on a private bus, with the chat sound
// played on the null device into a file; and the cases where the user is not told.
#include "../call/CallFixture.h"
#include "../common/PopupWindow.h"
#include "../common/TestPaths.h"
#include "../vantrope/ChatFiles.h"
#include "../vantrope/TestPeers.h"
#include "NotifiedApp.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/notification/NotificationBackend.h"
#include "tool/notification/Notifier.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace callfixture;
using desktopbus::FakeNotifications;

namespace {
QString soundOut() {
	return QDir::homePath() + "/chat-sound-played.wav";
}
QString soundIn() {
	return QDir::homePath() + "/chat-sound.wav";
}
// Changes each time the chat sound is played: the player writes into the file as it plays (and
// makes it anew once it has closed it).
QString soundStamp() {
	const QFileInfo file(soundOut());
	return file.exists() ? QString("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()) : QString();
}
} // namespace

class TestMessageNotifications : public QObject {
	Q_OBJECT
	FakeNotifications *mDesktop;
	App *mApp;
	QTemporaryDir mDir;
	callfixtures::Peer mBob;
	testpeers::Sipp mRegistrar;
	std::shared_ptr<vantrope::Account> mMe;

	// Bob writes `text`; the message as the application's core has it.
	std::shared_ptr<vantrope::ChatMessage> fromBob(const QString &text) {
		callfixtures::basicChatRoom(mBob.core(), ownAddress().toStdString())
		    ->createMessageFromUtf8(text.toStdString())
		    ->send();
		std::shared_ptr<vantrope::ChatMessage> received;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    received = fromSipThread([text]() -> std::shared_ptr<vantrope::ChatMessage> {
				    for (const auto &room : core()->getChatRooms())
					    if (auto last = room->getLastMessageInHistory();
					        last && last->getUtf8Text() == text.toStdString())
						    return last;
				    return nullptr;
			    });
			    return received != nullptr;
		    },
		    10000);
		// The notifier runs in the same turn of the core that stored the message: one more turn and it has.
		settle();
		return received;
	}
	// The bodies shown so far, from `from` on.
	QStringList bodies(int from = 0) const {
		QStringList found;
		for (int i = from; i < mDesktop->shown.size(); ++i)
			found << mDesktop->shown.at(i).body;
		return found;
	}
	static std::shared_ptr<vantrope::ChatRoom> appRoom(const std::shared_ptr<vantrope::ChatMessage> &message) {
		return message ? message->getChatRoom() : nullptr;
	}

public:
	TestMessageNotifications(FakeNotifications *desktop, App *app) : mDesktop(desktop), mApp(app) {}

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(callfixtures::writeToneWav(soundIn(), 8000, 1000));
		inSipThread(
		    []() { core()->getConfig()->setString("ui", "chat_sound_notification_file", soundIn().toStdString()); });
		QVERIFY(mBob.start(mDir.path(), "bob"));
		QVERIFY(mRegistrar.start("registrar_ok.xml", "u1", mDir.path()));
		mMe = fromSipThread([this]() {
			auto account = addAccount({ownAddress(), true, false, QString("sip:127.0.0.1:%1").arg(mRegistrar.port)});
			core()->setDefaultAccount(account);
			return account;
		});
		QVERIFY(mMe);
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([this]() { return int(mMe->getState()); }),
		                          int(vantrope::RegistrationState::Ok), 10000);
	}
	void cleanupTestCase() {
		mApp->setCurrentChat(nullptr);
		mApp->setMainWindow(nullptr);
	}
	void init() { mDesktop->shown.clear(); }

	// Bob's message: his name above its text, escaped; the chat sound played.
	void messageIsShownWithSound() {
		QVERIFY(fromBob("Lunch <at> 1?"));
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		QCOMPARE(mDesktop->shown.first().body, QString("Lunch &lt;at&gt; 1?"));
		QVERIFY(!mDesktop->shown.first().summary.isEmpty());
		QCOMPARE(mDesktop->shown.first().hints.value("category").toString(), QString("im.received"));
		QTRY_VERIFY_WITH_TIMEOUT(callfixtures::Wav::read(soundOut()).seconds() > 0.5, 10000);
		const auto played = callfixtures::Wav::read(soundOut());
		QVERIFY(played.amplitude(1000, 0, 0.5) > 0.1);
	}

	// Muted room, notifications off for the account, do not disturb: nothing shown. Each case ends on
	// a message that is shown.
	void silencedMessages() {
		auto room = appRoom(fromBob("before"));
		QVERIFY(room);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		struct Case {
			const char *name;
			std::function<void(bool)> silence;
		};
		const Case cases[] = {
		    {"muted", [room](bool on) { inSipThread([room, on]() { room->setMuted(on); }); }},
		    {"account",
		     [this](bool on) {
			     inSipThread([this, on]() { makeQObject_ptr<AccountModel>(mMe)->setNotificationsAllowed(!on); });
		     }},
		    {"do not disturb",
		     [this](bool on) {
			     inSipThread([on]() { SettingsModel::getInstance()->enableDnd(on); });
			     QTRY_COMPARE_WITH_TIMEOUT(mApp->getSettings()->dndEnabled(), on, 5000);
		     }},
		};
		for (const auto &silenced : cases) {
			const int shown = mDesktop->shown.size();
			silenced.silence(true);
			const QString stamp = soundStamp();
			QVERIFY(fromBob(QString("silenced: ") + silenced.name));
			QVERIFY2(soundStamp() == stamp, silenced.name);
			silenced.silence(false);
			QVERIFY(fromBob(QString("heard after: ") + silenced.name));
			QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), shown + 1, 10000);
			QCOMPARE(bodies(shown), QStringList({QString("heard after: ") + silenced.name}));
		}
	}

	// The conversation on screen in the active main window: the sound, no notification.
	void conversationOnScreen() {
		auto first = fromBob("to open the conversation");
		QVERIFY(first);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		const QString id =
		    fromSipThread([first]() { return QString::fromStdString(first->getChatRoom()->getIdentifier()); });
		auto chat = fromSipThread([first]() { return ChatCore::create(first->getChatRoom()); });
		ChatGui handle(chat);
		QQuickWindow window;
		mApp->setMainWindow(&window);
		mApp->setCurrentChat(&handle);
		window.show();
		window.requestActivate();
		QTRY_VERIFY_WITH_TIMEOUT(window.isActive(), 5000);
		QCOMPARE(chat->getIdentifier(), id);

		const QString stamp = soundStamp();
		QVERIFY(fromBob("seen as it comes"));
		QTRY_VERIFY_WITH_TIMEOUT(soundStamp() != stamp, 5000);
		// Another conversation is shown: the next message is notified, and it alone.
		mApp->setCurrentChat(nullptr);
		QVERIFY(fromBob("shown once away"));
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 2, 10000);
		QCOMPARE(bodies(1), QStringList({"shown once away"}));
		mApp->setMainWindow(nullptr);
	}

	// A message of the current account to another account of the user: not for a notification.
	void ownMessageToAnotherAccount() {
		auto second = fromSipThread([]() { return addAccount({ownAddress("me2")}); });
		QVERIFY(second);
		inSipThread([]() {
			callfixtures::basicChatRoom(core(), ownAddress("me2").toStdString())
			    ->createMessageFromUtf8("note to self")
			    ->send();
		});
		std::shared_ptr<vantrope::ChatMessage> own;
		QTRY_VERIFY_WITH_TIMEOUT((own = fromSipThread([]() -> std::shared_ptr<vantrope::ChatMessage> {
			                          for (const auto &room : core()->getChatRooms())
				                          if (auto last = room->getLastMessageInHistory();
				                              last && !last->isOutgoing() && last->getUtf8Text() == "note to self")
					                          return last;
			                          return nullptr;
		                          })) != nullptr,
		                         10000);
		auto fromBobToo = fromBob("after the note");
		QVERIFY(fromBobToo);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		const GuiHandle<Notifier> notifier(mApp->getNotifier());
		inSipThread([=]() {
			Notifier::notifyReceivedMessages(notifier, own->getChatRoom(), {own});
			Notifier::notifyReceivedMessages(notifier, fromBobToo->getChatRoom(), {fromBobToo});
		});
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 2, 10000);
		QCOMPARE(bodies(), QStringList({"after the note", "after the note"}));
		inSipThread([second]() { core()->removeAccount(second); });
	}

	// A click on a message notification opens its conversation in the main window for as long as the
	// notification is shown; the desktop's signals about notifications of other programs, or about one
	// already closed, change nothing.
	void clickOpensTheConversation() {
		PopupWindow window;
		mApp->setMainWindow(&window);
		auto first = fromBob("click to open");
		auto second = fromBob("dismissed");
		QVERIFY(first && second);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 2, 10000);
		const uint kept = mDesktop->shown.at(0).id;
		const uint dismissed = mDesktop->shown.at(1).id;
		const QString room =
		    fromSipThread([first]() { return QString::fromStdString(first->getChatRoom()->getIdentifier()); });
		auto *backend = static_cast<NotificationBackend *>(mApp->getNotificationBackend());
		QTRY_VERIFY_WITH_TIMEOUT(backend->getNotifiedChat(kept) && backend->getNotifiedChat(dismissed), 5000);
		QCOMPARE(backend->getNotifiedChat(kept)->getIdentifier(), room);

		// Another program's notification is clicked and closed, then the user dismisses ours.
		const uint foreign = dismissed + 1000;
		mDesktop->invoke(foreign, "default");
		mDesktop->dismiss(foreign);
		mDesktop->dismiss(dismissed);
		QTRY_VERIFY_WITH_TIMEOUT(!backend->getNotifiedChat(dismissed), 5000);
		QVERIFY(!window.isVisible());
		QVERIFY(backend->getNotifiedChat(kept));

		// The dismissed one is clicked late, then the kept one: the conversation opens once.
		mDesktop->invoke(dismissed, "default");
		mDesktop->invoke(kept, "default");
		QTRY_COMPARE_WITH_TIMEOUT(window.opened, QStringList({room}), 10000);
		QVERIFY(window.isVisible());
		mDesktop->invoke(kept, "default");
		QTRY_COMPARE_WITH_TIMEOUT(window.opened, QStringList({room, room}), 10000);
		mApp->setMainWindow(nullptr);
	}

	// Several messages: how many are unread says the text; none unread, nothing. One message with its
	// content hidden by the settings: the plain text.
	void batchesAndHiddenContent() {
		auto one = fromBob("batch one");
		auto two = fromBob("batch two");
		auto three = fromBob("batch three");
		QVERIFY(one && two && three);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 3, 10000);
		const GuiHandle<Notifier> notifier(mApp->getNotifier());
		inSipThread([=]() {
			one->markAsRead();
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {one, two, three});
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {one, one});
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {});
			SettingsModel::getInstance()->setDisplayNotificationContent(false);
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {three});
			SettingsModel::getInstance()->setDisplayNotificationContent(true);
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {one});
			Notifier::notifyReceivedMessages(notifier, one->getChatRoom(), {two});
		});
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 6, 10000);
		QCOMPARE(bodies(3), QStringList({"New messages received !", "New message received!", "batch two"}));
	}

	// What one message's notification says, by what it holds: Bob's files go through a file-sharing server.
	void notificationTexts() {
		testpeers::ServerProcess server;
		const QString url = chatfixtures::startFileServer(
		    server, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), mDir.path() + "/server");
		QVERIFY(!url.isEmpty());
		mBob.core()->setFileTransferServer(url.toStdString());
		auto room = appRoom(fromBob("for its room"));
		QVERIFY(room);
		auto bobRoom = callfixtures::basicChatRoom(mBob.core(), ownAddress().toStdString());
		auto file = [](const char *type, const char *subtype, bool voice) {
			auto content = std::make_shared<vantrope::Content>();
			content->setType(type);
			content->setSubtype(subtype);
			content->setName(voice ? "voice.wav" : "minutes.pdf");
			content->setFilePath(soundIn().toStdString());
			content->setSize(static_cast<size_t>(QFileInfo(soundIn()).size()));
			if (voice) content->setParameter("voice-recording", "yes");
			return content;
		};
		const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nMETHOD:REQUEST\r\nBEGIN:VEVENT\r\nUID:1\r\n"
		                             "DTSTART:20261218T100000Z\r\nDTEND:20261218T110000Z\r\nSUMMARY:Review\r\n"
		                             "END:VEVENT\r\nEND:VCALENDAR\r\n";
		std::vector<std::shared_ptr<vantrope::ChatMessage>> sent;
		auto parts = bobRoom->createEmptyMessage();
		parts->addUtf8TextContent("two ");
		parts->addUtf8TextContent("parts");
		sent.push_back(parts);
		auto voice = bobRoom->createEmptyMessage();
		voice->addFileContent(file("audio", "wav", true));
		sent.push_back(voice);
		auto document = bobRoom->createEmptyMessage();
		document->addFileContent(file("application", "pdf", false));
		sent.push_back(document);
		auto invitation = bobRoom->createEmptyMessage();
		auto ics = std::make_shared<vantrope::Content>();
		ics->setType("text");
		ics->setSubtype("calendar");
		ics->setUtf8Text(calendar);
		invitation->addContent(ics);
		sent.push_back(invitation);

		QStringList texts;
		std::shared_ptr<vantrope::ChatMessage> last;
		for (const auto &message : sent) {
			const int before = fromSipThread([room]() { return room->getUnreadMessagesCount(); });
			message->send();
			QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([room]() { return room->getUnreadMessagesCount(); }), before + 1,
			                          15000);
			last = fromSipThread([room]() { return room->getLastMessageInHistory(); });
			QVERIFY(last);
			texts << fromSipThread([last]() {
				QString name, text;
				Notifier::getMessageNotificationText(last, name, text);
				return text;
			});
		}
		QCOMPARE(texts.mid(0, 3), QStringList({"two parts", "Voice message received!", "File received!"}));
		const QString summary = fromSipThread([last]() {
			for (const auto &content : last->getContents())
				if (content->isIcalendar()) return ToolModel::getMessageFromContent(content);
			return QString();
		});
		QVERIFY(!summary.isEmpty());
		QCOMPARE(texts.at(3), summary);
		// Read: nothing to say.
		const QString read = fromSipThread([last]() {
			last->markAsRead();
			QString name, text;
			Notifier::getMessageNotificationText(last, name, text);
			return name + text;
		});
		QCOMPARE(read, QString());
	}
};

int main(int argc, char *argv[]) {
	const auto startCore = []() {
		return start(QString("[storage]\nuri=%1/chat.db\n").arg(QDir::homePath()) + callfixtures::kNullDevices +
		             "null_local_playback_wav=" + soundOut() + "\n");
	};
	return notifiedapp::run<TestMessageNotifications>(
	    argc, argv, startCore, [](App &app, bool set) { app.setChatList(set ? ChatList::create() : nullptr); });
}

#include "tst_message_notifications.moc"
