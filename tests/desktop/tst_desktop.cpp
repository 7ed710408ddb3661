// Desktop behaviours on Linux: session lock news from logind or the screen
// saver, tested on a private session bus with services owned by the test,
// and the autostart entry.
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// The part of logind the filter asks: which session this process belongs to.
class FakeLogind : public QObject {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
	QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(kSession); }

public:
	static inline const QString kSession = QStringLiteral("/org/freedesktop/login1/session/_31");
};

class TestDesktop : public QObject {
	Q_OBJECT
	QProcess mBus;
	QString mAddress;

	QDBusConnection connect(const QString &name) { return QDBusConnection::connectToBus(mAddress, name); }
	void emitSignal(QDBusConnection bus, const QString &path, const QString &interface, const QString &name,
	                const QVariantList &arguments) {
		auto message = QDBusMessage::createSignal(path, interface, name);
		message.setArguments(arguments);
		QVERIFY(bus.send(message));
	}

private slots:
	void initTestCase() {
		mBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
		QVERIFY(mBus.waitForStarted(5000));
		QVERIFY(mBus.waitForReadyRead(5000));
		mAddress = QString::fromUtf8(mBus.readLine()).trimmed();
		QVERIFY(!mAddress.isEmpty());
	}
	void cleanupTestCase() {
		mBus.terminate();
		mBus.waitForFinished(5000);
	}

	void logindSessionLockAndUnlock() {
		auto service = connect("logind");
		// Served from a thread of its own: the filter's question blocks its caller, as a real logind's would.
		QThread serving;
		FakeLogind logind;
		logind.moveToThread(&serving);
		serving.start();
		auto stop = qScopeGuard([&]() {
			serving.quit();
			serving.wait();
		});
		QVERIFY(service.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
		QVERIFY(service.registerService("org.freedesktop.login1"));

		// The private bus stands for the system bus here.
		LockEventFilter filter(connect("client-logind"), QDBusConnection(QStringLiteral("none")));
		QCOMPARE(filter.getSource(), QString("logind"));
		QSignalSpy spy(&filter, &LockEventFilter::sessionLockedChanged);
		const QString session = "org.freedesktop.login1.Session";
		emitSignal(service, FakeLogind::kSession, session, "Lock", {});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
		QCOMPARE(spy[0][0].toBool(), true);
		emitSignal(service, FakeLogind::kSession, session, "Unlock", {});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
		QCOMPARE(spy[1][0].toBool(), false);
		// Another session's lock is not ours.
		emitSignal(service, "/org/freedesktop/login1/session/_99", session, "Lock", {});
		emitSignal(service, FakeLogind::kSession, "org.freedesktop.DBus.Properties", "PropertiesChanged",
		           {session, QVariantMap{{"LockedHint", true}}, QStringList()});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 3, 5000);
		QCOMPARE(spy[2][0].toBool(), true);
		service.unregisterService("org.freedesktop.login1");
	}

	void screenSaverWhenLogindIsAbsent() {
		auto service = connect("screensaver");
		LockEventFilter filter(connect("client-nologind"), connect("client-session"));
		QCOMPARE(filter.getSource(), QString("screensaver"));
		QSignalSpy spy(&filter, &LockEventFilter::sessionLockedChanged);
		emitSignal(service, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {true});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
		QCOMPARE(spy[0][0].toBool(), true);
		emitSignal(service, "/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
		QCOMPARE(spy[1][0].toBool(), false);
	}

	void noBusAtAll() {
		const QDBusConnection none(QStringLiteral("none"));
		LockEventFilter filter(none, none);
		QVERIFY(filter.getSource().isEmpty());
	}

	void autostartEntry() {
		QVERIFY(!DesktopEntry::isAutostartEnabled());
		QVERIFY(DesktopEntry::setAutostart(false)); // absent: nothing to remove
		QVERIFY(DesktopEntry::setAutostart(true));
		QVERIFY(DesktopEntry::setAutostart(true));
		QVERIFY(DesktopEntry::isAutostartEnabled());
		QFile entry(DesktopEntry::autostartFilePath());
		QVERIFY(entry.open(QIODevice::ReadOnly));
		const QByteArray content = entry.readAll();
		QVERIFY(content.startsWith("[Desktop Entry]\n"));
		QVERIFY(content.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"));
		QCOMPARE(content.count("Exec="), 1);
		QVERIFY(DesktopEntry::setAutostart(false));
		QVERIFY(!DesktopEntry::isAutostartEnabled());
	}
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
