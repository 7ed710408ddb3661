// Desktop behaviours: the tray icon and the session lock, the click that clears
// missed calls, presence following the windows, autostart and the change of day.
#include "app/App.h"

#include "app/tray/TrayIcon.h"
#include "base/LogCategories.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QQuickWindow>
#include <QSystemTrayIcon>

// The tray comes first because setSysTrayIcon reads the same setting by itself and copes without
// settings. The quit rule and autostart are then taken from the settings; while there are none,
// both stay as they were.
void App::onExitOnCloseChanged() {
	setSysTrayIcon();
	if (auto settings = getSettings()) {
		setQuitOnLastWindowClosed(settings->getExitOnClose());
		setAutoStart(settings->getAutoStart());
	}
}

void App::setSysTrayIcon() {
	qCDebug(lcApp).noquote() << log("setSysTrayIcon");
	if (!mTrayIcon) {
		mTrayIcon = std::make_unique<TrayIcon>();
		connect(mTrayIcon.get(), &TrayIcon::markAllReadTriggered, this, [this]() {
			qCDebug(lcApp).noquote() << log("Mark all as read");
			if (getAccountList()) {
				getAccountList()->resetAllMissedCalls();
				getAccountList()->resetAllUnreadMessages();
			}
			// The signal is raised on the model's side, so it is posted there; without a
			// connection the missed calls and unread messages above are still reset.
			if (mCoreModelConnection)
				mCoreModelConnection->postToModel(
				    []() { emit CoreModel::getInstance()->unreadNotificationsChanged(); });
		});
	}
	auto settings = getSettings();
	mTrayIcon->update(mMainWindow, settings && !settings->getExitOnClose());
	if (!QSystemTrayIcon::isSystemTrayAvailable()) qCInfo(lcApp).noquote() << log("System tray is not available");

}

QSystemTrayIcon *App::getSystemTrayIcon() const {
	return mTrayIcon ? mTrayIcon->getIcon() : nullptr;
}

// Qt delivers the event first and its answer is returned on every path, so clearing missed calls
// does not change the result of the delivery.
bool App::notify(QObject *receiver, QEvent *event) {
	const bool done = QApplication::notify(receiver, event);
	if (event->type() != QEvent::MouseButtonPress) return done;
	QObject *window = receiver;
	// The receiver may be an item deep inside a window: climbing the parents ends at the window
	// holding it, or at null, which the next test drops.
	while (window && !window->isWindowType())
		window = window->parent();
	if (!window || window != mMainWindow || !getAccountList()) return done;
	auto account = getAccountList()->getDefaultAccountCore();
	if (!account || account->getUnreadCallNotifications() <= 0) return done;
	// Tab 0 is the calls page.
	if (auto settings = getSettings(); settings && settings->getLastActiveTabIndex() == 0)
		emit account->lResetMissedCalls();
	return done;
}

void App::updatePresenceForCalls(int callCount) {
	auto accounts = getAccountList();
	if (!accounts) return;
	const auto presence = callCount != 0 ? VantropeEnums::Presence::Busy : VantropeEnums::Presence::Online;
	for (const auto &account : accounts->getSharedList())
		if (account) emit account->lSetPresence(presence, false, false);
}

// Moves only between Away and Online: an account that is Busy is left alone. With the main window
// active, Away becomes Online; with neither window active, Online becomes Away.
void App::updatePresenceFromActivity(const QSharedPointer<AccountCore> &account) {
	if (!account || !mMainWindow) return;
	const auto presence = account->getPresence();
	const bool callsActive = mCallsWindow && mCallsWindow->isActive();
	if ((mMainWindow->isActive() || callsActive) && presence == VantropeEnums::Presence::Away) {
		emit account->lSetPresence(VantropeEnums::Presence::Online, false, false);
		return;
	}
	// An active window that is also visible keeps the presence; one that is active but hidden
	// counts as left, so Online still turns to Away.
	if ((mMainWindow->isActive() && mMainWindow->isVisible()) || (callsActive && mCallsWindow->isVisible())) return;
	if (presence == VantropeEnums::Presence::Online)
		emit account->lSetPresence(VantropeEnums::Presence::Away, false, false);
}

bool App::autoStartEnabled() const {
	return DesktopEntry::isAutostartEnabled();
}

void App::handleAppActivity() {
	// apply fetches the list again when it runs, since that may be much later, on the next
	// accountsChanged.
	auto apply = [this]() {
		if (!getAccountList()) return;
		for (const auto &account : getAccountList()->getSharedList())
			updatePresenceFromActivity(account);
	};
	if (getAccountList())
		apply();
	else
		connect(this, &App::accountsChanged, this, apply, Qt::SingleShotConnection);
}

void App::setMainWindow(QQuickWindow *window) {
	// The old window is unhooked before the member is replaced; otherwise its activity would keep
	// triggering handleAppActivity.
	if (mMainWindow) disconnect(mMainWindow, &QWindow::activeChanged, this, nullptr);
	mMainWindow = window;
	if (mMainWindow) connect(mMainWindow, &QWindow::activeChanged, this, &App::handleAppActivity);
	// Run once by hand: a window that is already active sends no activeChanged.
	handleAppActivity();
	// The session-lock filter learns of locks over D-Bus: nothing to register per window. It comes with
	// the window, not with the tray icon: desktops without a tray lock their sessions too.
	if (mMainWindow && !mLockEventFilter) {
		mLockEventFilter = new LockEventFilter(this);
		connect(mLockEventFilter, &LockEventFilter::sessionLockedChanged, this,
		        [this](bool locked) { setSessionLocked(locked); });
		installNativeEventFilter(mLockEventFilter);
	}
	// Raised last, so that handlers waiting for a window find mMainWindow up to date.
	emit mainWindowChanged();
}

void App::setAutoStart(bool enabled) {
	if (!DesktopEntry::setAutostart(enabled))
		qCWarning(lcApp).noquote()
		    << log("Could not change the autostart entry %1").arg(DesktopEntry::autostartFilePath());
	mAutoStart = enabled;
}
