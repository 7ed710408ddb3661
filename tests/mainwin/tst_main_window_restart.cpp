// The real program on one home, started with a stored window place: a place a
// screen shows is taken as it is; one no screen shows any more (a removed
// monitor) is moved back onto the screen.
#include "../common/ProgramRun.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

// Each row writes a geometry into the settings file under a temporary home, runs the program there
// until it quits, and parses the place back out of what it printed.
class TestMainWindowRestart : public QObject {
	Q_OBJECT
	QTemporaryDir mHome;

	QProcessEnvironment environment() const {
		auto env = QProcessEnvironment::systemEnvironment();
		// Each variable's name doubles as its folder under mHome, so the XDG_CONFIG_HOME folder
		// here must match the path store() writes to.
		for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
			env.insert(var, mHome.filePath(var));
		return env;
	}
	void store(const QRect &place) {
		// Being local, this object writes its values out when destroyed at return, so the file is
		// complete before the program starts.
		QSettings settings(mHome.filePath("XDG_CONFIG_HOME/orviadesk/orviadesk.conf"), QSettings::IniFormat);
		settings.setValue("windows/mainWindow/geometry", place);
		settings.setValue("windows/mainWindow/screen", "a monitor since removed");
	}
	static QRect placed(const QByteArray &output) {
		const auto match = QRegularExpression(R"(Window "mainWindow" placed at (-?\d+),(-?\d+) (\d+)x(\d+))")
		                       .match(QString::fromUtf8(output));
		// The null QRect is invalid, so a run that printed no such line fails at the caller's
		// isValid() check.
		if (!match.hasMatch()) return {};
		return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
		             match.captured(4).toInt());
	}

private slots:
	void storedPlaceComesBack_data() {
		QTest::addColumn<QRect>("stored");
		QTest::addColumn<bool>("kept");
		QTest::newRow("on the screen") << QRect(70, 50, 1100, 760) << true;
		QTest::newRow("off every screen") << QRect(4000, 3000, 1100, 760) << false;
	}
	void storedPlaceComesBack() {
		QFETCH(QRect, stored);
		QFETCH(bool, kept);
		store(stored);
		const auto run = programrun::startAndQuit({"--verbose"}, environment());
		QCOMPARE(run.exitCode, 0);
		const QRect place = placed(run.out + run.err);
		QVERIFY2(place.isValid(), run.out.right(2000).constData());
		if (kept) {
			QCOMPARE(place, stored);
		} else {
			const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
			// Only the top-left corner must lie on the screen; the size has to stay 1100x760 even
			// if part hangs over the edge.
			QVERIFY2(screen.contains(place.topLeft()), qPrintable(QString("%1,%2").arg(place.x()).arg(place.y())));
			QCOMPARE(place.size(), stored.size());
		}
	}
};

QTEST_MAIN(TestMainWindowRestart)
#include "tst_main_window_restart.moc"
