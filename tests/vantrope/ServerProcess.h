#pragma once

// A server program run by a test on the loopback interface, in the foreground:
// taken down with the test even when the test is killed, stopped by its process
// id, its output kept in a log file.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "TestPeers.h"

namespace testpeers {

class ServerProcess {
public:
	// A port the server must listen on, TCP or UDP.
	struct Port {
		quint16 number;
		bool tcp = true;
	};

	ServerProcess() = default;
	ServerProcess(const ServerProcess &) = delete;
	ServerProcess &operator=(const ServerProcess &) = delete;
	~ServerProcess() { stop(); }

	// Empty once every port is taken, else what went wrong.
	QString launch(const QString &program, const QStringList &arguments, const QString &logFile,
	               const std::vector<Port> &ports) {
		mLogFile = logFile;
		process.setProcessChannelMode(QProcess::MergedChannels);
		process.setStandardOutputFile(logFile);
		// It goes down with the test; its own workers share its process group, which the
		// stop takes down whole.
		process.setChildProcessModifier([] {
			prctl(PR_SET_PDEATHSIG, SIGTERM);
			setpgid(0, 0);
		});
		process.start(program, arguments);
		if (!process.waitForStarted(5000)) return program + " does not start: " + process.errorString();
		// A loaded machine may take many seconds to bring up a server with TLS: the wait ends as soon as it listens.
		for (int wait = 0; wait < 600 && process.state() == QProcess::Running; ++wait) {
			bool ready = true;
			for (const auto &port : ports)
				ready = ready && portTaken(port.number, port.tcp);
			if (ready) return {};
			QTest::qWait(50);
		}
		// The log's end says why: a test's message is cut after a thousand characters or so.
		const QString state = process.state() == QProcess::Running
		                          ? QStringLiteral(" is not listening")
		                          : QStringLiteral(" stopped (exit code %1)").arg(process.exitCode());
		return program + state + ":\n" + QString::fromUtf8(log().right(700));
	}

	void stop() {
		if (process.state() == QProcess::NotRunning) return;
		const pid_t group = pid_t(process.processId());
		process.terminate();
		if (!process.waitForFinished(10000)) process.kill();
		process.waitForFinished(3000);
		// A server killed before it stopped its workers leaves them running, orphaned.
		if (group > 0) ::kill(-group, SIGKILL);
	}

	QByteArray log() const {
		QFile file(mLogFile);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}

	QProcess process;

private:
	QString mLogFile;
};

// One of the Python servers of this folder: "SCRIPT PORT [ARGUMENTS…]", which
// prints "ready" once it listens.
class PythonServer {
public:
	bool start(const QString &script, const QStringList &arguments = {}) {
		port = freePort();
		process.start("python3", QStringList{script, QString::number(port)} + arguments);
		return process.waitForReadyRead(10000) && process.readAll().contains("ready");
	}
	~PythonServer() {
		process.terminate();
		if (!process.waitForFinished(3000)) process.kill();
		process.waitForFinished(3000);
	}
	QProcess process;
	quint16 port = 0;
};

} // namespace testpeers
