#pragma once

// One end of a call in a process of its own: this benchmark's program run again with "--end"
// and the arguments given, talking through its standard input and output. It prints "ready"
// once it runs; "quit" on its input ends it, else it is killed by its process id.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace bench {

class EndProcess {
public:
	EndProcess() { mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel); }
	~EndProcess() {
		if (mProcess.state() == QProcess::NotRunning) return;
		mProcess.write("quit\n");
		if (!mProcess.waitForFinished(5000)) mProcess.kill();
		mProcess.waitForFinished(3000);
	}
	EndProcess(const EndProcess &) = delete;
	EndProcess &operator=(const EndProcess &) = delete;

	// `arguments` after "--end FOLDER"; true once it said "ready".
	bool start(const QString &folder, const QStringList &arguments) {
		QDir().mkpath(folder);
		mProcess.start(QCoreApplication::applicationFilePath(), QStringList{"--end", folder} + arguments);
		return !expect("ready").isEmpty();
	}
	// The next line of its output starts with `word`; the line, or empty after 20 s without it.
	QByteArray expect(const QByteArray &word) {
		QDeadlineTimer deadline(20000);
		while (!mProcess.canReadLine()) {
			if (deadline.hasExpired() || mProcess.state() == QProcess::NotRunning) return {};
			mProcess.waitForReadyRead(100);
		}
		const QByteArray line = mProcess.readLine().trimmed();
		return line.startsWith(word) ? line : QByteArray();
	}
	QByteArray ask(const QByteArray &command, const QByteArray &answer) {
		mProcess.write(command + "\n");
		return expect(answer);
	}
	qint64 pid() const { return mProcess.processId(); }

private:
	QProcess mProcess;
};

// The end's side: says "ready", then hands `answer` each line of its input until "quit" (or
// the input closing) ends the application's loop, which it runs.
inline int runEndCommands(QCoreApplication &app, const std::function<void(const char *line)> &answer) {
	QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
	QObject::connect(&input, &QSocketNotifier::activated, [&] {
		char line[64] = {};
		const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
		if (got <= 0 || !strncmp(line, "quit", 4))
			app.quit();
		else
			answer(line);
		fflush(stdout);
	});
	printf("ready\n");
	fflush(stdout);
	return app.exec();
}

} // namespace bench
