// Where a window comes back: its stored place while a screen shows it, else
// onto a screen that still exists; and the round trip through the settings store.
#include "tool/ui/WindowGeometry.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using Screens = QList<WindowGeometry::Screen>;
Q_DECLARE_METATYPE(Screens)

class TestWindowGeometry : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QStandardPaths::setTestModeEnabled(true);
		QCoreApplication::setOrganizationName("orviadesk-tests");
		QCoreApplication::setApplicationName("window-geometry");
		QSettings().clear();
	}

	void place_data() {
		QTest::addColumn<QRect>("saved");
		QTest::addColumn<QString>("screen");
		QTest::addColumn<Screens>("screens");
		QTest::addColumn<QRect>("expected");
		const Screens one{{"left", QRect(0, 0, 1920, 1040)}};
		const Screens two{{"left", QRect(0, 0, 1920, 1040)}, {"right", QRect(1920, 0, 1280, 984)}};
		QTest::newRow("on its screen") << QRect(100, 80, 1200, 800) << "left" << one << QRect(100, 80, 1200, 800);
		QTest::newRow("on the second screen")
		    << QRect(2000, 50, 1000, 700) << "right" << two << QRect(2000, 50, 1000, 700);
		QTest::newRow("mostly off, a corner still shown")
		    << QRect(1850, 900, 1000, 700) << "left" << one << QRect(1850, 900, 1000, 700);
		// The second monitor was removed: centred on the primary.
		QTest::newRow("screen removed") << QRect(2000, 50, 1000, 700) << "right" << one << QRect(460, 170, 1000, 700);
		QTest::newRow("only a sliver shown")
		    << QRect(1900, 100, 1000, 700) << "left" << one << QRect(460, 170, 1000, 700);
		// Back onto the screen it was on when that screen is still there but the window is not.
		QTest::newRow("stored screen kept")
		    << QRect(-3000, -2000, 800, 600) << "right" << two << QRect(2160, 192, 800, 600);
		// Larger than every screen: shrunk to the screen, title bar on it.
		QTest::newRow("larger than the screen")
		    << QRect(5000, 0, 2500, 1600) << "left" << one << QRect(0, 0, 1920, 1040);
		QTest::newRow("no screen") << QRect(0, 0, 800, 600) << "left" << Screens{} << QRect();
		QTest::newRow("nothing stored") << QRect() << "left" << one << QRect();
	}
	void place() {
		QFETCH(QRect, saved);
		QFETCH(QString, screen);
		QFETCH(Screens, screens);
		QFETCH(QRect, expected);
		QCOMPARE(WindowGeometry::place(saved, screen, screens, QSize(640, 480)), expected);
	}

	void minimumSizeWins() {
		const Screens small{{"small", QRect(0, 0, 800, 600)}};
		const QRect placed = WindowGeometry::place(QRect(900, 900, 1200, 900), "small", small, QSize(1020, 700));
		QCOMPARE(placed.size(), QSize(1020, 700));
		QCOMPARE(placed.topLeft(), QPoint(0, 0));
	}

	// What one window stored, the next one with the same key gets; a place no screen
	// shows comes back onto the screen.
	void storedAndRestored() {
		const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
		const QRect stored(area.x() + 40, area.y() + 30, 420, 310);
		{
			QQuickWindow window;
			WindowGeometry geometry;
			geometry.setWindow(&window);
			geometry.setKey("main");
			geometry.componentComplete();
			window.setGeometry(stored);
			window.show();
			QVERIFY(QTest::qWaitForWindowExposed(&window));
			geometry.save();
		}
		{
			QQuickWindow window;
			WindowGeometry geometry;
			geometry.setWindow(&window);
			geometry.setKey("main");
			geometry.componentComplete();
			QVERIFY(geometry.isRestored());
			QCOMPARE(window.geometry(), stored);
		}
		QSettings().setValue("windows/main/geometry", QRect(area.right() + 5000, 10, 420, 310));
		QQuickWindow window;
		WindowGeometry geometry;
		geometry.setWindow(&window);
		geometry.setKey("main");
		geometry.componentComplete();
		QVERIFY(area.intersects(window.geometry()));
		QCOMPARE(window.size(), QSize(420, 310));
		// Another key has nothing stored: the window keeps its own size.
		QQuickWindow other;
		other.resize(333, 222);
		WindowGeometry otherGeometry;
		otherGeometry.setWindow(&other);
		otherGeometry.setKey("calls");
		otherGeometry.componentComplete();
		QCOMPARE(other.size(), QSize(333, 222));
	}
};

QTEST_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
