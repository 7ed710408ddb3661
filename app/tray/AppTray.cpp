/*
 * Creates the tray icon on first use, refits it on later calls, and turns its "mark all as read"
 * into resets of the accounts' counters and a notification posted to the core model.
 */
#include "app/tray/AppTray.h"

#include "app/App.h"
#include "app/tray/TrayIcon.h"
#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"

#include <QSystemTrayIcon>

AppTray::AppTray(App &app) : mApp(app) {}

AppTray::~AppTray() = default;

void AppTray::setSysTrayIcon() {
	qCDebug(lcApp).noquote() << mApp.log("setSysTrayIcon");
	// Created once, so the signal is connected only once.
	if (!mTrayIcon) {
		mTrayIcon = std::make_unique<TrayIcon>();
		connect(mTrayIcon.get(), &TrayIcon::markAllReadTriggered, this, &AppTray::markAllRead);
	}
	auto settings = mApp.getSettings();
	// Without settings the show/hide entry is left out.
	mTrayIcon->update(mApp.getMainWindow(), settings && !settings->getExitOnClose());
	if (!QSystemTrayIcon::isSystemTrayAvailable()) qCInfo(lcApp).noquote() << mApp.log("System tray is not available");
}

// Null until setSysTrayIcon has run.
QSystemTrayIcon *AppTray::getSystemTrayIcon() const {
	return mTrayIcon ? mTrayIcon->getIcon() : nullptr;
}

void AppTray::markAllRead() {
	qCDebug(lcApp).noquote() << mApp.log("Mark all as read");
	if (auto accounts = mApp.getAccountList()) {
		accounts->resetAllMissedCalls();
		accounts->resetAllUnreadMessages();
	}
	if (auto &connection = mApp.getCoreModelConnection())
		connection->postToModel([](CoreModel &model) { emit model.unreadNotificationsChanged(); });
}
