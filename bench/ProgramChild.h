#pragma once

// The real program started again as a child of a benchmark (this executable run
// with ORVIA_BENCH_CHILD set) on a home of its own, and the sign-in that makes a
// home with one account registered to kamailio.

#include "Kamailio.h"
#include "app/App.h"
#include "core/login/LoginPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace programchild {

// CPU time of the whole process so far, every thread: less sensitive than wall time to a busy machine.
inline double cpuMs() {
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
	       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Once, before the measured runs: signs in to kamailio so the account's home can be copied.
inline int signInChild(const QString &server) {
	char name[] = "orviadesk";
	char *argv[] = {name, nullptr};
	int argc = 1;
	auto app = QSharedPointer<App>::create(argc, argv);
	LoginPage page;
	QObject::connect(app.get(), &App::coreStartedChanged, app.get(), [&](bool started) {
		if (started)
			page.login("alice", testpeers::Kamailio::password("alice"), "", server, VantropeEnums::TransportType::Udp);
	});
	QObject::connect(&page, &LoginPage::registrationStateChanged, app.get(), [&]() {
		if (page.getRegistrationState() == vantrope::RegistrationState::Ok) QCoreApplication::exit(0);
	});
	QTimer::singleShot(30000, app.get(), []() { QCoreApplication::exit(2); });
	app->initCore();
	app->setSelf(app);
	const int code = app->exec();
	app->clean();
	return code;
}

inline bool copyTree(const QString &from, const QString &to) {
	QDir source(from);
	if (!source.exists()) return true;
	QDir().mkpath(to);
	for (const auto &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
		const QString target = to + "/" + entry.fileName();
		if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
	}
	return true;
}

// One child process on a home of its own (copied from `seed` when given); its
// report line split in fields, empty when it failed. ORVIA_BENCH_WRAP runs the
// measured children under the command it holds (a heap profiler, say).
inline QList<QByteArray> runChild(const char *program, const QByteArray &mode, const QString &cache,
                                  const QString &seed = {}, const QString &home = {}, int timeoutMs = 120000) {
	QTemporaryDir fresh;
	const QString root = home.isEmpty() ? fresh.path() : home;
	QProcess process;
	auto env = QProcessEnvironment::systemEnvironment();
	// The font cache stays: a user's machine has it warm.
	for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
		env.insert(var, root + "/" + var);
		if (!seed.isEmpty() && !copyTree(seed + "/" + var, root + "/" + var)) return {};
	}
	env.insert("XDG_CACHE_HOME", cache);
	// A session has its runtime folder.
	QDir().mkpath(root + "/XDG_RUNTIME_DIR");
	QFile::setPermissions(root + "/XDG_RUNTIME_DIR", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	// With no session bus named, libdbus launches one through the X display, and a child on another
	// home than the one that launched the first waited seconds for a bus it never reached: the
	// child then sees no bus, at once, unless the benchmark runs on one (dbus-run-session).
	if (!env.contains("DBUS_SESSION_BUS_ADDRESS"))
		env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root + "/XDG_RUNTIME_DIR/bus");
	env.insert("QT_LOGGING_RULES", "*.debug=false");
	env.insert("ORVIA_BENCH_CHILD", QString::fromUtf8(mode));
	process.setProcessEnvironment(env);
	process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
	QStringList wrap = qEnvironmentVariable("ORVIA_BENCH_WRAP").split(' ', Qt::SkipEmptyParts);
	if (mode.startsWith("signin:")) wrap.clear();
	wrap << QString::fromLocal8Bit(program);
	process.start(wrap.takeFirst(), wrap);
	if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) return {};
	return process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
}

// kamailio on the loopback and a home of a user signed in to it as alice, made once by a real
// sign-in, for the measured children to start from; the font cache they share.
struct SeedHome {
	QTemporaryDir cache;
	QTemporaryDir work;
	testpeers::Kamailio proxy;

	QString seed() const { return work.filePath("seed"); }
	// False, with the reason on the error output, when the proxy or the sign-in failed.
	bool make(const char *program) {
		const QString error = proxy.start(work.filePath("kamailio"));
		if (!error.isEmpty()) {
			fprintf(stderr, "kamailio: %s\n", qPrintable(error));
			return false;
		}
		QDir().mkpath(seed());
		if (runChild(program, "signin:127.0.0.1:" + QByteArray::number(proxy.port), cache.path(), {}, seed())
		        .isEmpty()) {
			fprintf(stderr, "the sign-in of the seed home failed\n");
			return false;
		}
		return true;
	}
};

} // namespace programchild
