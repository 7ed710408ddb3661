#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QVariant>
#include <condition_variable>
#include <mutex>

// Test fake of the XDG desktop portal's settings, on a private session bus
// that it starts itself: what SystemAppearance reads and follows. QML tests
// reach it as the singleton FakePortal of the module OrviaTest.
class FakePortal : public QObject, protected QDBusContext {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
	FakePortal();
	~FakePortal() override;

	// Starts the bus and takes the portal's name; false when it could not.
	bool start();
	// A connection of the program's side to the private bus.
	QDBusConnection clientBus(const QString &name) const;

	// Stores a setting and announces it as the portal does.
	Q_INVOKABLE void setSetting(const QString &group, const QString &key, const QVariant &value);
	// The desktop's colour scheme: 0 no preference, 1 dark, 2 light.
	Q_INVOKABLE void setColorScheme(uint scheme);

public slots:
	QDBusVariant Read(const QString &group, const QString &key);

protected:
	// The bus connection lets go of its watch of this object's end (`destroyed`).
	void disconnectNotify(const QMetaMethod &signal) override;

private:
	QProcess mBus;
	bool mRegistered = false;
	std::mutex mUnhookMutex;
	std::condition_variable mUnhooked;
	bool mWatchUnhooked = false;
	QString mAddress;
	QHash<QString, QVariant> mSettings;
};
