#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "core/conference/ConferenceInfoGui.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <memory>

namespace vantrope {
class ChatRoom;
class Content;
} // namespace vantrope
class ChatMessageModel;
class ChatMessageContentCoreBridge;
class ChatMessageContentModel;
template <class A, class B> class SafeConnection;

// One content of a message (text, file, file transfer, voice recording, meeting
// invitation) or one attachment of the composer, as QML sees it in the GUI thread.
// Built in the SIP thread by create(); its content model and its bridge
// (ChatMessageContentCoreBridge) stay there.
class ChatMessageContentCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString name READ getName CONSTANT)
	Q_PROPERTY(qulonglong fileOffset READ getFileOffset WRITE setFileOffset NOTIFY fileOffsetChanged)
	Q_PROPERTY(QUrl thumbnail READ getThumbnail WRITE setThumbnail NOTIFY thumbnailChanged)
	Q_PROPERTY(bool wasDownloaded READ wasDownloaded WRITE setWasDownloaded NOTIFY wasDownloadedChanged)
	Q_PROPERTY(QString filePath READ getFilePath WRITE setFilePath NOTIFY filePathChanged)
	Q_PROPERTY(QString utf8Text READ getUtf8Text CONSTANT)
	Q_PROPERTY(QString richFormatText READ getRichFormatText WRITE setRichFormatText NOTIFY richFormatTextChanged)
	Q_PROPERTY(QString searchTextPart READ getSearchedTextPart WRITE setSearchedTextPart NOTIFY searchedTextPartChanged)
	Q_PROPERTY(bool isFile READ isFile WRITE setIsFile NOTIFY isFileChanged)
	Q_PROPERTY(bool isFileEncrypted READ isFileEncrypted WRITE setIsFileEncrypted NOTIFY isFileEncryptedChanged)
	Q_PROPERTY(bool isFileTransfer READ isFileTransfer WRITE setIsFileTransfer NOTIFY isFileTransferChanged)
	Q_PROPERTY(bool isCalendar READ isCalendar CONSTANT)
	Q_PROPERTY(QObject *conferenceInfo READ getConferenceInfoGui CONSTANT)
	Q_PROPERTY(bool isMultipart READ isMultipart CONSTANT)
	Q_PROPERTY(bool isText READ isText CONSTANT)
	Q_PROPERTY(bool isVideo READ isVideo NOTIFY isVideoChanged)
	Q_PROPERTY(bool isVoiceRecording READ isVoiceRecording CONSTANT)
	Q_PROPERTY(int fileDuration READ getFileDuration CONSTANT)
	Q_PROPERTY(qulonglong fileSize READ getFileSize CONSTANT)
public:
	// SIP thread; `message` is null for attachments and shared files.
	static QSharedPointer<ChatMessageContentCore> create(const std::shared_ptr<vantrope::Content> &content,
	                                                     std::shared_ptr<ChatMessageModel> message);
	ChatMessageContentCore(const std::shared_ptr<vantrope::Content> &content,
	                       std::shared_ptr<ChatMessageModel> message);
	~ChatMessageContentCore() override;
	void setSelf(QSharedPointer<ChatMessageContentCore> me);

	const std::shared_ptr<ChatMessageContentModel> &getContentModel() const { return mContentModel; }
	// SIP thread, while its message is built: the message's copy of the same text serves both.
	void shareText(const QString &text) {
		if (mUtf8Text == text) mUtf8Text = text;
	}
	// Whether a file, a download or a thumbnail may ever come to it: plain text never does.
	bool mayHoldFile() const;
	// SIP thread: the room of `message`, or null.
	static std::shared_ptr<vantrope::ChatRoom> roomOf(const std::shared_ptr<ChatMessageModel> &message);

	QString getName() const { return mName; }
	quint64 getFileOffset() const { return mFileOffset; }
	QUrl getThumbnail() const { return mThumbnail; }
	bool wasDownloaded() const { return mWasDownloaded; }
	QString getFilePath() const { return mFilePath; }
	QString getUtf8Text() const { return mUtf8Text; }
	QString getRichFormatText() const { return mRichFormatText; }
	QString getSearchedTextPart() const { return mSearchedTextPart; }
	bool isFile() const { return mIsFile; }
	bool isFileEncrypted() const { return mIsFileEncrypted; }
	bool isFileTransfer() const { return mIsFileTransfer; }
	bool isCalendar() const { return mIsCalendar; }
	// The meeting an invitation is about; null for other contents and unreadable invitations.
	QObject *getConferenceInfoGui() const { return mConferenceInfoHandle.get(mConferenceInfo); }
	bool isMultipart() const { return mIsMultipart; }
	bool isText() const { return mIsText; }
	bool isVideo() const { return mIsVideo; }
	bool isVoiceRecording() const { return mIsVoiceRecording; }
	int getFileDuration() const { return mFileDuration; }
	quint64 getFileSize() const { return mFileSize; }

	// GUI thread; each emits only on a change.
	void setFileOffset(quint64 offset);
	void setThumbnail(const QUrl &thumbnail);
	void setWasDownloaded(bool downloaded);
	void setFilePath(const QString &path);
	void setRichFormatText(const QString &text);
	Q_INVOKABLE void setSearchedTextPart(const QString &searchedTextPart);
	void setIsFile(bool isFile);
	void setIsFileEncrypted(bool encrypted);
	void setIsFileTransfer(bool transfer);

signals:
	void msgStateChanged(VantropeEnums::ChatMessageState state);
	void thumbnailChanged();
	void fileOffsetChanged();
	void filePathChanged();
	void isFileChanged();
	void isFileTransferChanged();
	void isFileEncryptedChanged();
	void wasDownloadedChanged(bool downloaded);
	void isVideoChanged();
	void searchedTextPartChanged();
	void richFormatTextChanged();
	void lCreateThumbnail(bool force = false);
	void lRemoveDownloadedFile();
	void lDownloadFile();
	void lCancelDownloadFile();
	void lOpenFile(bool showDirectory = false);
	bool lSaveAs(QString path);

private:
	using ModelConnection = SafeConnection<ChatMessageContentCore, ChatMessageContentModel>;
	// The road to the content model, the bridge and their links; GUI thread once the object is there.
	void wire(const QSharedPointer<ChatMessageContentCore> &me);
	void connectRequests();
	void connectUpdates();

	bool mIsFile = false;
	bool mIsVideo = false;
	bool mIsFileEncrypted = false;
	bool mIsFileTransfer = false;
	bool mIsCalendar = false;
	QSharedPointer<ConferenceInfoCore> mConferenceInfo;
	HandleCache<ConferenceInfoCore, ConferenceInfoGui> mConferenceInfoHandle;
	bool mIsMultipart = false;
	bool mIsText = false;
	bool mIsVoiceRecording = false;
	int mFileDuration = 0;
	QUrl mThumbnail;
	QString mUtf8Text;
	QString mRichFormatText;
	QString mSearchedTextPart;
	QString mFilePath;
	QString mName;
	quint64 mFileSize = 0;
	quint64 mFileOffset = 0;
	bool mWasDownloaded = false;
	std::shared_ptr<ChatMessageContentModel> mContentModel;
	QWeakPointer<ChatMessageContentCore> mSelf;
	QSharedPointer<ModelConnection> mConnection;
	std::shared_ptr<ChatMessageContentCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
