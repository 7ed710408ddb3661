// The relay of the core's events: what CoreModel reports in the SIP thread
// becomes App's state and reactions in the GUI thread.
#include "app/App.h"

#include "app/AppCoreStates.h"
#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/account/AccountList.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/chat/ChatList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/notification/EventCountNotifier.h"
#include "vantrope/Account.h"
#include "vantrope/Core.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace appcorestates;

// Carries the core's events from the SIP thread to App in the GUI thread, and a few requests back.
// Handlers of CoreModel's signals read what they need from the core in the SIP thread, then
// postToCore() runs the reaction in the GUI thread with plain copies; postToModel() goes the other
// way. mCoreModelConnection must be set before connectCoreModel() runs. The handlers reach it
// through the member instead of capturing the local pointer, which could make the connection keep
// itself alive. Further down, the event count and the lists follow the same signals.
void App::connectCoreModel() {
	auto connection = mCoreModelConnection;
	connection->connectModelSignal(&CoreModel::requestRestart, [this]() {
		mCoreModelConnection->postToCore([this]() {
			qCInfo(lcApp).noquote() << log("Restarting core");
			restart();
		});
	});
	connection->connectModelSignal(
	    &CoreModel::globalStateChanged,
	    [this](const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState gstate, const std::string &) {
		    const int state = static_cast<int>(gstate);
		    // The core is asked here, in its own thread, so that only an int and a bool cross
		    // over. In any state but On the result is false without asking, and applyGlobalState()
		    // then ignores it.
		    const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
		    mCoreModelConnection->postToCore([this, state, reachable]() { applyGlobalState(state, reachable); });
	    });
	connection->connectModelSignal(&CoreModel::requestFetchConfig, [this](QString path, bool askForConfirmation) {
		mCoreModelConnection->postToCore(
		    [this, path, askForConfirmation]() { handleFetchConfigRequest(path, askForConfirmation); });
	});
	connection->connectModelSignal(
	    &CoreModel::networkReachableChanged, [this](const std::shared_ptr<vantrope::Core> &, bool reachable) {
		    mCoreModelConnection->postToCore([this, reachable]() { setNetworkReachable(reachable); });
	    });
	connection->connectModelSignal(
	    &CoreModel::configuringStatus,
	    [this](const std::shared_ptr<vantrope::Core> &, vantrope::ConfiguringState status, const std::string &message) {
		    Thread::checkSipThread(log(Q_FUNC_INFO));
		    const int value = static_cast<int>(status);
		    // The message is a reference that lasts only for the signal, so the posted job takes a
		    // QString copy.
		    const QString text = Utils::cppStringToQString(message);
		    mCoreModelConnection->postToCore([this, value, text]() {
			    // Checked before the flag is cleared below. A failed configuration during a
			    // restart shows the popup; the same failure without a restart shows nothing.
			    if (mIsRestarting && value == kConfiguringFailed) {
				    Thread::checkMainThread(log(Q_FUNC_INFO));
				    Utils::showInformationPopup(tr("info_popup_error_title"),
				                                tr("info_popup_configuration_failed_message").arg(text), false);
			    }
			    // Cleared for any configuring status, success or failure, so the restarting state
			    // cannot outlast the answer.
			    setIsRestarting(false);
		    });
	    });
	connection->connectModelSignal(&CoreModel::authenticationRequested, &App::onAuthenticationRequested);
	// The message may arrive before there is a main window, so it goes through the helper that can
	// wait for one.
	connection->connectModelSignal(&CoreModel::fetchConfigFailed, [this](QString message) {
		mCoreModelConnection->postToCore([this, message]() { showErrorPopupWhenWindow(message); });
	});
	connection->connectModelSignal(&CoreModel::accountAdded, [this](const std::shared_ptr<vantrope::Core> &,
	                                                                const std::shared_ptr<vantrope::Account> &account) {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		// Only accounts added after a successful configuration matter here; for others the
		// settings are not reloaded and the provisioning flag stays as it is.
		if (CoreModel::getInstance()->getLastConfiguringStatus() != kConfiguringSuccessful) return;
		// Read in the SIP thread, where the account may be used. A null account counts as not
		// registered.
		const bool registered = account && account->getState() == vantrope::RegistrationState::Ok;
		if (auto settings = getSettings()) settings->reloadConfigSwitches();
		mCoreModelConnection->postToCore([this, registered]() {
			Thread::checkMainThread(log(Q_FUNC_INFO));
			if (mProvisioningSucceeded && mMainWindow)
				QMetaObject::invokeMethod(mMainWindow, "openMainPage", Qt::DirectConnection,
				                          Q_ARG(QVariant, QVariant(registered)));
			// Cleared even when no page was opened, so an account added later does not send the
			// user to the main page again.
			mProvisioningSucceeded = false;
		});
	});
	connection->connectModelSignal(&CoreModel::callCountChanged, [this](int callCount) {
		mCoreModelConnection->postToCore([this, callCount]() { updatePresenceForCalls(callCount); });
	});
	connection->connectModelSignal(&CoreModel::callAutoAnswered, [this](QString callId) {
		mCoreModelConnection->postToCore([this, callId]() { openAutoAnsweredCall(callId, true); });
	});
	connection->connectModelSignal(&CoreModel::announcementRequested, [this](QString text) {
		mCoreModelConnection->postToCore([text]() { AccessibilityHelper::announceMessage(text); });
	});
	// The state of a core started before these connections existed.
	connection->postToModel([this]() {
		auto core = CoreModel::getInstance()->getCore();
		// Without a core nothing is posted, and App keeps the state it has.
		if (!core) return;
		const int state = static_cast<int>(core->getGlobalState());
		const bool reachable = core->isNetworkReachable();
		if (state == kGlobalStateOff) core->stopHidDevicesDetection();
		mCoreModelConnection->postToCore([this, state, reachable]() {
			// Here reachability is taken over in any state, while applyGlobalState() takes it only
			// when the core is On.
			setCoreGlobalState(state);
			setCoreStarted(state == kGlobalStateOn);
			setNetworkReachable(reachable);
		});
	});
	connection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Account> &) {
		    mCoreModelConnection->postToCore([this]() { emit defaultAccountChanged(); });
		    // Already in the SIP thread, so the count is taken directly, without another hop.
		    postEventCount();
	    });
	connection->connectModelSignal(&CoreModel::unreadNotificationsChanged, [this]() { postEventCount(); });
	connection->connectModelSignal(&CoreModel::oidcRemainingTimeBeforeTimeoutChanged, [this](int remaining) {
		mCoreModelConnection->postToCore([this, remaining]() {
			// Stored in the GUI thread and announced on each report, even when the number has not
			// changed.
			mRemainingTimeBeforeOidcTimeout = remaining;
			emit remainingTimeBeforeOidcTimeoutChanged();
		});
	});
	// The one signal relayed from App to the core: CoreModel's own signal is then emitted in the
	// SIP thread.
	connection->connectCoreSignal(&App::lForceOidcTimeout, [this]() {
		qCDebug(lcApp) << "App: force oidc timeout";
		mCoreModelConnection->postToModel([]() { emit CoreModel::getInstance()->forceOidcTimeout(); });
	});
	connection->connectModelSignal(&CoreModel::timeoutTimerStarted, [this]() {
		qCDebug(lcApp) << "App: oidc timer started";
		// The timer belongs to the GUI thread, and a QTimer may be started and stopped only in its
		// own thread, hence the post.
		mCoreModelConnection->postToCore([this]() { mOidcCountdownTimer.start(); });
	});
	connection->connectModelSignal(&CoreModel::timeoutTimerStopped, [this]() {
		qCDebug(lcApp) << "App: oidc timer stopped";
		mCoreModelConnection->postToCore([this]() { mOidcCountdownTimer.stop(); });
	});
	// An ordinary Qt connection that lives as long as App and the timer, not as long as
	// mCoreModelConnection. The timer must therefore be stopped before that pointer is reset.
	connect(&mOidcCountdownTimer, &QTimer::timeout, this, [this]() {
		mCoreModelConnection->postToModel([]() { CoreModel::getInstance()->refreshOidcRemainingTime(); });
	});
}

// SIP thread: the count and the settings that show it, handed to the badge in the GUI thread.
void App::postEventCount() {
	// Does nothing until both the badge's notifier and the link to the core exist.
	if (!mEventCountNotifier || !mCoreModelConnection) return;
	const auto snapshot = EventCountNotifier::takeSnapshot(mEventCountNotifier->getCurrentEventCount());
	mCoreModelConnection->postToCore([this, snapshot]() { mEventCountNotifier->apply(snapshot); });
}

// For callers in the GUI thread: the count is taken in the SIP thread, and postEventCount() brings
// the result back.
void App::refreshEventCount() {
	if (mCoreModelConnection) mCoreModelConnection->postToModel([this]() { postEventCount(); });
}

void App::applyGlobalState(int state, bool reachable) {
	qCInfo(lcApp).noquote() << log("Core global state changed :") << state;
	// Set before the global state, so that whoever reacts to that state finds the started flag up
	// to date. For example, Configuring gives started = false, leaves the last known reachability
	// alone and then clears the component cache.
	setCoreStarted(state == kGlobalStateOn);
	if (state == kGlobalStateOn) setNetworkReachable(reachable);
	setCoreGlobalState(state);
	if (state == kGlobalStateConfiguring) {
		if (mEngine) mEngine->clearComponentCache();
	} else if (state == kGlobalStateOff) {
		mCoreModelConnection->postToModel([]() {
			// The core is fetched again inside the job, since it may be gone by the time the job
			// runs.
			if (auto core = CoreModel::getInstance()->getCore()) core->stopHidDevicesDetection();
		});
	}
}

// Without a window, each message waits on its own single-shot connection: two failures before the
// window appears give two popups, once each. The title is translated when the popup is shown, not
// when the error came in.
void App::showErrorPopupWhenWindow(const QString &message) {
	auto show = [this, message]() { Utils::showInformationPopup(tr("info_popup_error_title"), message, false); };
	if (mMainWindow)
		show();
	else
		connect(this, &App::mainWindowChanged, this, show, Qt::SingleShotConnection);
}

void App::onCoreStartedChanged() {
	// Each start connects the lists anew: drop the connections of the previous start first,
	// so that a restart never doubles them.
	for (const auto &connection : std::as_const(mListConnections))
		disconnect(connection);
	mListConnections.clear();
	if (getCoreStarted()) {
		if (getAccountList()) {
			// An existing list is kept and asked to update; a missing one is created. Either way
			// the list exists before the connects below use its raw pointer.
			getAccountList()->setInitialized(false);
			emit getAccountList()->lUpdate(true);
		} else
			setAccountList(AccountList::create());
		mListConnections << connect(getAccountList().get(), &AccountList::defaultAccountChanged, this,
		                            &App::currentAccountChanged);
		mListConnections << connect(getAccountList().get(), &AccountList::unreadNotificationsChanged, this,
		                            [this]() {
			                            qCDebug(lcApp) << "unreadNotificationsChanged of AccountList";
			                            refreshEventCount();
		                            });
		if (getCallList())
			emit getCallList()->lUpdate();
		else
			setCallList(CallList::create());
		mListConnections << connect(getCallList().get(), &CallList::currentCallChanged, this, [this]() {
			const auto call = getCallList()->getCurrentCallCore();
			// No call, as when the current one has ended, opens nothing. Neither does an incoming
			// call: this path brings up the window only for calls made from here.
			if (!call || call->getDir() == VantropeEnums::CallDir::Incoming) return;
			qCDebug(lcApp) << "Call created in core, get calls window";
			// The handle goes to the window only: none is made when there is no window to hold it.
			if (getOrCreateCallsWindow()) Utils::openCallsWindow(new CallGui(call));
		});
		if (getChatList())
			emit getChatList()->lUpdate();
		else
			setChatList(ChatList::create());
		disconnect(this, &App::coreStartedChanged, this, nullptr);
	} else {
		resetLists();
	}
}
