// Desktop behaviours on Linux: session lock news from logind or the screen
// saver, tested on a private session bus with services owned by the test,
// and the autostart entry.
#include "../common/FakeLogind.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// The bus tests share one private daemon, started before the first test and reached through
// mAddress; each test plays the services by sending their signals and reads the filter's answers
// from a spy.
class TestDesktop : public QObject {
	Q_OBJECT
	QProcess mBus;
	QString mAddress;

	// A name already in use returns its existing connection, so asking for "logind" twice sends
	// from the same bus peer.
	QDBusConnection connect(const QString &name) { return QDBusConnection::connectToBus(mAddress, name); }
	void emitSignal(QDBusConnection bus, const QString &path, const QString &interface, const QString &name,
	                const QVariantList &arguments) {
		auto message = QDBusMessage::createSignal(path, interface, name);
		message.setArguments(arguments);
		// A failed check here leaves only this helper: the calling test is marked failed but runs
		// on.
		QVERIFY(bus.send(message));
	}

private slots:
	void initTestCase() {
		// Without forking, the daemon stays the child that cleanupTestCase terminates; its address
		// comes on standard output, file descriptor 1.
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

	// Both sources are watched: logind's session once it has named it, and the screen saver.
	void logindSessionAndScreenSaver() {
		FakeLogind logind(connect("logind"), false);
		QVERIFY(logind.start());
		auto screenSaver = connect("screensaver-both");

		// The private bus stands for the system bus here.
		LockEventFilter filter(connect("client-logind"), connect("client-session-both"));
		QTRY_VERIFY_WITH_TIMEOUT(filter.isSettled(), 5000);
		// The order counts in this comparison: the screen saver comes first.
		QCOMPARE(filter.getSources(), (QStringList{"screensaver", "logind"}));
		// The spy is never cleared, so the expected sizes run 1, 2, 3, 4 and the newest value sits
		// at size minus one.
		QSignalSpy spy(&filter, &LockEventFilter::sessionLockedChanged);
		QVERIFY(logind.emitSessionSignal("Lock"));
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
		QCOMPARE(spy[0][0].toBool(), true);
		QVERIFY(logind.emitSessionSignal("Unlock"));
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
		QCOMPARE(spy[1][0].toBool(), false);
		// Another session's lock is not ours.
		auto service = connect("logind");
		const QString session = "org.freedesktop.login1.Session";
		emitSignal(service, "/org/freedesktop/login1/session/_99", session, "Lock", {});
		// Locking can also be told as a property change: the arguments are the interface, the
		// changed values and the invalidated names.
		emitSignal(service, FakeLogind::kSession, "org.freedesktop.DBus.Properties", "PropertiesChanged",
		           {session, QVariantMap{{"LockedHint", true}}, QStringList()});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 3, 5000);
		QCOMPARE(spy[2][0].toBool(), true);
		// Both sources drive one state: logind's hint had locked it, and the screen saver's false
		// unlocks it.
		emitSignal(screenSaver, "/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 4, 5000);
		QCOMPARE(spy[3][0].toBool(), false);
	}

	void screenSaverWhenLogindIsAbsent() {
		auto service = connect("screensaver");
		LockEventFilter filter(connect("client-nologind"), connect("client-session"));
		QTRY_VERIFY_WITH_TIMEOUT(filter.isSettled(), 5000);
		QCOMPARE(filter.getSources(), QStringList{"screensaver"});
		QSignalSpy spy(&filter, &LockEventFilter::sessionLockedChanged);
		// Two object paths are in use for the screen saver: the lock arrives on one, the unlock on
		// the other.
		emitSignal(service, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {true});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
		QCOMPARE(spy[0][0].toBool(), true);
		emitSignal(service, "/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
		QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
		QCOMPARE(spy[1][0].toBool(), false);
	}

	void noBusAtAll() {
		// Naming a connection that was never opened gives a disconnected one; the filter must then
		// be settled on construction, hence no waiting.
		const QDBusConnection none(QStringLiteral("none"));
		LockEventFilter filter(none, none);
		QVERIFY(filter.isSettled());
		QVERIFY(filter.getSources().isEmpty());
	}

	void autostartEntry() {
		// Needs a configuration folder without an entry at the start.
		QVERIFY(!DesktopEntry::isAutostartEnabled());
		QVERIFY(DesktopEntry::setAutostart(false)); // absent: nothing to remove
		QVERIFY(DesktopEntry::setAutostart(true));
		// Enabling twice must leave one entry, which the count of "Exec=" below checks.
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

// No display is needed, but the core application still supplies the event loop that delivers bus
// signals.
QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
