// Downloadable codecs on a real core in the application's SIP thread, fetched from an HTTP server
// on the loopback: download, digest check, extraction, staged updates and the update check at start.
#include "../account/AccountFixture.h"
#include "../common/TestPaths.h"
#include "../thread/ThreadTestSupport.h"
#include "../vantrope/ServerProcess.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"
#include "model/tool/CodecManifest.h"
#include "model/tool/ToolModel.h"
#include "vantrope/PayloadType.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <bzlib.h>

using namespace accountfixture;
using Family = PayloadTypeCore::Family;

namespace {
QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
bool writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
QByteArray bzip2(const QByteArray &data) {
	QByteArray out(data.size() + data.size() / 100 + 600, Qt::Uninitialized);
	unsigned int size = unsigned(out.size());
	if (BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char *>(data.constData()), unsigned(data.size()), 9, 0,
	                             0) != BZ_OK)
		return {};
	out.truncate(int(size));
	return out;
}
QString sha256(const QByteArray &data) {
	return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

int logCount(const QString &text) {
	return int(LogCapture::matching(text).size());
}
} // namespace

class TestUtilsCodecs : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::unique_ptr<LogCapture> mLog;
	testpeers::ServerProcess mServer;
	QString mServed; // the server's folder
	QString mBase;   // its address
	QString mCodecs;
	QByteArray mLibrary; // a real codec library: L16 for the core
	QByteArray mArchive;

	bool offersL16() {
		return fromSipThread([]() {
			for (const auto &payload : core()->getAudioPayloadTypes())
				if (payload->getMimeType() == "L16") return true;
			return false;
		});
	}
	QSharedPointer<DownloadablePayloadTypeCore> codec(const QString &file, const QString &checksum) {
		return DownloadablePayloadTypeCore::create(Family::Audio, "L16", "test", mBase + file, "libl16.so", checksum);
	}
	QStringList codecFiles() {
		return QDir(mCodecs).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
	}
	void emptyCodecs() {
		QDir folder(mCodecs);
		QVERIFY(folder.removeRecursively());
		QVERIFY(QDir().mkpath(mCodecs));
	}
	void setH264Source(const QString &url, const QString &checksum) {
		inSipThread([url, checksum]() {
			auto config = SettingsModel::getInstance()->getConfig();
			config->setString("misc", "h264_download_url", url.toStdString());
			config->setString("misc", "h264_download_sha256", checksum.toStdString());
		});
	}

private slots:
	void initTestCase() {
		mLog = std::make_unique<LogCapture>();
		mCodecs = AppPaths::getCodecsDirPath();
		mLibrary = readFile(testpaths::buildPath(CODEC_PLUGIN));
		mArchive = bzip2(mLibrary);
		QVERIFY(!mLibrary.isEmpty() && !mArchive.isEmpty());
		mServed = mDir.filePath("served");
		QVERIFY(QDir().mkpath(mServed));
		QVERIFY(writeFile(mServed + "/l16.so.bz2", mArchive));
		QVERIFY(writeFile(mServed + "/truncated.bz2", mArchive.left(mArchive.size() / 2)));
		QVERIFY(writeFile(mServed + "/plain.so", mLibrary));
		const quint16 port = testpeers::freePort();
		const QString error = mServer.launch(
		    "python3", {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory", mServed},
		    mDir.filePath("server.log"), {{port}});
		QVERIFY2(error.isEmpty(), qPrintable(error));
		mBase = QString("http://127.0.0.1:%1/").arg(port);
	}
	void cleanupTestCase() {
		mServer.stop();
		mLog.reset();
	}

	// Downloaded, checked, extracted, recorded and loaded: the core then offers the codec.
	void downloadVerifyAndLoad() {
		emptyCodecs();
		QVERIFY(!offersL16());
		auto l16 = codec("l16.so.bz2", sha256(mArchive).toUpper());
		QSignalSpy extracted(l16.get(), &DownloadablePayloadTypeCore::extractSuccess);
		QSignalSpy loaded(l16.get(), &DownloadablePayloadTypeCore::loaded);
		QSignalSpy failed(l16.get(), &DownloadablePayloadTypeCore::downloadError);
		l16->downloadAndExtract();
		QVERIFY(loaded.wait(10000));
		QCOMPARE(loaded.first().first().toBool(), true);
		QCOMPARE(extracted.size(), 1);
		QCOMPARE(extracted.first().first().toString(), QDir(mCodecs).filePath("libl16.so"));
		QCOMPARE(failed.size(), 0);
		QCOMPARE(readFile(QDir(mCodecs).filePath("libl16.so")), mLibrary);
		QVERIFY(CodecManifest::verify(mCodecs, "libl16.so"));
		QCOMPARE(readFile(QDir(mCodecs).filePath("L16.txt")), (mBase + "l16.so.bz2").toUtf8());
		QVERIFY(offersL16());
		QCOMPARE(codecFiles(), QStringList({"L16.txt", "codecs.sha256", "libl16.so"}));
		QVERIFY(!l16->shouldDownloadUpdate());
	}

	// Whatever fails, the folder is left as it was: no library, no record, no version, no leftover.
	void failuresLeaveNothing_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<QString>("checksum");   // "served": the digest of the file served
		QTest::addColumn<bool>("downloadFails"); // else the extraction fails
		QTest::newRow("wrong digest") << "l16.so.bz2" << sha256("other") << true;
		QTest::newRow("no digest configured") << "l16.so.bz2"
		                                      << "" << true;
		QTest::newRow("digest not hexadecimal") << "l16.so.bz2" << QString(64, 'z') << true;
		QTest::newRow("not found") << "missing.bz2" << sha256(mArchive) << true;
		QTest::newRow("unreachable") << "http://127.0.0.1:1/l16.so.bz2" << sha256(mArchive) << true;
		QTest::newRow("not bzip2") << "plain.so"
		                           << "served" << false;
		QTest::newRow("truncated archive") << "truncated.bz2"
		                                   << "served" << false;
	}
	void failuresLeaveNothing() {
		QFETCH(QString, file);
		QFETCH(QString, checksum);
		QFETCH(bool, downloadFails);
		emptyCodecs();
		if (checksum == "served") checksum = sha256(readFile(mServed + "/" + file));
		auto l16 = file.startsWith("http:")
		               ? DownloadablePayloadTypeCore::create(Family::Audio, "L16", "", file, "libl16.so", checksum)
		               : codec(file, checksum);
		QSignalSpy downloadError(l16.get(), &DownloadablePayloadTypeCore::downloadError);
		QSignalSpy extractError(l16.get(), &DownloadablePayloadTypeCore::extractError);
		QSignalSpy loaded(l16.get(), &DownloadablePayloadTypeCore::loaded);
		l16->downloadAndExtract();
		QVERIFY(QTest::qWaitFor([&]() { return downloadError.size() + extractError.size() > 0; }, 10000));
		QCOMPARE(downloadError.size(), downloadFails ? 1 : 0);
		QCOMPARE(extractError.size(), downloadFails ? 0 : 1);
		QCOMPARE(codecFiles(), QStringList());
		QCOMPARE(loaded.size(), 0);
	}

	// An update is staged beside the library in use, and replaces it at the next start.
	void updateIsStagedThenInstalled() {
		emptyCodecs();
		QVERIFY(writeFile(QDir(mCodecs).filePath("libl16.so"), mLibrary));
		QVERIFY(CodecManifest::record(mCodecs, "libl16.so"));
		QVERIFY(writeFile(QDir(mCodecs).filePath("L16.txt"), "http://old.example.org/l16.so.bz2"));
		// The new release: another file than the one in use.
		const QByteArray release = mLibrary + QByteArray(16, '\0');
		const QByteArray archive = bzip2(release);
		QVERIFY(writeFile(mServed + "/l16-2.so.bz2", archive));
		auto l16 = codec("l16-2.so.bz2", sha256(archive));
		QVERIFY(l16->shouldDownloadUpdate());
		QSignalSpy extracted(l16.get(), &DownloadablePayloadTypeCore::extractSuccess);
		QSignalSpy loaded(l16.get(), &DownloadablePayloadTypeCore::loaded);
		l16->downloadAndExtract(true);
		QVERIFY(loaded.wait(10000));
		QCOMPARE(extracted.first().first().toString(), QDir(mCodecs).filePath("libl16.so.in"));
		QCOMPARE(readFile(QDir(mCodecs).filePath("libl16.so")), mLibrary);
		QCOMPARE(readFile(QDir(mCodecs).filePath("L16.txt")), (mBase + "l16-2.so.bz2").toUtf8());
		QVERIFY(!l16->shouldDownloadUpdate());

		inSipThread([]() { ToolModel::updateCodecs(); });
		QCOMPARE(readFile(QDir(mCodecs).filePath("libl16.so")), release);
		QVERIFY(!QFile::exists(QDir(mCodecs).filePath("libl16.so.in")));
		QVERIFY(CodecManifest::verify(mCodecs, "libl16.so"));
	}

	void shouldDownloadUpdate_data() {
		QTest::addColumn<QStringList>("files"); // "name=content"; a name ending in "/" is a folder
		QTest::addColumn<bool>("update");
		QTest::addColumn<QString>("logged");
		QTest::newRow("not installed") << QStringList() << false << "Codec `L16` is not installed.";
		QTest::newRow("library without version")
		    << QStringList{"libl16.so=x"} << true << "Codec `L16` : unable to read codec version, attempting download.";
		QTest::newRow("unreadable version")
		    << QStringList{"L16.txt/"} << true << "Codec `L16` : unable to read codec version, attempting download.";
		QTest::newRow("same address, other case") << QStringList{"L16.txt=HTTP://127.0.0.1:%1/L16.SO.BZ2"} << false
		                                          << "Codec `L16` is installed and up to date.";
		QTest::newRow("other address") << QStringList{"L16.txt=http://127.0.0.1:%1/l16-1.so.bz2"} << true << "";
	}
	void shouldDownloadUpdate() {
		QFETCH(QStringList, files);
		QFETCH(bool, update);
		QFETCH(QString, logged);
		emptyCodecs();
		for (const QString &file : files) {
			const QString name = file.section('=', 0, 0);
			if (name.endsWith('/'))
				QVERIFY(QDir(mCodecs).mkdir(name));
			else
				QVERIFY(writeFile(QDir(mCodecs).filePath(name),
				                  file.section('=', 1).replace("%1", QString::number(QUrl(mBase).port())).toUtf8()));
		}
		auto l16 = codec("l16.so.bz2", sha256(mArchive));
		const int before = logged.isEmpty() ? 0 : logCount(logged);
		QCOMPARE(l16->shouldDownloadUpdate(), update);
		if (!logged.isEmpty()) QCOMPARE(logCount(logged), before + 1);
	}

	// At start only an installed codec from another address is downloaded again, as an update.
	void startUpCheck() {
		const QByteArray archive = bzip2("H264 library");
		QVERIFY(writeFile(mServed + "/h264.so.bz2", archive));
		const QString url = mBase + "h264.so.bz2";
		setH264Source(url, sha256(archive));
		const QString downloading = "Downloading `H264` codec";
		auto checkThenMark = [&]() {
			const int before = logCount(downloading);
			inSipThread([]() { DownloadableCodecs::checkUpdates(); });
			// Queued after whatever the check posted, so it runs last.
			bool marked = false;
			QMetaObject::invokeMethod(
			    qApp, [&marked]() { marked = true; }, Qt::QueuedConnection);
			std::ignore = QTest::qWaitFor([&]() { return marked; }, 5000);
			return logCount(downloading) - before;
		};

		emptyCodecs();
		QCOMPARE(checkThenMark(), 0);
		QCOMPARE(codecFiles(), QStringList());

		QVERIFY(writeFile(QDir(mCodecs).filePath("H264.txt"), url.toUtf8()));
		QCOMPARE(checkThenMark(), 0);

		QVERIFY(writeFile(QDir(mCodecs).filePath("H264.txt"), "http://old.example.org/h264.so.bz2"));
		QCOMPARE(checkThenMark(), 1);
		const QString staged = QDir(mCodecs).filePath("libopenh264.so.in");
		QVERIFY(QTest::qWaitFor([&]() { return readFile(staged) == "H264 library"; }, 10000));
		QTRY_COMPARE_WITH_TIMEOUT(readFile(QDir(mCodecs).filePath("H264.txt")), url.toUtf8(), 10000);
		QVERIFY(CodecManifest::verify(mCodecs, "libopenh264.so.in"));
	}

	void definition() {
		setH264Source("http://codecs.example.org/h264.so.bz2", QString(64, 'a'));
		const auto codecs = fromSipThread([]() { return DownloadableCodecs::getVideoPayloadTypes(); });
		QCOMPARE(codecs.size(), 1);
		const auto &h264 = codecs.first();
		QCOMPARE(h264->getFamily(), Family::Video);
		QCOMPARE(h264->getMimeType(), QString("H264"));
		QCOMPARE(h264->getEncoderDescription(), QString("Provided by CISCO SYSTEM,INC"));
		QCOMPARE(h264->getDownloadUrl(), QString("http://codecs.example.org/h264.so.bz2"));
		QCOMPARE(h264->getInstallName(), QString("libopenh264.so"));
		QCOMPARE(h264->thread(), qApp->thread());
		// Each call makes new objects.
		QVERIFY(fromSipThread([]() { return DownloadableCodecs::getVideoPayloadTypes(); }).first() != h264);
	}

	// The views pick codecs by family and by whether they are still to download.
	void codecList_data() {
		QTest::addColumn<int>("filterType");
		QTest::addColumn<QString>("digest");
		QTest::addColumn<QStringList>("mimeTypes");
		const QString digest = sha256("archive");
		QStringList audio;
		for (const auto &payload : fromSipThread([]() { return core()->getAudioPayloadTypes(); }))
			audio << QString::fromStdString(payload->getMimeType());
		QTest::newRow("audio") << int(PayloadTypeProxy::Audio | PayloadTypeProxy::NotDownloadable) << digest << audio;
		QTest::newRow("video to download")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::Downloadable) << digest << QStringList{"H264"};
		// Offered, it could only fail: nothing to check the archive against.
		QTest::newRow("video without a digest")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::Downloadable) << QString() << QStringList();
		QTest::newRow("video of the core")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::NotDownloadable) << digest << QStringList();
		QTest::newRow("family alone") << int(PayloadTypeProxy::Video) << digest << QStringList();
		QTest::newRow("nothing") << 0 << digest << QStringList();
	}
	void codecList() {
		QFETCH(int, filterType);
		QFETCH(QString, digest);
		QFETCH(QStringList, mimeTypes);
		setH264Source("http://codecs.example.org/h264.so.bz2", digest);
		PayloadTypeProxy proxy;
		proxy.setFilterType(filterType);
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), mimeTypes.size(), 5000);
		settle();
		QStringList shown;
		for (const QVariant &row : proxy.getAll()) {
			std::unique_ptr<PayloadTypeGui> gui(row.value<PayloadTypeGui *>());
			QVERIFY(gui && gui->getCore());
			shown << gui->getCore()->getMimeType();
			const bool downloadable = qobject_cast<DownloadablePayloadTypeCore *>(gui->getCore());
			QCOMPARE(downloadable, bool(filterType & PayloadTypeProxy::Downloadable));
		}
		QCOMPARE(shown, mimeTypes);
	}
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!accountfixture::start()) return 1;
	TestUtilsCodecs test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_utils_codecs.moc"
