// Start-up timing: from process start to the main window's first frame and to
// the core's On state, and the resident memory once idle. Each run is a fresh
// process (this program started again with ORVIA_BENCH_T0 set), so dynamic
// loading and static initialisation count. Run under Xvfb:
//   xvfb-run -a build/bench/bench_startup [runs]
#include "app/App.h"

#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>

static qint64 nowNs() {
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

static qint64 residentKiB() {
	QFile status("/proc/self/status");
	if (!status.open(QIODevice::ReadOnly)) return -1;
	for (const auto &line : status.readAll().split('\n'))
		if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
	return -1;
}

// One start, the way main() does it, reporting "frame_ms on_ms rss_kib".
static int child(qint64 t0) {
	char name[] = "orviadesk";
	char *argv[] = {name, nullptr};
	int argc = 1;
	QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
	auto format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);
	qputenv("QML_DISABLE_DISK_CACHE", "true");
	setlocale(LC_CTYPE, "C.UTF-8");
	auto app = QSharedPointer<App>::create(argc, argv);
	qint64 frameNs = -1, onNs = -1;
	auto finish = [&]() {
		if (frameNs < 0 || onNs < 0) return;
		// Idle for a while so the memory figure is the steady one.
		QTimer::singleShot(2000, app.get(), [&]() {
			printf("%.1f %.1f %lld\n", (frameNs - t0) / 1e6, (onNs - t0) / 1e6, residentKiB());
			fflush(stdout);
			QCoreApplication::exit(0);
		});
	};
	QObject::connect(app.get(), &App::mainWindowChanged, app.get(), [&]() {
		QObject::connect(
		    app->getMainWindow(), &QQuickWindow::frameSwapped, app.get(),
		    [&]() {
			    frameNs = nowNs();
			    finish();
		    },
		    Qt::SingleShotConnection);
	});
	QObject::connect(app.get(), &App::coreStartedChanged, app.get(), [&](bool started) {
		if (!started || onNs >= 0) return;
		onNs = nowNs();
		finish();
	});
	app->initCore();
	app->setSelf(app);
	const int code = app->exec();
	app->clean();
	return code;
}

int main(int argc, char *argv[]) {
	if (qEnvironmentVariableIsSet("ORVIA_BENCH_T0")) return child(qgetenv("ORVIA_BENCH_T0").toLongLong());
	const int runs = argc > 1 ? atoi(argv[1]) : 7;
	QList<double> frames, ons, rss;
	for (int run = 0; run < runs; ++run) {
		QTemporaryDir home;
		QProcess process;
		auto env = QProcessEnvironment::systemEnvironment();
		for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
			env.insert(var, home.path() + "/" + var);
		env.insert("QT_LOGGING_RULES", "*.debug=false");
		env.insert("ORVIA_BENCH_T0", QString::number(nowNs()));
		process.setProcessEnvironment(env);
		process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
		process.start(argv[0], {});
		if (!process.waitForFinished(60000) || process.exitCode() != 0) {
			fprintf(stderr, "run %d failed\n", run);
			return 1;
		}
		const auto fields = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
		frames << fields.value(0).toDouble();
		ons << fields.value(1).toDouble();
		rss << fields.value(2).toDouble() / 1024.0;
		printf("run %d: first frame %s ms, core On %s ms, RSS %.1f MiB\n", run, fields.value(0).constData(),
		       fields.value(1).constData(), rss.last());
	}
	auto median = [](QList<double> values) {
		std::sort(values.begin(), values.end());
		return values.at(values.size() / 2);
	};
	printf("median of %d runs: first frame %.1f ms, core On %.1f ms, RSS idle %.1f MiB\n", runs, median(frames),
	       median(ons), median(rss));
	return 0;
}
