// The calls window in the running application, with a peer core of our library on the loopback:
// an outgoing call opens the window, a second call takes the same window, the window closes after
// the last call and is deleted, so the next call makes a new one; Ctrl+Shift+A in the main window
// answers a ringing call and shows it, Ctrl+Shift+D declines one; an address typed into the top
// bar's search and Enter calls it; a meeting opened through UtilsCpp.setupConference shows its waiting
// room, joins (a peer registered at kamailio stands for the meeting) and cancels; a call recorded
// automatically tells where its recording is, in the window that stays.
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/Kamailio.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/login/LoginPage.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/video/VideoPreview.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

namespace {
quint16 gPort = 0;

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}
} // namespace

class TestCallsWindowFlow : public QObject {
	Q_OBJECT
	App *mApp;
	QTemporaryDir mDir;
	callfixtures::Peer mPeer;
	// For the calls the views place, which need a registered account: the app signs in as alice,
	// bob is registered there.
	testpeers::Kamailio mProxy;
	callfixtures::Peer mBob;

	QQuickWindow *calls() const { return mApp->getCallsWindow(); }
	static CallGui *callOf(QQuickWindow *window) {
		return window ? qobject_cast<CallGui *>(window->property("call").value<QObject *>()) : nullptr;
	}
	static VantropeEnums::CallState stateOf(QQuickWindow *window) {
		auto *call = callOf(window);
		return call ? call->getCore()->getState() : VantropeEnums::CallState::Idle;
	}
	void callThePeer() {
		const std::string address = mPeer.uri().toStdString();
		inSipThread([address]() {
			CoreModel::getInstance()->getCore()->inviteAddress(vantrope::Factory::get()->createAddress(address));
		});
	}
	void peerCallsIn() {
		const auto address = QString("sip:me@127.0.0.1:%1").arg(gPort).toStdString();
		mPeer.core()->inviteAddress(vantrope::Factory::get()->createAddress(address));
	}
	// The peer answers the call it is offered after the `before` calls it had.
	bool peerAnswers(size_t before) {
		if (!QTest::qWaitFor([&]() { return mPeer.events->created.size() > before; }, 5000)) return false;
		return mPeer.events->created.back()->accept() == 0;
	}
	// Through the visual tree: the window's views are made by loaders and stacks.
	static QQuickItem *visualChild(QQuickItem *root, const QString &name) {
		if (!root) return nullptr;
		for (auto *item : root->childItems()) {
			if (item->objectName() == name) return item;
			if (auto *found = visualChild(item, name)) return found;
		}
		return nullptr;
	}
	QQuickItem *button(QQuickWindow *window, const char *name) {
		return window ? visualChild(window->contentItem(), name) : nullptr;
	}
	void click(QQuickItem *item) {
		QVERIFY(item);
		// Aimed once the layouts have placed it: a side panel shown or hidden moves the views.
		QVERIFY(QQuickTest::qWaitForPolish(item->window()));
		QTest::mouseClick(item->window(), Qt::LeftButton, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	int callsHere() const { return mApp->getCallList()->rowCount(); }
	// Whether our camera films for a view of the program.
	static bool cameraOpen() {
		bool open = false;
		inSipThread([&open]() { open = CoreModel::getInstance()->getCore()->videoPreview().isRunning(); });
		return open;
	}
	// The application signed in as alice at kamailio, where bob is registered (once for the run).
	void signIn() {
		if (mProxy.port) return;
		QVERIFY2(mProxy.start(mDir.filePath("kamailio")).isEmpty(), "kamailio starts");
		QVERIFY(mBob.start(mDir.path(), "bob", mProxy.peerSettings()));
		const auto bobAccount = mProxy.registerPeer(mBob, "udp");
		QVERIFY(bobAccount);
		QTRY_VERIFY_WITH_TIMEOUT(bobAccount->getState() == vantrope::RegistrationState::Ok, 15000);
		auto *login = mApp->getEngine()->singletonInstance<LoginPage *>(qmlTypeId("Vantrope", 1, 0, "LoginPageCpp"));
		login->login("alice", testpeers::Kamailio::password("alice"), "", QString("127.0.0.1:%1").arg(mProxy.port),
		             VantropeEnums::TransportType::Udp);
		QTRY_COMPARE_WITH_TIMEOUT(login->getRegistrationState(), vantrope::RegistrationState::Ok, 15000);
	}
	QString bobAddress() const { return QString("sip:bob@127.0.0.1:%1").arg(mProxy.port); }
	// The meeting the waiting room is handed, as the meetings page would: bob's address stands for it.
	ConferenceInfoGui *meeting() {
		if (!mMeeting) {
			mMeeting = new ConferenceInfoGui(this);
			mMeeting->getCore()->setSubject("Weekly <b>review</b>");
			mMeeting->getCore()->setUri(bobAddress());
		}
		return mMeeting;
	}
	// The program's calls window on the meeting's waiting room, through UtilsCpp.setupConference.
	QQuickItem *waitingRoomOpened() {
		Utils::setupConference(meeting());
		QQuickWindow *window = calls();
		if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
		QQuickItem *room = nullptr;
		const bool shown = QTest::qWaitFor(
		    [&]() {
			    room = visualChild(window->contentItem(), "waitingRoom");
			    return room && window->property("waitingRoomShown").toBool();
		    },
		    5000);
		// Its views take input once the middle view's change has finished.
		QObject *stack = window->property("middleItemStackView").value<QObject *>();
		const bool settled = shown && QTest::qWaitFor([&]() { return !stack->property("busy").toBool(); }, 10000);
		return settled ? room : nullptr;
	}
	static QQuickItem *child(QQuickItem *root, const char *name) {
		return visualChild(root, QString::fromLatin1(name));
	}
	ConferenceInfoGui *mMeeting = nullptr;
	// The "Recording ended" notices a window has shown: they stay its children once they close.
	static int recordingNotices(QQuickWindow *window) {
		auto *layout = window ? window->property("popupLayout").value<QObject *>() : nullptr;
		if (!layout) return 0;
		int count = 0;
		for (auto *child : layout->children())
			if (child->property("title").toString() == "Recording ended") ++count;
		return count;
	}
	// Switched and saved as the settings page does, and in the model once this returns true.
	static bool setAutomaticRecording(bool on) {
		const auto settings = SettingsCore::getCurrent();
		if (!settings) return false;
		settings->setAutomaticallyRecordCallsEnabled(on);
		settings->save();
		return QTest::qWaitFor(
		    [on]() {
			    bool saved = !on;
			    inSipThread([&saved]() { saved = SettingsModel::getInstance()->getAutomaticallyRecordCallsEnabled(); });
			    return saved == on;
		    },
		    5000);
	}

public:
	explicit TestCallsWindowFlow(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted() && mApp->getCallList(), 20000);
		QVERIFY(QTest::qWaitForWindowExposed(mApp->getMainWindow()));
		QVERIFY(mDir.isValid());
		QVERIFY(mPeer.start(mDir.path(), "ann"));
	}
	void cleanup() {
		inSipThread([]() { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		mPeer.core()->terminateAllCalls();
		if (mBob.driver) mBob.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 0, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!calls(), 10000);
	}

	void oneWindowForEveryCallClosedAfterTheLast() {
		QVERIFY(!calls());
		size_t offered = mPeer.events->created.size();
		callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QPointer<QQuickWindow> first = calls();
		QTRY_VERIFY_WITH_TIMEOUT(stateOf(first) == VantropeEnums::CallState::OutgoingRinging, 10000);
		QVERIFY(peerAnswers(offered));
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(first), VantropeEnums::CallState::StreamsRunning, 10000);
		// The call object, not its handle: the list makes a new handle each time the current call changes.
		QPointer<CallCore> firstCall = callOf(first)->getCore();
		offered = mPeer.events->created.size();

		// A second call takes the window: no other window is made.
		callThePeer();
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 2, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(callOf(first) && callOf(first)->getCore() != firstCall.data(), 10000);
		QCOMPARE(calls(), first.data());
		QVERIFY(peerAnswers(offered));
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(first), VantropeEnums::CallState::StreamsRunning, 10000);

		// The user ends the window's call, the other becomes the window's; then the peer ends it.
		click(button(first, "endCallButton"));
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 1, 10000);
		QVERIFY(first);
		QTRY_VERIFY_WITH_TIMEOUT(callOf(first) && firstCall && callOf(first)->getCore() == firstCall.data(), 10000);
		mPeer.core()->terminateAllCalls();
		if (mBob.driver) mBob.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 0, 10000);
		// Closed after its delay, then deleted: the next call makes a new window.
		QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);
		QVERIFY(!calls());
		callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QVERIFY(!calls()->property("callTerminatedByUser").toBool());
	}

	// A meeting opened as the program opens one: the window's waiting room shows the camera's preview
	// and the meeting; the device settings open beside it; joining with the camera and the microphone
	// turned off calls the meeting's address so and gives way to the call; cancelling before joining
	// closes the window, and cancelling while joining ends the meeting's call.
	void waitingRoomThroughSetupConference() {
		signIn();
		if (QTest::currentTestFailed()) return;
		QQuickItem *room = waitingRoomOpened();
		QVERIFY(room);
		QPointer<QQuickWindow> window = calls();
		QVERIFY(window->isVisible());
		QVERIFY(!callOf(window));
		QCOMPARE(child(room, "subjectText")->property("text").toString(), QString("Weekly <b>review</b>"));
		QCOMPARE(child(window->contentItem(), "callStatusText")->property("text").toString(),
		         QString("Weekly <b>review</b>"));
		QVERIFY(!window->property("bottomButtonsLayout").value<QQuickItem *>()->isVisible());
		// The preview films with the camera, on at first.
		QQuickItem *preview = child(room, "preview");
		QVERIFY(preview);
		QTRY_VERIFY_WITH_TIMEOUT(
		    child(preview, "cameraItem") && child(preview, "cameraItem")->property("isReady").toBool(), 10000);

		// The devices: the settings toggle opens them beside the room, applied at once; the panel's
		// own close button unchecks the toggle.
		QQuickItem *settings = child(room, "settingsButton");
		click(settings);
		QQuickItem *panel = nullptr;
		QTRY_VERIFY((panel = child(window->contentItem(), "settingsPanel")) && panel->isVisible());
		QVERIFY(panel->property("forceUpdatingDeviceWithoutSaving").toBool());
		for (const char *box : {"outputAudioDeviceCBox", "inputAudioDeviceCBox", "videoDevicesCbox"}) {
			QQuickItem *combo = child(panel, box);
			QVERIFY2(combo && combo->property("count").toInt() > 0, box);
		}
		QCOMPARE(child(panel, "videoDevicesCbox")->property("currentText").toString(),
		         QString("TestPattern: Test pattern"));
		click(child(window->contentItem(), "closeButton"));
		QTRY_VERIFY(!settings->property("checked").toBool());

		// Camera and microphone off: the preview shows the avatar and the muted badge.
		click(child(room, "cameraButton"));
		QTRY_VERIFY(!preview->property("cameraShown").toBool());
		QVERIFY(!room->property("localVideoEnabled").toBool());
		click(child(room, "microButton"));
		QVERIFY(!room->property("microEnabled").toBool());
		QTRY_VERIFY(child(preview, "muteIcon") && child(preview, "muteIcon")->isVisible());

		// Joined: the joining view, then bob is called without our video, our microphone muted.
		click(settings);
		QTRY_VERIFY(child(window->contentItem(), "settingsPanel"));
		const size_t offered = mBob.events->created.size();
		click(child(room, "joinButton"));
		QTRY_VERIFY(child(room, "joiningIndicator") && child(room, "joiningIndicator")->isVisible());
		QVERIFY(!settings->property("checked").toBool());
		QVERIFY(child(room, "speakerButton")->isVisible() && !settings->isVisible());
		QTRY_VERIFY_WITH_TIMEOUT(mBob.events->created.size() > offered, 10000);
		const auto atPeer = mBob.events->created.back();
		QTRY_VERIFY_WITH_TIMEOUT(callOf(window), 10000);
		QVERIFY(callOf(window)->getCore()->getMicrophoneMuted());
		QTRY_COMPARE_WITH_TIMEOUT(atPeer->getState(), vantrope::Call::State::IncomingReceived, 5000);
		QCOMPARE(atPeer->accept(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);
		QVERIFY(!atPeer->getCurrentParams()->videoEnabled());
		QTRY_VERIFY(!window->property("waitingRoomShown").toBool());
		QVERIFY(child(window->contentItem(), "inCallItem"));
		mBob.core()->terminateAllCalls();
		QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);

		// Cancelled before joining, with no call: the window closes.
		room = waitingRoomOpened();
		QVERIFY(room);
		window = calls();
		click(child(room, "cancelButton"));
		QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
		QVERIFY(!calls());

		// Cancelled while joining: the meeting's call ends and the window closes after it.
		room = waitingRoomOpened();
		QVERIFY(room);
		window = calls();
		const size_t before = mBob.events->created.size();
		click(child(room, "joinButton"));
		QTRY_VERIFY_WITH_TIMEOUT(mBob.events->created.size() > before && callOf(window), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mBob.events->created.back()->getState(), vantrope::Call::State::IncomingReceived,
		                          5000);
		click(child(room, "cancelAfterJoinButton"));
		QTRY_COMPARE_WITH_TIMEOUT(mBob.events->created.back()->getState(), vantrope::Call::State::Released, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 0, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
	}

	void shortcutsAnswerAndDeclineFromTheMainWindow() {
		QQuickWindow *main = mApp->getMainWindow();
		main->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(main));
		constexpr auto keys = Qt::ControlModifier | Qt::ShiftModifier;

		peerCallsIn();
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCallList()->getFirstIncomingCall(), 10000);
		QTest::keyClick(main, Qt::Key_D, keys);
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 0, 10000);

		peerCallsIn();
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCallList()->getFirstIncomingCall(), 10000);
		QTest::keyClick(main, Qt::Key_A, keys);
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(calls()), VantropeEnums::CallState::StreamsRunning, 10000);
	}

	// A video call's window shows what our camera films; the call ends while an audio call keeps the
	// window, and the camera closes with it.
	void cameraClosesAtTheCallsEnd() {
		size_t offered = mPeer.events->created.size();
		callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QPointer<QQuickWindow> window = calls();
		QVERIFY(peerAnswers(offered));
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);

		// As a contact's video call button places it.
		offered = mPeer.events->created.size();
		Utils::createCall(mPeer.uri(), {{"localVideoEnabled", true}});
		QTRY_VERIFY_WITH_TIMEOUT(mPeer.events->created.size() > offered, 5000);
		const auto filmed = mPeer.events->created.back();
		QCOMPARE(filmed->acceptWithParams(callfixtures::quietFilming(mPeer)), 0);
		QTRY_VERIFY_WITH_TIMEOUT(cameraOpen(), 10000);

		QCOMPARE(filmed->terminate(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(!cameraOpen(), 10000);
		QVERIFY2(window, "the audio call keeps the window");
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 1, 10000);
	}

	// A call answered automatically whose entry reaches the call list after the news of its answer
	// still gets its window: the look-up is made again behind the entry.
	void autoAnsweredCallWhoseEntryComesLater() {
		QVERIFY(!calls());
		peerCallsIn();
		QSharedPointer<CallCore> ringing;
		QTRY_VERIFY_WITH_TIMEOUT(ringing = mApp->getCallList()->getFirstIncomingCall(), 10000);
		const QString callId = ringing->getCallId();
		QVERIFY(!callId.isEmpty());
		// The list as it stood before it heard of the call; the news of the answer comes first.
		const auto list = mApp->getCallList();
		QObject::disconnect(ringing.get(), nullptr, list.get(), nullptr);
		QVERIFY(list->remove(ringing));
		QMetaObject::invokeMethod(
		    mApp, [this, callId]() { mApp->openAutoAnsweredCall(callId, true); }, Qt::QueuedConnection);
		QMetaObject::invokeMethod(
		    list.get(), [list, ringing]() { list->addCall(ringing); }, Qt::QueuedConnection);
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QTRY_VERIFY(callOf(calls()) && callOf(calls())->getCore() == ringing.get());
	}

	// The address typed into the top bar's search, Enter, and Enter again in the number editor: the
	// window opens on the outgoing call,
	// which connects once the peer answers and then counts its duration.
	void addressTypedInTheTopBarIsCalled() {
		signIn();
		// The signed-in account has no route of its own: the address names the proxy.
		const QString address = bobAddress();

		QQuickWindow *main = mApp->getMainWindow();
		main->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(main));
		QQuickItem *search = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((search = visualChild(main->contentItem(), "magicSearchBar")) && search->isVisible(),
		                         10000);
		click(search);
		QTRY_VERIFY(main->activeFocusItem() && search->isAncestorOf(main->activeFocusItem()));
		const auto firstSuggestion = [main]() {
			auto *list = visualChild(main->contentItem(), "suggestionList");
			QVariant first;
			if (list) QMetaObject::invokeMethod(list, "getFirstContact", Q_RETURN_ARG(QVariant, first));
			return first.value<QObject *>();
		};
		// The start of the address offers the earlier calls' peers first; Enter pressed as soon as
		// the rest is typed, before the list has caught up, still calls what was typed.
		const int typedFirst = int(QStringLiteral("sip:").size());
		for (const QChar character : address.left(typedFirst))
			QTest::keyClick(main, character.toLatin1());
		QTRY_VERIFY_WITH_TIMEOUT(firstSuggestion(), 10000);
		for (const QChar character : address.mid(typedFirst))
			QTest::keyClick(main, character.toLatin1());
		QTest::keyClick(main, Qt::Key_Return);
		// The number editor before the call offers the whole address; Enter there places the call.
		QQuickItem *number = nullptr;
		QTRY_VERIFY((number = visualChild(main->contentItem(), "preDialNumberField")) && number->hasActiveFocus());
		QCOMPARE(number->property("text").toString(), address);
		// Bob took the meeting's calls before: the one to answer is the next he is offered.
		const size_t offered = mBob.events->created.size();
		QTest::keyClick(main, Qt::Key_Return);

		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QPointer<QQuickWindow> window = calls();
		QTRY_VERIFY_WITH_TIMEOUT(stateOf(window) == VantropeEnums::CallState::OutgoingRinging, 10000);
		QVERIFY(callOf(window)->getCore()->getRemoteAddress().startsWith(address));
		QCOMPARE(visualChild(window->contentItem(), "callStatusText")->property("text").toString(), "Outgoing call");
		QTRY_COMPARE(search->property("text").toString(), QString());
		QTRY_VERIFY_WITH_TIMEOUT(mBob.events->created.size() > offered, 10000);
		QCOMPARE(mBob.events->created.back()->accept(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);
		auto *duration = visualChild(window->contentItem(), "callDurationText");
		QVERIFY(duration && duration->isVisible());
		const QString shown = duration->property("text").toString();
		QTRY_VERIFY_WITH_TIMEOUT(duration->property("text").toString() != shown, 5000);
	}

	// Automatic recording on: a call records from its start. The notice of a recording that ends with
	// its call shows in the calls window while another call keeps it open, and in the main window after
	// the last call, as the calls window closes a moment later.
	void recordingEndedWithItsCallIsToldWhereItStays() {
		QQuickWindow *main = mApp->getMainWindow();
		const int mainNotices = recordingNotices(main);
		QVERIFY(setAutomaticRecording(true));
		const size_t first = mPeer.events->created.size();
		callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QPointer<QQuickWindow> window = calls();
		QVERIFY(peerAnswers(first));
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);
		QPointer<CallCore> recorded = callOf(window)->getCore();
		QVERIFY(recorded->getRecording());

		// A second call, not recorded, keeps the window when the peer ends the first.
		QVERIFY(setAutomaticRecording(false));
		const size_t second = mPeer.events->created.size();
		callThePeer();
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 2, 10000);
		QVERIFY(peerAnswers(second));
		QTRY_VERIFY_WITH_TIMEOUT(callOf(window) && callOf(window)->getCore() != recorded.data() &&
		                             stateOf(window) == VantropeEnums::CallState::StreamsRunning,
		                         10000);
		QVERIFY(!callOf(window)->getCore()->getRecording());
		mPeer.events->created[first]->terminate();
		QTRY_COMPARE_WITH_TIMEOUT(recordingNotices(window), 1, 10000);
		QCOMPARE(recordingNotices(main), mainNotices);
		// The recording ends with the call's end, the list lets the call go only once it is released.
		QTRY_COMPARE_WITH_TIMEOUT(callsHere(), 1, 10000);
		QVERIFY(window);
		QCOMPARE(recordingNotices(window), 1);
		mPeer.core()->terminateAllCalls();
		QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
		QCOMPARE(recordingNotices(main), mainNotices);

		// The last call recorded, ended by the peer.
		QVERIFY(setAutomaticRecording(true));
		const size_t last = mPeer.events->created.size();
		callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		window = calls();
		QVERIFY(peerAnswers(last));
		QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);
		QVERIFY(callOf(window)->getCore()->getRecording());
		mPeer.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(recordingNotices(main), mainNotices + 1, 10000);
		QCOMPARE(recordingNotices(window), 0);
		QVERIFY(setAutomaticRecording(false));
	}

	// The saved "keep calls window in background": on, a new outgoing call's window and a ringing call's
	// window come up minimised and the main window keeps the focus; off, they come to the front.
	void callsWindowKeptInTheBackgroundOrBroughtForward_data() {
		QTest::addColumn<bool>("keepInBackground");
		QTest::addColumn<bool>("incoming");
		QTest::newRow("kept back, outgoing") << true << false;
		QTest::newRow("kept back, incoming") << true << true;
		QTest::newRow("brought forward, outgoing") << false << false;
		QTest::newRow("brought forward, incoming") << false << true;
	}
	void callsWindowKeptInTheBackgroundOrBroughtForward() {
		QFETCH(bool, keepInBackground);
		QFETCH(bool, incoming);
		const auto settings = SettingsCore::getCurrent();
		QVERIFY(settings);
		settings->setKeepCallViewInBackground(keepInBackground);
		settings->save();
		QTRY_COMPARE_WITH_TIMEOUT(settings->getKeepCallViewInBackgroundActive(), keepInBackground, 5000);
		QQuickWindow *main = mApp->getMainWindow();
		main->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(main));

		const size_t offered = mPeer.events->created.size();
		incoming ? peerCallsIn() : callThePeer();
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		QPointer<QQuickWindow> window = calls();
		if (!keepInBackground) {
			QVERIFY(QTest::qWaitForWindowActive(window));
			QVERIFY(window->visibility() != QWindow::Minimized);
		} else {
			// Still in the back once the call runs, answered here (by the shortcut, which shows the
			// window again) or by the peer.
			QCOMPARE(window->visibility(), QWindow::Minimized);
			if (incoming) {
				QTRY_VERIFY_WITH_TIMEOUT(mApp->getCallList()->getFirstIncomingCall(), 10000);
				QTest::keyClick(main, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
			} else {
				QVERIFY(peerAnswers(offered));
			}
			QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), VantropeEnums::CallState::StreamsRunning, 10000);
			QCOMPARE(window->visibility(), QWindow::Minimized);
			QVERIFY(!window->isActive());
			QVERIFY(QGuiApplication::focusWindow() != window.data());
			// The main window's call banner still brings it forward: the user asked for it.
			click(visualChild(main->contentItem(), "currentCallButton"));
			QVERIFY(QTest::qWaitForWindowActive(window));
			QVERIFY(window->visibility() != QWindow::Minimized);
			settings->setKeepCallViewInBackground(false);
			settings->save();
			QTRY_VERIFY_WITH_TIMEOUT(!settings->getKeepCallViewInBackgroundActive(), 5000);
		}
	}
};

int main(int argc, char *argv[]) {
	gPort = testpeers::freePort();
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n%2"
	            // A camera, as on a desktop: the waiting room's preview films with it.
	            "[video]\ndevice=TestPattern: Test pattern\nsize=160x120\nframerate=10\n")
	        .arg(gPort)
	        .arg(callfixtures::kNullDevices)
	        .toUtf8();
	return apptest::exec<TestCallsWindowFlow>(argc, argv, {}, configuration);
}

#include "tst_calls_window_flow.moc"
