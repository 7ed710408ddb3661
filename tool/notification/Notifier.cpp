/*
 * Turns a ringing call into a desktop notification, and shows windows of our own where the desktop
 * has none. The call is read in the SIP thread, where the account's settings may end the matter;
 * its core object and the finished texts are then posted to the GUI thread, which fills the map
 * for the back end. The window path compiles its views on first use, stacks the windows upwards
 * and closes one by timer, by its own signal or once it hides. Closed windows stay listed until
 * they are destroyed, so that `deleteWindows` can still reach them before the engine goes.
 */
#include "tool/notification/Notifier.h"

#include "base/LogCategories.h"
#include "base/ProgramState.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/WindowAccess.h"
#include "core/WindowHost.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/setting/SettingsCore.h"
#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Factory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace {
struct NotificationKind {
	AbstractNotificationBackend::NotificationType type;
	const char *file;
	// How long its window stays, in seconds.
	int seconds;
};
// Read twice: for the views to compile and for the display time. A kind without a row here has no
// component, so no window can be made for it.
constexpr NotificationKind kKinds[] = {
    {AbstractNotificationBackend::ReceivedMessage, "NotificationReceivedMessage.qml", 10},
    {AbstractNotificationBackend::ReceivedCall, "NotificationReceivedCall.qml", 30}};
const QString kNotificationFolder = QStringLiteral("qrc:/qt/qml/Vantrope/view/Control/Popup/Notification/");
// Space between the windows and the screen's edge, and between stacked windows.
constexpr int kWindowSpacing = 10;
} // namespace

DEFINE_ABSTRACT_OBJECT(Notifier)

Notifier::Notifier(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
}

void Notifier::setNotificationBackend(AbstractNotificationBackend *backend) {
	// Held through a QPointer, not owned: once the back end is destroyed it reads as null and
	// `createNotification` returns false.
	mBackend = backend;
}

// The windows are only for desktops without a notification server: compiled when first shown,
// not at start-up.
void Notifier::loadComponents() {
	auto windows = WindowHost::getInstance();
	auto engine = windows ? windows->getEngine() : nullptr;
	// Without an engine nothing is compiled and the next call tries again; with components already
	// there, nothing is compiled twice.
	if (!engine || !mComponents.isEmpty()) return;
	for (const auto &kind : kKinds) {
		auto *component = new QQmlComponent(engine, QUrl(kNotificationFolder + kind.file), this);
		if (component->isError()) {
			qCCritical(lcUi).noquote() << QString("Errors found in `Notification` component %1:").arg(int(kind.type))
			                           << component->errors();
			// Our own compiled-in views: a build that cannot load them is broken.
			::exit(EXIT_FAILURE);
		}
		mComponents.insert(kind.type, component);
	}
}

Notifier::~Notifier() {
	Thread::checkMainThread("~Notifier");
}

QString Notifier::sipLog(const QString &message) {
	return QStringLiteral("[Notifier]: %1").arg(message);
}

void Notifier::notifyReceivedCall(const GuiHandle<Notifier> &notifier, const std::shared_ptr<vantrope::Call> &call) {
	Thread::checkSipThread(sipLog(Q_FUNC_INFO));
	const auto remote = call->getRemoteAddress();
	// A call to an address that is none of our accounts skips this block and is notified like an
	// allowed one.
	if (const auto account = ToolModel::findAccount(call->getToAddress())) {
		const auto accountModel = makeQObject_ptr<AccountModel>(account);
		if (!accountModel->getNotificationsAllowed()) {
			qCInfo(lcUi).noquote() << sipLog("Notifications have been disabled for this account - not creating a "
			                                 "notification for incoming call");
			if (accountModel->forwardToVoicemailInDnd()) {
				qCInfo(lcUi).noquote() << sipLog("Transferring call to voicemail");
				const auto voicemail = vantrope::Factory::get()->createAddress(
				    Utils::qStringToCppString(accountModel->getVoicemailAddress()));
				// An address that cannot be parsed gives null: the call is then not transferred,
				// but there is still no notification.
				if (voicemail) call->transferTo(voicemail);
			}
			return;
		}
	}
	auto callCore = CallCore::create(call);
	QString displayName;
	const auto callLog = call->getCallLog();
	// For a conference the subject stands in for the caller's name; a call without a log, or whose
	// log has no conference, takes the name of the remote address.
	if (const auto info = callLog ? callLog->getConferenceInfo() : nullptr)
		displayName = Utils::cppStringToQString(info->getSubject());
	else
		displayName = ToolModel::getDisplayNameOfAddress(remote);
	QString remoteAddress = remote ? Utils::cppStringToQString(remote->asStringUriOnly()) : QString();
	auto settings = SettingsModel::getInstance();
	if (settings && settings->getHideSipAddresses()) remoteAddress = Utils::getUsername(remoteAddress);
	// The lambda runs later in the GUI thread, so it holds copies and a counted reference to the
	// core object, nothing that lives on this stack.
	notifier.post([callCore, displayName, remoteAddress](Notifier &shown) {
		postCallNotification(&shown, callCore, displayName, remoteAddress);
	});
}

void Notifier::postCallNotification(QPointer<Notifier> notifier, QSharedPointer<CallCore> call,
                                    const QString &displayName, const QString &remoteAddress) {
	if (!notifier) return;
	Thread::checkMainThread(notifier->getClassName());
	AccessibilityHelper::announceMessage(tr("new_call_alert_accessible_name").arg(displayName));
	qCInfo(lcUi).noquote() << notifier->log("Display call notification");
	auto *gui = new CallGui(call);
	QVariantMap map;
	map["displayName"] = displayName;
	map["remoteAddress"] = remoteAddress;
	map["call"] = QVariant::fromValue(gui);
	auto settings = SettingsCore::getCurrent();
	// Do not disturb ends the method here, before the back end and before the calls window is
	// opened. The handle has not been given to anyone yet, so it is deleted here.
	if (settings && settings->dndEnabled()) {
		delete gui;
		return;
	}
	// Without a back end the handle has no one to hold it.
	if (!notifier->createNotification(AbstractNotificationBackend::ReceivedCall, map)) delete gui;
	// The window gets a handle of its own: the one of the map belongs to the notification.
	auto state = ProgramState::getInstance();
	// The call may have been answered or ended while the post was waiting, so its state is read
	// again. The window test stands last because it can create the window: a locked session or a
	// call that no longer rings must not cause that.
	if (call->getState() == VantropeEnums::CallState::IncomingReceived && !(state && state->getSessionLocked()) &&
	    WindowAccess::getOrCreateCallsWindow())
		Utils::openCallsWindow(new CallGui(call));
}

bool Notifier::createNotification(AbstractNotificationBackend::NotificationType type, QVariantMap data) {
	QMutexLocker locker(&mMutex);
	Thread::checkMainThread(log(Q_FUNC_INFO));
	qCInfo(lcUi).noquote() << log("Create notification");
	if (auto backend = mBackend.data()) {
		// Runs with `mMutex` held, and the mutex is not recursive: a back end must not call
		// `createNotification` or `deleteNotification` from inside this call.
		backend->sendNotification(type, data);
		return true;
	}
	qCWarning(lcUi) << "Unable to get notification backend, return.";
	return false;
}

QQuickWindow *Notifier::showFallbackWindow(AbstractNotificationBackend::NotificationType type, QVariantMap data) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// The map's handle goes to the engine: the calls window may keep it after this window goes.
	auto *call = data.value("call").value<QObject *>();
	// Must come before the look-up below, which finds nothing until the views are compiled.
	loadComponents();
	auto *component = mComponents.value(type);
	auto windows = WindowHost::getInstance();
	auto engine = windows ? windows->getEngine() : nullptr;
	if (call) QQmlEngine::setObjectOwnership(call, QQmlEngine::JavaScriptOwnership);
	QObject *object = component && engine
	                      ? component->createWithInitialProperties({{"notificationData", data}}, engine->rootContext())
	                      : nullptr;
	// Null when nothing was created and also when the view's root is not a window; the second case
	// leaves an object, which is deleted below.
	auto *window = qobject_cast<QQuickWindow *>(object);
	if (!window) {
		qCWarning(lcUi).noquote() << log("No notification window could be made for kind") << int(type);
		delete object;
		if (call && !call->parent()) call->deleteLater();
		return nullptr;
	}
	// The window's life is ended by `deleteNotification` or `deleteWindows`, so the JavaScript
	// collector must not take it first.
	QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
	++mWindowCount;
	// Placed before it joins `mWindows`, so it is not measured against itself.
	placeWindow(window);
	int seconds = 10;
	for (const auto &kind : kKinds)
		if (kind.type == type) seconds = kind.seconds;
	showNotificationWindow(window, seconds * 1000);
	return window;
}

// Bottom right of the screen, above the windows already shown.
void Notifier::placeWindow(QQuickWindow *window) const {
	auto *screen = QGuiApplication::primaryScreen();
	if (!screen) return;
	const QRect area = screen->availableGeometry();
	int bottom = area.bottom() - kWindowSpacing;
	// The smallest y wins, so a new window goes above the topmost one. With an area of 1920x1040
	// at 0,0 the right edge is 1919 and the bottom 1039: a first window of 300x100 stands at
	// 1609,929. For the second, bottom becomes min(1029, 919) = 919, so its y is 819.
	for (const auto &shown : mWindows)
		if (shown && shown->isVisible()) bottom = std::min(bottom, shown->y() - kWindowSpacing);
	window->setPosition(area.right() - kWindowSpacing - window->width(), bottom - window->height());
}

void Notifier::showNotificationWindow(QQuickWindow *window, int displayTimeMs) {
	// A child of the window, so it cannot fire after the window is gone. The property is how
	// `deleteNotification` finds it again.
	auto *timer = new QTimer(window);
	timer->setSingleShot(true);
	timer->setInterval(displayTimeMs);
	window->setProperty("__timer", QVariant::fromValue(timer));
	// Hiding and showing come before `visibleChanged` is connected below; otherwise a window that
	// was already visible would be deleted by this very step.
	window->hide();
	window->showNormal();
	mWindows.append(window);
	qCInfo(lcUi).noquote() << log("Notification visibility : visible =") << window->isVisible() << window->size();
	const QVariant handle = QVariant::fromValue<QObject *>(window);
	connect(timer, &QTimer::timeout, this, [this, handle]() { deleteNotification(handle); });
	// Connected by name, because the signal is declared by the QML view and QQuickWindow has no
	// such member to point to.
	connect(window, SIGNAL(deleteNotification(QVariant)), this, SLOT(deleteNotification(QVariant)));
	// A window that closes itself (its call stopped ringing) is done with.
	connect(window, &QWindow::visibleChanged, this, [this, handle](bool visible) {
		if (!visible) deleteNotification(handle);
	});
	timer->start();
}

void Notifier::deleteWindows() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	QMutexLocker locker(&mMutex);
	for (const auto &window : std::as_const(mWindows)) {
		if (!window) continue;
		// Deleting a visible window can hide it, and `visibleChanged` would then enter
		// `deleteNotification`, which waits for the mutex held here and changes the list being
		// walked.
		disconnect(window, nullptr, this, nullptr);
		delete window.data();
		--mWindowCount;
	}
	mWindows.clear();
	// These already have a `deleteLater` queued; deleting them now also drops that event, so they
	// are not deleted twice.
	for (const auto &window : std::as_const(mClosing))
		delete window.data();
	mClosing.clear();
	qDeleteAll(mComponents);
	// An empty table lets `loadComponents` compile the views again for a new engine.
	mComponents.clear();
}

void Notifier::deleteNotification(QVariant notification) {
	QMutexLocker locker(&mMutex);
	auto *window = qobject_cast<QQuickWindow *>(notification.value<QObject *>());
	// Timer, QML signal and hiding can each arrive for the same window. The mere presence of
	// `__valid` marks a window already handled, so the later arrivals return here.
	if (!window || window->property("__valid").isValid()) return;
	qCInfo(lcUi).noquote() << log("Delete notification:") << window << --mWindowCount;
	window->setProperty("__valid", true);
	if (auto *timer = window->property("__timer").value<QTimer *>()) timer->stop();
	mWindows.removeAll(window);
	// Hiding during the later destruction must not call back into this slot.
	disconnect(window, nullptr, this, nullptr);
	// Entries whose window has since been destroyed read as null; dropping them here keeps the
	// list from growing.
	mClosing.removeAll(nullptr);
	mClosing.append(window);
	// Not deleted at once, because this slot may be running inside a signal of the window or of
	// its timer.
	window->deleteLater();
}
