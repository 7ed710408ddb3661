// Start-up timing against a floor measured in the same run: a bare
// QQuickWindow with one rectangle, on the same Qt and platform, and the real
// program on a fresh home and on a home with one account registered to
// kamailio. For each: from process start (as the kernel records it) to the
// first frame, and the resident memory once idle. Each run is a fresh process
// (this program started again with ORVIA_BENCH_CHILD set), so dynamic loading
// and static initialisation count. The cache folder (GStreamer's plug-in
// registry, Qt's and the driver's shader caches) is shared, as on a user's
// machine after a few starts; the first, cold start and the first start with
// the account are reported apart, and a few more of each warm the caches.
// Run under Xvfb:
//   dbus-run-session -- xvfb-run -a build/bench/bench_startup [runs]
// To see where one start spends its time, run a child alone (ORVIA_BENCH_CHILD
// set to "app" or "floor", on a home of its own) with ORVIA_BENCH_TRACE set: it
// writes the time of each phase to the standard error. ORVIA_BENCH_VERBOSE gives
// the program its verbose log; ORVIA_BENCH_QUICK_EXIT ends the child right after
// its report, with its memory still allocated, for a heap profiler, and ORVIA_BENCH_WRAP runs the measured
// children under the command it holds (e.g. "heaptrack": one file a child, named after its process id).
#include "../ProgramChild.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSurfaceFormat>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using programchild::cpuMs;
using programchild::runChild;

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

// With ORVIA_BENCH_SMAPS set, the idle process's memory map is copied there, to see where the memory goes;
// with ORVIA_BENCH_GRAB set, a picture of the idle window is saved there, to see what was drawn.
static void dumpMemoryMap() {
	// "%p" in the path stands for the process id: one map a child.
	const QString target = qEnvironmentVariable("ORVIA_BENCH_SMAPS").replace("%p", QString::number(getpid()));
	if (target.isEmpty()) return;
	QFile map("/proc/self/smaps"), copy(target);
	if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
		copy.write(map.readAll());
}

static qint64 residentKiB() {
	QFile status("/proc/self/status");
	if (!status.open(QIODevice::ReadOnly)) return -1;
	for (const auto &line : status.readAll().split('\n'))
		if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
	return -1;
}

static bool tracing() {
	static const bool on = qEnvironmentVariableIsSet("ORVIA_BENCH_TRACE");
	return on;
}

static void trace(qint64 t0, const char *phase) {
	if (tracing()) fprintf(stderr, "TRACE %s %.1f\n", phase, (nowNs() - t0) / 1e6);
}

// The window's first frames, phase by phase; the render phases come from the render thread.
static void traceWindow(qint64 t0, QQuickWindow *window) {
	if (!tracing()) return;
	const auto on = [t0, window](auto signal, const char *phase) {
		QObject::connect(
		    window, signal, window, [t0, phase]() { trace(t0, phase); }, Qt::DirectConnection);
	};
	on(&QQuickWindow::sceneGraphInitialized, "scene-graph");
	on(&QQuickWindow::beforeSynchronizing, "sync");
	on(&QQuickWindow::beforeRendering, "render");
	on(&QQuickWindow::afterRendering, "rendered");
	on(&QQuickWindow::frameSwapped, "swapped");
}

// One start, the way main() does it, reporting "frame_ms on_ms rss_kib".
static int child(qint64 t0) {
	const qint64 mainNs = nowNs();
	char name[] = "orviadesk";
	char verbose[] = "--verbose";
	char *argv[] = {name, verbose, nullptr};
	int argc = qEnvironmentVariableIsSet("ORVIA_BENCH_VERBOSE") ? 2 : 1;
	QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
	auto format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);
	setlocale(LC_CTYPE, "C.UTF-8");
	trace(t0, "main");
	auto app = QSharedPointer<App>::create(argc, argv);
	trace(t0, "application");
	qint64 frameNs = -1, onNs = -1;
	double frameCpuMs = 0;
	auto finish = [&]() {
		if (frameNs < 0 || onNs < 0) return;
		// Idle for a while so the memory figure is the steady one.
		QTimer::singleShot(2000, app.get(), [&]() {
			dumpMemoryMap();
			printf("%.1f %.1f %lld %.1f %.1f\n", (frameNs - t0) / 1e6, (onNs - t0) / 1e6, residentKiB(),
			       (mainNs - t0) / 1e6, frameCpuMs);
			fflush(stdout);
			// After the figures: the grab itself takes memory.
			const QString grab = qEnvironmentVariable("ORVIA_BENCH_GRAB");
			if (!grab.isEmpty()) app->getMainWindow()->grabWindow().save(grab);
			if (qEnvironmentVariableIsSet("ORVIA_BENCH_QUICK_EXIT")) _exit(0);
			QCoreApplication::exit(0);
		});
	};
	QObject::connect(app.get(), &App::mainWindowChanged, app.get(), [&]() {
		trace(t0, "window");
		traceWindow(t0, app->getMainWindow());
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
	trace(t0, "core-started");
	app->setSelf(app);
	const int code = app->exec();
	app->clean();
	return code;
}

// The floor: what any Qt Quick window costs on this machine.
class FloorRectangle : public QQuickItem {
public:
	FloorRectangle() { setFlag(ItemHasContents); }
	QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override {
		auto *rect = static_cast<QSGSimpleRectNode *>(node);
		if (!rect) rect = new QSGSimpleRectNode(boundingRect(), QColor("#FE5E00"));
		rect->setRect(boundingRect());
		return rect;
	}
};

static int floorChild(qint64 t0) {
	const qint64 mainNs = nowNs();
	char name[] = "floor";
	char *argv[] = {name, nullptr};
	int argc = 1;
	QGuiApplication app(argc, argv);
	trace(t0, "application");
	QQuickWindow window;
	window.resize(1512, 982);
	trace(t0, "window");
	traceWindow(t0, &window);
	FloorRectangle rectangle;
	rectangle.setParentItem(window.contentItem());
	rectangle.setSize(QSizeF(400, 300));
	qint64 frameNs = -1;
	double frameCpuMs = 0;
	QObject::connect(
	    &window, &QQuickWindow::frameSwapped, &app,
	    [&]() {
		    frameNs = nowNs();
		    frameCpuMs = cpuMs();
		    QTimer::singleShot(2000, &app, [&]() {
			    dumpMemoryMap();
			    printf("%.1f %.1f %lld %.1f %.1f\n", (frameNs - t0) / 1e6, 0.0, residentKiB(), (mainNs - t0) / 1e6,
			           frameCpuMs);
			    fflush(stdout);
			    if (qEnvironmentVariableIsSet("ORVIA_BENCH_QUICK_EXIT")) _exit(0);
			    QCoreApplication::exit(0);
		    });
	    },
	    Qt::SingleShotConnection);
	window.show();
	return app.exec();
}

static double median(QList<double> values) {
	std::sort(values.begin(), values.end());
	return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

int main(int argc, char *argv[]) {
	const QByteArray mode = qgetenv("ORVIA_BENCH_CHILD");
	if (mode == "floor") return floorChild(processStartNs());
	if (mode.startsWith("signin:")) return programchild::signInChild(QString::fromUtf8(mode.mid(7)));
	if (!mode.isEmpty()) return child(processStartNs());
	QCoreApplication app(argc, argv);
	const int runs = argc > 1 ? atoi(argv[1]) : 7;
	// The home with one registered account, made once by a real sign-in.
	programchild::SeedHome home;
	if (!home.make(argv[0])) return 1;
	const QTemporaryDir &cache = home.cache;
	const QString seed = home.seed();

	const auto cold = runChild(argv[0], "app", cache.path());
	if (cold.isEmpty()) return 1;
	printf("cold start (empty cache folder): first frame %s ms, core On %s ms\n", cold.value(0).constData(),
	       cold.value(1).constData());
	// The main page draws what the sign-in page does not, and the driver's shader cache takes a few
	// starts to hold every state a window draws (what a start draws depends a little on timing): a
	// few unmeasured starts of each variant, as a user's machine has had, before the measured ones.
	// A single run (the smoke pass) only proves each variant starts, which its one measured round does.
	const int warmUps = runs > 1 ? 3 : 0;
	for (int warmUp = 0; warmUp < warmUps; ++warmUp) {
		const auto floor = runChild(argv[0], "floor", cache.path());
		const auto fresh = runChild(argv[0], "app", cache.path());
		const auto account = runChild(argv[0], "app", cache.path(), seed);
		if (floor.isEmpty() || fresh.isEmpty() || account.isEmpty()) return 1;
		if (warmUp == 0)
			printf("first start with the account: first frame %s ms, core On %s ms, RSS %.1f MiB\n",
			       account.value(0).constData(), account.value(1).constData(), account.value(2).toDouble() / 1024.0);
	}

	struct Variant {
		const char *name;
		QByteArray mode;
		QString seed;
		QList<double> frames, ons, rss, cpus;
	};
	Variant variants[] = {{"floor (bare window)", "floor", {}, {}, {}, {}, {}},
	                      {"program, fresh home", "app", {}, {}, {}, {}, {}},
	                      {"program, one registered account", "app", seed, {}, {}, {}, {}}};
	// Interleaved, so a busy moment of the machine weighs on every variant alike.
	for (int run = 0; run < runs; ++run) {
		for (auto &variant : variants) {
			const auto fields = runChild(argv[0], variant.mode, cache.path(), variant.seed);
			if (fields.isEmpty()) {
				fprintf(stderr, "run %d of %s failed\n", run, variant.name);
				return 1;
			}
			variant.frames << fields.value(0).toDouble();
			variant.ons << fields.value(1).toDouble();
			variant.rss << fields.value(2).toDouble() / 1024.0;
			variant.cpus << fields.value(4).toDouble();
			printf("run %d, %s: first frame %s ms, core On %s ms, RSS %.1f MiB (main() at %s ms, CPU time at first "
			       "frame %s ms)\n",
			       run, variant.name, fields.value(0).constData(), fields.value(1).constData(), variant.rss.last(),
			       fields.value(3).constData(), fields.value(4).constData());
		}
	}
	printf("\nmedian of %d runs:\n", runs);
	for (const auto &variant : variants)
		printf("  %-34s first frame %7.1f ms, core On %7.1f ms, RSS idle %6.1f MiB, CPU to first frame %7.1f ms\n",
		       variant.name, median(variant.frames), median(variant.ons), median(variant.rss), median(variant.cpus));
	const auto &floor = variants[0];
	for (int i = 1; i < 3; ++i)
		printf("gap to the floor, %s: first frame +%.1f ms (limit 150), RSS idle +%.1f MiB (limit 50)\n",
		       variants[i].name, median(variants[i].frames) - median(floor.frames),
		       median(variants[i].rss) - median(floor.rss));
	return 0;
}
