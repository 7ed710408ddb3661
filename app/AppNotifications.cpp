#include "app/AppNotifications.h"

#include "app/App.h"
#include "model/core/CoreModel.h"
#include "tool/notification/EventCountNotifier.h"
#include "tool/notification/NotificationBackend.h"
#include "tool/notification/Notifier.h"

AppNotifications::AppNotifications(App &app) : mApp(app) {
	mEventCountNotifier = new EventCountNotifier(&app);
}

void AppNotifications::initNotifications() {
	// Owned by the application, as the engine's objects are: they may outlive this part.
	App *owner = &mApp;
	if (!mNotifier) {
		mNotifier = new Notifier(owner);
		connectNotifier();
	}
	if (!mNotificationBackend) {
		mNotificationBackend = new NotificationBackend(owner);
		mNotifier->setNotificationBackend(mNotificationBackend);
		// Without a notification server on the desktop, the notifier shows its own windows.
		connect(mNotificationBackend, &AbstractNotificationBackend::notificationUnavailable, mNotifier,
		        &Notifier::showFallbackWindow);
	}
}

void AppNotifications::connectNotifier() {
	auto coreModel = CoreModel::getInstance();
	Notifier *notifier = mNotifier;
	if (!coreModel || !notifier) return;
	const auto type = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
	connect(coreModel.get(), &CoreModel::incomingCallToNotify, notifier, &Notifier::notifyReceivedCall, type);
	connect(coreModel.get(), &CoreModel::messagesToNotify, notifier, &Notifier::notifyReceivedMessages, type);
}
