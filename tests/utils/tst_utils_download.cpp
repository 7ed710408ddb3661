// The file downloader and extractor against HTTP and HTTPS servers on the loopback: names, end
// signals, redirects, stalls, digests, and archives unpacked whole or not at all.
#include "../common/TestPaths.h"
#include "../vantrope/ServerProcess.h"
#include "../vantrope/TestPeers.h"
#include "CodecArchives.h"
#include "core/file/FileDownloader.h"
#include "core/file/FileExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace codecarchives;

namespace {
// Sorted by name, so a result can be compared with a literal list. Subfolders are not listed.
QStringList entries(const QString &folder) {
	return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Both servers are started once in initTestCase() and serve all the tests below. The tests share
// one temporary folder, and each takes its working subfolder from folder(), which empties it
// first, so rows and tests do not see each other's files.
class TestUtilsDownload : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// The servers read from and log into mDir. It is declared before them and so destroyed after
	// them; keep that order.
	testpeers::ServerProcess mHttp;
	testpeers::ServerProcess mHttps;
	QString mServed;
	// Both base addresses end with a slash, so the paths in the tables start without one.
	QString mHttpBase;
	QString mHttpsBase;
	QByteArray mContent;

	// Returns the launch error, empty on success; base is filled in either way. An empty tls list
	// means plain HTTP. Otherwise it holds the certificate and key paths, which are passed on to
	// the script and also select the https scheme.
	QString startServer(testpeers::ServerProcess &server, const QStringList &tls, QString &base) {
		const quint16 port = testpeers::freePort();
		const QString error = server.launch(
		    "python3",
		    QStringList{testpaths::sourcePath("tests/utils/download_server.py"), QString::number(port), mServed} + tls,
		    mDir.filePath(QString("server-%1.log").arg(port)), {{port}});
		base = QString(tls.isEmpty() ? "http://127.0.0.1:%1/" : "https://127.0.0.1:%1/").arg(port);
		return error;
	}
	// Gives back an existing, empty folder. Rows of one table reuse the same name, so without the
	// removal a file from the previous row would be counted in the next. The path has no trailing
	// slash.
	QString folder(const QString &name) {
		const QString path = mDir.filePath(name);
		QDir(path).removeRecursively();
		QDir().mkpath(path);
		return path;
	}

private slots:
	void initTestCase() {
		QVERIFY(testpeers::makeCertificates(mDir.path()));
		// The program trusts the system's authorities; the test's is one of them here.
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		tls.addCaCertificates(QSslCertificate::fromPath(mDir.filePath("ca.pem")));
		// The default configuration applies to connections made after this call, so it has to be
		// in place before the first HTTPS download.
		QSslConfiguration::setDefaultConfiguration(tls);
		mServed = mDir.filePath("served");
		QVERIFY(QDir().mkpath(mServed));
		// Running numbers instead of one repeated byte, so a lost or misplaced piece shows in the
		// comparison. They add up to 108890 bytes.
		for (int i = 0; i < 20000; ++i)
			mContent += QByteArray::number(i) + ' ';
		// Plain text in spite of its suffix: the download tests compare bytes and unpack nothing.
		QVERIFY(writeFile(mServed + "/codec.dll.bz2", mContent));
		QString error = startServer(mHttp, {}, mHttpBase);
		QVERIFY2(error.isEmpty(), qPrintable(error));
		error = startServer(mHttps, {mDir.filePath("server.pem"), mDir.filePath("server.key")}, mHttpsBase);
		QVERIFY2(error.isEmpty(), qPrintable(error));
	}

	// "present" lists the files put in the folder before the name is asked for.
	void fileNames_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QStringList>("present");
		QTest::addColumn<bool>("overwrite");
		QTest::addColumn<QString>("name");
		QTest::newRow("last segment") << "http://h/a/codec.dll.bz2?x=1#f" << QStringList() << false << "codec.dll.bz2";
		// The counter goes before the last suffix, so codec.dll.bz2 becomes codec.dll(1).bz2 and
		// not codec(1).dll.bz2.
		QTest::newRow("taken") << "http://h/codec.dll.bz2" << QStringList{"codec.dll.bz2"} << false
		                       << "codec.dll(1).bz2";
		QTest::newRow("taken twice") << "http://h/codec.dll.bz2" << QStringList{"codec.dll.bz2", "codec.dll(1).bz2"}
		                             << false << "codec.dll(2).bz2";
		QTest::newRow("overwritten") << "http://h/codec.dll.bz2" << QStringList{"codec.dll.bz2"} << true
		                             << "codec.dll.bz2";
		QTest::newRow("folder address") << "http://h/files/" << QStringList() << false << "download";
		QTest::newRow("folder address, taken")
		    << "http://h/files/" << QStringList{"download"} << false << "download(1)";
		// The last segment decodes to "..", which as a file name would point outside the folder,
		// so the fallback name is expected.
		QTest::newRow("parent folder") << "http://h/a/%2E%2E" << QStringList() << false << "download";
	}
	void fileNames() {
		QFETCH(QString, url);
		QFETCH(QStringList, present);
		QFETCH(bool, overwrite);
		QFETCH(QString, name);
		const QString dir = folder("names");
		for (const QString &file : present)
			QVERIFY(writeFile(dir + "/" + file, "old"));
		QCOMPARE(FileDownloader::getDownloadFileName(dir + "/", QUrl(url), overwrite), dir + "/" + name);
		// With overwrite the old file is already gone when the name is returned: one present, none
		// left. Without it the call neither deletes nor creates anything, so "taken twice" still
		// counts two.
		QCOMPARE(entries(dir).size(), present.size() - (overwrite ? 1 : 0));
	}

	// Each download ends with one signal; a failure leaves nothing in the folder. A second download on
	// the same object then succeeds, and is the later event that shows no second end came.
	void outcomes_data() {
		QTest::addColumn<QString>("path"); // on the HTTP server, or "https:" + path on the HTTPS one
		QTest::addColumn<QString>("checksum");
		QTest::addColumn<bool>("finished");
		const QString digest = sha256(mContent);
		QTest::newRow("plain") << "codec.dll.bz2" << QString() << true;
		QTest::newRow("digest matches") << "codec.dll.bz2" << digest << true;
		QTest::newRow("over TLS") << "https:codec.dll.bz2" << digest << true;
		QTest::newRow("digest differs") << "codec.dll.bz2" << sha256("other") << false;
		// The digest is compared as exact text, so the right value in capitals counts as a
		// mismatch.
		QTest::newRow("digest in upper case") << "codec.dll.bz2" << digest.toUpper() << false;
		QTest::newRow("not found") << "missing.bz2" << QString() << false;
		QTest::newRow("closed half way") << "short/codec.dll.bz2" << QString() << false;
		// The %1 stands for the HTTP server's base address, whose port is known only at run time;
		// outcomes() fills it in.
		QTest::newRow("redirect, same scheme") << "redirect/codec.dll.bz2?to=%1codec.dll.bz2" << digest << true;
		QTest::newRow("redirect, https to http")
		    << "https:redirect/codec.dll.bz2?to=%1codec.dll.bz2" << QString() << false;
		// The downloader has to give up by itself within the 20 seconds that outcomes() waits.
		QTest::newRow("stalled") << "stall/codec.dll.bz2" << QString() << false;
	}
	void outcomes() {
		QFETCH(QString, path);
		QFETCH(QString, checksum);
		QFETCH(bool, finished);
		const QString dir = folder("outcomes");
		const bool https = path.startsWith("https:");
		// The marker "https:" is 6 characters long and is cut off. The redirect target is filled
		// in with the HTTP base whichever server is asked, so the row on the HTTPS server is led
		// from https to http.
		const QString url = (https ? mHttpsBase : mHttpBase) + path.mid(https ? 6 : 0).replace("%1", mHttpBase);
		FileDownloader downloader;
		downloader.setDownloadFolder(dir);
		downloader.setUrl(QUrl(url));
		downloader.setChecksum(checksum);
		QSignalSpy done(&downloader, &FileDownloader::downloadFinished);
		QSignalSpy failed(&downloader, &FileDownloader::downloadFailed);
		downloader.download();
		QVERIFY(downloader.getDownloading());
		// A second call while it runs is refused.
		downloader.download();
		// Waits for either signal, so a wrong outcome is reported at once by the counts below and
		// not after the full timeout.
		QVERIFY(QTest::qWaitFor([&]() { return done.size() + failed.size() > 0; }, 20000));
		QVERIFY(!downloader.getDownloading());
		if (finished) {
			QCOMPARE(done.size(), 1);
			QCOMPARE(done.first().first().toString(), dir + "/codec.dll.bz2");
			QCOMPARE(readFile(dir + "/codec.dll.bz2"), mContent);
			QCOMPARE(downloader.getReadBytes(), qlonglong(mContent.size()));
			QVERIFY(downloader.remove());
			// The first call deleted the file, so the second has nothing to remove and returns
			// false.
			QVERIFY(!downloader.remove());
		} else {
			QCOMPARE(failed.size(), 1);
		}
		// Holds for both outcomes: after a success remove() took the file away, and after a
		// failure no partial file may stay behind.
		QCOMPARE(entries(dir), QStringList());

		// Cleared because some rows set a digest that does not match, which would fail this
		// download too.
		downloader.setChecksum({});
		downloader.setUrl(QUrl(mHttpBase + "codec.dll.bz2"));
		downloader.download();
		// The spies go on counting over both downloads: two successes in a row that finished, one
		// in a row that failed.
		QVERIFY(QTest::qWaitFor([&]() { return done.size() == (finished ? 2 : 1); }, 20000));
		QCOMPARE(failed.size(), finished ? 0 : 1);
		QCOMPARE(entries(dir), QStringList{"codec.dll.bz2"});
	}

	// The archive's name less its suffix, or the name asked for; a result already there is replaced.
	void extracts_data() {
		QTest::addColumn<QString>("extractName");
		QTest::addColumn<QString>("result");
		QTest::addColumn<bool>("resultPresent");
		// An empty name asks for the default, the archive's name without .bz2.
		QTest::newRow("archive's name") << ""
		                                << "codec.dll" << false;
		QTest::newRow("staged update") << "codec.dll.in"
		                               << "codec.dll.in" << false;
		QTest::newRow("replaces the old one") << ""
		                                      << "codec.dll" << true;
	}
	void extracts() {
		QFETCH(QString, extractName);
		QFETCH(QString, result);
		QFETCH(bool, resultPresent);
		const QString dir = folder("extracted");
		// The archive lies in a folder of its own, so that the listing of dir shows nothing but
		// the extractor's output.
		const QString archive = folder("archives") + "/codec.dll.bz2";
		// Two streams in a row, as a concatenation of archives gives.
		QVERIFY(writeFile(archive, bzip2(mContent.left(1000)) + bzip2(mContent.mid(1000))));
		if (resultPresent) QVERIFY(writeFile(dir + "/" + result, "old"));
		FileExtractor extractor;
		extractor.setFile(archive);
		extractor.setExtractFolder(dir);
		extractor.setExtractName(extractName);
		QSignalSpy finished(&extractor, &FileExtractor::extractFinished);
		QSignalSpy failed(&extractor, &FileExtractor::extractFailed);
		extractor.extract();
		// The work is still running when extract() returns. The wait below depends on that, since
		// it sees only signals sent after it begins.
		QVERIFY(extractor.getExtracting());
		QVERIFY(finished.wait(5000));
		QCOMPARE(failed.size(), 0);
		QCOMPARE(entries(dir), QStringList{result});
		// Stopping at the end of the first stream would give just the first 1000 bytes.
		QCOMPARE(readFile(dir + "/" + result), mContent);
		QCOMPARE(extractor.getReadBytes(), extractor.getTotalBytes());
		// Extraction leaves the archive in place, and remove() below acts on the extracted file.
		QVERIFY(QFile::exists(archive));
		QVERIFY(extractor.remove());
		QVERIFY(!extractor.remove());
	}

	void extractFailures_data() {
		QTest::addColumn<QByteArray>("archive");
		// Tells a missing archive from an empty one, as both rows carry an empty byte array.
		QTest::addColumn<bool>("present");
		const QByteArray packed = bzip2(mContent);
		QTest::newRow("no archive") << QByteArray() << false;
		QTest::newRow("not bzip2") << mContent << true;
		QTest::newRow("truncated") << packed.left(packed.size() / 2) << true;
		// Bytes 100 to 299 are overwritten, so the start of the archive is still valid and the
		// fault comes later.
		QTest::newRow("damaged") << packed.left(100) + QByteArray(200, 'x') + packed.mid(300) << true;
		QTest::newRow("empty") << QByteArray() << true;
	}
	void extractFailures() {
		QFETCH(QByteArray, archive);
		QFETCH(bool, present);
		const QString dir = folder("extracted");
		const QString path = folder("archives") + "/codec.dll.bz2";
		if (present) QVERIFY(writeFile(path, archive));
		FileExtractor extractor;
		extractor.setFile(path);
		extractor.setExtractFolder(dir);
		QSignalSpy finished(&extractor, &FileExtractor::extractFinished);
		QSignalSpy failed(&extractor, &FileExtractor::extractFailed);
		extractor.extract();
		// The failure may be signalled inside extract() itself, before wait() begins listening, so
		// the count is looked at first.
		QVERIFY(failed.size() == 1 || failed.wait(5000));
		QCOMPARE(finished.size(), 0);
		QVERIFY(!extractor.getExtracting());
		// Whatever was unpacked before the fault must be gone, which leaves remove() nothing to
		// delete.
		QCOMPARE(entries(dir), QStringList());
		QVERIFY(!extractor.remove());
	}
};

int main(int argc, char *argv[]) {
	QCoreApplication app(argc, argv);
	// Created after the application object and destroyed before it, because the test's members
	// need a running Qt application.
	TestUtilsDownload test;
	// The result is the number of failed tests, so the process exits with 0 when all pass.
	return QTest::qExec(&test, argc, argv);
}

#include "tst_utils_download.moc"
