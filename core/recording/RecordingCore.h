#pragma once

#include "base/abstract/AbstractObject.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// One recording file of the recordings folder: its name, the peer and date
// read from that name, and the media information the list measured. Plain
// file work, no model.
class RecordingCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString filePath READ getFilePath CONSTANT)
	Q_PROPERTY(QString fileName READ getFileName CONSTANT)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QDateTime dateTime READ getDateTime CONSTANT)
	Q_PROPERTY(int duration READ getDuration WRITE setDuration NOTIFY mediaInfoChanged)
	Q_PROPERTY(QString durationString READ getDurationString NOTIFY mediaInfoChanged)
	Q_PROPERTY(bool isVideo READ isVideo WRITE setIsVideo NOTIFY mediaInfoChanged)
	Q_PROPERTY(bool isValid READ isValid WRITE setIsValid NOTIFY mediaInfoChanged)
public:
	// Any thread (the list's scan runs in the SIP thread); moved to the GUI thread.
	static QSharedPointer<RecordingCore> create(const QFileInfo &file, int duration, bool isVideo, bool isValid,
	                                            const QString &displayName);
	explicit RecordingCore(const QFileInfo &file);
	// Any thread: the peer's address that the file's name holds, or empty.
	static QString peerAddressOf(const QFileInfo &file);
	~RecordingCore() override;

	QString getFilePath() const { return mFilePath; }
	QString getFileName() const { return mFileName; }
	QString getDisplayName() const { return mDisplayName; }
	QString getPeerAddress() const { return mPeerAddress; }
	QDateTime getDateTime() const { return mDateTime; }
	int getDuration() const { return mDuration; }
	QString getDurationString() const;
	bool isVideo() const { return mIsVideo; }
	bool isValid() const { return mIsValid; }

	void setDisplayName(const QString &name);
	void setDuration(int duration);
	void setIsVideo(bool isVideo);
	void setIsValid(bool isValid);

	Q_INVOKABLE bool removeFile();
	Q_INVOKABLE bool exportTo(const QString &destinationPath);

signals:
	void displayNameChanged();
	void mediaInfoChanged();
	void removed();
	void exportFailed(QString filePath);

private:
	void parseFileName();

	QString mFilePath;
	QString mFileName;
	QString mDisplayName;
	QString mPeerAddress;
	QDateTime mDateTime;
	int mDuration = 0;
	bool mIsVideo = false;
	bool mIsValid = true;

	DECLARE_ABSTRACT_OBJECT
};
