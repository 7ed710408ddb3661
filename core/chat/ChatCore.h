#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace vantrope {
class ChatRoom;
} // namespace vantrope
class ChatCoreBridge;
class ChatModel;
class ChatMessageCore;
class ChatMessageGui;
class ChatMessageContentCore;
class CoreModel;
class EventLogCore;
class ParticipantCore;
class ParticipantGui;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")
Q_MOC_INCLUDE("core/chat/ChatMessageContentCore.h")
Q_MOC_INCLUDE("core/chat/EventLogCore.h")

// One conversation as QML sees it, in the GUI thread: read once from its room in the SIP
// thread and kept current by its model's signals, which its bridge (ChatCoreBridge) hears there.
// Requests (the `l` signals) go to the model; properties change only when the model reports back.
class ChatCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)
	Q_PROPERTY(QString identifier READ getIdentifier CONSTANT)
	Q_PROPERTY(QString peerAddress READ getPeerAddress CONSTANT)
	Q_PROPERTY(QString chatRoomAddress READ getChatRoomAddress CONSTANT)
	Q_PROPERTY(QString avatarUri READ getAvatarUri WRITE setAvatarUri NOTIFY avatarUriChanged)
	Q_PROPERTY(QDateTime lastUpdatedTime READ getLastUpdatedTime WRITE setLastUpdatedTime NOTIFY lastUpdatedTimeChanged)
	Q_PROPERTY(QString lastMessageText READ getLastMessageText NOTIFY lastMessageChanged)
	Q_PROPERTY(ChatMessageGui *lastMessage READ getLastMessageGui NOTIFY lastMessageChanged)
	Q_PROPERTY(VantropeEnums::ChatMessageState lastMessageState READ getLastMessageState NOTIFY lastMessageChanged)
	Q_PROPERTY(VantropeEnums::ChatRoomState state READ getChatRoomState NOTIFY chatRoomStateChanged)
	Q_PROPERTY(int unreadMessagesCount READ getUnreadMessagesCount WRITE setUnreadMessagesCount NOTIFY
	               unreadMessagesCountChanged)
	Q_PROPERTY(QString composingName READ getComposingName WRITE setComposingName NOTIFY composingUserChanged)
	Q_PROPERTY(QString composingAddress READ getComposingAddress WRITE setComposingAddress NOTIFY composingUserChanged)
	Q_PROPERTY(bool isGroupChat READ getIsGroupChat CONSTANT)
	Q_PROPERTY(bool isEncrypted READ getIsEncrypted CONSTANT)
	Q_PROPERTY(bool isReadOnly READ getIsReadOnly WRITE setIsReadOnly NOTIFY readOnlyChanged)
	Q_PROPERTY(bool isSecured READ getIsSecured WRITE setIsSecured NOTIFY isSecuredChanged)
	Q_PROPERTY(bool isBasic MEMBER mIsBasic CONSTANT)
	Q_PROPERTY(QString sendingText READ getSendingText WRITE setSendingText NOTIFY sendingTextChanged)
	Q_PROPERTY(bool ephemeralEnabled READ getEphemeralEnabled NOTIFY ephemeralEnabledChanged)
	Q_PROPERTY(
	    int ephemeralLifetime READ getEphemeralLifetime WRITE lSetEphemeralLifetime NOTIFY ephemeralLifetimeChanged)
	Q_PROPERTY(bool muted READ getMuted WRITE lSetMuted NOTIFY mutedChanged)
	Q_PROPERTY(bool meAdmin READ getMeAdmin WRITE setMeAdmin NOTIFY meAdminChanged)
	Q_PROPERTY(QVariantList participants READ getParticipantsGui NOTIFY participantsChanged)
	Q_PROPERTY(QStringList participantsAddresses READ getParticipantsAddresses WRITE lSetParticipantsAddresses NOTIFY
	               participantsChanged)
	Q_PROPERTY(QList<QSharedPointer<ChatMessageContentCore>> fileList READ getFileList NOTIFY fileListChanged)

public:
	// SIP thread: never empty; wired to its model and moved to the GUI thread.
	static QSharedPointer<ChatCore> create(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	~ChatCore() override;
	void setSelf(QSharedPointer<ChatCore> me);

	std::shared_ptr<ChatModel> getModel() const { return mChatModel; }
	// The SIP-thread half, for work handed to the SIP thread: called there only.
	const std::shared_ptr<ChatCoreBridge> &getBridge() const { return mBridge; }

	QString getTitle() const { return mTitle; }
	void setTitle(const QString &title);
	QString getIdentifier() const { return mIdentifier; }
	QString getPeerAddress() const { return mPeerAddress; }
	QString getChatRoomAddress() const { return mChatRoomAddress; }
	QString getLocalAddress() const { return mLocalAddress; }
	QString getAvatarUri() const { return mAvatarUri; }
	void setAvatarUri(const QString &avatarUri);
	QDateTime getLastUpdatedTime() const { return mLastUpdatedTime; }
	void setLastUpdatedTime(const QDateTime &time);

	QSharedPointer<ChatMessageCore> getLastMessage() const { return mLastMessage; }
	// A new handle at every read, or null.
	ChatMessageGui *getLastMessageGui() const;
	QString getLastMessageText() const;
	VantropeEnums::ChatMessageState getLastMessageState() const;
	void setLastMessage(QSharedPointer<ChatMessageCore> lastMessage);

	VantropeEnums::ChatRoomState getChatRoomState() const { return mChatRoomState; }
	void setChatRoomState(VantropeEnums::ChatRoomState state);
	int getUnreadMessagesCount() const { return mUnreadMessagesCount; }
	void setUnreadMessagesCount(int count);
	QString getComposingName() const { return mComposingName; }
	void setComposingName(const QString &name);
	QString getComposingAddress() const { return mComposingAddress; }
	void setComposingAddress(const QString &address);
	bool getIsGroupChat() const { return mIsGroupChat; }
	bool getIsEncrypted() const { return mIsEncrypted; }
	bool getIsBasic() const { return mIsBasic; }
	bool getIsReadOnly() const { return mIsReadOnly; }
	void setIsReadOnly(bool readOnly);
	bool getIsSecured() const { return mIsSecured; }
	void setIsSecured(bool secured);
	QString getSendingText() const { return mSendingText; }
	void setSendingText(const QString &text);
	bool getEphemeralEnabled() const { return mEphemeralEnabled; }
	int getEphemeralLifetime() const { return mEphemeralLifetime; }
	bool getMuted() const { return mMuted; }
	bool getMeAdmin() const { return mMeAdmin; }
	void setMeAdmin(bool admin);
	QList<QSharedPointer<ChatMessageContentCore>> getFileList() const { return mFileList; }

	// Participants: the remote ones in the library's order, then the user (ChatCoreParticipants.cpp).
	// SIP thread; reads the room only.
	static QList<QSharedPointer<ParticipantCore>>
	buildParticipants(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	void setParticipants(QList<QSharedPointer<ParticipantCore>> participants);
	QList<QSharedPointer<ParticipantCore>> getParticipants() const { return mParticipants; }
	QVariantList getParticipantsGui() const;
	QStringList getParticipantsAddresses() const;
	void releaseParticipantHandles();
	bool computeSecured() const;

	// SIP thread: the room's readings the conversation and its bridge share.
	// The title rule by the room's kind; false when the room is of no kind that names it.
	static bool titleOf(const std::shared_ptr<vantrope::ChatRoom> &chatRoom, QString *title);
	static bool isMeAdmin(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	// Who the conversation is with: empty for a group, or for a one-to-one room without its one peer.
	static QString peerAddressOf(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);

	// What the bridge's jobs hand over, in this thread.
	// A muted flag, an ephemeral flag or lifetime as the model reported it.
	void storeMuted(bool muted);
	void storeEphemeralEnabled(bool enabled);
	void storeEphemeralLifetime(int lifetime);
	// Rewritten when a one-to-one room joins its conference.
	void setPeerAddress(const QString &address);
	// The room's read-only flag as this program applies it.
	bool readOnlyOf(bool roomReadOnly) const;

signals:
	void messageOpen();
	void lastUpdatedTimeChanged(QDateTime time);
	void lastMessageChanged();
	void titleChanged(QString title);
	void unreadMessagesCountChanged(int count);
	void eventListCleared();
	void eventsInserted(QList<QSharedPointer<EventLogCore>> list);
	void avatarUriChanged();
	void deleted();
	void composingUserChanged();
	void chatRoomStateChanged();
	void readOnlyChanged();
	void sendingTextChanged(QString text);
	void mutedChanged();
	void ephemeralEnabledChanged();
	void ephemeralLifetimeChanged();
	void meAdminChanged();
	void participantsChanged();
	void fileListChanged();
	void isSecuredChanged();
	void conferenceJoined();
	void participantAddressesChanged(bool success);

	void lDeleteMessage(ChatMessageGui *message);
	void lDelete();
	void lDeleteHistory();
	void lMarkAsRead();
	void lUpdateLastMessage();
	void lUpdateUnreadCount();
	void lUpdateLastUpdatedTime();
	void lSendTextMessage(QString message);
	void lSendMessage(QString message, QVariantList files);
	void lSendVoiceMessage();
	void lCompose();
	void lLeave();
	void lSetMuted(bool muted);
	void lSetEphemeralLifetime(int time);
	void lSetSubject(QString subject);
	void lRemoveParticipant(QString sipAddress);
	void lSetParticipantsAddresses(QStringList addresses);
	void lToggleParticipantAdminStatus(QString sipAddress);

private:
	using ModelConnection = SafeConnection<ChatCore, ChatModel>;
	using CoreConnection = SafeConnection<ChatCore, CoreModel>;

	explicit ChatCore(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	static bool encryptionMandatory(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	// The links to the model and the bridge (ChatCoreRequests.cpp).
	void connectRequests();
	void connectEvents();
	void markAsReadWhenActive();

	QDateTime mLastUpdatedTime;
	// Rewritten, in the GUI thread, when a one-to-one room joins its conference.
	QString mPeerAddress;
	QString mChatRoomAddress;
	QString mTitle;
	QString mIdentifier;
	QString mAvatarUri;
	QString mSendingText;
	int mUnreadMessagesCount = 0;
	QString mComposingName;
	QString mComposingAddress;
	QString mLocalAddress;
	bool mIsGroupChat = false;
	bool mIsEncrypted = false;
	bool mIsReadOnly = false;
	bool mEphemeralEnabled = false;
	bool mIsSecured = false;
	bool mIsBasic = false;
	bool mEncryptionMandatory = false;
	int mEphemeralLifetime = 0;
	QList<QSharedPointer<ChatMessageContentCore>> mFileList;
	bool mMuted = false;
	bool mMeAdmin = false;
	QList<QSharedPointer<ParticipantCore>> mParticipants;
	// Owned here, not by the engine: a list property holds no JavaScript reference to its
	// elements, so the engine would collect a handle that a view still shows.
	mutable QList<QPointer<ParticipantGui>> mParticipantHandles;
	VantropeEnums::ChatRoomState mChatRoomState = VantropeEnums::ChatRoomState::None;
	std::shared_ptr<ChatModel> mChatModel;
	QSharedPointer<ChatMessageCore> mLastMessage;
	HandleCache<ChatMessageCore, ChatMessageGui> mLastMessageHandle;
	QSharedPointer<ModelConnection> mChatModelConnection;
	QSharedPointer<CoreConnection> mCoreModelConnection;
	std::shared_ptr<ChatCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
