#pragma once

#include <QList>
#include <QObject>

class AbstractNotificationBackend;
class App;
class EventCountNotifier;
class Notifier;

// The program's notifications: the badge of unread events, and the notifier that the SIP thread
// hands ringing calls and received messages to, with the desktop's notification back end.
class AppNotifications : public QObject {
	Q_OBJECT
public:
	explicit AppNotifications(App &app);

	// GUI thread: the notifier and the back end, made once. Owned here, not by the engine: the SIP
	// thread may still hand the notifier a call while the engine goes.
	void initNotifications();
	// The core model's calls and messages to notify go to the notifier, once both exist.
	void connectNotifier();
	// GUI thread; null before initNotifications.
	Notifier *getNotifier() const { return mNotifier; }
	AbstractNotificationBackend *getNotificationBackend() const { return mNotificationBackend; }
	EventCountNotifier *getEventCountNotifier() const { return mEventCountNotifier; }

private:
	App &mApp;
	EventCountNotifier *mEventCountNotifier = nullptr;
	Notifier *mNotifier = nullptr;
	AbstractNotificationBackend *mNotificationBackend = nullptr;
	QList<QMetaObject::Connection> mNotifierConnections;
};
