// The real program started twice in one sandbox: a second start hands its
// command line to the running one and exits; commands, URIs and broken input
// from outside are handled or refused, and a crashed primary blocks nothing.
#include "../common/TestPaths.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <memory>

namespace {
class Instance {
public:
	explicit Instance(const QStringList &arguments) {
		auto env = QProcessEnvironment::systemEnvironment();
		env.insert("QT_LOGGING_RULES", "orviadesk.*.debug=true;qt.*.debug=false");
		mProcess.setProcessEnvironment(env);
		mProcess.start(testpaths::buildPath(ORVIADESK_BINARY), QStringList{"--verbose"} + arguments);
		mProcess.waitForStarted(10000);
	}
	~Instance() {
		if (mProcess.state() == QProcess::NotRunning) return;
		::kill(mProcess.processId(), SIGCONT);
		mProcess.terminate();
		if (!mProcess.waitForFinished(20000)) {
			mProcess.kill();
			mProcess.waitForFinished();
		}
	}
	// Everything printed so far, standard output and error together.
	const QByteArray &output() {
		mOutput += mProcess.readAllStandardOutput();
		mOutput += mProcess.readAllStandardError();
		return mOutput;
	}
	bool waitFor(const QByteArray &text, int timeout = 30000) {
		QDeadlineTimer deadline(timeout);
		while (!output().contains(text)) {
			if (mProcess.state() == QProcess::NotRunning || deadline.hasExpired()) return output().contains(text);
			mProcess.waitForReadyRead(50);
		}
		return true;
	}
	// Generous: CI starts many programs at once.
	bool waitReady() {
		const bool ready = waitFor("Openning window", 90000) && waitFor("Core global state changed : 2", 30000);
		// The test's own message is cut short: the end of the log is what tells why.
		if (!ready) qWarning().noquote() << "Not ready; state" << mProcess.state() << "\n" << output().right(4000);
		return ready;
	}
	// -1 when it did not end in time.
	int waitExit(int timeout = 20000) {
		if (!mProcess.waitForFinished(timeout)) return -1;
		output();
		return mProcess.exitStatus() == QProcess::NormalExit ? mProcess.exitCode() : -2;
	}
	qint64 pid() const { return mProcess.processId(); }
	void kill() {
		mProcess.kill();
		mProcess.waitForFinished(10000);
	}

private:
	QProcess mProcess;
	QByteArray mOutput;
};

QByteArray received(const QString &command) {
	return QStringLiteral("Received command from other application: `%1`.").arg(command).toUtf8();
}
} // namespace

class TestSingleInstanceProcess : public QObject {
	Q_OBJECT

	std::unique_ptr<Instance> mPrimary;

	// Starts a second instance and returns its exit code.
	int second(const QStringList &arguments, QByteArray *output = nullptr, int timeout = 30000) {
		Instance instance(arguments);
		const int code = instance.waitExit(timeout);
		if (output) *output = instance.output();
		return code;
	}

private slots:
	void init() {
		mPrimary = std::make_unique<Instance>(QStringList{});
		QVERIFY2(mPrimary->waitReady(), mPrimary->output().right(3000).constData());
	}
	void cleanup() { mPrimary.reset(); }

	void secondStartWithoutArgumentsShowsThePrimary() {
		QByteArray output;
		QCOMPARE(second({}, &output), 0);
		QVERIFY(output.contains("[Main] Running secondary app success. Kill it now."));
		QVERIFY(mPrimary->waitFor(received("show")));
		QVERIFY(mPrimary->waitFor("[Utils] : raise window"));
		// A second start never starts a core of its own.
		QVERIFY(!output.contains("Core global state changed"));
	}

	void commandsArriveInOrder() {
		QCOMPARE(second({"show", "use-sips", "--fetch-config", "file:///nowhere/c.xml"}), 0);
		QVERIFY(mPrimary->waitFor(received("fetch-config=file:///nowhere/c.xml")));
		const QByteArray &out = mPrimary->output();
		const qsizetype show = out.indexOf(received("show"));
		const qsizetype sips = out.indexOf(received("use-sips"));
		QVERIFY(show >= 0 && sips > show && out.indexOf(received("fetch-config=file:///nowhere/c.xml")) > sips);
	}

	void urisAndCommandsFromOutside_data() {
		QTest::addColumn<QString>("argument");
		QTest::addColumn<QString>("logged");
		QTest::newRow("sip") << "sip:alice"
		                     << "Detecting URI command: `sip:alice`…";
		QTest::newRow("unsupported scheme") << "ftp:x"
		                                    << "Not a valid URI: `ftp:x` Unsupported scheme: `ftp`.";
		QTest::newRow("link that answers") << "sip-orviadesk:bob?orviadesk-action=accept"
		                                   << "A link cannot accept a call";
		QTest::newRow("malformed command") << "\"unterminated ="
		                                   << "Detecting URI command";
		QTest::newRow("over-long") << "sip:" + QString(60000, 'x') << "Detecting URI command";
		QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff\x7f\x1b[2J") << "There is no method set in";
	}
	void urisAndCommandsFromOutside() {
		QFETCH(QString, argument);
		QFETCH(QString, logged);
		QCOMPARE(second({argument}), 0);
		QVERIFY(mPrimary->waitFor(logged.toUtf8()));
		// Still answering afterwards.
		QCOMPARE(second({"show"}), 0);
	}

	// The desktop entry the primary wrote makes the program the handler of the SIP schemes.
	void xdgOpenReachesTheProgram() {
		const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
		if (xdgOpen.isEmpty()) QSKIP("xdg-open is not installed");
		QProcess open;
		auto env = QProcessEnvironment::systemEnvironment();
		// xdg-open asks for a display before it looks for scheme handlers; the program runs offscreen.
		env.insert("DISPLAY", ":99");
		env.remove("XDG_CURRENT_DESKTOP");
		open.setProcessEnvironment(env);
		open.start(xdgOpen, {"sip:bob@example.org"});
		QVERIFY(open.waitForFinished(60000));
		QVERIFY2(open.exitCode() == 0, open.readAllStandardError().constData());
		QVERIFY(mPrimary->waitFor(received("sip:bob@example.org")));
	}

	// The primary's own command line takes the road of a forwarded command.
	void primaryRunsItsOwnCommands() {
		mPrimary.reset();
		mPrimary = std::make_unique<Instance>(QStringList{"orviadesk-config:file:///nowhere/c.xml"});
		QVERIFY2(mPrimary->waitFor(received("orviadesk-config:file:///nowhere/c.xml")),
		         mPrimary->output().right(3000).constData());
		QVERIFY(mPrimary->waitFor("Execute fetch-config with arg file:///nowhere/c.xml"));
	}

	void emptyArgumentNeitherHangsNorRuns() {
		QCOMPARE(second({""}, nullptr, 15000), 0);
		// All that remained was nothing: the second start asks for the window.
		QVERIFY(mPrimary->waitFor(received("show")));
	}

	void unansweringPrimaryEndsTheSecondWithAnError() {
		::kill(mPrimary->pid(), SIGSTOP);
		QByteArray output;
		const int code = second({"show"}, &output, 30000);
		::kill(mPrimary->pid(), SIGCONT);
		QVERIFY2(code == 1, output.right(4000).constData());
		QVERIFY(output.contains("The running instance did not take the command `show`."));
	}

	void crashedPrimaryIsReplaced() {
		::kill(mPrimary->pid(), SIGKILL);
		mPrimary->kill();
		mPrimary = std::make_unique<Instance>(QStringList{});
		QVERIFY2(mPrimary->waitReady(), mPrimary->output().right(3000).constData());
		QVERIFY(mPrimary->output().contains("is gone. Taking its place."));
		QCOMPARE(second({"show"}), 0);
		QVERIFY(mPrimary->waitFor(received("show")));
	}
};

QTEST_GUILESS_MAIN(TestSingleInstanceProcess)
#include "tst_single_instance_process.moc"
