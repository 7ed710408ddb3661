#pragma once

#include "core/payload-type/PayloadTypeCore.h"

#include <QPointer>
#include <QSharedPointer>
#include <memory>

class DownloadablePayloadTypeCoreBridge;
class DownloadablePayloadTypeModel;
class FileDownloader;
template <class A, class B> class SafeConnection;

// A codec the core lacks until the user downloads its library: the archive is
// fetched in the GUI thread into the codecs folder, checked against its
// expected SHA-256 digest and extracted there, where the digest of the library
// is recorded so that only this file is ever loaded. An update is staged as
// "<library>.in" beside the library in use and installed at the next start.
// The version file "<MIME type>.txt" holds the address it came from.
class DownloadablePayloadTypeCore : public PayloadTypeCore {
	Q_OBJECT
	// Whether a download can succeed: the sign-in proposes none that cannot.
	Q_PROPERTY(bool canDownload READ canDownload CONSTANT)
public:
	// SIP thread: the codec lives in the GUI thread, its model in the SIP thread.
	static QSharedPointer<DownloadablePayloadTypeCore> create(Family family, const QString &mimeType,
	                                                          const QString &encoderDescription,
	                                                          const QString &downloadUrl, const QString &installName,
	                                                          const QString &checksum);
	DownloadablePayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription,
	                            const QString &downloadUrl, const QString &installName, const QString &checksum);
	~DownloadablePayloadTypeCore() override;
	void setSelf(QSharedPointer<DownloadablePayloadTypeCore> me);

	// GUI thread. Ends with downloadError, or extractError, or extractSuccess then loaded; the codec
	// is kept alive until then. A call while a transfer runs is refused.
	Q_INVOKABLE void downloadAndExtract(bool isUpdate = false);
	// Installed (version file or library present) and not from the current address; any thread.
	bool shouldDownloadUpdate() const;

	// A digest to check the archive against is configured: without one nothing can be fetched.
	bool canDownload() const;
	QString getDownloadUrl() const { return mDownloadUrl; }
	QString getInstallName() const { return mInstallName; }

signals:
	void downloadError();
	void extractError();
	void extractSuccess(QString filePath);
	void loaded(bool success);

private:
	// Records the library's digest and the version file; false, with the library removed, when either fails.
	bool record(const QString &libraryName);
	QString versionFilePath() const;

	QString mDownloadUrl;
	QString mInstallName;
	QString mChecksum;
	std::shared_ptr<DownloadablePayloadTypeModel> mModel;
	QSharedPointer<SafeConnection<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>> mConnection;
	std::shared_ptr<DownloadablePayloadTypeCoreBridge> mBridge;
	QWeakPointer<DownloadablePayloadTypeCore> mSelf;
	// The running transfer: two would write the same files.
	QPointer<FileDownloader> mTransfer;

	DECLARE_ABSTRACT_OBJECT
};
