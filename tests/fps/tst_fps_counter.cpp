// The frame-rate counter: its count of the last second's paints, and the
// average it shows, announced only when the count moves.
#include "core/fps/FPSCounter.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TestFpsCounter : public QObject {
	Q_OBJECT
private slots:
	void paintsWithinASecond() {
		FPSCounter counter;
		QSignalSpy changes(&counter, &FPSCounter::fpsChanged);
		counter.recalculateFps();
		QCOMPARE(counter.fps(), 0); // (1 + 0) / 2
		QCOMPARE(changes.count(), 1);
		QCOMPARE(changes.at(0).at(0).toInt(), 0);
		counter.recalculateFps();
		QCOMPARE(counter.fps(), 1); // (2 + 1) / 2
		QCOMPARE(changes.count(), 2);
		for (int i = 0; i < 8; ++i)
			counter.recalculateFps();
		QCOMPARE(counter.fps(), (10 + 9) / 2);
		QCOMPARE(changes.count(), 10);
	}

	// A window showing the counter keeps painting it, and the figure follows the frames.
	void countsTheFramesOfItsWindow() {
		QQuickWindow window;
		window.resize(100, 100);
		FPSCounter counter(window.contentItem());
		counter.setSize(QSizeF(10, 10));
		window.show();
		QVERIFY(QTest::qWaitForWindowExposed(&window));
		QTRY_VERIFY_WITH_TIMEOUT(counter.fps() > 1, 5000);
	}
};

int main(int argc, char *argv[]) {
	QGuiApplication app(argc, argv);
	TestFpsCounter test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_fps_counter.moc"
