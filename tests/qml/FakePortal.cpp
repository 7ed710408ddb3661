#include "FakePortal.h"

#include "base/thread/ThreadSanitizer.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMetaMethod>

namespace {
constexpr auto kServiceConnection = "fake-portal-service";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
} // namespace

FakePortal::FakePortal() = default;

FakePortal::~FakePortal() {
	if (mRegistered) QDBusConnection(kServiceConnection).unregisterObject(kPortalPath);
	QDBusConnection::disconnectFromBus(kServiceConnection);
	if (mRegistered) {
		// The service connection goes in Qt D-Bus's own thread, later, and as it goes it reads this
		// object to unhook its watch of this object's end: the end waits for that.
		std::unique_lock<std::mutex> lock(mUnhookMutex);
		if (!mUnhooked.wait_for(lock, std::chrono::seconds(5), [this]() { return mWatchUnhooked; }))
			qWarning("FakePortal: the bus connection still watches the portal");
	}
	if (mBus.state() != QProcess::NotRunning) {
		mBus.terminate();
		if (!mBus.waitForFinished(5000)) mBus.kill();
	}
}

void FakePortal::disconnectNotify(const QMetaMethod &signal) {
	if (signal != QMetaMethod::fromSignal(&QObject::destroyed)) return;
#if defined(ORVIA_THREAD_SANITIZER)
	__tsan_acquire(this);
#endif
	std::lock_guard<std::mutex> lock(mUnhookMutex);
	mWatchUnhooked = true;
	mUnhooked.notify_all();
}

bool FakePortal::start() {
	mBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
	if (!mBus.waitForStarted(5000) || !mBus.waitForReadyRead(5000)) return false;
	mAddress = QString::fromUtf8(mBus.readLine()).trimmed();
	QDBusConnection service = QDBusConnection::connectToBus(mAddress, kServiceConnection);
	if (!service.isConnected()) return false;
#if defined(ORVIA_THREAD_SANITIZER)
	// Handed to Qt D-Bus's thread under Qt's locks, which the sanitizer does not see.
	__tsan_release(this);
#endif
	mRegistered = service.registerObject(kPortalPath, this, QDBusConnection::ExportAllSlots);
	return mRegistered && service.registerService("org.freedesktop.portal.Desktop");
}

QDBusConnection FakePortal::clientBus(const QString &name) const {
	return QDBusConnection::connectToBus(mAddress, name);
}

QDBusVariant FakePortal::Read(const QString &group, const QString &key) {
	const auto found = mSettings.constFind(group + '\n' + key);
	if (found == mSettings.constEnd()) {
		sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
		return {};
	}
	// The portal's Read answers a variant inside a variant.
	return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
}

void FakePortal::setSetting(const QString &group, const QString &key, const QVariant &value) {
	mSettings.insert(group + '\n' + key, value);
	auto signal = QDBusMessage::createSignal(kPortalPath, "org.freedesktop.portal.Settings", "SettingChanged");
	signal << group << key << QVariant::fromValue(QDBusVariant(value));
	QDBusConnection(kServiceConnection).send(signal);
}

void FakePortal::setColorScheme(uint scheme) {
	setSetting("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(scheme));
}
