// Desktop behaviours: the tray icon and the session lock, the click that clears
// missed calls, presence following the windows, autostart and the change of day.
#include "app/App.h"

#include "app/LogCategories.h"
#include "app/enums/VantropeEnums.h"
#include "app/thread/SafeConnection.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QMenu>
#include <QQuickWindow>
#include <QSystemTrayIcon>

void App::onExitOnCloseChanged() {
	setSysTrayIcon();
	if (auto settings = getSettings()) {
		setQuitOnLastWindowClosed(settings->getExitOnClose());
		setAutoStart(settings->getAutoStart());
	}
}

void App::setSysTrayIcon() {
	qCDebug(lcApp).noquote() << log("setSysTrayIcon");
	QQuickWindow *root = mMainWindow;
	const bool isNew = !mSystemTrayIcon;
	QSystemTrayIcon *tray = isNew ? new QSystemTrayIcon() : mSystemTrayIcon;

	QAction *showHide = nullptr;
	auto settings = getSettings();
	if (settings && !settings->getExitOnClose()) {
		showHide = new QAction(root);
		auto setText = [showHide](bool visible) { showHide->setText(visible ? tr("hide_action") : tr("show_action")); };
		setText(root && root->isVisible());
		if (root) connect(root, &QWindow::visibleChanged, showHide, setText);
		connect(showHide, &QAction::triggered, this, [root]() {
			if (!root) return;
			if (root->isVisible())
				root->close();
			else
				root->show();
		});
	}
	auto quit = new QAction(tr("quit_action"), root);
	connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
	auto markAllRead = new QAction(tr("mark_all_read_action"), root);
	connect(markAllRead, &QAction::triggered, this, [this]() {
		qCDebug(lcApp).noquote() << log("Mark all as read");
		if (mAccountList) {
			mAccountList->resetAllMissedCalls();
			mAccountList->resetAllUnreadMessages();
		}
		if (mCoreModelConnection)
			mCoreModelConnection->postToModel([]() { emit CoreModel::getInstance()->unreadNotificationsChanged(); });
	});

	QMenu *menu = tray->contextMenu() ? tray->contextMenu() : new QMenu();
	menu->clear();
	menu->setTitle("Orvia");
	if (showHide) {
		menu->addAction(showHide);
		menu->addSeparator();
	}
	menu->addAction(markAllRead);
	menu->addAction(quit);
	if (isNew) {
		tray->setContextMenu(menu);
		connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
			if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && mMainWindow)
				mMainWindow->show();
		});
	}
	tray->setIcon(QIcon(":/data/image/logo.svg"));
	tray->setToolTip("Orvia");
	tray->setVisible(true);
	mSystemTrayIcon = tray;
	if (!QSystemTrayIcon::isSystemTrayAvailable()) qCInfo(lcApp).noquote() << log("System tray is not available");

	if (!mLockEventFilter) mLockEventFilter = new LockEventFilter(this);
	connect(mLockEventFilter, &LockEventFilter::sessionLockedChanged, this,
	        [this](bool locked) { setSessionLocked(locked); });
	installNativeEventFilter(mLockEventFilter);
}

bool App::notify(QObject *receiver, QEvent *event) {
	const bool done = QApplication::notify(receiver, event);
	if (event->type() != QEvent::MouseButtonPress) return done;
	QObject *window = receiver;
	while (window && !window->isWindowType())
		window = window->parent();
	if (!window || window != mMainWindow || !mAccountList) return done;
	auto account = mAccountList->getDefaultAccountCore();
	if (!account || account->getUnreadCallNotifications() <= 0) return done;
	// Tab 0 is the calls page.
	if (auto settings = getSettings(); settings && settings->getLastActiveTabIndex() == 0)
		emit account->lResetMissedCalls();
	return done;
}

void App::updatePresenceFromActivity(const QSharedPointer<AccountCore> &account) {
	if (!account || !mMainWindow) return;
	const auto presence = account->getPresence();
	const bool callsActive = mCallsWindow && mCallsWindow->isActive();
	if ((mMainWindow->isActive() || callsActive) && presence == VantropeEnums::Presence::Away) {
		emit account->lSetPresence(VantropeEnums::Presence::Online, false, false);
		return;
	}
	if ((mMainWindow->isActive() && mMainWindow->isVisible()) || (callsActive && mCallsWindow->isVisible())) return;
	if (presence == VantropeEnums::Presence::Online)
		emit account->lSetPresence(VantropeEnums::Presence::Away, false, false);
}

bool App::autoStartEnabled() const {
	return DesktopEntry::isAutostartEnabled();
}

void App::onDateTimeout() {
	const QDate today = QDate::currentDate();
	if (today == mCurrentDate) return;
	mCurrentDate = today;
	emit currentDateChanged();
}

void App::handleAppActivity() {
	auto apply = [this]() {
		if (!mAccountList) return;
		for (const auto &account : mAccountList->getSharedList())
			updatePresenceFromActivity(account);
	};
	if (mAccountList)
		apply();
	else
		connect(this, &App::accountsChanged, this, apply, Qt::SingleShotConnection);
}

void App::setMainWindow(QQuickWindow *window) {
	if (mMainWindow) disconnect(mMainWindow, &QWindow::activeChanged, this, nullptr);
	mMainWindow = window;
	if (mMainWindow) connect(mMainWindow, &QWindow::activeChanged, this, &App::handleAppActivity);
	handleAppActivity();
	// The session-lock filter learns of locks over D-Bus: nothing to register per window here.
	emit mainWindowChanged();
}

void App::setAutoStart(bool enabled) {
	if (!DesktopEntry::setAutostart(enabled))
		qCWarning(lcApp).noquote()
		    << log("Could not change the autostart entry %1").arg(DesktopEntry::autostartFilePath());
	mAutoStart = enabled;
}
