#pragma once

// The real program started as a user would: it runs until its window is shown
// with the core On, then gets SIGTERM as from the session, and must end.

#include "TestPaths.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <functional>

namespace programrun {

struct Run {
	int exitCode = -100; // -100: never ready, or did not end; -200: crashed
	QByteArray out;
	QByteArray err;
};

// `whileRunning` is called once the program is ready, before it is asked to stop.
// Ready means its window shown with the core On, as its output says; `isReady`
// replaces that reading for a run whose output does not say it.
inline Run startAndQuit(const QStringList &arguments, QProcessEnvironment env,
                        const std::function<void()> &whileRunning = {},
                        const std::function<bool(const Run &)> &isReady = {}) {
	Run run;
	QProcess process;
	env.insert("QT_LOGGING_RULES", "orviadesk.*.debug=true;qt.*.debug=false");
	process.setProcessEnvironment(env);
	process.start(testpaths::buildPath(ORVIADESK_BINARY), arguments);
	if (!process.waitForStarted(10000)) return run;
	auto read = [&]() {
		run.out += process.readAllStandardOutput();
		run.err += process.readAllStandardError();
	};
	auto ready = [&]() {
		read();
		if (isReady) return isReady(run);
		return run.out.contains("Openning window") && run.out.contains("Core global state changed : 2");
	};
	QDeadlineTimer deadline(30000);
	while (!ready() && process.state() == QProcess::Running && !deadline.hasExpired())
		process.waitForReadyRead(100);
	if (process.state() == QProcess::NotRunning) {
		read();
		qWarning().noquote() << run.out << run.err;
		return run;
	}
	if (whileRunning) whileRunning();
	::kill(process.processId(), SIGTERM);
	if (!process.waitForFinished(20000)) {
		process.kill();
		process.waitForFinished();
		return run;
	}
	read();
	run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
	return run;
}

} // namespace programrun
