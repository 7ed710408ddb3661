#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QVariantMap>

// What shows the user a notification on the desktop. The notifier hands it one kind
// and the content map of that kind, in the GUI thread, under its own lock: a back end
// never calls the notifier back.
//   ReceivedCall: "displayName", "remoteAddress" (QString), "call" (CallGui*)
//   ReceivedMessage: "message", "remoteAddress" (the sender's name), "chatRoomName",
//     "chatRoomAddress", "avatarUri" (QString), "isGroupChat" (bool), "chat" (ChatGui*)
class AbstractNotificationBackend : public QObject, public AbstractObject {
	Q_OBJECT
public:
	enum NotificationType { ReceivedMessage = 0, ReceivedCall = 1 };

	explicit AbstractNotificationBackend(QObject *parent = nullptr) : QObject(parent) {}

	// Shows the notification now, or keeps it to show later.
	virtual void sendNotification(NotificationType type, QVariantMap data) = 0;

signals:
	void toastActivated(QString args);
	// The desktop could not show it: the map is the notification's, with a handle of its own.
	void notificationUnavailable(AbstractNotificationBackend::NotificationType type, QVariantMap data);

	DECLARE_ABSTRACT_OBJECT
};
