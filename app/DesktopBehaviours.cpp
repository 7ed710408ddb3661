/*
 * Reacts to windows, calls, clicks and the desktop on behalf of App, in the GUI thread.
 * Main-window activity reaches handleAppActivity, which runs updatePresenceFromActivity over the
 * accounts, while call counts take a separate path that ignores activity. Presence is not stored
 * here: it is read from the account core, and changes go out as its lSetPresence signal. The date
 * watcher lives from construction, the lock filter from the first main window, and stopWatching
 * ends both.
 */
#include "app/DesktopBehaviours.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/enums/VantropeEnums.h"
#include "core/DateWatcher.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QQuickWindow>

DesktopBehaviours::DesktopBehaviours(App &app) : mApp(app) {
	mAutoStart = autoStartEnabled();
	mDateWatcher = new DateWatcher(this);
	connect(mDateWatcher, &DateWatcher::currentDateChanged, &app, &App::currentDateChanged);
}

void DesktopBehaviours::followMainWindow(QQuickWindow *previous, QQuickWindow *window) {
	// A null slot drops whatever this object connected to that signal, so a replaced window can no
	// longer move the presence.
	if (previous) disconnect(previous, &QWindow::activeChanged, this, nullptr);
	if (window) connect(window, &QWindow::activeChanged, this, &DesktopBehaviours::handleAppActivity);
	handleAppActivity();
	// The session-lock filter learns of locks over D-Bus: nothing to register per window. It comes with
	// the window, not with the tray icon: desktops without a tray lock their sessions too.
	if (window && !mLockEventFilter) {
		// A child of the application, as the windows are.
		mLockEventFilter = new LockEventFilter(&mApp);
		App *app = &mApp;
		connect(mLockEventFilter, &LockEventFilter::sessionLockedChanged, this,
		        [app](bool locked) { app->setSessionLocked(locked); });
		mApp.installNativeEventFilter(mLockEventFilter);
	}
}

// Climbs the parents from the clicked object to its nearest window. A click in the calls window
// stops there, differs from the main window and changes nothing, and so does a null receiver.
void DesktopBehaviours::afterClick(QObject *receiver) {
	QObject *window = receiver;
	while (window && !window->isWindowType())
		window = window->parent();
	auto accounts = mApp.getAccountList();
	if (!window || window != mApp.getMainWindow() || !accounts) return;
	auto account = accounts->getDefaultAccountCore();
	if (!account || account->getUnreadCallNotifications() <= 0) return;
	// Tab 0 is the calls page.
	if (auto settings = mApp.getSettings(); settings && settings->getLastActiveTabIndex() == 0)
		emit account->lResetMissedCalls();
}

void DesktopBehaviours::updatePresenceForCalls(int callCount) {
	auto accounts = mApp.getAccountList();
	if (!accounts) return;
	const auto presence = callCount != 0 ? VantropeEnums::Presence::Busy : VantropeEnums::Presence::Online;
	for (const auto &account : accounts->getSharedList())
		if (account) emit account->lSetPresence(presence, false, false);
}

// Swaps Online and Away and leaves other states alone: a Busy account stays Busy when the windows
// lose focus, while an Online one becomes Away.
void DesktopBehaviours::updatePresenceFromActivity(const QSharedPointer<AccountCore> &account) {
	QQuickWindow *mainWindow = mApp.getMainWindow();
	QQuickWindow *callsWindow = mApp.getCallsWindow();
	if (!account || !mainWindow) return;
	const auto presence = account->getPresence();
	const bool callsActive = callsWindow && callsWindow->isActive();
	if ((mainWindow->isActive() || callsActive) && presence == VantropeEnums::Presence::Away) {
		emit account->lSetPresence(VantropeEnums::Presence::Online, false, false);
		return;
	}
	if ((mainWindow->isActive() && mainWindow->isVisible()) || (callsActive && callsWindow->isVisible())) return;
	if (presence == VantropeEnums::Presence::Online)
		emit account->lSetPresence(VantropeEnums::Presence::Away, false, false);
}

void DesktopBehaviours::handleAppActivity() {
	// The list is tested again inside because this may run later, from accountsChanged, when no
	// list existed at the time of the call.
	auto apply = [this]() {
		if (!mApp.getAccountList()) return;
		for (const auto &account : mApp.getAccountList()->getSharedList())
			updatePresenceFromActivity(account);
	};
	if (mApp.getAccountList())
		apply();
	else
		connect(&mApp, &App::accountsChanged, this, apply, Qt::SingleShotConnection);
}

bool DesktopBehaviours::autoStartEnabled() {
	return DesktopEntry::isAutostartEnabled();
}

void DesktopBehaviours::setAutoStart(bool enabled) {
	if (!DesktopEntry::setAutostart(enabled))
		qCWarning(lcApp).noquote()
		    << mApp.log("Could not change the autostart entry %1").arg(DesktopEntry::autostartFilePath());
	mAutoStart = enabled;
}

// The filter pointer stays set, so followMainWindow would not install the filter again: call this
// at the end only.
void DesktopBehaviours::stopWatching() {
	mDateWatcher->stop();
	if (mLockEventFilter) mApp.removeNativeEventFilter(mLockEventFilter);
}
