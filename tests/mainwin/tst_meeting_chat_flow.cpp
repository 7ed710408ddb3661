// A meeting's conversation in the running application: alice, signed in at kamailio, schedules
// "Standup" at the tests' conference server with bob invited, and joins it from its waiting room;
// baresip dials the meeting's address, and bob, a peer core of ours registered at kamailio, joins too.
// The calls window offers the meeting's conversation: what alice types there reaches bob, and bob's
// answer shows there. The chats page does not list it; once the call is over, the history's meeting
// entry opens it, with both messages. ORVIA_SHOTS_DIR keeps pictures of the in-call conversation and
// of the history's entry and conversation, in both themes.
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "../vantrope/Baresip.h"
#include "../vantrope/FocusProcess.h"
#include "ProgramFlow.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/EventLog.h"
#include "vantrope/Factory.h"
#include "vantrope/conference/MeetingBook.h"

#include <QDir>
#include <QtQuickTest/quicktest.h>

using visualtree::visualChild;

class TestMeetingChatFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;
	Focus mFocus;
	callfixtures::Peer mBob;
	testpeers::Baresip mBaresip;
	QString mMeeting;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *find(const char *name) { return mFlow.find(name); }
	QQuickWindow *calls() const { return mApp->getCallsWindow(); }
	QQuickItem *inCalls(const char *name) { return calls() ? visualChild(calls()->contentItem(), name) : nullptr; }
	static void click(QQuickItem *item) {
		QVERIFY(item);
		QVERIFY(QQuickTest::qWaitForPolish(item->window()));
		QTest::mouseClick(item->window(), Qt::LeftButton, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	static void keys(QQuickWindow *window, const QString &text) {
		for (const QChar c : text)
			QTest::keyClick(window, c == ' ' ? char(Qt::Key_Space) : c.toLatin1());
	}
	// The meeting's conversation at bob's end: its texts, oldest first.
	std::shared_ptr<vantrope::ChatRoom> bobsRoom() {
		return mBob.core()->meetings().conversation(vantrope::Factory::get()->createAddress(mMeeting.toStdString()),
		                                            nullptr);
	}
	QStringList bobReads() {
		QStringList texts;
		if (const auto room = bobsRoom())
			for (const auto &event : room->getHistory())
				if (const auto message = event->getChatMessage())
					texts << QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// The texts a conversation view's timeline shows, sorted.
	static QStringList shownTexts(QQuickItem *view) {
		QStringList texts;
		auto *list = visualChild(view, "chatMessagesListView");
		for (int i = 0; list && i < list->property("count").toInt(); ++i) {
			auto *item = ProgramFlow::itemAt(list, i);
			auto *message =
			    item ? qobject_cast<ChatMessageGui *>(item->property("chatMessage").value<QObject *>()) : nullptr;
			if (message) texts << message->getCore()->getText();
		}
		texts.sort();
		return texts;
	}
	// The address of alice's meeting of that subject, empty while she keeps none.
	static QString keptMeeting(const QString &subject) {
		QString uri;
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
			for (const auto &info :
			     CoreModel::getInstance()->getCore()->getDefaultAccount()->getConferenceInformationList())
				if (info->getSubject() == subject.toStdString() && info->getUri())
					uri = QString::fromStdString(info->getUri()->asStringUriOnly());
		});
		return uri;
	}
	// `window` in both themes, where ORVIA_SHOTS_DIR says.
	void shoot(QQuickWindow *shown, const QString &name) {
		const QString folder = qEnvironmentVariable("ORVIA_SHOTS_DIR");
		if (folder.isEmpty()) return;
		QDir().mkpath(folder);
		QObject *style = mApp->getEngine()->singletonInstance<QObject *>(qmlTypeId("Vantrope", 1, 0, "DefaultStyle"));
		for (const char *theme : {"light", "dark"}) {
			style->setProperty("themeMode", theme);
			QVERIFY(QQuickTest::qWaitForPolish(shown));
			QTest::qWait(200);
			QVERIFY(shown->grabWindow().save(QDir(folder).filePath(name + "-" + theme + ".png")));
		}
		style->setProperty("themeMode", "light");
	}

public:
	explicit TestMeetingChatFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		QVERIFY(mFocus.start(mFlow.proxy.uri("udp"), "conference", testpeers::Kamailio::password("conference")));
		FLOW_STEP(mFlow.startPeer(mBob, "bob"));
		QVERIFY2(mBaresip.start(mFlow.dir.filePath("baresip"), {}).isEmpty(), "baresip starts");
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Proxy));
		const QString factory = mFocus.factory();
		ProgramFlow::changeAccount([factory](vantrope::AccountParams &params) {
			params.setAudioVideoConferenceFactoryAddress(
			    vantrope::Factory::get()->createAddress(factory.toStdString()));
		});
		// The meetings, offered now that the account names a conference server.
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
		                              []() { SettingsModel::getInstance()->setDisableMeetingsFeature(false); });
	}

	void meetingConversationInCallAndHistory() {
		// Scheduled as the meeting form saves one.
		auto *meeting = new ConferenceInfoGui(this);
		auto *info = meeting->getCore();
		info->setSubject("Standup");
		info->addParticipant(QString("sip:bob@127.0.0.1:%1").arg(mFlow.proxy.port));
		info->enableInvite(false);
		info->save();
		QTRY_COMPARE_WITH_TIMEOUT(info->getConferenceSchedulerState(), VantropeEnums::ConferenceSchedulerState::Ready,
		                          15000);
		// The address the server gave it, as the meetings list reads it from the store.
		QTRY_VERIFY_WITH_TIMEOUT(!(mMeeting = keptMeeting("Standup")).isEmpty(), 5000);
		auto *listed = new ConferenceInfoGui(this);
		listed->getCore()->setSubject("Standup");
		listed->getCore()->setUri(mMeeting);

		// Joined from the waiting room, with the mouse; baresip and bob call the meeting's address.
		Utils::setupConference(listed);
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->property("waitingRoomShown").toBool(), 10000);
		QVERIFY(QTest::qWaitForWindowExposed(calls()));
		QObject *stack = calls()->property("middleItemStackView").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), 10000);
		click(inCalls("joinButton"));
		QTRY_VERIFY_WITH_TIMEOUT(calls()->property("isConference").toBool(), 15000);
		QVERIFY(mBaresip.control.command("dial", mMeeting));
		QVERIFY(mBob.core()->inviteAddress(vantrope::Factory::get()->createAddress(mMeeting.toStdString())));
		QTRY_VERIFY_WITH_TIMEOUT(bobsRoom() && bobsRoom()->getState() == vantrope::ChatRoom::State::Created, 15000);

		// The conversation button, and the conversation it opens beside the grid.
		QQuickItem *button = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((button = inCalls("chatPanelButton")) && button->isVisible(), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(calls()->property("chat").value<QObject *>(), 10000);
		click(button);
		QQuickItem *panel = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((panel = inCalls("chatPanel")) && panel->isVisible(), 5000);
		QQuickItem *view = visualChild(panel, "chatView");
		QQuickItem *field = visualChild(view, "sendingTextArea");
		QTRY_VERIFY_WITH_TIMEOUT(field && field->isVisible() && field->width() > 0, 5000);
		click(field);
		QTRY_VERIFY(field->hasActiveFocus());
		keys(calls(), "Agenda first");
		QTest::keyClick(calls(), Qt::Key_Return);
		QTRY_VERIFY_WITH_TIMEOUT(bobReads().contains("Agenda first"), 15000);
		bobsRoom()->createMessageFromUtf8("Sounds good")->send();
		QTRY_COMPARE_WITH_TIMEOUT(shownTexts(view), QStringList({"Agenda first", "Sounds good"}), 15000);
		shoot(calls(), "meeting-flow-call-chat");

		// Hung up: the calls window goes with the call.
		click(inCalls("endCallButton"));
		QTRY_VERIFY_WITH_TIMEOUT(!calls() || !calls()->isVisible(), 15000);
		mBob.core()->terminateAllCalls();
		QVERIFY(mBaresip.control.command("hangup"));

		// The chats page lists no conversation: the meeting's is reached from the meeting.
		find("tabbar")->setProperty("currentIndex", 2);
		QQuickItem *chats = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((chats = find("chatListView")) && !chats->property("loading").toBool(), 10000);
		QCOMPARE(chats->property("count").toInt(), 0);

		// The history's entry of the meeting, chosen with the mouse, offers Join and the conversation.
		find("tabbar")->setProperty("currentIndex", 0);
		QQuickItem *history = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((history = find("historyListView")), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(history->property("count").toInt(), 1, 10000);
		QQuickItem *row = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((row = ProgramFlow::itemAt(history, 0)), 5000);
		click(row);
		QQuickItem *conversation = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((conversation = find("conversationAction")) && conversation->isVisible(), 10000);
		QVERIFY(find("joinMeetingAction")->isVisible());
		QVERIFY(!find("joinMeetingButton")->isVisible());
		shoot(window(), "meeting-flow-history");
		click(conversation);
		QQuickItem *shown = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((shown = find("historyChatView")) && shown->isVisible(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(shownTexts(shown), QStringList({"Agenda first", "Sounds good"}), 15000);
		shoot(window(), "meeting-flow-history-chat");
	}

	void cleanupTestCase() {
		mBaresip.stop();
		mBob.driver.reset();
		mFlow.proxy.stop();
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestMeetingChatFlow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_meeting_chat_flow.moc"
