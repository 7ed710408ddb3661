/*
 * Streams one URL into a local file and reports a single outcome. download() starts the request
 * and opens the target, readyRead writes the chunks, and onFinished() flushes, closes and checks
 * the digest before announcing success. Errors during the transfer, stalls and write failures
 * abort the reply or arrive as its error, so they meet in onDownloadError() and fail(). The
 * downloading flag guards the whole run: while it is set, a second download() and changes of URL
 * or folder are refused.
 */
#include "core/file/FileDownloader.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileDigest.h"
#include "core/setting/SettingsCore.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QSslSocket>

DEFINE_ABSTRACT_OBJECT(FileDownloader)

FileDownloader::FileDownloader(QObject *parent) : QObject(parent) {
	mTimer.setInterval(StallTimeoutMs);
	connect(&mTimer, &QTimer::timeout, this, &FileDownloader::onTimeout);
}

FileDownloader::~FileDownloader() {
	// Nobody listens any more: the transfer goes without a signal, and so does its file.
	if (mNetworkReply) {
		// Must come before abort(), which emits its signals at once and would call the slots of an
		// object being destroyed.
		mNetworkReply->disconnect(this);
		mNetworkReply->abort();
		mNetworkReply->deleteLater();
		// The reply is cleared when a transfer ends, so an open file here is a partial one; a
		// finished download is kept.
		if (mFile.isOpen()) mFile.remove();
	}
}

void FileDownloader::download() {
	if (mDownloading) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to download file. Already downloading!"));
		return;
	}
	setDownloading(true);
	// Never fetched in the clear what was asked for over TLS.
	if (mUrl.scheme() == QStringLiteral("https") && !QSslSocket::supportsSsl()) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Https has been requested but SSL is not supported: download of %1 refused.")
		        .arg(mUrl.toString()));
		stopDownload();
		emit downloadFailed();
		return;
	}
	// Qt's default policy follows redirects that keep the scheme's safety and refuses https to http.
	mNetworkReply = mManager.get(QNetworkRequest(mUrl));
	// Connected before the file is opened: if opening fails, the abort in emitOutputError()
	// reaches fail() only through errorOccurred.
	connect(mNetworkReply, &QNetworkReply::readyRead, this, &FileDownloader::writeAvailableData);
	connect(mNetworkReply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
	connect(mNetworkReply, &QNetworkReply::errorOccurred, this, &FileDownloader::onDownloadError);
	connect(mNetworkReply, &QNetworkReply::downloadProgress, this, &FileDownloader::onDownloadProgress);
	connect(mNetworkReply, &QNetworkReply::sslErrors, this, &FileDownloader::onSslErrors);
	if (mDownloadFolder.isEmpty()) {
		auto settings = SettingsCore::getCurrent();
		// Written directly, since setDownloadFolder() refuses any change while downloading is set.
		// The chosen folder stays for later downloads.
		mDownloadFolder = settings ? settings->getDownloadFolder() : AppPaths::getDownloadDirPath();
		emit downloadFolderChanged(mDownloadFolder);
	}
	const QString prefix = QDir::cleanPath(mDownloadFolder) + QDir::separator();
	mFile.setFileName(getDownloadFileName(prefix, mUrl, mOverwriteFile));
	if (mFile.open(QIODevice::WriteOnly)) {
		mLastReadBytes = 0;
		mTimer.start();
	} else {
		emitOutputError();
	}
}

QString FileDownloader::getDownloadFileName(const QString &prefix, const QUrl &url, bool overwrite) {
	// Decoding comes before the split, so an encoded slash cannot slip into the name:
	// "/x/a%2Fb.txt" gives "b.txt".
	const QFileInfo info(url.path(QUrl::FullyDecoded));
	QString name = info.fileName();
	// Only a plain name: "." and ".." would leave the folder.
	if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
		name = QStringLiteral("download");
	QString candidate = prefix + name;
	if (overwrite && QFile::exists(candidate)) QFile::remove(candidate);
	// Also reached with overwrite set, when the old file could not be deleted; a numbered name is
	// then used.
	if (QFile::exists(candidate)) {
		const QFileInfo named(name);
		// Only the last suffix is split off: a taken "report.tar.gz" becomes "report.tar(1).gz". A
		// name such as ".conf" has an empty base and becomes "download(1).conf".
		QString base = named.completeBaseName();
		if (base.isEmpty()) base = QStringLiteral("download");
		const QString suffix = named.suffix().isEmpty() ? QString() : QStringLiteral(".") + named.suffix();
		for (int n = 1; QFile::exists(candidate); ++n)
			candidate = prefix + base + QStringLiteral("(%1)").arg(n) + suffix;
	}
	return candidate;
}

void FileDownloader::writeAvailableData() {
	// While the file is not open the data stays in the reply, unread.
	if (!mNetworkReply || !mFile.isOpen()) return;
	if (mFile.write(mNetworkReply->readAll()) == -1) emitOutputError();
}

void FileDownloader::emitOutputError() {
	qCWarning(lcCore).noquote() << log(
	    QStringLiteral("Could not write into `%1` (%2).").arg(mFile.fileName(), mFile.errorString()));
	// Ends as a cancelled transfer, in onDownloadError.
	if (mNetworkReply) mNetworkReply->abort();
}

void FileDownloader::onDownloadProgress(qint64 received, qint64 total) {
	// Qt gives a total of -1 when the size is unknown.
	setReadBytes(received);
	setTotalBytes(total);
}

void FileDownloader::onTimeout() {
	// Progress is compared once per interval, not timed from the last byte. If data stops 1 s
	// after the start, the tick at 5 s still sees new bytes and only the one at 10 s aborts.
	if (mReadBytes != mLastReadBytes) {
		mLastReadBytes = mReadBytes;
		return;
	}
	qCWarning(lcCore).noquote() << log(QStringLiteral("Download of %1 failed: timeout.").arg(mUrl.toString()));
	if (mNetworkReply) mNetworkReply->abort();
}

void FileDownloader::onDownloadError(QNetworkReply::NetworkError code) {
	// A cancelled transfer was logged by whoever aborted it.
	if (code != QNetworkReply::OperationCanceledError)
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Download of %1 failed: %2")
		        .arg(mUrl.toString(), mNetworkReply ? mNetworkReply->errorString() : QString()));
	fail();
}

void FileDownloader::onSslErrors(const QList<QSslError> &errors) {
	// None is ignored: the transfer then fails in onDownloadError.
	for (const auto &error : errors)
		qCWarning(lcCore).noquote() << log(QStringLiteral("SSL error: %1").arg(error.errorString()));
}

void FileDownloader::onFinished() {
	// Errors end in onDownloadError; a reply already handed back is done.
	if (!mNetworkReply || mNetworkReply->error() != QNetworkReply::NoError || !mDownloading) return;
	const int status = mNetworkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	// A redirect that was not followed can end without a network error; its body would otherwise
	// be kept as the download.
	if (status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Request was redirected."));
		fail();
		return;
	}
	// What the last readyRead did not hand over yet.
	writeAvailableData();
	if (!mDownloading) return;
	qCInfo(lcCore).noquote() << log(
	    QStringLiteral("Download of %1 finished to %2").arg(mUrl.toString(), mFile.fileName()));
	// Writes are buffered, so a full disk may show only at this flush.
	const bool written = mFile.flush();
	mFile.close();
	stopDownload();
	if (!written) {
		qCWarning(lcCore).noquote() << log(
		    QStringLiteral("Could not write into `%1` (%2).").arg(mFile.fileName(), mFile.errorString()));
		mFile.remove();
		emit downloadFailed();
		return;
	}
	const QString digest = FileDigest::sha256(mFile.fileName());
	// An empty checksum skips the check. The comparison is exact, letter case included, and uses
	// the value set at this moment, as setChecksum() is open during a transfer.
	if (!mChecksum.isEmpty() && mChecksum != digest) {
		qCCritical(lcCore).noquote() << log(QStringLiteral("File cannot be downloaded : Bad checksum  %1").arg(digest));
		mFile.remove();
		emit downloadFailed();
		return;
	}
	emit downloadFinished(mFile.fileName());
}

// The file is deleted and the state is idle before the signal, so a slot may call download() again
// at once.
void FileDownloader::fail() {
	mFile.remove();
	stopDownload();
	emit downloadFailed();
}

void FileDownloader::stopDownload() {
	mTimer.stop();
	if (mNetworkReply) {
		// abort() emits finished after errorOccurred; disconnecting keeps that second signal from
		// onFinished(). Deletion is deferred because this can run inside a signal of the reply
		// itself.
		mNetworkReply->disconnect(this);
		mNetworkReply->deleteLater();
		mNetworkReply.clear();
	}
	setDownloading(false);
}

bool FileDownloader::remove() {
	// The file object keeps the name of the last target, which is how a finished download is found
	// again.
	return mFile.exists() && !mFile.isOpen() && mFile.remove();
}

void FileDownloader::setUrl(const QUrl &url) {
	if (mDownloading) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to set url, a file is downloading."));
		return;
	}
	if (url == mUrl) return;
	mUrl = url;
	emit urlChanged(mUrl);
}

void FileDownloader::setDownloadFolder(const QString &folder) {
	if (mDownloading) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to set download folder, a file is downloading."));
		return;
	}
	if (folder == mDownloadFolder) return;
	mDownloadFolder = folder;
	emit downloadFolderChanged(mDownloadFolder);
}

void FileDownloader::setChecksum(const QString &checksum) {
	if (checksum == mChecksum) return;
	mChecksum = checksum;
	emit checksumChanged();
}

void FileDownloader::setDownloading(bool downloading) {
	if (downloading == mDownloading) return;
	mDownloading = downloading;
	emit downloadingChanged(mDownloading);
}

void FileDownloader::setReadBytes(qint64 readBytes) {
	if (readBytes == mReadBytes) return;
	mReadBytes = readBytes;
	emit readBytesChanged(mReadBytes);
}

void FileDownloader::setTotalBytes(qint64 totalBytes) {
	if (totalBytes == mTotalBytes) return;
	mTotalBytes = totalBytes;
	emit totalBytesChanged(mTotalBytes);
}
