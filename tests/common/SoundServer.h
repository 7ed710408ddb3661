#pragma once

// A PulseAudio server of the test's own, on a socket in a folder of the test's, with the
// modules it is given (virtual sinks and sources); this process's Qt Multimedia finds that
// server and no other. Stopped by its process when the object goes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

class SoundServer {
public:
	explicit SoundServer(const QString &folder) : mFolder(folder), mSocket(QDir(folder).filePath("native")) {}
	~SoundServer() {
		if (mServer.state() == QProcess::NotRunning) return;
		mServer.terminate();
		if (!mServer.waitForFinished(5000)) mServer.kill();
	}
	SoundServer(const SoundServer &) = delete;
	SoundServer &operator=(const SoundServer &) = delete;

	// `modules`: each module's line ("module-null-sink sink_name=..."). Before any use of Qt Multimedia.
	bool start(const QStringList &modules) {
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert("HOME", mFolder);
		environment.insert("XDG_RUNTIME_DIR", mFolder);
		environment.insert("PULSE_RUNTIME_PATH", QDir(mFolder).filePath("pulse"));
		mServer.setProcessEnvironment(environment);
		mServer.setStandardOutputFile(QDir(mFolder).filePath("pulseaudio.log"));
		mServer.setStandardErrorFile(QDir(mFolder).filePath("pulseaudio.log"));
		QStringList arguments = {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false", "-L",
		                         QString("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(mSocket)};
		for (const QString &module : modules)
			arguments << "-L" << module;
		mServer.start("pulseaudio", arguments);
		if (!mServer.waitForStarted(5000)) {
			qWarning("pulseaudio is not installed (scripts/install-deps installs it)");
			return false;
		}
		qputenv("PULSE_SERVER", address().toUtf8());
		return QTest::qWaitFor([this]() { return QFile::exists(mSocket); }, 10000);
	}
	QString address() const { return "unix:" + mSocket; }

	// What pactl prints; `ok` tells whether it ran and succeeded.
	QByteArray pactl(const QStringList &arguments, bool *ok) const {
		QProcess process;
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert("PULSE_SERVER", address());
		process.setProcessEnvironment(environment);
		process.start("pactl", arguments);
		const bool done = process.waitForFinished(5000) && process.exitCode() == 0;
		if (ok) *ok = done;
		return process.readAllStandardOutput();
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
	QString mFolder;
	QString mSocket;
	QProcess mServer;
};
