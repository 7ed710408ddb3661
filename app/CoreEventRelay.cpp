/*
 * Keeps the GUI thread's copy of the core's state and turns its changes into App signals, popups,
 * list updates and the calls window. connectCoreModel makes the bridge, which listens in the SIP
 * thread and hands plain values back to the apply and set methods here; requests the other way go
 * through toBridge or postToModel. It has to run before readCurrentState and refreshEventCount, as
 * both need mBridge. The setters drop unchanged values, while the apply methods decide what a
 * report sets off besides.
 */
#include "app/CoreEventRelay.h"

#include "app/App.h"
#include "app/AppCoreStates.h"
#include "app/AppNotifications.h"
#include "app/AppWindows.h"
#include "app/CoreEventRelayBridge.h"
#include "app/ProgramLife.h"
#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/TopLevelLists.h"
#include "core/WindowAccess.h"
#include "core/account/AccountList.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/chat/ChatList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace appcorestates;

CoreEventRelay::CoreEventRelay(App &app) : mApp(app) {
	// The timer is set up here but not started: once startOidcCountdown runs it, it ticks every
	// 1000 ms until stopTimers.
	mOidcCountdownTimer.setInterval(1000);
	mOidcCountdownTimer.setSingleShot(false);
}

CoreEventRelay::~CoreEventRelay() = default;

void CoreEventRelay::connectCoreModel() {
	const auto &connection = mApp.getCoreModelConnection();
	// The bridge gets a weak reference, so holding mBridge does not keep the connection alive.
	mBridge = makeBridge<CoreEventRelayBridge>(connection.toWeakRef());
	// Signals are linked before the start-up state is read, so a change that falls between the two
	// steps is still heard.
	CoreEventRelayBridge::connectModel(mBridge, *connection);
	// The state of a core started before these connections existed.
	toBridge(connection, mBridge, [](CoreEventRelayBridge &bridge) { bridge.readStartupState(); });
	connection->connectCoreSignal(&App::lForceOidcTimeout, [this]() {
		qCDebug(lcApp) << "App: force oidc timeout";
		mApp.getCoreModelConnection()->postToModel([](CoreModel &model) { emit model.forceOidcTimeout(); });
	});
	// The tick counts nothing down itself: it asks the model to refresh, and the stored value
	// changes when a report is handed over.
	connect(&mOidcCountdownTimer, &QTimer::timeout, this, [this]() {
		mApp.getCoreModelConnection()->postToModel([](CoreModel &model) { model.refreshOidcRemainingTime(); });
	});
}

// The answer comes back through applyGlobalState, with the same side effects as a real change of
// state.
void CoreEventRelay::readCurrentState() {
	toBridge(mApp.getCoreModelConnection(), mBridge, [](CoreEventRelayBridge &bridge) { bridge.readGlobalState(); });
}

void CoreEventRelay::refreshEventCount() {
	toBridge(mApp.getCoreModelConnection(), mBridge, [](CoreEventRelayBridge &bridge) { bridge.postEventCount(); });
}

// Unlike applyGlobalState, this takes the reachability in any state and leaves the component cache
// alone; detection of HID devices for a core that is off was already stopped by the bridge.
void CoreEventRelay::applyStartupState(int state, bool reachable) {
	setCoreGlobalState(state);
	mApp.setCoreStarted(state == kGlobalStateOn);
	setNetworkReachable(reachable);
}

void CoreEventRelay::applyRemainingTimeBeforeOidcTimeout(int remaining) {
	mRemainingTimeBeforeOidcTimeout = remaining;
	emit mApp.remainingTimeBeforeOidcTimeoutChanged();
}

// Starting a QTimer that already runs restarts its interval, so repeated starts never add up to
// extra ticks.
void CoreEventRelay::startOidcCountdown() {
	mOidcCountdownTimer.start();
}

void CoreEventRelay::applyGlobalState(int state, bool reachable) {
	qCInfo(lcApp).noquote() << mApp.log("Core global state changed :") << state;
	// Set before coreGlobalStateChanged goes out, so its listeners find the started flag up to
	// date.
	mApp.setCoreStarted(state == kGlobalStateOn);
	// The bridge sends false for every state but On without asking the core. Taking that value in
	// other states would announce a lost network whenever the core merely stops or configures.
	if (state == kGlobalStateOn) setNetworkReachable(reachable);
	setCoreGlobalState(state);
	if (state == kGlobalStateConfiguring) {
		if (auto engine = mApp.getEngine()) engine->clearComponentCache();
	} else if (state == kGlobalStateOff) {
		// The core is used in the model's thread, and may be gone by the time the job runs, hence
		// the test there.
		mApp.getCoreModelConnection()->postToModel([](CoreModel &model) {
			if (auto core = model.getCore()) core->stopHidDevicesDetection();
		});
	}
}

// Without a main window the popup waits for the next mainWindowChanged and shows once; the lambda
// holds its own copy of the message for that time.
void CoreEventRelay::showErrorPopupWhenWindow(const QString &message) {
	auto show = [message]() { InformationPopup::show(App::tr("info_popup_error_title"), message, false); };
	if (mApp.getMainWindow())
		show();
	else
		connect(&mApp, &App::mainWindowChanged, this, show, Qt::SingleShotConnection);
}

void CoreEventRelay::onCoreStartedChanged() {
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	if (mApp.getCoreStarted()) {
		// A list left from an earlier start is kept and asked to update, so whoever holds it keeps
		// the same object; it is created when there is none.
		if (mApp.getAccountList()) {
			mApp.getAccountList()->setInitialized(false);
			emit mApp.getAccountList()->lUpdate(true);
		} else
			mApp.setAccountList(AccountList::create());
		// The receiver here is the App, not this relay, so the stored handle is what lets the next
		// run drop this connection.
		mListConnections << connect(mApp.getAccountList().get(), &AccountList::defaultAccountChanged, &mApp,
		                            &App::currentAccountChanged);
		mListConnections << connect(mApp.getAccountList().get(), &AccountList::unreadNotificationsChanged, this,
		                            [this]() {
			                            qCDebug(lcApp) << "unreadNotificationsChanged of AccountList";
			                            refreshEventCount();
		                            });
		if (mApp.getCallList())
			emit mApp.getCallList()->lUpdate();
		else
			mApp.setCallList(CallList::create());
		mListConnections << connect(mApp.getCallList().get(), &CallList::currentCallChanged, this, [this]() {
			const auto call = mApp.getCallList()->getCurrentCallCore();
			// No current call, or an incoming one, opens nothing here: the window below is for
			// calls the user's side placed.
			if (!call || call->getDir() == VantropeEnums::CallDir::Incoming) return;
			qCDebug(lcApp) << "Call created in core, get calls window";
			// The handle goes to the window only: none is made when there is no window to hold it.
			QQuickWindow *window = mApp.getOrCreateCallsWindow();
			if (!window) return;
			auto gui = new CallGui(call);
			// The window exists by now, so this second request serves to set its call.
			mApp.getOrCreateCallsWindow(QVariant::fromValue(gui));
			WindowAccess::showCallsWindow(window);
			// The main window is QML and may not declare this signal; indexOfSignal then gives -1
			// and the call by name is skipped.
			if (QQuickWindow *main = mApp.getMainWindow();
			    main && main->metaObject()->indexOfSignal("callCreated()") >= 0)
				QMetaObject::invokeMethod(main, "callCreated");
			qCDebug(lcApp) << "App : call created" << gui;
		});
		if (mApp.getChatList())
			emit mApp.getChatList()->lUpdate();
		else
			mApp.setChatList(ChatList::create());
		disconnect(&mApp, &App::coreStartedChanged, this, nullptr);
	} else {
		resetLists();
	}
}

void CoreEventRelay::resetLists() {
	if (auto lists = TopLevelLists::getInstance()) lists->resetData();
}

void CoreEventRelay::stopTimers() {
	mOidcCountdownTimer.stop();
}

void CoreEventRelay::setCoreGlobalState(int state) {
	// The member starts at 0, so a first report of 0 emits nothing. It is written before the
	// signal, so a listener that calls the getter reads the new state.
	if (mCoreGlobalState == state) return;
	mCoreGlobalState = state;
	emit mApp.coreGlobalStateChanged(state);
}

void CoreEventRelay::setNetworkReachable(bool reachable) {
	// Starting from false, reports of true, true, false emit twice: the second true changes
	// nothing.
	if (mNetworkReachable == reachable) return;
	qCInfo(lcApp).noquote() << QStringLiteral("[Orvia] Core network reachability: %1 -> %2")
	                               .arg(int(mNetworkReachable))
	                               .arg(int(reachable));
	mNetworkReachable = reachable;
	emit mApp.networkReachableChanged(reachable);
}

// Setting 30 twice emits once, whereas applyRemainingTimeBeforeOidcTimeout would emit both times.
void CoreEventRelay::setRemainingTimeBeforeOidcTimeout(int remaining) {
	if (mRemainingTimeBeforeOidcTimeout == remaining) return;
	mRemainingTimeBeforeOidcTimeout = remaining;
	emit mApp.remainingTimeBeforeOidcTimeoutChanged();
}
