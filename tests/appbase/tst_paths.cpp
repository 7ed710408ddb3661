/*
 * Tests the folder and file look-ups of AppPaths, mostly against Qt's test-mode locations and a
 * temporary folder. Cases that depend on the executable's own folder, or that end the process, run
 * in a second process: startChild() launches a program with ORVIA_PATHS_CHILD set, main() then
 * calls runChild() instead of the tests, and the answer comes back through standard output,
 * standard error and the exit state. The slots share the test-mode folders and run in declaration
 * order, so what one slot creates is there for the next.
 */
#include "base/paths/AppPaths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Child modes of this executable, chosen by ORVIA_PATHS_CHILD.
int runChild(const QString &mode) {
	// Only the answer goes to the standard output: not the lines of the program's logger, which
	// comes with the core's library.
	qInstallMessageHandler(nullptr);
	// packageLayout() reads these four lines by position, so their order and number are a contract
	// between the two.
	if (mode == "package") {
		QTextStream out(stdout);
		out << AppPaths::getPackageDir().absolutePath() << '\n'
		    << AppPaths::getPackageDataDirPath() << '\n'
		    << AppPaths::getFactoryConfigFilePath() << '\n'
		    << AppPaths::getMediaPluginsDirPath() << '\n';
	} else if (mode.startsWith("dir:")) {
		// The mode carries its argument: mid(4) drops "dir:", so "dir:/tmp/x" names "/tmp/x".
		// Reaching the return below means the location was accepted.
		AppPaths::ensureDirPathExists(mode.mid(4));
	} else if (mode.startsWith("file:")) {
		AppPaths::ensureFilePathExists(mode.mid(5));
	}
	return 0;
}

// Root writes through any file mode: check write access in a child that has
// given up that privilege (a no-op for an ordinary user).
bool filePathExistsWithoutOverride(const QString &path, bool writable) {
	// The check runs in a forked child because the test process could not simply take back
	// capabilities it had dropped. The result returns as exit code 1 for true and 0 for false.
	const pid_t pid = fork();
	if (pid == 0) {
		__user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
		// Version 3 of the capability interface splits its 64-bit sets over two structures, so
		// both must be passed and cleared.
		__user_cap_data_struct data[2] = {};
		if (syscall(SYS_capget, &header, data) == 0) {
			for (auto &set : data)
				set.effective = set.permitted = set.inheritable = 0;
			syscall(SYS_capset, &header, data);
		}
		// _exit() skips the exit handlers and the stdio flush, so output buffered by the parent
		// before fork() is not written twice.
		_exit(AppPaths::filePathExists(path, writable) ? 1 : 0);
	}
	int status = 0;
	waitpid(pid, &status, 0);
	return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

void touch(const QString &path) {
	QFile file(path);
	// QVERIFY returns from touch() only: the failure is recorded, but the calling slot goes on.
	// WriteOnly also empties a file that already exists.
	QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestAppPaths : public QObject {
	Q_OBJECT
	QTemporaryDir mTemp;

	struct ChildResult {
		int exitCode = -1;
		bool crashed = false;
		QStringList lines;
		QString errors;
	};
	static ChildResult startChild(const QString &program, const QString &mode) {
		QProcess child;
		auto env = QProcessEnvironment::systemEnvironment();
		env.insert("ORVIA_PATHS_CHILD", mode);
		child.setProcessEnvironment(env);
		child.start(program, {});
		ChildResult result;
		// False after 30 seconds or when the program could not start; the result then keeps exit
		// code -1 and empty output, which the checks in both calling slots turn into a failure.
		if (!child.waitForFinished(30000)) {
			child.kill();
			child.waitForFinished();
			return result;
		}
		result.crashed = child.exitStatus() == QProcess::CrashExit;
		result.exitCode = child.exitCode();
		// Dropping empty parts removes the piece after the last newline; an empty path would
		// vanish too and fail the count of four in packageLayout().
		result.lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
		result.errors = QString::fromUtf8(child.readAllStandardError());
		return result;
	}

private slots:
	void initTestCase() {
		// Must come before writableLocation() is first asked: the program's look-ups and the
		// expected paths have to agree on the same folders.
		QStandardPaths::setTestModeEnabled(true);
		QVERIFY(mTemp.isValid());
		// Leave nothing of an earlier run in the test-mode folders.
		for (auto location : {QStandardPaths::AppLocalDataLocation, QStandardPaths::AppConfigLocation,
		                      QStandardPaths::DocumentsLocation})
			QDir(QStandardPaths::writableLocation(location)).removeRecursively();
	}

	void userFolders_data() {
		QTest::addColumn<int>("function");
		QTest::addColumn<QString>("expected");
		const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
		const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
		const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
		// The names, the paths and the function table in userFolders() share one index: 8 is
		// captures in all three. "data" has to stay first, since making "avatars" inside it would
		// create the parent as well and break the check that the folder is missing.
		const char *names[] = {"data",  "avatars", "codecs", "files",    "logs",
		                       "tools", "usr-crt", "vcards", "captures", "config"};
		const QString paths[] = {data + "/",         data + "/avatars/", data + "/codecs/",
		                         data + "/files/",   data + "/logs/",    data + "/tools/",
		                         data + "/usr-crt/", data + "/vcards/",  docs + "/orviadesk/captures/",
		                         config + "/"};
		for (int i = 0; i < 10; ++i)
			QTest::newRow(names[i]) << i << paths[i];
	}
	void userFolders() {
		QFETCH(int, function);
		QFETCH(QString, expected);
		static QString (*const functions[])() = {AppPaths::getAppLocalDataDirPath,
		                                         AppPaths::getAvatarsDirPath,
		                                         AppPaths::getCodecsDirPath,
		                                         AppPaths::getDownloadDirPath,
		                                         AppPaths::getLogsDirPath,
		                                         AppPaths::getToolsDirPath,
		                                         AppPaths::getUserCertificatesDirPath,
		                                         AppPaths::getVcardsDirPath,
		                                         AppPaths::getCapturesDirPath,
		                                         [] { return AppPaths::getConfigDirPath(true); }};
		QVERIFY(!QFileInfo::exists(expected));
		QCOMPARE(functions[function](), expected);
		QVERIFY(QFileInfo(expected).isDir());
		QCOMPARE(functions[function](), expected);
	}

	void zrtpSecretsFileIsCreatedEmpty() {
		const QString path = AppPaths::getZrtpSecretsFilePath();
		QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/zidcache");
		QVERIFY(QFileInfo(path).isFile());
		QCOMPARE(QFileInfo(path).size(), 0);
	}

	void configFile() {
		const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
		// userFolders() has created this folder, and the read-only look-ups below must be seen to
		// leave it missing.
		QDir(configDir).removeRecursively();

		// Read-only look-ups create nothing.
		QCOMPARE(AppPaths::getConfigDirPath(false), configDir + "/");
		QCOMPARE(AppPaths::getConfigFilePath("", false), configDir + "/vantroperc");
		QVERIFY(!QFileInfo::exists(configDir));
		// A named file that is not found gives an empty text, whereas the default name above gives
		// its path even when missing.
		QCOMPARE(AppPaths::getConfigFilePath("nowhere.rc", false), QString(""));

		// A name found in the configuration folder.
		QVERIFY(QDir().mkpath(configDir));
		touch(configDir + "/other.rc");
		QCOMPARE(AppPaths::getConfigFilePath("other.rc", false), configDir + "/other.rc");

		// An existing file named directly.
		const QString existing = mTemp.filePath("existing.rc");
		touch(existing);
		QCOMPARE(AppPaths::getConfigFilePath(existing, false), existing);

		// Writable: resolved against the working folder and created empty.
		const QString previous = QDir::currentPath();
		QVERIFY(QDir::setCurrent(mTemp.path()));
		const QString created = AppPaths::getConfigFilePath("sub/new.rc", true);
		// Restored before the checks, because a failing QCOMPARE returns at once and would leave
		// later slots in the temporary folder.
		QDir::setCurrent(previous);
		QCOMPARE(created, QDir(mTemp.path()).absoluteFilePath("sub/new.rc"));
		QVERIFY(QFileInfo(created).isFile());
		QCOMPARE(QFileInfo(created).size(), 0);

		QCOMPARE(AppPaths::getConfigFilePath("", true), configDir + "/vantroperc");
		QVERIFY(QFileInfo(configDir + "/vantroperc").isFile());
	}

	void ensureFileKeepsContents() {
		const QString path = mTemp.filePath("kept.txt");
		QFile file(path);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("data");
		file.close();
		QCOMPARE(AppPaths::ensureFilePathExists(path), path);
		QCOMPARE(QFileInfo(path).size(), 4);
	}

	void filePathsEqual() {
		const QString first = mTemp.filePath("a.pem");
		const QString second = mTemp.filePath("b.pem");
		touch(first);
		touch(second);
		// Identical strings must give false; true is for two different spellings of one file, such
		// as "a.pem" and "./a.pem".
		QVERIFY(!AppPaths::filePathsEqual(first, first));
		QVERIFY(AppPaths::filePathsEqual(first, mTemp.path() + "/./a.pem"));
		QVERIFY(!AppPaths::filePathsEqual(first, second));
	}

	void filePathExists() {
		const QString readOnly = mTemp.filePath("readonly.rc");
		touch(readOnly);
		QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
		QVERIFY(filePathExistsWithoutOverride(readOnly, false));
		QVERIFY(!filePathExistsWithoutOverride(readOnly, true));

		const QString writable = mTemp.filePath("writable.rc");
		touch(writable);
		QVERIFY(AppPaths::filePathExists(writable, true));
		QVERIFY(!AppPaths::filePathExists(mTemp.filePath("missing.rc"), false));
		QVERIFY(!AppPaths::filePathExists(mTemp.filePath("missing/file.rc"), false));
	}

	// The package folders are found from the executable's folder: run a copy
	// of this test in a laid-out tree.
	void packageLayout_data() {
		QTest::addColumn<QString>("binDir");   // where the executable sits
		QTest::addColumn<QStringList>("dirs"); // folders created first
		QTest::addColumn<QString>("package");
		QTest::addColumn<QString>("data");
		QTest::addColumn<QString>("plugins");
		QTest::addColumn<bool>("warns");
		QTest::newRow("lib beside the executable") << "." << QStringList{"lib/fluxwerk/plugins"} << "."
		                                           << "share"
		                                           << "lib/fluxwerk/plugins" << false;
		QTest::newRow("bin next to lib") << "bin" << QStringList{"lib"} << "."
		                                 << "../share"
		                                 << ".." << false;
		QTest::newRow("bin next to plugins") << "bin" << QStringList{"plugins"} << "."
		                                     << "../share"
		                                     << ".." << false;
		QTest::newRow("macOS bundle") << "Contents/MacOS" << QStringList{} << "Contents"
		                              << "../share"
		                              << ".." << false;
		// Same answers as "bin next to lib": the parent of the executable's folder is the
		// fallback, and only the warning tells the two cases apart.
		QTest::newRow("nothing found") << "bin" << QStringList{} << "."
		                               << "../share"
		                               << ".." << true;
	}
	void packageLayout() {
		QFETCH(QString, binDir);
		QFETCH(QStringList, dirs);
		QFETCH(QString, package);
		QFETCH(QString, data);
		QFETCH(QString, plugins);
		QFETCH(bool, warns);
		QTemporaryDir root;
		QVERIFY(root.isValid());
		QDir rootDir(root.path());
		for (const QString &dir : dirs)
			QVERIFY(rootDir.mkpath(dir));
		QVERIFY(rootDir.mkpath(binDir));
		const QString program = rootDir.absoluteFilePath(binDir + "/tst_paths");
		// A copy rather than a link: on Linux Qt takes the application path from /proc/self/exe,
		// which names a link's target.
		QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));

		const ChildResult result = startChild(program, "package");
		QVERIFY2(!result.crashed && result.exitCode == 0, qPrintable(result.errors));
		QCOMPARE(result.lines.size(), 4);
		QCOMPARE(result.lines[0], QDir::cleanPath(rootDir.absoluteFilePath(package)));
		QCOMPARE(result.lines[1], data);
		QCOMPARE(result.lines[2], data + "/orviadesk/vantroperc-factory");
		QCOMPARE(result.lines[3], plugins);
		// No row lists this folder among those created first, so it must have been made during the
		// child's run.
		QVERIFY(QFileInfo(rootDir.absoluteFilePath(package + "/share")).isDir());
		QCOMPARE(result.errors.contains("The application's location is not correct"), warns);
	}

	void unusableLocationIsFatal_data() {
		QTest::addColumn<QString>("mode");
		QTest::addColumn<QString>("message");
		// A regular file stands where a parent folder should be: this fails even for root.
		const QString blocker = mTemp.filePath("blocker");
		QTest::newRow("folder") << "dir:" + blocker + "/sub"
		                        << "Unable to access at directory: `" + blocker + "/sub`";
		QTest::newRow("file") << "file:/proc/orvia-test"
		                      << "Unable to access at path: `/proc/orvia-test`";
	}
	void unusableLocationIsFatal() {
		QFETCH(QString, mode);
		QFETCH(QString, message);
		touch(mTemp.filePath("blocker"));
		const ChildResult result = startChild(QCoreApplication::applicationFilePath(), mode);
		// A fatal message may end the process by a signal or an exit code, so both count. A child
		// that timed out also passes here with -1, but has no error text for the next check.
		QVERIFY(result.crashed || result.exitCode != 0);
		QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
	}
};

int main(int argc, char *argv[]) {
	QCoreApplication app(argc, argv);
	// startChild() may run this very executable, so the variable is tested first; otherwise a
	// child would run the whole suite and start children of its own. The application object
	// already exists because Qt needs it to find the application path.
	if (qEnvironmentVariableIsSet("ORVIA_PATHS_CHILD")) return runChild(qEnvironmentVariable("ORVIA_PATHS_CHILD"));
	TestAppPaths test;
	return QTest::qExec(&test, argc, argv);
}
#include "tst_paths.moc"
