#pragma once

#include "tool/notification/AbstractNotificationBackend.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <functional>

class CallCore;
class ChatCore;

// Desktop notifications through the freedesktop notification service on the session
// bus: a ringing call offers "accept" and "decline" and is closed once it is answered,
// ends or fails; notifications wait while the session is locked and come out in order
// at the unlock. The bus connection lives in the GUI thread, so actions arrive there.
class NotificationBackend : public AbstractNotificationBackend {
	Q_OBJECT
public:
	explicit NotificationBackend(QObject *parent = nullptr);
	NotificationBackend(const QDBusConnection &bus, QObject *parent = nullptr);

	void sendNotification(NotificationType type, QVariantMap data) override;
	void flushPendingNotifications();
	int getPendingCount() const { return mPending.size(); }
	// The notification showing a call, 0 when none does.
	uint getCallNotificationId(const CallCore *call) const;
	// The conversation a shown message notification opens, null for any other id.
	QSharedPointer<ChatCore> getNotifiedChat(uint id) const { return mChats.value(id); }

private slots:
	void onActionInvoked(uint id, const QString &action);
	void onNotificationClosed(uint id, uint reason);

private:
	struct PendingNotification {
		NotificationType kind;
		QVariantMap data;
	};
	void onSessionLockedChanged();
	void sendCallNotification(const QVariantMap &data);
	void sendMessageNotification(const QVariantMap &data);
	// Sends Notify; `shown` gets the id the server gave, in the GUI thread, `unavailable` runs when no server answered.
	void notify(const QString &summary, const QString &body, const QStringList &actions, const QVariantMap &hints,
	            std::function<void(uint)> shown, std::function<void()> unavailable);
	void closeNotification(uint id);
	QString iconPath();

	QDBusConnection mBus;
	QList<PendingNotification> mPending;
	// Shown calls, by notification id: held while their notification may still be acted on.
	QHash<uint, QSharedPointer<CallCore>> mCalls;
	// Shown messages' conversations, by notification id, until the desktop closes the notification.
	QHash<uint, QSharedPointer<ChatCore>> mChats;
	QString mIconPath;
};
