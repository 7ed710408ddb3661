/*
 * Exercises the process-wide logging service through its two outputs: a listener that collects
 * lines in memory and the log files in a temporary folder. Because the service and its settings
 * are global, init sets all of them anew before each test and cleanup detaches them afterwards.
 * The tests then write lines, from several threads or from a child process that is made to crash,
 * and compare what reached the listener with what is on disk.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <mutex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "vantrope/Core.h"
#include "vantrope/LoggingService.h"

using namespace vantrope;

namespace {
// Called on whichever thread writes the line, so both containers are filled under the mutex.
// Thread ids are kept in a set to count the different writers.
class Collector : public LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &domain, LogLevel level,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> lock(mutex);
		lines.push_back({domain, level, message});
		threads.insert(std::this_thread::get_id());
	}
	struct Line {
		std::string domain;
		LogLevel level;
		std::string message;
	};
	std::mutex mutex;
	std::vector<Line> lines;
	std::set<std::thread::id> threads;
};

// Sorted by name, so the current file comes before the numbered ones and lists can be compared
// directly.
QStringList logFiles(const QString &folder) {
	return QDir(folder).entryList({"*"}, QDir::Files, QDir::Name);
}
} // namespace

class TestLogging : public QObject {
	Q_OBJECT

private slots:
	void init();
	void cleanup();
	void listenersGetEveryLineFromEveryThread();
	void levelDropsLowerLines();
	void collectionRotatesWithinMaximumSize();
	void disabledCollectionWritesNothingAndResetEmptiesIt();
	void crashLeavesStackTraceInLog();

private:
	std::unique_ptr<QTemporaryDir> mDir;
	std::shared_ptr<Collector> mCollector;
};

// Level and maximum size are set even though they look like defaults, as earlier tests lower them
// and nothing else sets them back. The new folder also guarantees that no file is left from the
// test before.
void TestLogging::init() {
	mDir = std::make_unique<QTemporaryDir>();
	mCollector = std::make_shared<Collector>();
	LoggingService::get()->addListener(mCollector);
	LoggingService::get()->setLogLevel(LogLevel::Debug);
	LoggingService::get()->setDomain("app");
	Core::setLogCollectionPath(mDir->path().toStdString());
	Core::setLogCollectionPrefix("orviadesk");
	Core::setLogCollectionMaxFileSize(52428800);
	Core::enableLogCollection(LogCollectionState::Enabled);
}

// The service holds on to a listener until it is removed, and collection is stopped before the
// next init replaces the folder it writes to.
void TestLogging::cleanup() {
	LoggingService::get()->removeListener(mCollector);
	Core::enableLogCollection(LogCollectionState::Disabled);
}

void TestLogging::listenersGetEveryLineFromEveryThread() {
	std::vector<std::thread> writers;
	for (int t = 0; t < 4; ++t) {
		writers.emplace_back([t] {
			for (int i = 0; i < 100; ++i)
				LoggingService::get()->message("thread " + std::to_string(t) + " line " + std::to_string(i));
		});
	}
	// All four threads are started before the first is joined, so no thread id can be reused and
	// the set really counts them. After the joins the collector can be read without its mutex.
	for (auto &writer : writers)
		writer.join();
	LoggingService::get()->write("vantrope", LogLevel::Warning, "own domain");
	QCOMPARE(mCollector->lines.size(), size_t(401));
	// Four writers and the test's own thread, which wrote the last line.
	QCOMPARE(mCollector->threads.size(), size_t(4) + 1);
	QCOMPARE(mCollector->lines.front().domain, std::string("app"));
	QCOMPARE(mCollector->lines.back().domain, std::string("vantrope"));
	QCOMPARE(mCollector->lines.back().level, LogLevel::Warning);

	// Every line reached the file whole: no two writers interleaved.
	QFile file(mDir->filePath("orviadesk.log"));
	QVERIFY(file.open(QIODevice::ReadOnly));
	const QList<QByteArray> lines = file.readAll().split('\n');
	// The text ends with a newline, so splitting gives one empty piece after the 401 lines.
	QCOMPARE(lines.size(), 401 + 1);
	// Only the form of the first 400 lines is checked, since the order among the threads is not
	// fixed.
	for (int i = 0; i < 400; ++i)
		QVERIFY2(lines[i].contains(" [app] MESSAGE thread "), lines[i].constData());
	QVERIFY(lines[400].endsWith(" [vantrope] WARNING own domain"));
	// The mask leaves out Qt's separate bits for the current user. What remains must be reading
	// and writing for the owner, with nothing for the group or others.
	QCOMPARE(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestLogging::levelDropsLowerLines() {
	LoggingService::get()->setLogLevel(LogLevel::Message);
	LoggingService::get()->debug("hidden debug");
	LoggingService::get()->trace("hidden trace");
	LoggingService::get()->message("shown message");
	LoggingService::get()->error("shown error");
	// Two of four lines arrive: the level itself passes, as does anything above it, and the lower
	// ones do not even reach the listeners.
	QCOMPARE(mCollector->lines.size(), size_t(2));
	QCOMPARE(mCollector->lines[0].level, LogLevel::Message);
	QCOMPARE(mCollector->lines[1].level, LogLevel::Error);
}

void TestLogging::collectionRotatesWithinMaximumSize() {
	const qint64 maximum = 4096;
	Core::setLogCollectionMaxFileSize(maximum);
	const std::string line(100, 'x');
	// 200 lines of over 100 characters make more than 20000 bytes, far beyond three files of 4096,
	// so the oldest lines have to be given up.
	for (int i = 0; i < 200; ++i)
		LoggingService::get()->message(std::to_string(i) + line);
	// One line longer than a whole file is cut, not allowed to overflow it.
	LoggingService::get()->message(std::string(10000, 'y'));
	const QStringList files = logFiles(mDir->path());
	QCOMPARE(files, (QStringList{"orviadesk.log", "orviadesk1.log", "orviadesk2.log"}));
	for (const auto &name : files)
		QVERIFY2(QFileInfo(mDir->filePath(name)).size() <= maximum, qPrintable(name));
	// The newest lines are in the current file, the older ones in the rotated files.
	QFile older(mDir->filePath("orviadesk1.log"));
	QVERIFY(older.open(QIODevice::ReadOnly));
	QVERIFY(older.readAll().contains("199" + QByteArray::fromStdString(line)));
}

void TestLogging::disabledCollectionWritesNothingAndResetEmptiesIt() {
	QCOMPARE(Core::getLogCollectionPath(), mDir->path().toStdString());
	LoggingService::get()->message("written");
	QCOMPARE(logFiles(mDir->path()).size(), 1);
	// Resetting removes the files but leaves collection on; it is switched off separately below.
	Core::resetLogCollection();
	QVERIFY(logFiles(mDir->path()).isEmpty());
	Core::enableLogCollection(LogCollectionState::Disabled);
	LoggingService::get()->message("not written");
	QVERIFY(logFiles(mDir->path()).isEmpty());
	// The listeners hear the line all the same.
	QCOMPARE(mCollector->lines.back().message, std::string("not written"));
	Core::enableLogCollection(LogCollectionState::Enabled);
	LoggingService::get()->message("written again");
	// Collection picks up again under the same name, without numbering the new file.
	QCOMPARE(logFiles(mDir->path()), QStringList{"orviadesk.log"});
}

void TestLogging::crashLeavesStackTraceInLog() {
	LoggingService::get()->message("before the crash");
	// The crash happens in a child process so that the test itself survives to read the log the
	// two share.
	const pid_t child = fork();
	if (child == 0) {
		// Not Qt Test's own crash handler: the default end, after ours.
		signal(SIGSEGV, SIG_DFL);
		LoggingService::get()->enableStackTraceDumps(true);
		raise(SIGSEGV);
		// Reached only if the signal did not end the child. Then WIFSIGNALED fails in the parent,
		// and _exit keeps the child from running the parent's cleanup, such as deleting the
		// temporary folder.
		_exit(0);
	}
	int status = 0;
	// Blocks until the child has ended, so the file is complete when it is read.
	QCOMPARE(waitpid(child, &status, 0), child);
	QVERIFY(WIFSIGNALED(status));
	// The child must still die from the signal itself: writing the trace may not turn a crash into
	// a normal exit.
	QCOMPARE(WTERMSIG(status), SIGSEGV);
	QFile file(mDir->filePath("orviadesk.log"));
	QVERIFY(file.open(QIODevice::ReadOnly));
	const QByteArray log = file.readAll();
	QVERIFY(log.contains("before the crash"));
	QVERIFY(log.contains("Fatal signal 11"));
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_vantrope_logging.moc"
