/*
 * Downloads a codec archive in the GUI thread, checks its SHA-256 digest, extracts the library and
 * records it, then has the model load it in the SIP thread. downloadAndExtract only starts this;
 * the rest runs in signal handlers, from the finished download to the extraction, then to record()
 * and extractSuccess, which setSelf has connected to loadLibrary. mTransfer marks a running
 * transfer and reads as null again once the downloader is deleted. Each way a transfer ends
 * deletes the downloader and emits one signal for the outcome.
 */
#include "core/payload-type/DownloadablePayloadTypeCore.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileDigest.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/file/FileDownloader.h"
#include "core/file/FileExtractor.h"
#include "core/payload-type/DownloadablePayloadTypeCoreBridge.h"
#include "model/payload-type/DownloadablePayloadTypeModel.h"
#include "model/tool/CodecManifest.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSaveFile>

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeCore)

bool DownloadablePayloadTypeCore::canDownload() const {
	// A SHA-256 digest has 32 bytes, written as two hexadecimal digits each, hence 64. Only lower
	// case passes: a digest with capitals counts as not configured.
	static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
	return hex.match(mChecksum).hasMatch();
}

QSharedPointer<DownloadablePayloadTypeCore>
DownloadablePayloadTypeCore::create(Family family, const QString &mimeType, const QString &encoderDescription,
                                    const QString &downloadUrl, const QString &installName, const QString &checksum) {
	QSharedPointer<DownloadablePayloadTypeCore> core(
	    new DownloadablePayloadTypeCore(family, mimeType, encoderDescription, downloadUrl, installName, checksum),
	    &ThreadSanitizer::deleteLater);
	// The codec is wired up before it changes threads, so it arrives in the GUI thread complete.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

DownloadablePayloadTypeCore::DownloadablePayloadTypeCore(Family family, const QString &mimeType,
                                                         const QString &encoderDescription, const QString &downloadUrl,
                                                         const QString &installName, const QString &checksum) :
    mDownloadUrl(downloadUrl),
    mInstallName(installName), mChecksum(checksum) {
	// Shared pointers own the codec, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	setDescription(family, mimeType, encoderDescription);
	mDownloadable = true;
	mModel = makeQObject_ptr<DownloadablePayloadTypeModel>();
	// Loading a library and reloading the core's plug-ins belong to the SIP thread.
	Thread::moveToModelThread(mModel.get());
}

// Must run in the GUI thread. The connection is invalidated first, and the model, on which the
// connection and the bridge were built, is released last.
DownloadablePayloadTypeCore::~DownloadablePayloadTypeCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (mConnection) mConnection->invalidate();
	mBridge.reset();
	mConnection.reset();
	mModel.reset();
}

void DownloadablePayloadTypeCore::setSelf(QSharedPointer<DownloadablePayloadTypeCore> me) {
	// Weak, as a shared pointer to itself would keep the codec alive for good. downloadAndExtract
	// turns it into a strong one for the length of a transfer.
	mSelf = me;
	mConnection = SafeConnection<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>::create(me, mModel);
	mConnection->connectCoreSignal(&DownloadablePayloadTypeCore::extractSuccess, [this](const QString &filePath) {
		// The path is copied into the job, which runs later in the SIP thread.
		mConnection->postToModel([filePath](DownloadablePayloadTypeModel &model) { model.loadLibrary(filePath); });
	});
	mBridge = makeBridge<DownloadablePayloadTypeCoreBridge>(mConnection.toWeakRef());
	DownloadablePayloadTypeCoreBridge::connectModel(mBridge, *mConnection);
}

// For the MIME type H264 this is "H264.txt" in the codecs folder. The parts are joined without a
// separator, so the folder path has to end with one.
QString DownloadablePayloadTypeCore::versionFilePath() const {
	return AppPaths::getCodecsDirPath() + getMimeType() + QStringLiteral(".txt");
}

// Three cases: with neither version file nor library there is nothing to update; a library whose
// version file is absent or unreadable is fetched again; otherwise the recorded address decides.
// Only the address is compared, ignoring case, and not the digest.
bool DownloadablePayloadTypeCore::shouldDownloadUpdate() const {
	const QString path = versionFilePath();
	QFile version(path);
	if (!version.exists() && !QFile::exists(AppPaths::getCodecsDirPath() + mInstallName)) {
		qCInfo(lcCore).noquote() << log(QStringLiteral("Codec `%1` is not installed.").arg(path));
		return false;
	}
	if (!version.open(QIODevice::ReadOnly)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1` : unable to read codec version, attempting download.").arg(path));
		return true;
	}
	if (QString::fromUtf8(version.readAll()).compare(mDownloadUrl, Qt::CaseInsensitive) == 0) {
		qCInfo(lcCore).noquote() << log(QStringLiteral("Codec `%1` is installed and up to date.").arg(path));
		return false;
	}
	return true;
}

void DownloadablePayloadTypeCore::downloadAndExtract(bool isUpdate) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	qCInfo(lcCore).noquote() << log(QStringLiteral("Downloading `%1` codec…").arg(getMimeType()));
	// Covers the whole transfer, extraction included, because the downloader lives until its
	// outcome is handled.
	if (mTransfer) {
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
	const QString folder = AppPaths::getCodecsDirPath();
	auto downloader = new FileDownloader(this);
	downloader->setUrl(QUrl(mDownloadUrl, QUrl::TolerantMode));
	downloader->setDownloadFolder(folder);
	auto extractor = new FileExtractor(downloader);
	extractor->setExtractFolder(folder);
	// The library in use stays until the next start installs the staged one.
	extractor->setExtractName(isUpdate ? mInstallName + QStringLiteral(".in") : mInstallName);
	mTransfer = downloader;
	// The handlers keep the codec alive to the end of the transfer: the update check at start lets
	// go of it at once. They go with the downloader.
	const auto keep = mSelf.toStrongRef();
	connect(
	    downloader, &FileDownloader::downloadFinished, downloader,
	    [this, keep, downloader, extractor, checksum = mChecksum](const QString &filePath) {
		    // The extractor is only told of the archive here; extract() runs after the digest has
		    // matched.
		    extractor->setFile(filePath);
		    const QString digest = FileDigest::sha256(filePath);
		    if (digest == checksum) {
			    extractor->extract();
			    return;
		    }
		    qCWarning(lcCore).noquote() << log(
		        QStringLiteral("File cannot be downloaded : Bad checksum : %1").arg(digest));
		    // An archive with another digest is deleted without being opened.
		    downloader->remove();
		    downloader->deleteLater();
		    emit downloadError();
	    },
	    Qt::DirectConnection);
	connect(
	    extractor, &FileExtractor::extractFinished, extractor,
	    [this, keep, downloader, extractor]() {
		    // Recorded before extractSuccess is emitted, since that signal leads to loading the
		    // library, whose digest has to be on record by then.
		    const bool recorded = record(extractor->getExtractName());
		    // A library that could not be recorded does not stay in the folder.
		    if (!recorded) extractor->remove();
		    downloader->remove();
		    // Deletion waits for the event loop, so the extractor can still be asked for its
		    // folder and name below.
		    downloader->deleteLater();
		    if (recorded)
			    emit extractSuccess(QDir::cleanPath(extractor->getExtractFolder() + "/" + extractor->getExtractName()));
		    else
			    emit extractError();
	    },
	    Qt::DirectConnection);
	connect(
	    downloader, &FileDownloader::downloadFailed, downloader,
	    [this, keep, downloader]() {
		    downloader->deleteLater();
		    emit downloadError();
	    },
	    Qt::DirectConnection);
	connect(
	    extractor, &FileExtractor::extractFailed, extractor,
	    [this, keep, downloader]() {
		    // The archive is removed here too, so a failed extraction does not leave it behind.
		    downloader->remove();
		    downloader->deleteLater();
		    emit extractError();
	    },
	    Qt::DirectConnection);
	// Started last, so that no outcome can be signalled before its handler is connected.
	downloader->download();
}

// Leaves both the version file and the library's digest, or returns false, upon which the caller
// removes the library. The name is that of the extracted file: "libopenh264.so", or
// "libopenh264.so.in" for an update.
bool DownloadablePayloadTypeCore::record(const QString &libraryName) {
	// Written whole or not at all. A library without its version would be fetched again at every start.
	QSaveFile version(versionFilePath());
	if (!version.open(QIODevice::WriteOnly)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Unable to write codec version in: `%1`.").arg(versionFilePath()));
		return false;
	}
	if (version.write(mDownloadUrl.toUtf8()) < 0 || !version.commit()) {
		// This also removes a version file from an earlier download. If a library is still
		// installed, shouldDownloadUpdate then answers true and the download is tried again.
		QFile::remove(versionFilePath());
		return false;
	}
	if (!CodecManifest::record(AppPaths::getCodecsDirPath(), libraryName)) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Codec `%1`: the digest of %2 could not be recorded.").arg(getMimeType(), libraryName));
		// The version file is already written at this point; left in place, it would make the
		// codec count as up to date although its digest is not recorded.
		QFile::remove(versionFilePath());
		return false;
	}
	return true;
}
