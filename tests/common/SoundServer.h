#pragma once

// A PulseAudio server of the test's own, on a socket in a folder of the test's, with the
// modules it is given (virtual sinks and sources); this process's Qt Multimedia finds that
// server and no other. Stopped by its process id when the object goes.
//
// Its programs are started with posix_spawn, never QProcess: the ThreadSanitizer pass took the
// stack that QProcess's child wrote for the test's own, and saw races in it that are none.

#include <QDir>
#include <QFile>
#include <QTest>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class SoundServer {
public:
	explicit SoundServer(const QString &folder) : mFolder(folder), mSocket(QDir(folder).filePath("native")) {}
	~SoundServer() {
		if (mPid <= 0) return;
		kill(mPid, SIGTERM);
		waitpid(mPid, nullptr, 0);
	}
	SoundServer(const SoundServer &) = delete;
	SoundServer &operator=(const SoundServer &) = delete;

	// `modules`: each module's line ("module-null-sink sink_name=..."). Before any use of Qt Multimedia.
	bool start(const QStringList &modules) {
		QStringList arguments = {"-n",
		                         "--daemonize=no",
		                         "--exit-idle-time=-1",
		                         "--use-pid-file=false",
		                         "-L",
		                         QString("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(mSocket)};
		for (const QString &module : modules)
			arguments << "-L" << module;
		const QStringList environment = {"HOME=" + mFolder, "XDG_RUNTIME_DIR=" + mFolder,
		                                 "PULSE_RUNTIME_PATH=" + QDir(mFolder).filePath("pulse")};
		const int log = open(QFile::encodeName(QDir(mFolder).filePath("pulseaudio.log")).constData(),
		                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
		mPid = spawn("pulseaudio", arguments, environment, log);
		if (log >= 0) close(log);
		if (mPid <= 0) {
			qWarning("pulseaudio is not installed (scripts/install-deps installs it)");
			return false;
		}
		qputenv("PULSE_SERVER", address().toUtf8());
		return QTest::qWaitFor([this]() { return QFile::exists(mSocket); }, 10000);
	}
	QString address() const { return "unix:" + mSocket; }

	// What pactl prints; `ok` tells whether it ran and succeeded within 5 s.
	QByteArray pactl(const QStringList &arguments, bool *ok) const {
		if (ok) *ok = false;
		int output[2];
		if (pipe2(output, O_CLOEXEC) != 0) return {};
		const pid_t pid = spawn("pactl", arguments, {"PULSE_SERVER=" + address(), "HOME=" + mFolder}, output[1]);
		close(output[1]);
		QByteArray printed;
		const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
		pollfd readable{output[0], POLLIN, 0};
		// Its output ends as it exits; past the time, it is stopped.
		bool ended = false;
		while (pid > 0 && !ended) {
			const auto left =
			    std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
			if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
			char buffer[4096];
			const ssize_t size = read(output[0], buffer, sizeof buffer);
			if (size > 0) printed.append(buffer, static_cast<int>(size));
			ended = size <= 0;
		}
		close(output[0]);
		if (pid <= 0) return {};
		if (!ended) kill(pid, SIGKILL);
		int status = 0;
		if (waitpid(pid, &status, 0) != pid || !ended) return {};
		if (ok) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
		return printed;
	}
	bool pactl(const QStringList &arguments) const {
		bool ok = false;
		pactl(arguments, &ok);
		return ok;
	}
	// How many streams of `kind` ("sink-inputs", "source-outputs") the server plays or records; -1 unknown.
	int streams(const QString &kind) const {
		bool ok = false;
		const QByteArray listed = pactl({"list", "short", kind}, &ok);
		return ok ? static_cast<int>(listed.count('\n')) : -1;
	}

private:
	// `program` found on the search path, its output (and errors) to `output` when given; its id, or -1.
	static pid_t spawn(const char *program, const QStringList &arguments, const QStringList &environment, int output) {
		std::vector<QByteArray> texts = {program};
		for (const QString &argument : arguments)
			texts.push_back(argument.toUtf8());
		std::vector<QByteArray> variables;
		for (const QString &variable : environment)
			variables.push_back(variable.toUtf8());
		std::vector<char *> argv, envp;
		for (auto &text : texts)
			argv.push_back(text.data());
		argv.push_back(nullptr);
		for (auto &variable : variables)
			envp.push_back(variable.data());
		envp.push_back(nullptr);
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		if (output >= 0) {
			posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
			posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
		}
		pid_t pid = -1;
		const int error = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), envp.data());
		posix_spawn_file_actions_destroy(&actions);
		return error == 0 ? pid : -1;
	}

	QString mFolder;
	QString mSocket;
	pid_t mPid = -1;
};
