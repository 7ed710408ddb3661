/*
 * Hears CoreModel's signals in the SIP thread, reads there what the program needs of the library,
 * and posts the result to the App in the GUI thread. connectModel ties the signals to the
 * handlers, and a handler typically copies its values into a job for toCore, which passes the App
 * to it. Core and Account pointers stay on this side: the jobs carry numbers, flags, strings or
 * the badge's snapshot. The public read methods run the same way when CoreEventRelay asks for them
 * through toBridge.
 */
#include "app/CoreEventRelayBridge.h"

#include "app/App.h"
#include "app/AppCoreStates.h"
#include "app/CoreEventRelay.h"
#include "app/ProvisioningRelay.h"
#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/notification/EventCountNotifier.h"
#include "vantrope/Account.h"
#include "vantrope/Core.h"

using namespace appcorestates;

// Its lines are the application's: they keep its name.
QString CoreEventRelayBridge::getClassName() const {
	return QStringLiteral("App");
}

CoreEventRelayBridge::CoreEventRelayBridge(QWeakPointer<Connection> connection) : Bridge(std::move(connection)) {}

CoreEventRelayBridge::~CoreEventRelayBridge() = default;

void CoreEventRelayBridge::connectModel(const std::shared_ptr<CoreEventRelayBridge> &bridge, Connection &connection) {
	// Both parameters are generic because the signals and handlers differ in signature. A further
	// signal needs a handler and one more line below.
	const auto on = [&](auto signal, auto handler) {
		connection.connectModelSignal(signal, onBridge(bridge, handler));
	};
	on(&CoreModel::requestRestart, &CoreEventRelayBridge::onRequestRestart);
	on(&CoreModel::globalStateChanged, &CoreEventRelayBridge::onGlobalStateChanged);
	on(&CoreModel::requestFetchConfig, &CoreEventRelayBridge::onRequestFetchConfig);
	on(&CoreModel::networkReachableChanged, &CoreEventRelayBridge::onNetworkReachableChanged);
	on(&CoreModel::configuringStatus, &CoreEventRelayBridge::onConfiguringStatus);
	on(&CoreModel::fetchConfigFailed, &CoreEventRelayBridge::onFetchConfigFailed);
	on(&CoreModel::accountAdded, &CoreEventRelayBridge::onAccountAdded);
	on(&CoreModel::callCountChanged, &CoreEventRelayBridge::onCallCountChanged);
	on(&CoreModel::callAutoAnswered, &CoreEventRelayBridge::onCallAutoAnswered);
	on(&CoreModel::announcementRequested, &CoreEventRelayBridge::onAnnouncementRequested);
	on(&CoreModel::defaultAccountChanged, &CoreEventRelayBridge::onDefaultAccountChanged);
	// Linked straight to the public method, so a report from the model and a refresh asked for by
	// the relay take the same path.
	on(&CoreModel::unreadNotificationsChanged, &CoreEventRelayBridge::postEventCount);
	on(&CoreModel::oidcRemainingTimeBeforeTimeoutChanged, &CoreEventRelayBridge::onOidcRemainingTimeChanged);
	on(&CoreModel::timeoutTimerStarted, &CoreEventRelayBridge::onTimeoutTimerStarted);
	on(&CoreModel::timeoutTimerStopped, &CoreEventRelayBridge::onTimeoutTimerStopped);
}

//--------------------------------------------------------------------------------------------------
// Reads

void CoreEventRelayBridge::readStartupState() {
	auto core = CoreModel::getInstance()->getCore();
	// Without a core nothing is posted, and the relay keeps the values it had.
	if (!core) return;
	// The library's enum becomes an int here, so the relay can compare it with the appcorestates
	// constants without knowing the library's type.
	const int state = static_cast<int>(core->getGlobalState());
	const bool reachable = core->isNetworkReachable();
	// applyStartupState does not stop the detection as applyGlobalState does for this state, so it
	// is done here, directly, since this already runs in the core's thread.
	if (state == kGlobalStateOff) core->stopHidDevicesDetection();
	toCore([state, reachable](App &app) { app.getCoreRelay().applyStartupState(state, reachable); });
}

void CoreEventRelayBridge::readGlobalState() {
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	const int state = static_cast<int>(core->getGlobalState());
	// The core is asked about the network only when it is On. Any other state sends false, which
	// applyGlobalState then ignores.
	const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
	toCore([state, reachable](App &app) { app.getCoreRelay().applyGlobalState(state, reachable); });
}

void CoreEventRelayBridge::postEventCount() {
	// The empty continuation means that the badge is updated and nothing follows.
	postEventCountThen([](App &) {});
}

// The count and snapshot are taken in the calling thread and travel by value, so the GUI thread
// applies figures that no longer change. The continuation runs after the badge's update, and also
// when there is no badge. Being private and used in this source alone, the template can be defined
// here rather than in the header.
template <class Then> void CoreEventRelayBridge::postEventCountThen(Then then) {
	const auto snapshot = EventCountNotifier::takeSnapshot(EventCountNotifier::getCurrentEventCount());
	toCore([snapshot, then](App &app) {
		if (EventCountNotifier *badge = app.getEventCountNotifier()) badge->apply(snapshot);
		then(app);
	});
}

//--------------------------------------------------------------------------------------------------
// What the core model says

void CoreEventRelayBridge::onRequestRestart() {
	// The restart is a job for the GUI thread, so this handler returns to the core model without
	// waiting for it.
	toCore([](App &app) {
		qCInfo(lcApp).noquote() << app.log("Restarting core");
		app.restart();
	});
}

void CoreEventRelayBridge::onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                                vantrope::GlobalState globalState, const std::string &) {
	const int state = static_cast<int>(globalState);
	// Same rule as in readGlobalState, but on the core the signal brings: On with a network gives
	// true, On without one gives false, and any other state gives false unasked.
	const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
	toCore([state, reachable](App &app) { app.getCoreRelay().applyGlobalState(state, reachable); });
}

void CoreEventRelayBridge::onRequestFetchConfig(const QString &path, bool askForConfirmation) {
	// The path is captured by value, because the reference is good only while the handler runs.
	toCore([path, askForConfirmation](App &app) { app.handleFetchConfigRequest(path, askForConfirmation); });
}

void CoreEventRelayBridge::onNetworkReachableChanged(const std::shared_ptr<vantrope::Core> &, bool reachable) {
	// This goes through the setter, so a repeated value is silent, and it is accepted whatever the
	// global state is.
	toCore([reachable](App &app) { app.getCoreRelay().setNetworkReachable(reachable); });
}

void CoreEventRelayBridge::onConfiguringStatus(const std::shared_ptr<vantrope::Core> &,
                                               vantrope::ConfiguringState status, const std::string &message) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const int value = static_cast<int>(status);
	// Converted before posting, so that the job owns its text and does not refer to the library's
	// string.
	const QString text = StringConversion::cppStringToQString(message);
	toCore([value, text](App &app) {
		// A failure is shown only when it belongs to a restart; at any other time it passes
		// without a popup from here.
		if (app.getIsRestarting() && value == kConfiguringFailed) {
			Thread::checkMainThread(app.log(Q_FUNC_INFO));
			InformationPopup::show(App::tr("info_popup_error_title"),
			                       App::tr("info_popup_configuration_failed_message").arg(text), false);
		}
		// Cleared after the test above and for any status, not just a failure: clearing it earlier
		// would hide the popup, and leaving it set would make a later, unrelated failure look like
		// part of the restart.
		app.setIsRestarting(false);
	});
}

void CoreEventRelayBridge::onFetchConfigFailed(const QString &message) {
	// The relay holds the message back until there is a main window, since a fetch can fail before
	// one exists.
	toCore([message](App &app) { app.getCoreRelay().showErrorPopupWhenWindow(message); });
}

void CoreEventRelayBridge::onAccountAdded(const std::shared_ptr<vantrope::Core> &,
                                          const std::shared_ptr<vantrope::Account> &account) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// An account added when the last configuring did not succeed is none of this handler's
	// business: no settings are reloaded and no page is opened.
	if (CoreModel::getInstance()->getLastConfiguringStatus() != kConfiguringSuccessful) return;
	// Read here because the account belongs to the library's thread. It tells the state at the
	// moment of adding: a null account, or one still registering, gives false.
	const bool registered = account && account->getState() == vantrope::RegistrationState::Ok;
	// The reload is asked for before the job that opens the main page is queued.
	if (auto settings = SettingsCore::getCurrent()) settings->reloadConfigSwitches();
	toCore([registered](App &app) {
		Thread::checkMainThread(app.log(Q_FUNC_INFO));
		app.getProvisioning().openMainPageAfterSuccess(registered);
	});
}

void CoreEventRelayBridge::onCallCountChanged(int callCount) {
	// The count is passed on unfiltered, 0 included; the App decides what presence follows from
	// it.
	toCore([callCount](App &app) { app.updatePresenceForCalls(callCount); });
}

void CoreEventRelayBridge::onCallAutoAnswered(const QString &callId) {
	// With true, a call the list does not know yet gets one more look-up, queued behind the
	// pending events; if that fails too, a warning is logged and no window opens.
	toCore([callId](App &app) { app.openAutoAnsweredCall(callId, true); });
}

void CoreEventRelayBridge::onAnnouncementRequested(const QString &text) {
	// The App is not needed here: toCore serves to bring the announcement to the GUI thread.
	toCore([text](App &) { AccessibilityHelper::announceMessage(text); });
}

// The badge and the signal share one job, so no other GUI event can come between them and see the
// new account with the old count.
void CoreEventRelayBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &,
                                                   const std::shared_ptr<vantrope::Account> &) {
	// The badge counts for the new default account before anything hears of it.
	postEventCountThen([](App &app) { emit app.defaultAccountChanged(); });
}

void CoreEventRelayBridge::onOidcRemainingTimeChanged(int remaining) {
	// Uses the apply method rather than the setter, so that an unchanged number of seconds is
	// announced as well.
	toCore([remaining](App &app) { app.getCoreRelay().applyRemainingTimeBeforeOidcTimeout(remaining); });
}

void CoreEventRelayBridge::onTimeoutTimerStarted() {
	qCDebug(lcApp) << "App: oidc timer started";
	// A QTimer has to be started and stopped in the thread it lives in, so both this handler and
	// the next post to the relay instead of touching its timer.
	toCore([](App &app) { app.getCoreRelay().startOidcCountdown(); });
}

void CoreEventRelayBridge::onTimeoutTimerStopped() {
	qCDebug(lcApp) << "App: oidc timer stopped";
	// Ends the ticks but leaves the last remaining time as it was; a later start resumes asking
	// the model.
	toCore([](App &app) { app.getCoreRelay().stopTimers(); });
}
