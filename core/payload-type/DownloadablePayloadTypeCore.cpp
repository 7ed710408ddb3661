#include "core/payload-type/DownloadablePayloadTypeCore.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileDigest.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "model/payload-type/DownloadablePayloadTypeModel.h"
#include "model/tool/CodecManifest.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <bzlib.h>

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeCore)

namespace {
// A download that stops sending for this long has failed.
constexpr int kTransferTimeoutMs = 30000;

// Decompresses a whole bzip2 file (one stream or several in a row) into `target`; false, writing
// nothing, when the file is truncated, damaged or not bzip2.
bool decompressBzip2(const QString &archivePath, const QString &targetPath) {
	QFile in(archivePath);
	QSaveFile out(targetPath);
	if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
	struct Stream {
		bz_stream state{};
		bool open = false;
		bool begin() {
			// Init resets the whole structure but the input the caller gave.
			char *input = state.next_in;
			const unsigned available = state.avail_in;
			state = bz_stream{};
			state.next_in = input;
			state.avail_in = available;
			open = BZ2_bzDecompressInit(&state, 0, 0) == BZ_OK;
			return open;
		}
		void end() {
			if (open) BZ2_bzDecompressEnd(&state);
			open = false;
		}
		~Stream() { end(); }
	} stream;
	static constexpr qint64 kChunk = 1 << 16;
	QByteArray input(kChunk, Qt::Uninitialized);
	QByteArray output(kChunk, Qt::Uninitialized);
	int streams = 0;
	bool pending = false; // the last call filled the output: more may be waiting without new input
	for (;;) {
		if (stream.state.avail_in == 0 && !pending) {
			const qint64 read = in.read(input.data(), kChunk);
			if (read < 0) return false;
			if (read == 0) break;
			stream.state.next_in = input.data();
			stream.state.avail_in = unsigned(read);
		}
		if (!stream.open && !stream.begin()) return false;
		stream.state.next_out = output.data();
		stream.state.avail_out = unsigned(kChunk);
		const int status = BZ2_bzDecompress(&stream.state);
		if (status != BZ_OK && status != BZ_STREAM_END) return false;
		const qint64 produced = kChunk - stream.state.avail_out;
		if (produced > 0 && out.write(output.constData(), produced) != produced) return false;
		pending = status == BZ_OK && stream.state.avail_out == 0;
		if (status == BZ_STREAM_END) {
			stream.end();
			++streams;
		}
	}
	// Input over in the middle of a stream: truncated.
	if (stream.open || streams == 0) return false;
	return out.commit();
}

bool isSha256(const QString &digest) {
	static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
	return hex.match(digest).hasMatch();
}
} // namespace

bool DownloadablePayloadTypeCore::canDownload() const {
	return isSha256(mChecksum);
}

QSharedPointer<DownloadablePayloadTypeCore>
DownloadablePayloadTypeCore::create(Family family, const QString &mimeType, const QString &encoderDescription,
                                    const QString &downloadUrl, const QString &installName, const QString &checksum) {
	QSharedPointer<DownloadablePayloadTypeCore> core(
	    new DownloadablePayloadTypeCore(family, mimeType, encoderDescription, downloadUrl, installName, checksum),
	    &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

DownloadablePayloadTypeCore::DownloadablePayloadTypeCore(Family family, const QString &mimeType,
                                                         const QString &encoderDescription, const QString &downloadUrl,
                                                         const QString &installName, const QString &checksum) :
    PayloadTypeCore(family, mimeType, encoderDescription),
    mDownloadUrl(downloadUrl), mInstallName(installName), mChecksum(checksum.toLower()) {
	mModel = makeQObject_ptr<DownloadablePayloadTypeModel>();
	// Loading a library and reloading the core's plug-ins belong to the SIP thread.
	if (auto coreModel = CoreModel::getInstance()) mModel->moveToThread(coreModel->thread());
}

DownloadablePayloadTypeCore::~DownloadablePayloadTypeCore() {
	if (mReply) {
		// Gone: nothing is reported for it.
		mReply->disconnect(this);
		mReply->abort();
	}
	mConnection.reset();
	mModel.reset();
}

void DownloadablePayloadTypeCore::setSelf(QSharedPointer<DownloadablePayloadTypeCore> me) {
	mSelf = me;
	mConnection = SafeConnection<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>::create(me, mModel);
	mConnection->connectModelSignal(&DownloadablePayloadTypeModel::loaded, [this](bool success) {
		mConnection->postToCore([this, success]() { emit loaded(success); });
	});
}

QString DownloadablePayloadTypeCore::versionFilePath() const {
	return QDir(AppPaths::getCodecsDirPath()).filePath(getMimeType() + ".txt");
}

bool DownloadablePayloadTypeCore::shouldDownloadUpdate() const {
	const QString name = getMimeType();
	QFile version(versionFilePath());
	if (!version.exists() && !QFile::exists(QDir(AppPaths::getCodecsDirPath()).filePath(mInstallName))) {
		qCInfo(lcCore).noquote() << log(QStringLiteral("Codec `%1` is not installed.").arg(name));
		return false;
	}
	if (!version.open(QIODevice::ReadOnly)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1` : unable to read codec version, attempting download.").arg(name));
		return true;
	}
	if (QString::fromUtf8(version.readAll()).compare(mDownloadUrl, Qt::CaseInsensitive) == 0) {
		qCInfo(lcCore).noquote() << log(QStringLiteral("Codec `%1` is installed and up to date.").arg(name));
		return false;
	}
	return true;
}

void DownloadablePayloadTypeCore::downloadAndExtract(bool isUpdate) {
	if (!Thread::checkMainThread(log(Q_FUNC_INFO))) return;
	qCInfo(lcCore).noquote() << log(QStringLiteral("Downloading `%1` codec…").arg(getMimeType()));
	if (mReply) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Codec `%1` is already downloading.").arg(getMimeType()));
		return;
	}
	// The library will run in the process: without a digest to check it against, nothing is fetched.
	if (!canDownload()) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1`: no valid SHA-256 digest is configured for %2, download refused.")
		        .arg(getMimeType(), mDownloadUrl));
		emit downloadError();
		return;
	}
	mArchive = std::make_unique<QTemporaryFile>(QDir(AppPaths::getCodecsDirPath()).filePath(mInstallName) +
	                                            QStringLiteral(".XXXXXX.download"));
	if (!mArchive->open()) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Cannot write the download of codec `%1`: %2").arg(getMimeType(), mArchive->errorString()));
		mArchive.reset();
		emit downloadError();
		return;
	}
	if (!mNetwork) mNetwork = new QNetworkAccessManager(this);
	QNetworkRequest request{QUrl(mDownloadUrl)};
	request.setTransferTimeout(kTransferTimeoutMs);
	mReply = mNetwork->get(request);
	connect(mReply.data(), &QNetworkReply::readyRead, this, [this, reply = mReply.data()]() {
		if (mArchive) mArchive->write(reply->readAll());
	});
	// The update check lets go of the codec once the download has started: the download keeps it.
	connect(mReply.data(), &QNetworkReply::finished, this,
	        [this, reply = mReply.data(), isUpdate, keep = mSelf.toStrongRef()]() {
		        Q_UNUSED(keep)
		        onDownloadFinished(reply, isUpdate);
	        });
}

void DownloadablePayloadTypeCore::onDownloadFinished(QNetworkReply *reply, bool isUpdate) {
	reply->deleteLater();
	mReply.clear();
	const std::unique_ptr<QTemporaryFile> archive = std::move(mArchive);
	if (reply->error() != QNetworkReply::NoError) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Codec `%1` could not be downloaded from %2: %3")
		                                       .arg(getMimeType(), mDownloadUrl, reply->errorString()));
		emit downloadError();
		return;
	}
	const QByteArray rest = reply->readAll();
	if ((!rest.isEmpty() && archive->write(rest) != rest.size()) || !archive->flush()) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Cannot write the download of codec `%1`: %2").arg(getMimeType(), archive->errorString()));
		emit downloadError();
		return;
	}
	const QString digest = FileDigest::sha256(archive->fileName());
	if (digest != mChecksum) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Codec `%1` from %2 has the digest %3, not %4: discarded.")
		                                       .arg(getMimeType(), mDownloadUrl, digest, mChecksum));
		emit downloadError();
		return;
	}
	// The library in use stays until the next start installs the staged one.
	const QString libraryName = isUpdate ? mInstallName + QStringLiteral(".in") : mInstallName;
	if (!install(archive->fileName(), libraryName)) {
		emit extractError();
		return;
	}
	emit extractSuccess(QDir(AppPaths::getCodecsDirPath()).filePath(libraryName));
	mConnection->postToModel([this, name = mInstallName]() { mModel->load(name); });
}

bool DownloadablePayloadTypeCore::install(const QString &archivePath, const QString &libraryName) {
	const QString folder = AppPaths::getCodecsDirPath();
	const QString libraryPath = QDir(folder).filePath(libraryName);
	if (!decompressBzip2(archivePath, libraryPath)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1` could not be extracted to %2.").arg(getMimeType(), libraryPath));
		return false;
	}
	if (!CodecManifest::record(folder, libraryName)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1`: the digest of %2 could not be recorded.").arg(getMimeType(), libraryName));
		QFile::remove(libraryPath);
		return false;
	}
	QSaveFile version(versionFilePath());
	if (!version.open(QIODevice::WriteOnly) || version.write(mDownloadUrl.toUtf8()) < 0 || !version.commit()) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Codec `%1`: the version file %2 could not be written.")
		                                       .arg(getMimeType(), versionFilePath()));
		return false;
	}
	return true;
}
