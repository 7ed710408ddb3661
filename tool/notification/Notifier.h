#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/GuiThread.h"
#include "tool/notification/AbstractNotificationBackend.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <list>
#include <memory>

class QQmlComponent;
class QQuickWindow;

namespace vantrope {
class Call;
class ChatMessage;
class ChatRoom;
} // namespace vantrope
class CallCore;
class ChatCore;

// Decides whether the user hears of a ringing call or of new messages, composes what the
// notification says and hands it to the desktop's notification back end. Reads the library in
// the SIP thread, makes the handles and calls the back end in the GUI thread.
class Notifier : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit Notifier(QObject *parent = nullptr);
	~Notifier() override;

	// GUI thread: the desktop's notification service it sends through; none, and nothing is sent.
	void setNotificationBackend(AbstractNotificationBackend *backend);

	// SIP thread: a call that started ringing and was not answered automatically. What the
	// notification shows goes to `notifier` in the GUI thread; nothing of it is read here.
	static void notifyReceivedCall(const GuiHandle<Notifier> &notifier, const std::shared_ptr<vantrope::Call> &call);
	// SIP thread: incoming messages of one room, in the order they came; as for a call.
	static void notifyReceivedMessages(const GuiHandle<Notifier> &notifier,
	                                   const std::shared_ptr<vantrope::ChatRoom> &room,
	                                   const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages);
	// SIP thread: the sender's name and what the notification of this one message says; both
	// empty for a read message.
	static void getMessageNotificationText(const std::shared_ptr<vantrope::ChatMessage> &message, QString &senderName,
	                                       QString &text);
	// GUI thread: false when there is no back end to show it.
	bool createNotification(AbstractNotificationBackend::NotificationType type, QVariantMap data);
	// GUI thread: shows `window` for `displayTimeMs`, then deletes it; also deleted once it hides.
	void showNotificationWindow(QQuickWindow *window, int displayTimeMs);
	// The notification as a window of our own, where the desktop shows none.
	QQuickWindow *showFallbackWindow(AbstractNotificationBackend::NotificationType type, QVariantMap data);
	int getWindowCount() const { return mWindowCount; }
	// GUI thread, before the engine goes: the windows still shown and the components, whose
	// bindings run on it. A window left to the engine's last collection would re-evaluate a
	// binding there once the collector frees a handle it holds.
	void deleteWindows();

public slots:
	void deleteNotification(QVariant notification);

private:
	void loadComponents();
	void placeWindow(QQuickWindow *window) const;

	// The SIP-thread side's log lines, which name no object.
	static QString sipLog(const QString &message);
	static void postCallNotification(QPointer<Notifier> notifier, QSharedPointer<CallCore> call,
	                                 const QString &displayName, const QString &remoteAddress);
	// GUI thread: the on-screen test and the conversation's look-up, then the notification.
	static void postMessageFromRoom(QPointer<Notifier> notifier, const QString &roomId, const QString &text,
	                                const QString &senderName);
	static void postMessageNotification(QPointer<Notifier> notifier, const QString &text, QSharedPointer<ChatCore> chat,
	                                    const QString &senderName);

	QMutex mMutex;
	QPointer<AbstractNotificationBackend> mBackend;
	QHash<int, QQmlComponent *> mComponents;
	QList<QPointer<QQuickWindow>> mWindows;
	// Closed, their deletion queued: at exit they must still go before the engine.
	QList<QPointer<QQuickWindow>> mClosing;
	int mWindowCount = 0;

	DECLARE_ABSTRACT_OBJECT
};
