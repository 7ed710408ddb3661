// What the program keeps about the user is the user's alone: the owner-only
// storage helper, the real program started fresh and over folders an older
// version left open to others, and a session in process that stores a message,
// a call log, a ZRTP secret and log lines. What the user asked for in a folder
// of their choice keeps the umask.
#include "../common/ProgramRun.h"
#include "CallFixtures.h"
#include "ZrtpPair.h"
#include "base/paths/AppPaths.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/PrivateFiles.h"

#include <QDirIterator>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// Set for the whole test: what is made under it is 0640, or 0750 for a folder.
constexpr mode_t kUmask = 027;

QByteArray local(const QString &path) {
	return QFile::encodeName(path);
}

mode_t typeAndMode(const QString &path) {
	struct stat info {};
	return ::lstat(local(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Permission bits, as an octal text such as "0600"; empty when nothing is there.
QString mode(const QString &path) {
	const mode_t found = typeAndMode(path);
	return found ? QString("%1").arg(found & 07777, 4, 8, QChar('0')) : QString();
}

QByteArray contentOf(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content, mode_t permissions) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
	file.close();
	QCOMPARE(::chmod(local(path).constData(), permissions), 0);
}

void makeFolder(const QString &path, mode_t permissions) {
	QVERIFY(QDir().mkpath(path));
	QCOMPARE(::chmod(local(path).constData(), permissions), 0);
}

// The program's configuration, data, cache and state folders in the XDG folders of `env`.
QStringList programFolders(const QProcessEnvironment &env) {
	QStringList folders;
	for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
		folders << env.value(variable) + "/orviadesk";
	return folders;
}

// One line ("0644 path") for each folder at or under `roots` that is not 0700
// and each file that is not 0600. Links are passed over: their own mode means
// nothing. `files` receives every file seen.
QStringList notPrivate(const QStringList &roots, QStringList *files = nullptr) {
	QStringList wrong;
	auto check = [&](const QString &path) {
		// Shaders the toolkit compiles for the views' effects, kept in the private cache folder: no user data.
		if (path.contains("/_qt_QGfxShaderBuilder_")) return;
		const mode_t found = typeAndMode(path);
		if (S_ISLNK(found)) return;
		if (!S_ISDIR(found) && files) files->append(path);
		if ((found & 07777) != (S_ISDIR(found) ? 0700u : 0600u)) wrong << mode(path) + " " + path;
	};
	for (const QString &root : roots) {
		if (!typeAndMode(root)) continue;
		check(root);
		QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
		                QDirIterator::Subdirectories);
		while (it.hasNext())
			check(it.next());
	}
	return wrong;
}

// A home of its own for one run of the program, with the XDG folders set as a desktop session sets them.
class Sandbox {
public:
	Sandbox() {
		for (const char *name : {"home", "config", "data", "cache", "state"})
			QDir().mkpath(path(name));
		makeFolder(path("runtime"), 0700);
	}
	QString path(const QString &name) const { return mRoot.filePath(name); }
	QProcessEnvironment environment() const {
		auto env = QProcessEnvironment::systemEnvironment();
		env.insert("HOME", path("home"));
		for (const auto &[variable, name] : {std::pair{"XDG_CONFIG_HOME", "config"},
		                                     {"XDG_DATA_HOME", "data"},
		                                     {"XDG_CACHE_HOME", "cache"},
		                                     {"XDG_STATE_HOME", "state"},
		                                     {"XDG_RUNTIME_DIR", "runtime"},
		                                     {"TMPDIR", "home"}})
			env.insert(variable, path(name));
		return env;
	}

private:
	QTemporaryDir mRoot;
};

enum class Before { Nothing, WideFile, Link, ForeignLink, Fifo, FileAsParent };
enum class Call { MakeDir, Create, OpenAppend, Save };
} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Call)

class TestPrivacy : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { ::umask(kUmask); }

	void helperCreatesOwnerOnly_data() {
		QTest::addColumn<Before>("before"); // what stands at the path
		QTest::addColumn<Call>("call");
		QTest::addColumn<int>("error");          // errno of a refusal, 0 for success
		QTest::addColumn<QByteArray>("content"); // of the file afterwards
		QTest::addColumn<bool>("narrowed");      // reported as narrowed from 0644
		QTest::newRow("folder and its parents") << Before::Nothing << Call::MakeDir << 0 << QByteArray() << false;
		QTest::newRow("folder below a file")
		    << Before::FileAsParent << Call::MakeDir << ENOTDIR << QByteArray() << false;
		QTest::newRow("new file") << Before::Nothing << Call::Create << 0 << QByteArray() << false;
		QTest::newRow("wide file kept and narrowed")
		    << Before::WideFile << Call::Create << 0 << QByteArray("old") << true;
		QTest::newRow("wide file appended to")
		    << Before::WideFile << Call::OpenAppend << 0 << QByteArray("old+new") << true;
		QTest::newRow("link planted for a file") << Before::Link << Call::Create << ELOOP << QByteArray() << false;
		QTest::newRow("link planted for a log") << Before::Link << Call::OpenAppend << ELOOP << QByteArray() << false;
		QTest::newRow("fifo planted for a log") << Before::Fifo << Call::OpenAppend << ENXIO << QByteArray() << false;
		QTest::newRow("saved new") << Before::Nothing << Call::Save << 0 << QByteArray("new") << false;
		QTest::newRow("saved over a wide file") << Before::WideFile << Call::Save << 0 << QByteArray("new") << false;
		QTest::newRow("saved over another user's link")
		    << Before::ForeignLink << Call::Save << 0 << QByteArray("new") << false;
		QTest::newRow("saved through the user's own link")
		    << Before::Link << Call::Save << 0 << QByteArray("new") << false;
		QTest::newRow("saved below a file") << Before::FileAsParent << Call::Save << ENOTDIR << QByteArray() << false;
	}
	void helperCreatesOwnerOnly() {
		QFETCH(Before, before);
		QFETCH(Call, call);
		QFETCH(int, error);
		QFETCH(QByteArray, content);
		QFETCH(bool, narrowed);
		QTemporaryDir dir;
		const QString outside = dir.filePath("outside");
		writeFile(outside, "old", 0644);
		const QString folder = dir.filePath("private");
		makeFolder(folder, 0700);
		QString path = folder + "/f";
		switch (before) {
		case Before::Nothing:
			if (call == Call::MakeDir) path += "/g"; // a missing parent as well
			break;
		case Before::WideFile:
			writeFile(path, "old", 0644);
			break;
		case Before::Link:
			QVERIFY(QFile::link(outside, path));
			break;
		case Before::ForeignLink:
			// Planted by another user: saved as someone the link's owner is not, which needs no root.
			QVERIFY(QFile::link(outside, path));
			break;
		case Before::Fifo:
			QCOMPARE(::mkfifo(local(path).constData(), 0600), 0);
			break;
		case Before::FileAsParent:
			writeFile(path, "old", 0644);
			path += "/g";
			break;
		}

		const std::string target = local(path).toStdString();
		vantrope::NarrowedPaths found;
		bool done = false;
		std::string why;
		switch (call) {
		case Call::MakeDir:
			done = vantrope::makePrivateDir(target);
			break;
		case Call::Create:
			done = vantrope::createPrivateFile(target, &found);
			break;
		case Call::OpenAppend: {
			const int fd = vantrope::openPrivateFile(target, O_WRONLY | O_APPEND, &found);
			done = fd >= 0 && ::write(fd, "+new", 4) == 4;
			if (fd >= 0) ::close(fd);
			break;
		}
		case Call::Save:
			done = before == Before::ForeignLink ? vantrope::savePrivateFileAs(::geteuid() + 1, target, "new", &why)
			                                     : vantrope::savePrivateFile(target, "new", &why);
			break;
		}
		const int failure = errno;

		QCOMPARE(done, error == 0);
		// The user's own link was saved through: its target holds the new content, owner-only.
		if (before == Before::Link && call == Call::Save) {
			QCOMPARE(mode(outside), QString("0600"));
			QCOMPARE(contentOf(outside), QByteArray("new"));
			QVERIFY(QFileInfo(path).isSymLink());
			return;
		}
		if (!done) {
			QCOMPARE(failure, error);
			if (call == Call::Save) QVERIFY(!why.empty());
		} else if (call == Call::MakeDir) {
			QCOMPARE(mode(path), QString("0700"));
			QCOMPARE(mode(folder + "/f"), QString("0700"));
		} else {
			QVERIFY(S_ISREG(typeAndMode(path)));
			QCOMPARE(mode(path), QString("0600"));
			QCOMPARE(contentOf(path), content);
		}
		QCOMPARE(found.size(), size_t(narrowed ? 1 : 0));
		if (narrowed) {
			QCOMPARE(found.front().from, 0644u);
			QCOMPARE(found.front().to, 0600u);
		}
		// Whatever happened, a link's target is untouched and no temporary file is left behind.
		QCOMPARE(mode(outside), QString("0644"));
		QCOMPARE(contentOf(outside), QByteArray("old"));
		QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
		         QStringList{"f"});
	}

	void narrowingWalksFoldersWithoutFollowingLinks() {
		QTemporaryDir dir;
		const QString root = dir.filePath("root"), outside = dir.filePath("outside");
		makeFolder(outside, 0755);
		writeFile(outside + "/file", "", 0644);
		makeFolder(root, 0755);
		writeFile(root + "/wide", "", 0644);
		writeFile(root + "/own", "", 0600);
		makeFolder(root + "/sub", 0750);
		writeFile(root + "/sub/deep", "", 0640);
		writeFile(root + "/sub/tool", "", 0755);
		QVERIFY(QFile::link(outside + "/file", root + "/link"));
		QVERIFY(QFile::link(outside, root + "/folder-link"));
		QCOMPARE(::mkfifo(local(root + "/fifo").constData(), 0600), 0);
		QCOMPARE(::chmod(local(root + "/fifo").constData(), 0644), 0);
		writeFile(dir.filePath("alone"), "", 0666);

		const auto narrowed =
		    vantrope::narrowAtStart({local(root).toStdString(), local(dir.filePath("alone")).toStdString(),
		                             local(dir.filePath("gone")).toStdString()});
		QStringList lines;
		for (const auto &entry : narrowed)
			lines << QString("%1 %2 %3")
			             .arg(QDir(dir.path()).relativeFilePath(QString::fromStdString(entry.path)))
			             .arg(entry.from, 0, 8)
			             .arg(entry.to, 0, 8);
		lines.sort();
		// The owner keeps what they had, execution included.
		QCOMPARE(lines, QStringList({"alone 666 600", "root 755 700", "root/sub 750 700", "root/sub/deep 640 600",
		                             "root/sub/tool 755 700", "root/wide 644 600"}));
		QCOMPARE(mode(outside), QString("0755"));
		QCOMPARE(mode(outside + "/file"), QString("0644"));
		QCOMPARE(mode(root + "/fifo"), QString("0644"));
		QVERIFY(vantrope::narrowAtStart({local(root).toStdString()}).empty());
	}

	// The helper gives the mode to each call: another thread creating files meanwhile still gets the umask.
	void helperLeavesTheUmaskToOtherThreads() {
		QTemporaryDir dir;
		std::atomic<bool> stop{false};
		std::atomic<int> made{0}, wrong{0};
		std::thread other([&] {
			const QByteArray path = local(dir.filePath("plain"));
			while (!stop) {
				const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
				struct stat info {};
				if (fd < 0 || ::fstat(fd, &info) != 0 || (info.st_mode & 07777) != 0640) ++wrong;
				if (fd >= 0) ::close(fd);
				::unlink(path.constData());
				++made;
			}
		});
		QStringList notOwnerOnly;
		for (int i = 0; i < 300 || made < 300; ++i) {
			const QString folder = dir.filePath(QString("p%1/q").arg(i));
			vantrope::makePrivateDir(local(folder).toStdString());
			vantrope::createPrivateFile(local(folder + "/created").toStdString());
			vantrope::savePrivateFile(local(folder + "/saved").toStdString(), "x");
			for (const QString &path : {folder, folder + "/created", folder + "/saved"})
				if (mode(path) != (path == folder ? "0700" : "0600")) notOwnerOnly << mode(path) + " " + path;
		}
		stop = true;
		other.join();
		QCOMPARE(wrong.load(), 0);
		QCOMPARE(notOwnerOnly, QStringList());
	}

	void freshStart() {
		Sandbox sandbox;
		const QStringList folders = programFolders(sandbox.environment());
		QStringList whileRunning, filesWhileRunning, sockets;
		const auto run = programrun::startAndQuit({"--verbose"}, sandbox.environment(), [&] {
			whileRunning = notPrivate(folders, &filesWhileRunning);
			QDirIterator it(sandbox.path("runtime"), QDir::System | QDir::NoDotAndDotDot);
			while (it.hasNext())
				if (const QString path = it.next(); S_ISSOCK(typeAndMode(path))) sockets << mode(path);
		});
		QCOMPARE(run.exitCode, 0);
		QCOMPARE(whileRunning, QStringList());
		// The store is open: SQLite's own files took the database file's mode.
		for (const char *name : {"vantrope.db-wal", "vantrope.db-shm"})
			QVERIFY(filesWhileRunning.contains(sandbox.path("data/orviadesk/") + name));
		// The single-instance socket answers its owner only.
		QCOMPARE(sockets.size(), 1);
		QCOMPARE(sockets.front().toInt(nullptr, 8) & 077, 0);

		QStringList files;
		const QStringList wrong = notPrivate(folders, &files);
		QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
		for (const char *name : {"config/orviadesk/vantroperc", "config/orviadesk/orviadesk.conf",
		                         "data/orviadesk/vantrope.db", "data/orviadesk/zidcache"})
			QVERIFY2(files.contains(sandbox.path(name)), name);
		// A desktop entry is no private data: it is made as any desktop program's.
		QCOMPARE(mode(sandbox.path("data/applications/orviadesk.desktop")), QString("0640"));
		QVERIFY2(!run.err.contains("Narrowed"), run.err.constData());
	}

	void startOverWideFoldersNarrowsThem() {
		Sandbox sandbox;
		for (const char *name : {"config/orviadesk", "data/orviadesk/logs", "cache/orviadesk/sub", "state/orviadesk"})
			makeFolder(sandbox.path(name), 0755);
		for (const char *name : {"data/orviadesk", "cache/orviadesk"})
			QCOMPARE(::chmod(local(sandbox.path(name)).constData(), 0755), 0);
		const QByteArray rc = "[ui]\nlogs_enabled=1\n";
		writeFile(sandbox.path("config/orviadesk/vantroperc"), rc, 0644);
		writeFile(sandbox.path("config/orviadesk/orviadesk.conf"), "[General]\nfirstLaunch=0\n", 0644);
		writeFile(sandbox.path("data/orviadesk/zidcache"), "", 0644);
		writeFile(sandbox.path("data/orviadesk/vantrope.db"), "", 0644);
		writeFile(sandbox.path("data/orviadesk/logs/orviadesk.log"), "an older line\n", 0644);
		writeFile(sandbox.path("cache/orviadesk/sub/kept"), "", 0644);
		writeFile(sandbox.path("state/orviadesk/kept"), "", 0644);
		// A link in the data folder to a file of the user's elsewhere: neither followed nor changed.
		writeFile(sandbox.path("home/notes.txt"), "mine", 0644);
		QVERIFY(QFile::link(sandbox.path("home/notes.txt"), sandbox.path("data/orviadesk/notes.txt")));

		const auto run = programrun::startAndQuit({"--verbose"}, sandbox.environment());
		QCOMPARE(run.exitCode, 0);
		QCOMPARE(notPrivate(programFolders(sandbox.environment())), QStringList());
		// One line a path narrowed.
		const QString zidcache = sandbox.path("data/orviadesk/zidcache");
		QCOMPARE(run.err.count(("Narrowed " + zidcache + " to its owner only (0644 to 0600)").toUtf8()), 1);
		QCOMPARE(run.err.count("Narrowed "), 13);
		// Narrowed, not replaced: every content is kept, and the log goes on after the older line.
		QVERIFY(contentOf(sandbox.path("config/orviadesk/vantroperc")).contains("logs_enabled=1"));
		QVERIFY(contentOf(sandbox.path("config/orviadesk/orviadesk.conf")).contains("firstLaunch=0"));
		const QByteArray log = contentOf(sandbox.path("data/orviadesk/logs/orviadesk.log"));
		QVERIFY2(log.startsWith("an older line\n") && log.contains("[Main] Running application"), log.left(300));
		QCOMPARE(mode(sandbox.path("home/notes.txt")), QString("0644"));
		QCOMPARE(contentOf(sandbox.path("home/notes.txt")), QByteArray("mine"));
	}

	// Last: the core model stays for the rest of the process.
	void sessionKeepsEverythingOwnerOnly() {
		QTemporaryDir outside;
		const QString chosen = outside.filePath("Downloads");
		QVERIFY(QDir().mkpath(chosen)); // the user's own folder, under the umask
		callfixtures::Peer bob;
		QVERIFY(bob.start(outside.path(), "bob"));

		QCoreApplication::setApplicationName("orviadesk");
		const quint16 port = testpeers::freePort();
		const QString aliceUri = QString("sip:alice@127.0.0.1:%1").arg(port);
		{
			vantrope::Config rc(local(AppPaths::getConfigFilePath("", true)).toStdString(), "");
			rc.setString("sip", "bind_address", "127.0.0.1");
			rc.setInt("sip", "sip_udp_port", port);
			rc.setInt("sip", "sip_tcp_port", 0);
			rc.setInt("sip", "sip_tls_port", 0);
			rc.setString("sip", "contact", aliceUri.toStdString());
			rc.setInt("ui", "logs_enabled", 1);
			rc.setString("ui", "download_folder", (chosen + "/").toStdString());
			QCOMPARE(rc.sync(), 0);
		}
		auto model = CoreModel::create("", QThread::currentThread());
		model->start();
		auto core = model->getCore();
		QVERIFY(core && core->getGlobalState() == vantrope::GlobalState::On);
		auto events = std::make_shared<callfixtures::Events>();
		core->addListener(events);

		// A message received and stored.
		auto room = callfixtures::basicChatRoom(bob.core(), aliceUri.toStdString());
		QVERIFY(room);
		room->createMessageFromUtf8("The door code is 4711")->send();
		QTRY_COMPARE_WITH_TIMEOUT(events->received.size(), size_t(1), 5000);

		// A short call, recorded into the user's folder, and its log stored.
		const QString recording = chosen + "/call.mkv";
		auto params = core->createCallParams(nullptr);
		params->setRecordFile(recording.toStdString());
		auto call =
		    core->inviteAddressWithParams(vantrope::Factory::get()->createAddress(bob.uri().toStdString()), params);
		QVERIFY(call);
		QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
		QCOMPARE(bob.events->created.front()->accept(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), vantrope::Call::State::StreamsRunning, 5000);
		call->startRecording();
		QTRY_VERIFY_WITH_TIMEOUT(call->getAudioStats()->getRtpPacketsReceived() > 10, 5000);
		QCOMPARE(call->terminate(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(core->getCallsNb(), 0, 5000);
		QCOMPARE(core->getCallLogs().size(), size_t(1));

		// A ZRTP secret retained with bob, in the program's secrets file.
		const QString zidcache = QString::fromStdString(core->getZrtpSecretsFile());
		{
			ZrtpPair pair(zidcache.toStdString(), (bob.folder + "/zidcache").toStdString());
			pair.run();
			QVERIFY(pair.sides[0].keys && pair.sides[1].keys);
		}
		QVERIFY(contentOf(zidcache).contains("\npeer "));

		// Checked with the store still open, its -wal and -shm files present.
		const auto env = QProcessEnvironment::systemEnvironment();
		const QString data = env.value("XDG_DATA_HOME") + "/orviadesk/";
		QStringList files;
		QCOMPARE(notPrivate(programFolders(env), &files), QStringList());
		for (const QString &path : {data + "vantrope.db", data + "vantrope.db-wal", data + "vantrope.db-shm", zidcache,
		                            data + "logs/orviadesk.log", AppPaths::getConfigFilePath("", false)})
			QVERIFY2(files.contains(path), qPrintable(path));
		QVERIFY(QFileInfo(data + "logs/orviadesk.log").size() > 0);
		// What the user asked for, where the user chose, follows the umask.
		QCOMPARE(mode(chosen), QString("0750"));
		QCOMPARE(mode(recording), QString("0640"));
		QCOMPARE(mode(AppPaths::getCapturesDirPath()), QString("0750"));

		core->removeListener(events);
		core->stop();
	}
};

QTEST_GUILESS_MAIN(TestPrivacy)
#include "tst_privacy.moc"
