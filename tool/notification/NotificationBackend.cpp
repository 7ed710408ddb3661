/*
 * Shows calls and messages through the desktop's notification service over D-Bus and carries out
 * what the user clicks. A notification is held back while the session is locked and sent after
 * unlocking. Sending is asynchronous: the service's reply brings an id, under which the call or
 * conversation is kept, and later action and close signals are matched by that id. If the service
 * replies with an error, the content goes back out through notificationUnavailable. A call's
 * notification is also closed when the call's state makes it pointless.
 */
#include "tool/notification/NotificationBackend.h"

#include "base/LogCategories.h"
#include "base/ProgramState.h"
#include "core/WindowAccess.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "tool/Utils.h"
#include "tool/image/ImageFiles.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QJSEngine>
#include <QQuickWindow>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// StreamsRunning stands for the answered call here; the other three are calls that are over.
bool removesCallNotification(VantropeEnums::CallState state) {
	return state == VantropeEnums::CallState::End || state == VantropeEnums::CallState::Error ||
	       state == VantropeEnums::CallState::StreamsRunning || state == VantropeEnums::CallState::Released;
}

// The summary is plain text on one line; the body may be read as markup.
QString oneLine(QString text) {
	return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// The call or conversation behind a map's handle; the handle itself is let go, the back end keeps the core.
template <class Gui> auto takeCore(const QVariantMap &data, const char *key) {
	// The map holds a bare pointer, so the core is fetched before the handle is scheduled for
	// deletion. Only a parentless handle owned by the QML engine is deleted; others are left to
	// their owner. After this call the map's handle must not be used again once control is back in
	// the event loop. A missing handle gives an empty pointer.
	auto *gui = data.value(key).value<Gui *>();
	if (!gui) return std::decay_t<decltype(gui->getSharedCore())>();
	auto core = gui->getSharedCore();
	if (QJSEngine::objectOwnership(gui) == QJSEngine::JavaScriptOwnership && !gui->parent()) gui->deleteLater();
	return core;
}
QSharedPointer<CallCore> takeCall(const QVariantMap &data) {
	return takeCore<CallGui>(data, "call");
}
} // namespace

NotificationBackend::NotificationBackend(QObject *parent) :
    NotificationBackend(QDBusConnection::sessionBus(), parent) {}

NotificationBackend::NotificationBackend(const QDBusConnection &bus, QObject *parent) :
    AbstractNotificationBackend(parent), mBus(bus) {
	if (auto state = ProgramState::getInstance())
		connect(state, &ProgramState::sessionLockedChanged, this, &NotificationBackend::onSessionLockedChanged);
	mBus.connect(kService, kPath, kInterface, "ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
	mBus.connect(kService, kPath, kInterface, "NotificationClosed", this, SLOT(onNotificationClosed(uint, uint)));
}

void NotificationBackend::sendNotification(NotificationType type, QVariantMap data) {
	auto state = ProgramState::getInstance();
	// The handle inside the map stays untouched while it waits; the flush decides what becomes of
	// it.
	if (state && state->getSessionLocked()) {
		mPending.append({type, data});
		return;
	}
	if (type == ReceivedMessage)
		sendMessageNotification(data);
	else if (type == ReceivedCall)
		sendCallNotification(data);
}

void NotificationBackend::onSessionLockedChanged() {
	auto state = ProgramState::getInstance();
	// The signal reports both directions, so the state is read again and locking ends here.
	if (state && state->getSessionLocked()) return;
	qCDebug(lcUi) << "Session unlocked, flush pending notifications";
	flushPendingNotifications();
}

void NotificationBackend::flushPendingNotifications() {
	// The list is emptied before the loop because sendNotification() appends to it again if the
	// session is locked once more; those entries then wait for the next unlock.
	const auto pending = std::exchange(mPending, {});
	for (const auto &entry : pending) {
		// A call that stopped ringing while the session was locked offers nothing to answer.
		if (entry.kind == ReceivedCall) {
			auto *gui = entry.data.value("call").value<CallGui *>();
			if (!gui || gui->getCore()->getState() != VantropeEnums::CallState::IncomingReceived) {
				// The returned core is dropped on purpose: the call serves to let go of the handle
				// of a notification that will not be shown.
				takeCall(entry.data);
				continue;
			}
		}
		sendNotification(entry.kind, entry.data);
	}
}

uint NotificationBackend::getCallNotificationId(const CallCore *call) const {
	for (auto it = mCalls.constBegin(); it != mCalls.constEnd(); ++it)
		if (it.value().get() == call) return it.key();
	// The notification service never gives out 0 as an id, so it can mean that the call has no
	// notification.
	return 0;
}

QString NotificationBackend::iconPath() {
	// The conversion runs on first use; an empty result is not remembered, so the next
	// notification tries again.
	if (mIconPath.isEmpty()) mIconPath = ImageFiles::getIconAsPng(":/data/image/logo.svg", QSize(64, 64));
	return mIconPath;
}

void NotificationBackend::notify(const QString &summary, const QString &body, const QStringList &actions,
                                 const QVariantMap &hints, std::function<void(uint)> shown,
                                 std::function<void()> unavailable) {
	// One of the two callbacks runs per request, later and from the event loop. The watcher is a
	// child of this object and the connection has it as context, so neither runs once the back end
	// is gone.
	auto request = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
	// The order and the exact types form the D-Bus signature of Notify, hence the uint and int
	// casts. The 0 asks for a new notification instead of replacing one, and -1 leaves the display
	// time to the desktop.
	request << QStringLiteral("Orvia") << uint(0) << iconPath() << summary << body << actions << hints << int(-1);
	auto *watcher = new QDBusPendingCallWatcher(mBus.asyncCall(request), this);
	connect(watcher, &QDBusPendingCallWatcher::finished, this,
	        [watcher, shown = std::move(shown), unavailable = std::move(unavailable)]() {
		        watcher->deleteLater();
		        QDBusPendingReply<uint> reply = *watcher;
		        if (reply.isError()) {
			        qCInfo(lcUi) << "The desktop's notification service did not answer, the notification gets a window:"
			                     << reply.error().message();
			        unavailable();
			        return;
		        }
		        shown(reply.value());
	        });
}

void NotificationBackend::closeNotification(uint id) {
	// Forgotten first, so further state changes of the call find no entry and do not close it a
	// second time.
	mCalls.remove(id);
	mBus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification") << id);
}

void NotificationBackend::sendCallNotification(const QVariantMap &data) {
	const auto call = takeCall(data);
	if (!call) return;
	// Only the body is escaped, as it may be read as markup: a name like <b> arrives as &lt;b&gt;.
	const QString body = data.value("remoteAddress").toString().toHtmlEscaped() + "\n" + tr("incoming_call");
	// The list alternates key and label. The "default" action is the click on the notification
	// itself and needs no label.
	const QStringList actions{"default", QString(), "accept", tr("accept_button"), "decline", tr("decline_button")};
	// The urgency must travel as a D-Bus byte; a plain 2 would be sent as an int.
	QVariantMap hints{{"urgency", QVariant::fromValue<uchar>(2)},
	                  {"category", QStringLiteral("call.incoming")},
	                  {"desktop-entry", QStringLiteral(APPLICATION_NAME)},
	                  {"suppress-sound", true}};
	// A call that no longer rings gets no substitute window. The handle in the captured map may be
	// deleted by now, so a fresh one is made from the core.
	const auto unavailable = [this, call, data]() {
		if (call->getState() != VantropeEnums::CallState::IncomingReceived) return;
		auto map = data;
		map["call"] = QVariant::fromValue(new CallGui(call));
		emit notificationUnavailable(ReceivedCall, map);
	};
	notify(
	    oneLine(data.value("displayName").toString()), body, actions, hints,
	    [this, call](uint id) {
		    // Answered, ended or failed before the server answered: nothing to offer any more.
		    if (removesCallNotification(call->getState())) {
			    closeNotification(id);
			    return;
		    }
		    // The map keeps the core alive for as long as its notification can be clicked. The
		    // entry is checked on each state change because the user may have closed the
		    // notification before the call ends.
		    mCalls.insert(id, call);
		    connect(call.get(), &CallCore::stateChanged, this, [this, id](VantropeEnums::CallState state) {
			    if (!mCalls.contains(id) || !removesCallNotification(state)) return;
			    qCDebug(lcUi) << "Call ended, answered or error, remove notification";
			    closeNotification(id);
		    });
	    },
	    unavailable);
}

void NotificationBackend::sendMessageNotification(const QVariantMap &data) {
	QString body = data.value("message").toString().toHtmlEscaped();
	// In a group the summary names the room, so the sender goes on a line of its own above the
	// text.
	if (data.value("isGroupChat").toBool()) body = data.value("remoteAddress").toString().toHtmlEscaped() + "\n" + body;
	QVariantMap hints{{"category", QStringLiteral("im.received")}, {"desktop-entry", QStringLiteral(APPLICATION_NAME)}};
	// Once the desktop shows it, the notification holds the conversation, not the handle: a click opens it.
	notify(
	    oneLine(data.value("chatRoomName").toString()), body, {"default", QString()}, hints,
	    [this, data](uint id) {
		    // The handle is let go only on success. On failure the captured map goes out
		    // unchanged, with its handle still usable by the receiver.
		    if (auto chat = takeCore<ChatGui>(data, "chat")) mChats.insert(id, chat);
	    },
	    [this, data]() { emit notificationUnavailable(ReceivedMessage, data); });
}

void NotificationBackend::onActionInvoked(uint id, const QString &action) {
	// The desktop sends every listener the actions of every program's notifications: only ours count.
	if (const auto chat = mChats.value(id)) {
		qCInfo(lcUi) << "Message notification activated with action:" << action;
		if (action != "default") return;
		ChatGui handle(chat);
		Utils::openChat(&handle);
		if (auto window = Utils::getMainWindow()) window->requestActivate();
		return;
	}
	const auto call = mCalls.value(id);
	if (!call) return;
	qCInfo(lcUi) << "Notification activated with action:" << action;
	if (action == "accept") {
		qCDebug(lcUi) << "Accept call";
		// The window is opened before the call is accepted, and the call is accepted even if there
		// is no window.
		if (WindowAccess::getOrCreateCallsWindow()) Utils::openCallsWindow(new CallGui(call));
		emit call->lAccept(false);
	} else if (action == "decline") {
		qCDebug(lcUi) << "Decline call";
		emit call->lDecline();
	} else if (action == "default") {
		if (WindowAccess::getOrCreateCallsWindow()) Utils::openCallsWindow(new CallGui(call));
	}
}

void NotificationBackend::onNotificationClosed(uint id, uint) {
	// An id is in one map at most, and removing an absent one does nothing, so no check is needed
	// for foreign ids. This also releases the core the entry held.
	mCalls.remove(id);
	mChats.remove(id);
}
