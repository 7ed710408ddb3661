#include "app/CoreEventRelay.h"

#include "app/App.h"
#include "app/AppCoreStates.h"
#include "app/AppNotifications.h"
#include "app/AppWindows.h"
#include "app/ProgramLife.h"
#include "app/ProvisioningRelay.h"
#include "base/LogCategories.h"
#include "base/StringConversion.h"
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
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/notification/EventCountNotifier.h"
#include "vantrope/Account.h"
#include "vantrope/Core.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace appcorestates;

CoreEventRelay::CoreEventRelay(App &app) : mApp(app) {
	mOidcCountdownTimer.setInterval(1000);
	mOidcCountdownTimer.setSingleShot(false);
}

void CoreEventRelay::connectCoreModel() {
	auto connection = mApp.getCoreModelConnection();
	App *app = &mApp;
	connection->connectModelSignal(&CoreModel::requestRestart, [this, app]() {
		app->getCoreModelConnection()->postToCore([this]() {
			qCInfo(lcApp).noquote() << mApp.log("Restarting core");
			mApp.restart();
		});
	});
	connection->connectModelSignal(
	    &CoreModel::globalStateChanged,
	    [this, app](const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState gstate, const std::string &) {
		    const int state = static_cast<int>(gstate);
		    const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
		    app->getCoreModelConnection()->postToCore(
		        [this, state, reachable]() { applyGlobalState(state, reachable); });
	    });
	connection->connectModelSignal(&CoreModel::requestFetchConfig, [app](QString path, bool askForConfirmation) {
		app->getCoreModelConnection()->postToCore(
		    [app, path, askForConfirmation]() { app->handleFetchConfigRequest(path, askForConfirmation); });
	});
	connection->connectModelSignal(
	    &CoreModel::networkReachableChanged, [this, app](const std::shared_ptr<vantrope::Core> &, bool reachable) {
		    app->getCoreModelConnection()->postToCore([this, reachable]() { setNetworkReachable(reachable); });
	    });
	connection->connectModelSignal(
	    &CoreModel::configuringStatus,
	    [app](const std::shared_ptr<vantrope::Core> &, vantrope::ConfiguringState status, const std::string &message) {
		    Thread::checkSipThread(app->log(Q_FUNC_INFO));
		    const int value = static_cast<int>(status);
		    const QString text = StringConversion::cppStringToQString(message);
		    app->getCoreModelConnection()->postToCore([app, value, text]() {
			    if (app->getIsRestarting() && value == kConfiguringFailed) {
				    Thread::checkMainThread(app->log(Q_FUNC_INFO));
				    InformationPopup::show(App::tr("info_popup_error_title"),
				                           App::tr("info_popup_configuration_failed_message").arg(text), false);
			    }
			    app->setIsRestarting(false);
		    });
	    });
	connection->connectModelSignal(
	    &CoreModel::authenticationRequested,
	    [app](const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::AuthInfo> &authInfo,
	          vantrope::AuthMethod method) { app->onAuthenticationRequested(core, authInfo, method); });
	connection->connectModelSignal(&CoreModel::fetchConfigFailed, [this, app](QString message) {
		app->getCoreModelConnection()->postToCore([this, message]() { showErrorPopupWhenWindow(message); });
	});
	connection->connectModelSignal(&CoreModel::accountAdded, [app](const std::shared_ptr<vantrope::Core> &,
	                                                               const std::shared_ptr<vantrope::Account> &account) {
		Thread::checkSipThread(app->log(Q_FUNC_INFO));
		if (CoreModel::getInstance()->getLastConfiguringStatus() != kConfiguringSuccessful) return;
		const bool registered = account && account->getState() == vantrope::RegistrationState::Ok;
		if (auto settings = app->getSettings()) settings->reloadConfigSwitches();
		app->getCoreModelConnection()->postToCore([app, registered]() {
			Thread::checkMainThread(app->log(Q_FUNC_INFO));
			app->getProvisioning().openMainPageAfterSuccess(registered);
		});
	});
	connection->connectModelSignal(&CoreModel::callCountChanged, [app](int callCount) {
		app->getCoreModelConnection()->postToCore([app, callCount]() { app->updatePresenceForCalls(callCount); });
	});
	connection->connectModelSignal(&CoreModel::callAutoAnswered, [app](QString callId) {
		app->getCoreModelConnection()->postToCore([app, callId]() { app->openAutoAnsweredCall(callId, true); });
	});
	connection->connectModelSignal(&CoreModel::announcementRequested, [app](QString text) {
		app->getCoreModelConnection()->postToCore([text]() { AccessibilityHelper::announceMessage(text); });
	});
	// The state of a core started before these connections existed.
	connection->postToModel([this, app]() {
		auto core = CoreModel::getInstance()->getCore();
		if (!core) return;
		const int state = static_cast<int>(core->getGlobalState());
		const bool reachable = core->isNetworkReachable();
		if (state == kGlobalStateOff) core->stopHidDevicesDetection();
		app->getCoreModelConnection()->postToCore([this, state, reachable]() {
			setCoreGlobalState(state);
			mApp.setCoreStarted(state == kGlobalStateOn);
			setNetworkReachable(reachable);
		});
	});
	connection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this, app](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Account> &) {
		    app->getCoreModelConnection()->postToCore([app]() { emit app->defaultAccountChanged(); });
		    postEventCount();
	    });
	connection->connectModelSignal(&CoreModel::unreadNotificationsChanged, [this]() { postEventCount(); });
	connection->connectModelSignal(&CoreModel::oidcRemainingTimeBeforeTimeoutChanged, [this, app](int remaining) {
		app->getCoreModelConnection()->postToCore([this, remaining]() {
			mRemainingTimeBeforeOidcTimeout = remaining;
			emit mApp.remainingTimeBeforeOidcTimeoutChanged();
		});
	});
	connection->connectCoreSignal(&App::lForceOidcTimeout, [app]() {
		qCDebug(lcApp) << "App: force oidc timeout";
		app->getCoreModelConnection()->postToModel([]() { emit CoreModel::getInstance()->forceOidcTimeout(); });
	});
	connection->connectModelSignal(&CoreModel::timeoutTimerStarted, [this, app]() {
		qCDebug(lcApp) << "App: oidc timer started";
		app->getCoreModelConnection()->postToCore([this]() { mOidcCountdownTimer.start(); });
	});
	connection->connectModelSignal(&CoreModel::timeoutTimerStopped, [this, app]() {
		qCDebug(lcApp) << "App: oidc timer stopped";
		app->getCoreModelConnection()->postToCore([this]() { mOidcCountdownTimer.stop(); });
	});
	connect(&mOidcCountdownTimer, &QTimer::timeout, this, [app]() {
		app->getCoreModelConnection()->postToModel([]() { CoreModel::getInstance()->refreshOidcRemainingTime(); });
	});
}

void CoreEventRelay::readCurrentState() {
	mApp.getCoreModelConnection()->postToModel([this]() {
		auto core = CoreModel::getInstance()->getCore();
		if (!core) return;
		const int state = static_cast<int>(core->getGlobalState());
		const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
		mApp.getCoreModelConnection()->postToCore([this, state, reachable]() { applyGlobalState(state, reachable); });
	});
}

void CoreEventRelay::postEventCount() {
	EventCountNotifier *badge = mApp.getEventCountNotifier();
	auto connection = mApp.getCoreModelConnection();
	if (!badge || !connection) return;
	const auto snapshot = EventCountNotifier::takeSnapshot(badge->getCurrentEventCount());
	connection->postToCore([badge, snapshot]() { badge->apply(snapshot); });
}

void CoreEventRelay::refreshEventCount() {
	if (auto connection = mApp.getCoreModelConnection()) connection->postToModel([this]() { postEventCount(); });
}

void CoreEventRelay::applyGlobalState(int state, bool reachable) {
	qCInfo(lcApp).noquote() << mApp.log("Core global state changed :") << state;
	mApp.setCoreStarted(state == kGlobalStateOn);
	if (state == kGlobalStateOn) setNetworkReachable(reachable);
	setCoreGlobalState(state);
	if (state == kGlobalStateConfiguring) {
		if (auto engine = mApp.getEngine()) engine->clearComponentCache();
	} else if (state == kGlobalStateOff) {
		mApp.getCoreModelConnection()->postToModel([]() {
			if (auto core = CoreModel::getInstance()->getCore()) core->stopHidDevicesDetection();
		});
	}
}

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
		if (mApp.getAccountList()) {
			mApp.getAccountList()->setInitialized(false);
			emit mApp.getAccountList()->lUpdate(true);
		} else
			mApp.setAccountList(AccountList::create());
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
			if (!call || call->getDir() == VantropeEnums::CallDir::Incoming) return;
			qCDebug(lcApp) << "Call created in core, get calls window";
			// The handle goes to the window only: none is made when there is no window to hold it.
			QQuickWindow *window = mApp.getOrCreateCallsWindow();
			if (!window) return;
			auto gui = new CallGui(call);
			mApp.getOrCreateCallsWindow(QVariant::fromValue(gui));
			WindowAccess::showCallsWindow(window);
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
	if (mCoreGlobalState == state) return;
	mCoreGlobalState = state;
	emit mApp.coreGlobalStateChanged(state);
}

void CoreEventRelay::setNetworkReachable(bool reachable) {
	if (mNetworkReachable == reachable) return;
	qCInfo(lcApp).noquote() << QStringLiteral("[Orvia] Core network reachability: %1 -> %2")
	                               .arg(int(mNetworkReachable))
	                               .arg(int(reachable));
	mNetworkReachable = reachable;
	emit mApp.networkReachableChanged(reachable);
}

void CoreEventRelay::setRemainingTimeBeforeOidcTimeout(int remaining) {
	if (mRemainingTimeBeforeOidcTimeout == remaining) return;
	mRemainingTimeBeforeOidcTimeout = remaining;
	emit mApp.remainingTimeBeforeOidcTimeoutChanged();
}
