// Starts the real program with a fresh home, waits for its main window and its
// core, asks it to stop as the session would, and checks it ends cleanly and
// leaves the user's configuration intact.
#include "../common/ProgramRun.h"
#include "../common/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class TestStartupProcess : public QObject {
	Q_OBJECT

	QString configFile() const {
		return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orviadesk/vantroperc";
	}

	using Run = programrun::Run;
	static Run startAndQuit(const QStringList &arguments) {
		return programrun::startAndQuit(arguments, QProcessEnvironment::systemEnvironment());
	}

private slots:
	void init() {
		QFile::setPermissions(configFile(), QFile::ReadOwner | QFile::WriteOwner);
		QFile::remove(configFile());
		QFile::remove(configFile() + ".bak");
	}

	void configurationFiles_data() {
		QTest::addColumn<bool>("present");
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<bool>("readOnly");
		QTest::addColumn<QByteArray>("logged");
		QTest::newRow("missing") << false << QByteArray() << false << QByteArray();
		QTest::newRow("empty") << true << QByteArray() << false << QByteArray();
		QTest::newRow("valid") << true << QByteArray("[ui]\nrc_version=7\nlogs_enabled=1\n") << false << QByteArray();
		QTest::newRow("corrupt") << true << QByteArray("[ui\nrc_version=\x01\xff\xfe\n[\n=x\n\0\0garbage", 30) << false
		                         << QByteArray("the unreadable file was kept as");
		QTest::newRow("read-only") << true << QByteArray("[ui]\nrc_version=3\n") << true
		                           << QByteArray("is read-only, changes are not saved");
	}
	void configurationFiles() {
		QFETCH(bool, present);
		QFETCH(QByteArray, content);
		QFETCH(bool, readOnly);
		if (present) {
			QDir().mkpath(QFileInfo(configFile()).absolutePath());
			QFile file(configFile());
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(content);
			file.close();
			if (readOnly) QFile::setPermissions(configFile(), QFile::ReadOwner);
		}
		QFETCH(QByteArray, logged);
		const Run run = startAndQuit({"--verbose"});
		QCOMPARE(run.exitCode, 0);
		QVERIFY2(run.out.contains("[Main] Exiting app with the code : 0"), run.out.right(2000).constData());
		// The problem is reported, on standard error as a warning of the library.
		if (!logged.isEmpty()) QVERIFY2(run.err.contains(logged), run.err.right(2000).constData());
		QVERIFY(QFile::exists(configFile()));
		QFile file(configFile());
		QVERIFY(file.open(QIODevice::ReadOnly));
		const QByteArray after = file.readAll();
		if (readOnly) {
			QCOMPARE(after, content);
		} else if (QTest::currentDataTag() == QByteArray("corrupt")) {
			// What could not be read is kept aside, never lost.
			QFile backup(configFile() + ".bak");
			QVERIFY(after == content || (backup.open(QIODevice::ReadOnly) && backup.readAll() == content));
		} else {
			// The core ran and stopped: it wrote the current configuration version on its way out.
			QVERIFY2(after.contains("rc_version=7"), after.constData());
		}
		// Log files only when the user enabled them.
		const QString logs = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orviadesk/logs";
		QByteArray files;
		for (const auto &name : QDir(logs).entryList({"orviadesk*.log"}, QDir::Files)) {
			QFile log(logs + "/" + name);
			if (log.open(QIODevice::ReadOnly)) files += log.readAll();
		}
		if (content.contains("logs_enabled=1"))
			QVERIFY(files.contains("[Main] Running application"));
		else
			QVERIFY2(files.isEmpty(), files.left(500).constData());
		QDir(logs).removeRecursively();
	}

	void logLinesOnTheConsole() {
		const Run run = startAndQuit({"--verbose"});
		QCOMPARE(run.exitCode, 0);
		// " <date> <time>:<ms> [app] LEVEL text", info on standard output, warnings on standard error.
		static const QRegularExpression info(
		    R"(^ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3} \[app\] MESSAGE \[Main\] Running application$)",
		    QRegularExpression::MultilineOption);
		QVERIFY2(info.match(QString::fromUtf8(run.out)).hasMatch(), run.out.left(3000).constData());
		QVERIFY(run.err.contains("[app] WARNING [Main] The application doesn't support the CrashReporter."));
		QVERIFY(!run.out.contains("WARNING"));
		// The views are compiled into the program: the engine keeps no compiled copies on disk.
		const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
		QVERIFY(!QDir(cache + "/orviadesk/qmlcache").exists());
	}

	void withoutVerboseOnlyStartupLinesArePrinted() {
		// The output says nothing once the logging model exists: the log file tells when the window is up.
		QDir().mkpath(QFileInfo(configFile()).absolutePath());
		QFile config(configFile());
		QVERIFY(config.open(QIODevice::WriteOnly));
		config.write("[ui]\nlogs_enabled=1\n");
		config.close();
		const QString logs = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orviadesk/logs";
		const auto loggedReady = [&logs](const Run &) {
			QByteArray content;
			for (const auto &name : QDir(logs).entryList({"orviadesk*.log"}, QDir::Files)) {
				QFile file(logs + "/" + name);
				if (file.open(QIODevice::ReadOnly)) content += file.readAll();
			}
			return content.contains("Checking remote provisioning") &&
			       content.contains("Core global state changed : 2");
		};
		const Run run = programrun::startAndQuit({}, QProcessEnvironment::systemEnvironment(), {}, loggedReady);
		QCOMPARE(run.exitCode, 0);
		// Before the logging model exists every message is printed; afterwards only with --verbose.
		QVERIFY(run.out.contains("[app] MESSAGE Loading Fonts"));
		QVERIFY(!run.out.contains("[Main] Running application"));
	}

	void helpAndVersionEndAtOnce_data() {
		QTest::addColumn<QString>("option");
		QTest::addColumn<int>("exitCode");
		QTest::newRow("help") << "--help" << 0;
		QTest::newRow("version") << "--version" << 0;
		QTest::newRow("unknown option") << "--no-such-option" << 1;
	}
	void helpAndVersionEndAtOnce() {
		QFETCH(QString, option);
		QFETCH(int, exitCode);
		QProcess process;
		process.start(testpaths::buildPath(ORVIADESK_BINARY), {option});
		QVERIFY(process.waitForFinished(20000));
		QCOMPARE(process.exitCode(), exitCode);
		const QByteArray out = process.readAllStandardOutput();
		QVERIFY(!out.contains("Openning window"));
		// The help reads as text, not as translation identifiers.
		if (option == "--help") QVERIFY2(out.contains("Show this help") && !out.contains("command_line_"), out);
	}
};

QTEST_GUILESS_MAIN(TestStartupProcess)
#include "tst_startup_process.moc"
