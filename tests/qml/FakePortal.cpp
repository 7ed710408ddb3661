#include "FakePortal.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
constexpr auto kServiceConnection = "fake-portal-service";
}

FakePortal::FakePortal() = default;

FakePortal::~FakePortal() {
	QDBusConnection::disconnectFromBus(kServiceConnection);
	if (mBus.state() != QProcess::NotRunning) {
		mBus.terminate();
		if (!mBus.waitForFinished(5000)) mBus.kill();
	}
}

bool FakePortal::start() {
	mBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
	if (!mBus.waitForStarted(5000) || !mBus.waitForReadyRead(5000)) return false;
	mAddress = QString::fromUtf8(mBus.readLine()).trimmed();
	QDBusConnection service = QDBusConnection::connectToBus(mAddress, kServiceConnection);
	return service.isConnected() &&
	       service.registerObject("/org/freedesktop/portal/desktop", this, QDBusConnection::ExportAllSlots) &&
	       service.registerService("org.freedesktop.portal.Desktop");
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
	auto signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
	                                         "SettingChanged");
	signal << group << key << QVariant::fromValue(QDBusVariant(value));
	QDBusConnection(kServiceConnection).send(signal);
}

void FakePortal::setColorScheme(uint scheme) {
	setSetting("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(scheme));
}
