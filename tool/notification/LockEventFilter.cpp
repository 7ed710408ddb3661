/*
 * Subscribes to the lock signals of the screen saver and of logind, and turns them into one signal
 * of its own. The screen saver is subscribed to directly in the constructor, while logind must
 * first be asked for the path of the session, with a second question if the first one fails. Once
 * that exchange ends, the list of sources is final and the filter reports itself settled.
 */
#include "tool/notification/LockEventFilter.h"

#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kByPid = QStringLiteral("GetSessionByPID");
} // namespace

LockEventFilter::LockEventFilter(QObject *parent) :
    LockEventFilter(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent) {}

LockEventFilter::LockEventFilter(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, QObject *parent) :
    QObject(parent) {
	if (watchScreenSaver(sessionBus)) mSources << QStringLiteral("screensaver");
	// Without a system bus the filter settles inside the constructor, before a listener can be
	// connected to settled(); isSettled() is how the creator learns of it. The process id is
	// passed as quint32 because logind expects an unsigned 32-bit argument.
	if (systemBus.isConnected())
		askLogind(systemBus, kByPid, quint32(QCoreApplication::applicationPid()));
	else
		settle();
}

bool LockEventFilter::nativeEventFilter(const QByteArray &, void *, qintptr *) {
	// False lets each native event go on to its normal handling.
	return false;
}

void LockEventFilter::askLogind(QDBusConnection bus, const QString &method, const QVariant &argument) {
	auto request = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kManagerInterface, method);
	request << argument;
	// Parented: a filter that goes first takes its question's answer with it.
	auto *call = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
	// The bus and the method name are captured by value: the answer arrives after this function
	// has returned, and the handler needs both to subscribe or to ask again.
	connect(call, &QDBusPendingCallWatcher::finished, this,
	        [this, bus, method](QDBusPendingCallWatcher *answered) { onLogindAnswer(bus, method, answered); });
}

// At most two questions are asked. An error on the process id leads to the "auto" question, whose
// own error settles the filter without logind. A valid path whose signals cannot be connected also
// settles it, with no second try.
void LockEventFilter::onLogindAnswer(QDBusConnection bus, const QString &method, QDBusPendingCallWatcher *call) {
	call->deleteLater();
	const QDBusPendingReply<QDBusObjectPath> reply = *call;
	if (reply.isValid() && watchLogindSession(bus, reply.value().path())) {
		mSources << QStringLiteral("logind");
		settle();
		return;
	}
	// A process started outside any session (a service, a terminal multiplexer) has no session of
	// its own: logind's "auto" session is the user's graphical one.
	if (method == kByPid && reply.isError())
		askLogind(bus, QStringLiteral("GetSession"), QStringLiteral("auto"));
	else
		settle();
}

bool LockEventFilter::watchLogindSession(QDBusConnection bus, const QString &path) {
	const bool lock = bus.connect(kLogindService, path, kSessionInterface, "Lock", this, SLOT(onLock()));
	const bool unlock = bus.connect(kLogindService, path, kSessionInterface, "Unlock", this, SLOT(onUnlock()));
	bus.connect(kLogindService, path, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
	            SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
	// The property signal is an extra: logind counts as a source when Lock and Unlock are both
	// connected, whatever became of the third.
	return lock && unlock;
}

bool LockEventFilter::watchScreenSaver(QDBusConnection bus) {
	if (!bus.isConnected()) return false;
	// One successful path is enough, yet both are tried, since |= does not stop at the first
	// success.
	bool connected = false;
	// Desktops publish it under one path or the other.
	for (const QString &path : {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")})
		connected |= bus.connect(QString(), path, kScreenSaverInterface, "ActiveChanged", this,
		                         SLOT(onScreenSaverActiveChanged(bool)));
	return connected;
}

void LockEventFilter::settle() {
	if (mSources.isEmpty())
		qCWarning(lcApp) << "Session lock notifications are not available: neither logind nor a screen saver answers.";
	// Set before the signal, so a slot that asks isSettled() already gets true.
	mSettled = true;
	emit settled();
}

void LockEventFilter::onLock() {
	emit sessionLockedChanged(true);
}

void LockEventFilter::onUnlock() {
	emit sessionLockedChanged(false);
}

void LockEventFilter::onScreenSaverActiveChanged(bool active) {
	emit sessionLockedChanged(active);
}

void LockEventFilter::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                 const QStringList &) {
	// The signal covers other properties and interfaces as well. Nothing here compares with an
	// earlier state, so one lock seen by several sources is announced several times.
	if (interface == kSessionInterface && changed.contains("LockedHint"))
		emit sessionLockedChanged(changed.value("LockedHint").toBool());
}
