#pragma once

#include "base/abstract/AbstractObject.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QTimer>
#include <QUrl>

// Fetches one file over HTTP(S) into a folder, under a free name, in the
// thread that owns it. Every accepted download() ends with exactly one of
// downloadFinished and downloadFailed; after a failure no part of the file is
// left. A transfer that makes no progress for 5 s is aborted, a final redirect
// status fails, and an https address is never fetched over http.
class FileDownloader : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QUrl url READ getUrl WRITE setUrl NOTIFY urlChanged)
	Q_PROPERTY(QString downloadFolder READ getDownloadFolder WRITE setDownloadFolder NOTIFY downloadFolderChanged)
	Q_PROPERTY(qlonglong readBytes READ getReadBytes NOTIFY readBytesChanged)
	Q_PROPERTY(qlonglong totalBytes READ getTotalBytes NOTIFY totalBytesChanged)
	Q_PROPERTY(bool downloading READ getDownloading NOTIFY downloadingChanged)
	Q_PROPERTY(QString checksum READ getChecksum WRITE setChecksum NOTIFY checksumChanged)
public:
	static constexpr int StallTimeoutMs = 5000;

	explicit FileDownloader(QObject *parent = nullptr);
	~FileDownloader() override;

	Q_INVOKABLE void download();
	// Deletes the downloaded file; false when it is absent, still open or cannot be deleted.
	Q_INVOKABLE bool remove();

	QUrl getUrl() const { return mUrl; }
	void setUrl(const QUrl &url);
	QString getDownloadFolder() const { return mDownloadFolder; }
	void setDownloadFolder(const QString &folder);
	QString getChecksum() const { return mChecksum; }
	void setChecksum(const QString &checksum);
	void setOverwriteFile(bool overwrite) { mOverwriteFile = overwrite; }
	qlonglong getReadBytes() const { return mReadBytes; }
	qlonglong getTotalBytes() const { return mTotalBytes; }
	bool getDownloading() const { return mDownloading; }

	// The destination for `url` in the folder `prefix` (which ends with a separator): its last path
	// segment (or "download"), numbered "name(1).ext", "name(2).ext"… while that name is taken.
	static QString getDownloadFileName(const QString &prefix, const QUrl &url, bool overwrite);

signals:
	void urlChanged(QUrl url);
	void downloadFolderChanged(QString folder);
	void readBytesChanged(qlonglong readBytes);
	void totalBytesChanged(qlonglong totalBytes);
	void downloadingChanged(bool downloading);
	void downloadFinished(const QString &filePath);
	void downloadFailed();
	void checksumChanged();

private:
	void setDownloading(bool downloading);
	void setReadBytes(qint64 readBytes);
	void setTotalBytes(qint64 totalBytes);
	void writeAvailableData();
	void onFinished();
	void onDownloadError(QNetworkReply::NetworkError code);
	void onDownloadProgress(qint64 received, qint64 total);
	void onSslErrors(const QList<QSslError> &errors);
	void onTimeout();
	void emitOutputError();
	// Ends a transfer that went wrong: file deleted, idle, downloadFailed.
	void fail();
	void stopDownload();

	QUrl mUrl;
	QString mDownloadFolder;
	QFile mFile;
	QString mChecksum;
	qint64 mReadBytes = 0;
	qint64 mTotalBytes = 0;
	bool mDownloading = false;
	bool mOverwriteFile = false;
	QPointer<QNetworkReply> mNetworkReply;
	QNetworkAccessManager mManager;
	qint64 mLastReadBytes = 0;
	QTimer mTimer;

	DECLARE_ABSTRACT_OBJECT
};
