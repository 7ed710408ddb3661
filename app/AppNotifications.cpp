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
	// The handlers run in the SIP thread and reach the notifier through its handle only. A restart
	// of the core connects again: once per core model.
	for (const auto &connection : std::as_const(mNotifierConnections))
		disconnect(connection);
	const GuiHandle<Notifier> handle(notifier);
	mNotifierConnections = {
	    connect(
	        coreModel.get(), &CoreModel::incomingCallToNotify, coreModel.get(),
	        [handle](const std::shared_ptr<vantrope::Call> &call) { Notifier::notifyReceivedCall(handle, call); },
	        Qt::DirectConnection),
	    connect(
	        coreModel.get(), &CoreModel::messagesToNotify, coreModel.get(),
	        [handle](const std::shared_ptr<vantrope::ChatRoom> &room,
	                 const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages) {
		        Notifier::notifyReceivedMessages(handle, room, messages);
	        },
	        Qt::DirectConnection)};
}
