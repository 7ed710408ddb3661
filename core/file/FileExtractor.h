#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

// Decompresses one bzip2 archive into a folder under a chosen name, in the
// thread that owns it, with libbz2: no external program is run or fetched.
// The work runs on the next turn of the event loop, so the caller's slot
// returns first. Ends with exactly one of extractFinished and extractFailed;
// the result appears whole under its name, or not at all.
class FileExtractor : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString file READ getFile WRITE setFile NOTIFY fileChanged)
	Q_PROPERTY(QString extractFolder READ getExtractFolder WRITE setExtractFolder NOTIFY extractFolderChanged)
	Q_PROPERTY(QString extractName READ getExtractName WRITE setExtractName NOTIFY extractNameChanged)
	Q_PROPERTY(bool extracting READ getExtracting NOTIFY extractingChanged)
	Q_PROPERTY(qlonglong readBytes READ getReadBytes NOTIFY readBytesChanged)
	Q_PROPERTY(qlonglong totalBytes READ getTotalBytes NOTIFY totalBytesChanged)
public:
	explicit FileExtractor(QObject *parent = nullptr);

	Q_INVOKABLE void extract();
	// Deletes the result; false when there is none.
	Q_INVOKABLE bool remove();

	QString getFile() const { return mFile; }
	void setFile(const QString &file);
	QString getExtractFolder() const { return mExtractFolder; }
	void setExtractFolder(const QString &folder);
	// Empty: the archive's name without its last suffix.
	QString getExtractName() const { return mExtractName; }
	void setExtractName(const QString &name);
	bool getExtracting() const { return mExtracting; }
	// The archive's bytes decompressed, and its size.
	qlonglong getReadBytes() const { return mReadBytes; }
	qlonglong getTotalBytes() const { return mTotalBytes; }

	enum class Result { Done, BadArchive, OutputError };
	// Decompresses a whole bzip2 file (one stream or several in a row) into `targetPath`, which is
	// written only when the archive was read to its end without fault.
	static Result decompress(const QString &archivePath, const QString &targetPath);

signals:
	void fileChanged(QString file);
	void extractFolderChanged(QString folder);
	void extractNameChanged(QString name);
	void readBytesChanged(qlonglong readBytes);
	void totalBytesChanged(qlonglong totalBytes);
	void extractingChanged(bool extracting);
	void extractFinished();
	void extractFailed();

private:
	void runExtraction();
	void setExtracting(bool extracting);
	void setReadBytes(qint64 readBytes);
	void setTotalBytes(qint64 totalBytes);
	void clean();
	void emitExtractFinished();
	void emitExtractFailed(int code);
	void emitOutputError();

	QString mFile;
	QString mExtractFolder;
	QString mExtractName;
	QString mExtractPath;
	bool mExtracting = false;
	qint64 mReadBytes = 0;
	qint64 mTotalBytes = 0;
	QPointer<QTimer> mTimer;

	DECLARE_ABSTRACT_OBJECT
};
