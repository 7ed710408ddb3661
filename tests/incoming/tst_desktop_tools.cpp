// The display kept on through the screen saver of a private session bus, and the
// windows of an X11 display (Xvfb, no window manager): listed, captured, their icons.
#include "../common/DesktopBus.h"
#include "base/desktop/DesktopTools.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

class FakeScreenSaver : public QObject {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
	QStringList calls;
public slots:
	uint Inhibit(const QString &, const QString &) {
		calls << "Inhibit";
		return 7;
	}
	void UnInhibit(uint cookie) { calls << "UnInhibit " + QString::number(cookie); }
};

class RedWindow : public QRasterWindow {
protected:
	void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(0, 0, width(), height()), Qt::red); }
};

class TestDesktopTools : public QObject {
	Q_OBJECT
	QString mAddress;
	// Served in this thread: it answers only while the test's event loop runs.
	FakeScreenSaver mSaver;

public:
	explicit TestDesktopTools(const QString &address) : mAddress(address) {}

private slots:
	void initTestCase() {
		auto service = QDBusConnection::connectToBus(mAddress, "screensaver");
		QVERIFY(service.registerObject("/org/freedesktop/ScreenSaver", &mSaver, QDBusConnection::ExportAllSlots));
		QVERIFY(service.registerService("org.freedesktop.ScreenSaver"));
	}
	void init() { mSaver.calls.clear(); }

	void displayKeptOnWhileFullScreen() {
		{
			DesktopTools tools(QDBusConnection::connectToBus(mAddress, "tools"));
			QSignalSpy changes(&tools, &DesktopTools::screenSaverStatusChanged);
			tools.setScreenSaverStatus(true); // already so: nothing
			QCOMPARE(changes.count(), 0);
			tools.setScreenSaverStatus(false);
			QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls, QStringList{"Inhibit"}, 5000);
			tools.setScreenSaverStatus(true);
			QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls, (QStringList{"Inhibit", "UnInhibit 7"}), 5000);
			QCOMPARE(changes.count(), 2);
			tools.setScreenSaverStatus(false);
			QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls.size(), 3, 5000);
		}
		// Going, the tools give the display back.
		QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls.last(), QString("UnInhibit 7"), 5000);
	}

	// Gone before the screen saver answered (it cannot meanwhile: the destructor runs in its
	// thread), the tools waited for nothing; the cookie that comes later is given back.
	void goneWhileTheScreenSaverAnswersGivesTheDisplayBackLater() {
		{
			DesktopTools tools(QDBusConnection::connectToBus(mAddress, "tools"));
			tools.setScreenSaverStatus(false);
		}
		QVERIFY(mSaver.calls.isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls, (QStringList{"Inhibit", "UnInhibit 7"}), 5000);
	}

	// Gone once the answer had reached the tools, before their event loop told them: the cookie is
	// given back all the same.
	void goneJustAfterTheScreenSaverAnsweredGivesTheDisplayBack() {
		{
			DesktopTools tools(QDBusConnection::connectToBus(mAddress, "tools"));
			tools.setScreenSaverStatus(false);
			QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls, QStringList{"Inhibit"}, 5000);
			// The answer comes in on the bus's own thread meanwhile; this thread tells nobody yet.
			QThread::msleep(300);
		}
		QTRY_COMPARE_WITH_TIMEOUT(mSaver.calls, (QStringList{"Inhibit", "UnInhibit 7"}), 5000);
	}

	void windowsListedCapturedAndIconed() {
		RedWindow shown;
		shown.setTitle("Shared window ✓");
		QImage icon(16, 16, QImage::Format_ARGB32);
		icon.fill(Qt::blue);
		shown.setIcon(QIcon(QPixmap::fromImage(icon)));
		shown.resize(120, 80);
		shown.show();
		QVERIFY(QTest::qWaitForWindowExposed(&shown));
		RedWindow untitled;
		untitled.resize(50, 50);
		untitled.show();
		RedWindow hidden;
		hidden.setTitle("Hidden window");
		hidden.create();

		quint64 id = 0;
		QStringList names;
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    names.clear();
			    for (const auto &entry : DesktopTools::enumerateWindows()) {
				    const auto map = entry.toMap();
				    names << map.value("name").toString();
				    if (map.value("name") == shown.title()) id = map.value("windowId").toULongLong();
			    }
			    return id != 0;
		    },
		    5000));
		QCOMPARE(id, quint64(shown.winId()));
		QVERIFY(!names.contains("Hidden window"));
		QVERIFY(!names.contains(QString()));

		QImage picture;
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    picture = DesktopTools::captureWindow(id);
			    return !picture.isNull() && picture.pixelColor(60, 40) == QColor(Qt::red);
		    },
		    5000));
		QCOMPARE(picture.size(), QSize(120, 80));
		const QImage windowIcon = DesktopTools::getWindowIcon(id);
		QVERIFY(!windowIcon.isNull());
		QCOMPARE(windowIcon.pixelColor(0, 0), QColor(Qt::blue));

		QTest::ignoreMessage(QtCriticalMsg, "[DesktopTools] Cannot get window size");
		QVERIFY(DesktopTools::captureWindow(0x7ffffff).isNull());
	}
};

int main(int argc, char *argv[]) {
	desktopbus::PrivateBus bus;
	if (!bus.start()) return 1;
	QGuiApplication app(argc, argv);
	TestDesktopTools test(bus.address);
	return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_tools.moc"
