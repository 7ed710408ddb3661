// The display kept on through the screen saver of a private session bus, and the
// windows of an X11 display (Xvfb, no window manager): listed, captured, their icons, also
// icons whose values another client crafted.
#include "../common/DesktopBus.h"
#include "base/desktop/DesktopTools.h"
#include "base/desktop/WindowIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>
#include <xcb/xcb.h>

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

// A window of the test's own, on a connection of its own, with icon values as any X client may
// set them.
class IconWindow {
public:
	IconWindow() : mConnection(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
		const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection.get())).data;
		id = xcb_generate_id(mConnection.get());
		xcb_create_window(mConnection.get(), XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 10, 10, 0,
		                  XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
	}
	bool setIcon(const QList<quint32> &values, int format) {
		const char name[] = "_NET_WM_ICON";
		std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
		    xcb_intern_atom_reply(mConnection.get(), xcb_intern_atom(mConnection.get(), 0, sizeof(name) - 1, name),
		                          nullptr),
		    &free);
		if (!atom) return false;
		const auto elements = quint32(values.size() * qsizetype(sizeof(quint32)) * 8 / format);
		xcb_change_property(mConnection.get(), XCB_PROP_MODE_REPLACE, id, atom->atom, XCB_ATOM_CARDINAL,
		                    uint8_t(format), elements, values.constData());
		// A round trip: the server holds the values before another connection reads them.
		std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> sync(
		    xcb_get_input_focus_reply(mConnection.get(), xcb_get_input_focus(mConnection.get()), nullptr), &free);
		return sync != nullptr;
	}
	xcb_window_t id = 0;

private:
	std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mConnection;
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

	// Each entry is a width, a height and its pixels; the sizes are the other client's to write.
	void craftedIconsAreReadWithinBounds_data() {
		QTest::addColumn<QList<quint32>>("values");
		QTest::addColumn<int>("format");
		QTest::addColumn<QSize>("size"); // of the icon read; empty for none
		QTest::addColumn<QColor>("colour");
		const quint32 blue = 0xff0000ff, red = 0xffff0000;
		const auto entry = [](quint32 width, quint32 height, qsizetype pixels, quint32 argb) {
			return QList<quint32>{width, height} + QList<quint32>(pixels, argb);
		};
		QTest::newRow("largest of two") << entry(2, 2, 4, blue) + entry(3, 3, 9, red) << 32 << QSize(3, 3)
		                                << QColor(Qt::red);
		QTest::newRow("sides whose product overflows")
		    << entry(0xffffffff, 0xffffffff, 4, blue) << 32 << QSize() << QColor();
		QTest::newRow("sides whose product passes 32 bits")
		    << entry(0x10000, 0x10001, 4, blue) << 32 << QSize() << QColor();
		QTest::newRow("more pixels claimed than follow, after a whole entry")
		    << entry(2, 2, 4, blue) + entry(16, 16, 10, red) << 32 << QSize(2, 2) << QColor(Qt::blue);
		QTest::newRow("a side past the cap, then a small entry")
		    << entry(WindowIcon::kMaxSide + 1, 1, WindowIcon::kMaxSide + 1, red) + entry(1, 1, 1, blue) << 32
		    << QSize(1, 1) << QColor(Qt::blue);
		QTest::newRow("largest at the cap") << entry(WindowIcon::kMaxSide, 2, 2 * WindowIcon::kMaxSide, red) << 32
		                                    << QSize(int(WindowIcon::kMaxSide), 2) << QColor(Qt::red);
		QTest::newRow("empty entry") << QList<quint32>{0, 5, blue} << 32 << QSize() << QColor();
		QTest::newRow("a header alone") << QList<quint32>{1} << 32 << QSize() << QColor();
		QTest::newRow("bytes, not 32-bit values") << entry(1, 1, 1, blue) << 8 << QSize() << QColor();
	}

	void craftedIconsAreReadWithinBounds() {
		QFETCH(QList<quint32>, values);
		QFETCH(int, format);
		QFETCH(QSize, size);
		QFETCH(QColor, colour);
		IconWindow window;
		QVERIFY(window.setIcon(values, format));
		const QImage icon = DesktopTools::getWindowIcon(window.id);
		QCOMPARE(icon.size(), size.isEmpty() ? QSize(0, 0) : size);
		if (!size.isEmpty()) QCOMPARE(icon.pixelColor(icon.width() - 1, icon.height() - 1), colour);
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
