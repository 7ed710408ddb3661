// Codecs on a real core in the application's SIP thread: the lists, the switch that takes a codec out
// of the offers (seen by sipp), and downloadable codecs fetched from HTTP(S) servers on the loopback:
// download, digest check, extraction, staged updates and the update check at start.
#include "../account/AccountFixture.h"
#include "../common/TestPaths.h"
#include "../thread/ThreadTestSupport.h"
#include "../vantrope/ServerProcess.h"
#include "../vantrope/TestPeers.h"
#include "CodecArchives.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"
#include "model/tool/CodecManifest.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Call.h"
#include "vantrope/Factory.h"
#include "vantrope/PayloadType.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>

using namespace accountfixture;
using Family = PayloadTypeCore::Family;

using namespace codecarchives;

namespace {
int logCount(const QString &text) {
	return int(LogCapture::matching(text).size());
}
} // namespace

class TestUtilsCodecs : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::unique_ptr<LogCapture> mLog;
	testpeers::ServerProcess mServer;
	testpeers::ServerProcess mTlsServer;
	QString mServed;  // the servers' folder
	QString mBase;    // the HTTP server's address
	QString mTlsBase; // the HTTPS server's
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
	bool offersH264() {
		return fromSipThread([]() {
			for (const auto &payload : core()->getVideoPayloadTypes())
				if (payload->getMimeType() == "H264") return true;
			return false;
		});
	}
	QSharedPointer<DownloadablePayloadTypeCore> codec(const QString &file, const QString &checksum) {
		const QString url = file.startsWith("http") ? file : mBase + file;
		return fromSipThread([url, checksum]() {
			return DownloadablePayloadTypeCore::create(Family::Audio, "L16", "test", url, "libl16.so", checksum);
		});
	}
	// How long a list's rebuild may take: it goes through the SIP thread, which under
	// ThreadSanitizer on two loaded cores took up to 9 s.
	static constexpr int kRebuilt = 30000;
	// The rows a proxy shows for `filterType`, once its list is built.
	QList<PayloadTypeCore *> rows(PayloadTypeProxy &proxy, int filterType) {
		proxy.setFilterType(filterType);
		QSignalSpy reset(proxy.sourceModel(), &QAbstractItemModel::modelReset);
		proxy.reload();
		if (!reset.wait(kRebuilt)) return {};
		// The first build's reset may have been the one seen: let the reload's arrive too.
		settle();
		QList<PayloadTypeCore *> cores;
		for (const QVariant &row : proxy.getAll())
			cores << row.value<PayloadTypeGui *>()->getCore();
		return cores;
	}
	// The one codec to download, when it is H.264; else null.
	DownloadablePayloadTypeCore *offeredH264(PayloadTypeProxy &proxy) {
		const auto offered = rows(proxy, PayloadTypeProxy::Video | PayloadTypeProxy::Downloadable);
		auto *h264 = offered.size() == 1 ? qobject_cast<DownloadablePayloadTypeCore *>(offered.first()) : nullptr;
		return h264 && h264->getMimeType() == "H264" ? h264 : nullptr;
	}
	// The SDP of the INVITE of a call to sipp, which refuses it.
	QByteArray offeredSdp() {
		testpeers::Sipp sipp;
		if (!sipp.start("uas_486.xml", "u1", mDir.path(), {"-m", "1"})) return {};
		const QString callee = QString("sip:service@127.0.0.1:%1").arg(sipp.port);
		inSipThread(
		    [callee]() { core()->inviteAddress(vantrope::Factory::get()->createAddress(callee.toStdString())); });
		if (!QTest::qWaitFor([&]() { return sipp.process.state() == QProcess::NotRunning; }, 10000)) return {};
		const QByteArray trace = sipp.trace();
		const int invite = trace.indexOf("INVITE sip:");
		return invite < 0 ? QByteArray() : trace.mid(invite, trace.indexOf("ACK sip:", invite) - invite);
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
		const QString server = testpaths::sourcePath("tests/utils/download_server.py");
		const quint16 port = testpeers::freePort();
		QString error =
		    mServer.launch("python3", {server, QString::number(port), mServed}, mDir.filePath("server.log"), {{port}});
		QVERIFY2(error.isEmpty(), qPrintable(error));
		mBase = QString("http://127.0.0.1:%1/").arg(port);
		QVERIFY(testpeers::makeCertificates(mDir.path()));
		// The program trusts the system's authorities; the test's is one of them here.
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		tls.addCaCertificates(QSslCertificate::fromPath(mDir.filePath("ca.pem")));
		QSslConfiguration::setDefaultConfiguration(tls);
		const quint16 tlsPort = testpeers::freePort();
		error = mTlsServer.launch(
		    "python3",
		    {server, QString::number(tlsPort), mServed, mDir.filePath("server.pem"), mDir.filePath("server.key")},
		    mDir.filePath("tls-server.log"), {{tlsPort}});
		QVERIFY2(error.isEmpty(), qPrintable(error));
		mTlsBase = QString("https://127.0.0.1:%1/").arg(tlsPort);
	}
	void cleanupTestCase() {
		mServer.stop();
		mTlsServer.stop();
		mLog.reset();
	}

	// Downloaded, checked, extracted, recorded and loaded: the core then offers the codec.
	void downloadVerifyAndLoad() {
		emptyCodecs();
		QVERIFY(!offersL16());
		auto l16 = codec("l16.so.bz2", sha256(mArchive));
		QSignalSpy extracted(l16.get(), &DownloadablePayloadTypeCore::extractSuccess);
		QSignalSpy loaded(l16.get(), &DownloadablePayloadTypeCore::loaded);
		QSignalSpy failed(l16.get(), &DownloadablePayloadTypeCore::downloadError);
		l16->downloadAndExtract();
		// Refused while the first runs: both would write the same files.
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
		QTest::newRow("digest in upper case") << "l16.so.bz2" << sha256(mArchive).toUpper() << true;
		QTest::newRow("stalled server") << "stall/l16.so.bz2" << sha256(mArchive) << true;
		QTest::newRow("closed half way") << "short/l16.so.bz2" << sha256(mArchive) << true;
		QTest::newRow("redirect, https to http") << "%2redirect/l16.so.bz2?to=%1l16.so.bz2" << sha256(mArchive) << true;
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
		auto l16 = codec(file.replace("%1", mBase).replace("%2", mTlsBase), checksum);
		QSignalSpy downloadError(l16.get(), &DownloadablePayloadTypeCore::downloadError);
		QSignalSpy extractError(l16.get(), &DownloadablePayloadTypeCore::extractError);
		QSignalSpy loaded(l16.get(), &DownloadablePayloadTypeCore::loaded);
		l16->downloadAndExtract();
		QVERIFY(QTest::qWaitFor([&]() { return downloadError.size() + extractError.size() > 0; }, 20000));
		QCOMPARE(downloadError.size(), downloadFails ? 1 : 0);
		QCOMPARE(extractError.size(), downloadFails ? 0 : 1);
		QCOMPARE(codecFiles(), QStringList());
		QCOMPARE(loaded.size(), 0);
	}

	// Without its version file an installed library would be fetched again at every start: it goes too.
	void versionFileUnwritable() {
		emptyCodecs();
		QVERIFY(QDir(mCodecs).mkdir("L16.txt"));
		auto l16 = codec("l16.so.bz2", sha256(mArchive));
		QSignalSpy extractError(l16.get(), &DownloadablePayloadTypeCore::extractError);
		QSignalSpy extracted(l16.get(), &DownloadablePayloadTypeCore::extractSuccess);
		l16->downloadAndExtract();
		QVERIFY(extractError.wait(10000));
		QCOMPARE(extracted.size(), 0);
		QCOMPARE(codecFiles(), QStringList{"L16.txt"});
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
		// Not a library until the next start has put it in place.
		QCOMPARE(loaded.first().first().toBool(), false);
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
		// The messages name the version file.
		logged.replace("`L16`", "`" + mCodecs + "L16.txt`");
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

	// A switch stays in the codec object until saved; saved, the codec leaves the next call's offer.
	void disabledCodecLeavesTheOffer() {
		PayloadTypeProxy proxy;
		PayloadTypeCore *opus = nullptr;
		for (auto *codec : rows(proxy, PayloadTypeProxy::Audio | PayloadTypeProxy::NotDownloadable))
			if (codec->getMimeType() == "opus") opus = codec;
		QVERIFY(opus);
		QVERIFY(opus->getEnabled());
		QCOMPARE(opus->getClockRate(), 48000);
		QVERIFY(offeredSdp().contains(" opus/48000"));
		QVERIFY(offeredSdp().contains(" PCMU/8000"));

		QSignalSpy changed(opus, &PayloadTypeCore::changed);
		QSignalSpy enabledChanged(opus, &PayloadTypeCore::enabledChanged);
		QVERIFY(opus->setProperty("enabled", true)); // the value it has: no edit
		QCOMPARE(changed.size(), 0);
		QVERIFY(opus->setProperty("enabled", false));
		QCOMPARE(changed.size(), 1);
		QVERIFY(!opus->getEnabled());
		// Not saved yet: the core still offers it.
		QVERIFY(offeredSdp().contains(" opus/48000"));

		opus->save();
		settle();
		QCOMPARE(enabledChanged.size(), 0); // the model's answer is the value the object already has
		const QByteArray sdp = offeredSdp();
		QVERIFY2(!sdp.contains("opus") && sdp.contains(" PCMU/8000"), sdp.constData());
		// A new list reads the core's state.
		PayloadTypeProxy other;
		for (auto *codec : rows(other, PayloadTypeProxy::Audio | PayloadTypeProxy::NotDownloadable))
			if (codec->getMimeType() == "opus") QVERIFY(!codec->getEnabled());

		QVERIFY(opus->setProperty("enabled", true));
		opus->save();
		settle();
		QVERIFY(offeredSdp().contains(" opus/48000"));
	}

	// Edits stay in the codec object: a switch turned and turned back, or a write of a value the core
	// keeps for itself, never reaches the core.
	void editsStayInTheCodecObject() {
		PayloadTypeProxy proxy;
		const auto video = rows(proxy, PayloadTypeProxy::Video | PayloadTypeProxy::NotDownloadable);
		QCOMPARE(video.size(), 1);
		PayloadTypeCore *vp8 = video.first();
		QCOMPARE(vp8->getClockRate(), 90000);
		QSignalSpy changed(vp8, &PayloadTypeCore::changed);
		QSignalSpy clockRateChanged(vp8, &PayloadTypeCore::clockRateChanged);
		QVERIFY(vp8->setProperty("enabled", false));
		QVERIFY(vp8->setProperty("enabled", true));
		QCOMPARE(changed.size(), 2);
		QVERIFY(vp8->setProperty("clockRate", 8000));
		QCOMPARE(clockRateChanged.size(), 1);
		QCOMPARE(changed.size(), 2);
		vp8->save();
		settle();
		QVERIFY(fromSipThread([]() { return core()->getVideoPayloadTypes().front()->enabled(); }));
		QCOMPARE(fromSipThread([]() { return core()->getVideoPayloadTypes().front()->getClockRate(); }), 90000);

		// Made by QML: no model, so nothing to switch or save.
		PayloadTypeCore made;
		QSignalSpy madeChanged(&made, &PayloadTypeCore::changed);
		QVERIFY(made.setProperty("enabled", true));
		made.save();
		QVERIFY(!made.getEnabled());
		QCOMPARE(madeChanged.size(), 0);
		QVERIFY(made.getMimeType().isEmpty());
	}

	// A list is rebuilt, with new codec objects, after a successful provisioning and on its own
	// reload; a failed provisioning and another proxy's reload leave it alone.
	void listRebuilds() {
		PayloadTypeProxy first, second;
		const int audio = PayloadTypeProxy::Audio | PayloadTypeProxy::NotDownloadable;
		const auto before = rows(first, audio);
		QVERIFY(!before.isEmpty());
		// The old rows' objects go once the list lets go of them.
		const QPointer<PayloadTypeCore> formerFirst = before.first();
		const QString firstMimeType = formerFirst->getMimeType();
		QVERIFY(!rows(second, audio).isEmpty());
		QSignalSpy firstReset(first.sourceModel(), &QAbstractItemModel::modelReset);
		QSignalSpy secondReset(second.sourceModel(), &QAbstractItemModel::modelReset);
		const auto provision = [](vantrope::ConfiguringState state) {
			inSipThread([state]() { emit CoreModel::getInstance()->configuringStatus(core(), state, ""); });
			settle();
		};
		provision(vantrope::ConfiguringState::Failed);
		second.reload();
		QVERIFY(secondReset.wait(kRebuilt));
		QCOMPARE(firstReset.size(), 0);
		provision(vantrope::ConfiguringState::Successful);
		QTRY_COMPARE_WITH_TIMEOUT(firstReset.size(), 1, kRebuilt);
		QTRY_COMPARE_WITH_TIMEOUT(secondReset.size(), 2, kRebuilt);
		QCOMPARE(first.getCount(), before.size());
		auto *now = first.getAll().first().value<PayloadTypeGui *>()->getCore();
		QVERIFY(now != formerFirst.data());
		QCOMPARE(now->getMimeType(), firstMimeType);
	}

	// The shipped setting has no digest: the codec is still listed, but its download fetches nothing
	// and ends at once in an error. A request made after it is the first the server sees.
	void h264WithoutDigest() {
		QVERIFY(writeFile(mServed + "/h264-unchecked.so.bz2", bzip2("H264 library")));
		setH264Source(mBase + "h264-unchecked.so.bz2", "");
		emptyCodecs();
		QVERIFY(!offersH264());
		PayloadTypeProxy proxy;
		auto *h264 = offeredH264(proxy);
		QVERIFY(h264);
		QCOMPARE(h264->property("canDownload").toBool(), false);
		QSignalSpy downloadError(h264, &DownloadablePayloadTypeCore::downloadError);
		QSignalSpy extractError(h264, &DownloadablePayloadTypeCore::extractError);
		QSignalSpy extracted(h264, &DownloadablePayloadTypeCore::extractSuccess);
		QVERIFY(QMetaObject::invokeMethod(h264, "downloadAndExtract"));
		QCOMPARE(downloadError.size(), 1);

		QNetworkAccessManager network;
		std::unique_ptr<QNetworkReply> marker(network.get(QNetworkRequest(QUrl(mBase + "marker"))));
		QVERIFY(QTest::qWaitFor([&]() { return marker->isFinished(); }, 10000));
		QVERIFY(mServer.log().contains("GET /marker"));
		QVERIFY(!mServer.log().contains("h264-unchecked"));
		QCOMPARE(downloadError.size(), 1);
		QCOMPARE(extractError.size(), 0);
		QCOMPARE(extracted.size(), 0);
		QCOMPARE(codecFiles(), QStringList());
	}

	// Debian's OpenH264, packed as the vendor's archive and served with its digest: downloaded,
	// checked, extracted, installed and loaded.
	void h264IsDownloadedAndInstalled() {
		const QByteArray library = readFile(OPENH264_LIBRARY);
		QVERIFY2(!library.isEmpty(), OPENH264_LIBRARY);
		const QByteArray archive = bzip2(library);
		QVERIFY(writeFile(mServed + "/libopenh264-linux64.so.bz2", archive));
		// Over TLS, through a redirect that keeps the scheme, as download hosts do.
		const QString url =
		    mTlsBase + "redirect/libopenh264-linux64.so.bz2?to=" + mTlsBase + "libopenh264-linux64.so.bz2";
		setH264Source(url, sha256(archive));
		emptyCodecs();
		QVERIFY(!offersH264());
		PayloadTypeProxy proxy;
		auto *h264 = offeredH264(proxy);
		QVERIFY(h264);
		QSignalSpy extracted(h264, &DownloadablePayloadTypeCore::extractSuccess);
		QSignalSpy loaded(h264, &DownloadablePayloadTypeCore::loaded);
		QVERIFY(QMetaObject::invokeMethod(h264, "downloadAndExtract"));
		QVERIFY(loaded.wait(20000));
		QCOMPARE(loaded.first().first().toBool(), true);
		QCOMPARE(extracted.first().first().toString(), QDir(mCodecs).filePath("libopenh264.so"));
		QCOMPARE(readFile(mCodecs + "libopenh264.so"), library);
		QCOMPARE(readFile(mCodecs + "H264.txt"), url.toUtf8());
		QCOMPARE(codecFiles(), QStringList({"H264.txt", "codecs.sha256", "libopenh264.so"}));
		QVERIFY(CodecManifest::verify(mCodecs, "libopenh264.so"));
		QVERIFY(mTlsServer.log().contains("GET /libopenh264-linux64.so.bz2"));
		// What the next call offers.
		QVERIFY(offersH264());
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
		// Once the downloaded codec is loaded (an earlier test installs it), the core runs it and
		// the list stops offering it.
		QStringList video;
		for (const auto &payload : fromSipThread([]() { return core()->getVideoPayloadTypes(); }))
			video << QString::fromStdString(payload->getMimeType());
		const QStringList toDownload = video.contains("H264") ? QStringList() : QStringList{"H264"};
		QTest::newRow("video to download")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::Downloadable) << digest << toDownload;
		// Listed all the same: its download then says why it fails.
		QTest::newRow("video without a digest")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::Downloadable) << QString() << toDownload;
		QTest::newRow("video of the core")
		    << int(PayloadTypeProxy::Video | PayloadTypeProxy::NotDownloadable) << digest << video;
		QTest::newRow("text of the core")
		    << int(PayloadTypeProxy::Text | PayloadTypeProxy::NotDownloadable) << digest << QStringList();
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
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), mimeTypes.size(), kRebuilt);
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
