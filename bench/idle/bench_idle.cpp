// What the program costs while nothing happens: one account registered to
// kamailio on the loopback, the main window shown and left alone, and the
// process's own CPU time (every thread, from getrusage) over 30 s of that idle,
// as a share of one core. The machine's other load does not count. Each run is a
// fresh process (this program started again with ORVIA_BENCH_CHILD set) on a copy
// of a home made once by a real sign-in. Run under Xvfb:
//   dbus-run-session -- xvfb-run -a build/bench/bench_idle [runs [seconds idle]]
// ORVIA_BENCH_PROFILE holds a command started when the measured idle begins, "%p"
// standing for the child's process id, e.g.
//   ORVIA_BENCH_PROFILE="perf record -g -p %p -o /tmp/idle.data -- sleep 30"
// (its own time is not the child's; the figure of a profiled run is not the idle one).
#include "../ProgramChild.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kIdleMs = 30000;
// The smoke run measures a shorter idle: its second argument, in seconds, reaches the child here.
constexpr const char *kIdleVariable = "ORVIA_BENCH_IDLE_MS";
// After the first frame and the registration: what start-up left queued has run by then.
constexpr int kSettleMs = 5000;

bool registered(App &app) {
	const auto accounts = app.getAccountList();
	const auto account = accounts ? accounts->getDefaultAccountCore() : nullptr;
	return account && account->getRegistrationState() == VantropeEnums::RegistrationState::Ok;
}

void startProfiler() {
	QStringList command = qEnvironmentVariable("ORVIA_BENCH_PROFILE")
	                          .replace("%p", QString::number(getpid()))
	                          .split(' ', Qt::SkipEmptyParts);
	if (!command.isEmpty()) QProcess::startDetached(command.takeFirst(), command);
}

// One start as main() does it; once the window is drawn and the account registered, reports
// "cpu_ms wall_ms" of the idle that follows.
int idleChild() {
	char name[] = "orviadesk";
	char *argv[] = {name, nullptr};
	int argc = 1;
	QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
	auto format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);
	setlocale(LC_CTYPE, "C.UTF-8");
	auto app = QSharedPointer<App>::create(argc, argv);
	bool drawn = false;
	bool measuring = false;
	QElapsedTimer wall;
	double startCpu = 0;
	int code = 1;
	auto measure = [&]() {
		if (measuring) return;
		measuring = true;
		startProfiler();
		wall.start();
		startCpu = programchild::cpuMs();
		const int idleMs =
		    qEnvironmentVariableIntValue(kIdleVariable) > 0 ? qEnvironmentVariableIntValue(kIdleVariable) : kIdleMs;
		QTimer::singleShot(idleMs, app.get(), [&]() {
			printf("%.1f %.1f\n", programchild::cpuMs() - startCpu, double(wall.elapsed()));
			fflush(stdout);
			code = 0;
			QCoreApplication::exit(0);
		});
	};
	auto settled = [&]() {
		if (registered(*app)) return measure();
		fprintf(stderr, "the account is not registered %d ms after the first frame\n", kSettleMs);
		QCoreApplication::exit(1);
	};
	auto ready = [&]() {
		if (drawn && app->getCoreStarted()) QTimer::singleShot(kSettleMs, app.get(), settled);
	};
	QObject::connect(app.get(), &App::mainWindowChanged, app.get(), [&]() {
		if (!app->getMainWindow()) return;
		QObject::connect(
		    app->getMainWindow(), &QQuickWindow::frameSwapped, app.get(),
		    [&]() {
			    drawn = true;
			    ready();
		    },
		    Qt::SingleShotConnection);
	});
	QObject::connect(app.get(), &App::coreStartedChanged, app.get(), [&](bool started) {
		if (started) ready();
	});
	QTimer::singleShot(120000, app.get(), []() { QCoreApplication::exit(2); });
	app->initCore();
	app->setSelf(app);
	app->exec();
	app->clean();
	return code;
}
} // namespace

int main(int argc, char *argv[]) {
	const QByteArray mode = qgetenv("ORVIA_BENCH_CHILD");
	if (mode.startsWith("signin:")) return programchild::signInChild(QString::fromUtf8(mode.mid(7)));
	if (mode == "idle") return idleChild();
	QCoreApplication app(argc, argv);
	const int runs = argc > 1 ? atoi(argv[1]) : 3;
	if (argc > 2) qputenv(kIdleVariable, QByteArray::number(atoi(argv[2]) * 1000));
	programchild::SeedHome home;
	if (!home.make(argv[0])) return 1;
	QList<double> shares;
	for (int run = 0; run < runs; ++run) {
		const auto fields = programchild::runChild(argv[0], "idle", home.cache.path(), home.seed(), {}, 180000);
		if (fields.size() < 2) {
			fprintf(stderr, "run %d failed\n", run);
			return 1;
		}
		const double cpu = fields.value(0).toDouble(), wallMs = fields.value(1).toDouble();
		shares << 100.0 * cpu / wallMs;
		printf("run %d: %.1f ms of CPU in %.1f s idle: %.2f %% of a core\n", run, cpu, wallMs / 1000, shares.last());
		fflush(stdout);
	}
	std::sort(shares.begin(), shares.end());
	printf("median of %d runs: %.2f %% of a core while idle (target 0.5 %%)\n", runs, shares.at(shares.size() / 2));
	return 0;
}
