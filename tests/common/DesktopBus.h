#pragma once

// A private session bus for the whole test program, started before the application
// object so that every connection of the program reaches it, and a notification
// service of the test's own on it.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QVariantMap>
#include <csignal>
#include <cstdio>
#include <string>

namespace desktopbus {

// dbus-daemon on its own, stopped by its process id.
class PrivateBus {
public:
	bool start() {
		FILE *out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
		if (!out) return false;
		char line[512];
		if (fgets(line, sizeof line, out)) address = QString::fromUtf8(line).trimmed();
		if (fgets(line, sizeof line, out)) pid = QString::fromUtf8(line).trimmed().toInt();
		pclose(out);
		if (address.isEmpty() || pid <= 0) return false;
		qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
		return true;
	}
	~PrivateBus() {
		if (pid > 0) kill(pid, SIGTERM);
	}
	QString address;
	int pid = 0;
};

struct Shown {
	uint id;
	QString summary;
	QString body;
	QStringList actions;
	QVariantMap hints;
};

// The desktop's notification service, as far as the program uses it; also hears the docks' signal.
class FakeNotifications : public QObject {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
	bool start(const QString &address) {
		mBus = QDBusConnection::connectToBus(address, "test-notifications");
		mBus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", this,
		             SLOT(onLauncherEntry(QString, QVariantMap)));
		return mBus.registerObject("/org/freedesktop/Notifications", this, QDBusConnection::ExportAllSlots) &&
		       mBus.registerService("org.freedesktop.Notifications");
	}
	void stop() {
		mBus.unregisterService("org.freedesktop.Notifications");
		mBus.unregisterObject("/org/freedesktop/Notifications");
	}
	void invoke(uint id, const QString &action) {
		auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
		                                         "ActionInvoked");
		signal << id << action;
		mBus.send(signal);
	}
	// The user dismissed the notification `id` (reason 2).
	void dismiss(uint id) {
		auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
		                                         "NotificationClosed");
		signal << id << uint(2);
		mBus.send(signal);
	}
	QList<Shown> shown;
	QList<uint> closed;
	QList<QVariantMap> docks;

public slots:
	uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
	            const QStringList &actions, const QVariantMap &hints, int) {
		shown << Shown{++mLastId, summary, body, actions, hints};
		return mLastId;
	}
	void CloseNotification(uint id) { closed << id; }
	QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }

private slots:
	void onLauncherEntry(const QString &, const QVariantMap &properties) { docks << properties; }

private:
	QDBusConnection mBus{QString()};
	uint mLastId = 0;
};

} // namespace desktopbus
