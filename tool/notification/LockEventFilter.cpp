#include "tool/notification/LockEventFilter.h"

#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// A bus that does not answer must not hold the start-up.
constexpr int kCallTimeoutMs = 1000;
} // namespace

LockEventFilter::LockEventFilter(QObject *parent) :
    LockEventFilter(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent) {}

LockEventFilter::LockEventFilter(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, QObject *parent) :
    QObject(parent) {
	if (watchLogind(systemBus))
		mSource = QStringLiteral("logind");
	else if (watchScreenSaver(sessionBus))
		mSource = QStringLiteral("screensaver");
	else
		qCWarning(lcApp) << "Session lock notifications are not available: neither logind nor a screen saver answers.";
}

bool LockEventFilter::nativeEventFilter(const QByteArray &, void *, qintptr *) {
	return false;
}

bool LockEventFilter::watchLogind(QDBusConnection bus) {
	if (!bus.isConnected()) return false;
	auto request = QDBusMessage::createMethodCall(kLogindService, kLogindPath, "org.freedesktop.login1.Manager",
	                                              "GetSessionByPID");
	request << quint32(QCoreApplication::applicationPid());
	QDBusReply<QDBusObjectPath> reply = bus.call(request, QDBus::Block, kCallTimeoutMs);
	if (!reply.isValid()) {
		// A process started outside any session (a service, a terminal multiplexer) has no session of
		// its own: logind's "auto" session is the user's graphical one.
		auto fallback =
		    QDBusMessage::createMethodCall(kLogindService, kLogindPath, "org.freedesktop.login1.Manager", "GetSession");
		fallback << QStringLiteral("auto");
		reply = bus.call(fallback, QDBus::Block, kCallTimeoutMs);
	}
	if (!reply.isValid()) return false;
	const QString path = reply.value().path();
	const bool lock = bus.connect(kLogindService, path, kSessionInterface, "Lock", this, SLOT(onLock()));
	const bool unlock = bus.connect(kLogindService, path, kSessionInterface, "Unlock", this, SLOT(onUnlock()));
	bus.connect(kLogindService, path, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
	            SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
	return lock && unlock;
}

bool LockEventFilter::watchScreenSaver(QDBusConnection bus) {
	if (!bus.isConnected()) return false;
	bool connected = false;
	// Desktops publish it under one path or the other.
	for (const QString &path : {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")})
		connected |= bus.connect(QString(), path, kScreenSaverInterface, "ActiveChanged", this,
		                         SLOT(onScreenSaverActiveChanged(bool)));
	return connected;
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
	if (interface == kSessionInterface && changed.contains("LockedHint"))
		emit sessionLockedChanged(changed.value("LockedHint").toBool());
}
