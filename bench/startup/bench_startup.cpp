// Start-up timing: from process start (as the kernel records it) to the main
// window's first frame and to the core's On state, and the resident memory once
// idle. Each run is a fresh process (this program started again with
// ORVIA_BENCH_CHILD set), so dynamic loading and static initialisation count. Each run
// has a fresh home and configuration, but the cache folder (GStreamer's plug-in registry,
// Qt's shader cache) is shared, as on a user's machine after the first start; that
// first, cold start is run once before and reported apart. Run under Xvfb:
//   dbus-run-session -- xvfb-run -a build/bench/bench_startup [runs]
#include "app/App.h"

#include <QDir>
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
#include <sys/resource.h>
#include <unistd.h>

static qint64 nowNs() {
	timespec ts;
	clock_gettime(CLOCK_BOOTTIME, &ts);
	return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// When the kernel started this process, on the same clock (10 ms resolution).
static qint64 processStartNs() {
	QFile stat("/proc/self/stat");
	if (!stat.open(QIODevice::ReadOnly)) return nowNs();
	const QByteArray line = stat.readAll();
	const auto fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
	return fields.value(19).toLongLong() * (1000000000 / sysconf(_SC_CLK_TCK));
}

// CPU time of the whole process so far: less sensitive than wall time to a busy machine.
static double cpuMs() {
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
	       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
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
	const qint64 mainNs = nowNs();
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
	double frameCpuMs = 0;
	auto finish = [&]() {
		if (frameNs < 0 || onNs < 0) return;
		// Idle for a while so the memory figure is the steady one.
		QTimer::singleShot(2000, app.get(), [&]() {
			printf("%.1f %.1f %lld %.1f %.1f\n", (frameNs - t0) / 1e6, (onNs - t0) / 1e6, residentKiB(),
			       (mainNs - t0) / 1e6, frameCpuMs);
			fflush(stdout);
			QCoreApplication::exit(0);
		});
	};
	QObject::connect(app.get(), &App::mainWindowChanged, app.get(), [&]() {
		QObject::connect(
		    app->getMainWindow(), &QQuickWindow::frameSwapped, app.get(),
		    [&]() {
			    frameNs = nowNs();
			    frameCpuMs = cpuMs();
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
	if (qEnvironmentVariableIsSet("ORVIA_BENCH_CHILD")) return child(processStartNs());
	const int runs = argc > 1 ? atoi(argv[1]) : 7;
	QList<double> frames, ons, rss, cpus;
	QTemporaryDir cache;
	for (int run = -1; run < runs; ++run) {
		QTemporaryDir home;
		QProcess process;
		auto env = QProcessEnvironment::systemEnvironment();
		// The font cache stays: a user's machine has it warm.
		for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
			env.insert(var, home.path() + "/" + var);
		env.insert("XDG_CACHE_HOME", cache.path());
		// A session has its runtime folder; without one, D-Bus clients try to launch a bus.
		QDir().mkpath(home.path() + "/XDG_RUNTIME_DIR");
		QFile::setPermissions(home.path() + "/XDG_RUNTIME_DIR", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		env.insert("QT_LOGGING_RULES", "*.debug=false");
		env.insert("ORVIA_BENCH_CHILD", "1");
		process.setProcessEnvironment(env);
		process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
		process.start(argv[0], {});
		if (!process.waitForFinished(60000) || process.exitCode() != 0) {
			fprintf(stderr, "run %d failed\n", run);
			return 1;
		}
		const auto fields = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
		if (run < 0) {
			printf("cold start (empty cache folder): first frame %s ms, core On %s ms\n", fields.value(0).constData(),
			       fields.value(1).constData());
			continue;
		}
		frames << fields.value(0).toDouble();
		ons << fields.value(1).toDouble();
		rss << fields.value(2).toDouble() / 1024.0;
		cpus << fields.value(4).toDouble();
		printf("run %d: first frame %s ms, core On %s ms, RSS %.1f MiB (main() entered at %s ms, "
		       "CPU time at first frame %s ms)\n",
		       run, fields.value(0).constData(), fields.value(1).constData(), rss.last(), fields.value(3).constData(),
		       fields.value(4).constData());
	}
	auto median = [](QList<double> values) {
		std::sort(values.begin(), values.end());
		return values.at(values.size() / 2);
	};
	printf("median of %d runs: first frame %.1f ms, core On %.1f ms, RSS idle %.1f MiB\n", runs, median(frames),
	       median(ons), median(rss));
	printf("median CPU time to the first frame: %.1f ms\n", median(cpus));
	printf("best run: first frame %.1f ms, core On %.1f ms\n", *std::min_element(frames.begin(), frames.end()),
	       *std::min_element(ons.begin(), ons.end()));
	return 0;
}
