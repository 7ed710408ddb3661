#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "core/chat/ImdnStatus.h"
#include "core/chat/Reaction.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace vantrope {
class ChatMessage;
} // namespace vantrope
class ChatMessageModel;
class ChatMessageContentCore;
class ChatMessageCoreBridge;
class ChatMessageContentGui;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/chat/ChatMessageContentGui.h")

// One chat message as QML sees it, in the GUI thread. Everything is read from the
// library message once, in the SIP thread, by create(); later changes arrive as finished
// values from its bridge (ChatMessageCoreBridge), which hears the library there.
class ChatMessageCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
	Q_PROPERTY(QString utf8Text READ getUtf8Text CONSTANT)
	Q_PROPERTY(bool hasTextContent READ getHasTextContent CONSTANT)
	Q_PROPERTY(QString peerAddress READ getPeerAddress CONSTANT)
	Q_PROPERTY(QString fromAddress READ getFromAddress CONSTANT)
	Q_PROPERTY(QString toAddress READ getToAddress CONSTANT)
	Q_PROPERTY(QString fromName READ getFromName CONSTANT)
	Q_PROPERTY(QString peerName READ getPeerName CONSTANT)
	Q_PROPERTY(QString ownReaction READ getOwnReaction WRITE setOwnReaction NOTIFY messageReactionChanged)
	Q_PROPERTY(QList<Reaction> reactions READ getReactions WRITE setReactions NOTIFY messageReactionChanged)
	Q_PROPERTY(QList<ImdnStatus> imdnStatusList READ getImdnStatusList NOTIFY imdnStatusListChanged)
	Q_PROPERTY(QVariantList reactionsSingleton READ getReactionsSingleton NOTIFY singletonReactionMapChanged)
	Q_PROPERTY(QDateTime timestamp READ getTimestamp WRITE setTimestamp NOTIFY timestampChanged)
	Q_PROPERTY(bool isRemoteMessage READ isRemoteMessage CONSTANT)
	Q_PROPERTY(bool isFromChatGroup READ isFromChatGroup CONSTANT)
	Q_PROPERTY(bool isRead READ isRead WRITE setIsRead NOTIFY isReadChanged)
	Q_PROPERTY(bool isForward READ isForward CONSTANT)
	Q_PROPERTY(bool isReply READ isReply CONSTANT)
	Q_PROPERTY(QString replyText READ getReplyText CONSTANT)
	Q_PROPERTY(QString replyMessageId READ getReplyMessageId CONSTANT)
	Q_PROPERTY(QString repliedToName READ getRepliedToName CONSTANT)
	Q_PROPERTY(bool hasFileContent READ hasFileContent CONSTANT)
	Q_PROPERTY(bool isCalendarInvite READ isCalendarInvite CONSTANT)
	Q_PROPERTY(bool isVoiceRecording READ isVoiceRecording CONSTANT)
	Q_PROPERTY(bool isEphemeral READ isEphemeral CONSTANT)
	Q_PROPERTY(
	    int ephemeralDuration READ getEphemeralDuration WRITE setEphemeralDuration NOTIFY ephemeralDurationChanged)
	Q_PROPERTY(bool isRetractable READ isRetractable CONSTANT)
	Q_PROPERTY(bool isRetracted READ isRetracted NOTIFY isRetractedChanged)
	Q_PROPERTY(bool isEditable READ isEditable CONSTANT)
	Q_PROPERTY(bool isEdited READ isEdited NOTIFY edited)
	Q_PROPERTY(bool isOutgoing READ isOutgoing CONSTANT)
	Q_PROPERTY(QString totalReactionsLabel READ getTotalReactionsLabel CONSTANT)
	Q_PROPERTY(VantropeEnums::ChatMessageState messageState READ getMessageState WRITE setMessageState NOTIFY
	               messageStateChanged)
	Q_PROPERTY(QVariantList imdnStatusAsSingletons READ getImdnStatusAsSingletons NOTIFY imdnStatusListChanged)
	Q_PROPERTY(QStringList imdnStatusListAsString READ getImdnStatusListAsString NOTIFY imdnStatusListChanged)
	Q_PROPERTY(
	    QStringList reactionsSingletonAsStrings READ getReactionsSingletonAsStrings NOTIFY singletonReactionMapChanged)
public:
	// How the bridge hears the library. AtOnce: through the links of the message's own library
	// object. ByList: a timeline's list hands it what the room reports (ChatMessageRouter), one set
	// of links for thousands of messages; a message with files, a voice recording or a countdown
	// follows its own object all the same.
	enum class Wiring { AtOnce, ByList };
	// SIP thread; the object it returns lives in the GUI thread.
	static QSharedPointer<ChatMessageCore> create(const std::shared_ptr<vantrope::ChatMessage> &message,
	                                              Wiring wiring = Wiring::AtOnce);
	explicit ChatMessageCore(const std::shared_ptr<vantrope::ChatMessage> &message, Wiring wiring = Wiring::AtOnce);
	~ChatMessageCore() override;
	void setSelf(QSharedPointer<ChatMessageCore> me);

	// SIP thread: the delivery state per participant, grouped by state.
	static QList<ImdnStatus> computeDeliveryStatus(const std::shared_ptr<vantrope::ChatMessage> &message);
	// SIP thread: the library's reactions, empty entries skipped.
	static QList<Reaction> readReactions(const std::shared_ptr<vantrope::ChatMessage> &message);
	static QString readOwnReaction(const std::shared_ptr<vantrope::ChatMessage> &message);

	std::shared_ptr<ChatMessageModel> getModel() const { return mModel; }
	// Null for a message object made without a message. The timeline's router takes it in the SIP
	// thread while the object is built; it is the identity of the message in what the router tells.
	const std::shared_ptr<ChatMessageCoreBridge> &getBridge() const { return mBridge; }
	// Whether the room's news reach this message through its list rather than its own object.
	bool isRoutedByList() const { return mRoutedByList; }
	QString getMessageId() const { return mMessageId; }
	QList<QSharedPointer<ChatMessageContentCore>> getChatMessageContentList() const { return mContents; }
	Q_INVOKABLE ChatMessageContentGui *getVoiceRecordingContent() const;

	QString getText() const { return mText; }
	QString getUtf8Text() const { return mUtf8Text; }
	bool getHasTextContent() const { return mHasTextContent; }
	QString getPeerAddress() const { return mPeerAddress; }
	QString getFromAddress() const { return mFromAddress; }
	QString getToAddress() const { return mToAddress; }
	QString getFromName() const { return mFromName; }
	QString getPeerName() const { return mPeerName; }
	QString getOwnReaction() const { return mOwnReaction; }
	QList<Reaction> getReactions() const { return mReactions; }
	QList<ImdnStatus> getImdnStatusList() const { return mImdnStatusList; }
	QVariantList getReactionsSingleton() const { return mReactionsSingleton; }
	QDateTime getTimestamp() const { return mTimestamp; }
	bool isRemoteMessage() const { return mIsRemoteMessage; }
	bool isFromChatGroup() const { return mIsFromChatGroup; }
	bool isRead() const { return mIsRead; }
	bool isForward() const { return mIsForward; }
	bool isReply() const { return mIsReply; }
	QString getReplyText() const { return mReplyText; }
	QString getReplyMessageId() const { return mReplyMessageId; }
	QString getRepliedToName() const { return mRepliedToName; }
	bool hasFileContent() const { return mHasFileContent; }
	bool isCalendarInvite() const { return mIsCalendarInvite; }
	bool isVoiceRecording() const { return mIsVoiceRecording; }
	bool isEphemeral() const { return mIsEphemeral; }
	int getEphemeralDuration() const { return mEphemeralDuration; }
	bool isRetractable() const { return mIsRetractable; }
	bool isRetracted() const { return mIsRetracted; }
	bool isEditable() const { return mIsEditable; }
	bool isEdited() const { return mIsEdited; }
	bool isOutgoing() const { return mIsOutgoing; }
	QString getTotalReactionsLabel() const { return mTotalReactionsLabel; }
	VantropeEnums::ChatMessageState getMessageState() const { return mMessageState; }
	QVariantList getImdnStatusAsSingletons() const;
	QStringList getImdnStatusListAsString() const;
	QStringList getReactionsSingletonAsStrings() const;

	// Requests (GUI thread), posted to the message's model. Methods rather than signals: six links
	// for each of thousands of loaded messages, and the tables Qt keeps for them, weighed more than
	// the rest of a message.
	Q_INVOKABLE void lDelete();
	Q_INVOKABLE void lRetract();
	Q_INVOKABLE void lMarkAsRead();
	Q_INVOKABLE void lSendReaction(const QString &reaction);
	Q_INVOKABLE void lRemoveReaction();
	Q_INVOKABLE void lSend(bool firstTime = true);

	// GUI thread.
	void setText(const QString &text);
	void setTimestamp(const QDateTime &timestamp);
	void setMessageState(VantropeEnums::ChatMessageState state);
	void setEphemeralDuration(int duration);
	void setIsRead(bool read);
	void setOwnReaction(const QString &reaction);
	void setReactions(const QList<Reaction> &reactions);
	void setImdnStatusList(const QList<ImdnStatus> &list);
	void setRetracted();
	// Tells each edit, also of a message already edited.
	void setEdited();
	void removeReactionsFrom(const QString &address);
	void decrementReactionSingleton(const Reaction &reaction);
	void resetReactionsSingleton();

signals:
	void textChanged(QString text);
	void isReadChanged(bool read);
	void messageStateChanged();
	void imdnStatusListChanged();
	void timestampChanged();
	void messageReactionChanged();
	void singletonReactionMapChanged();
	void ephemeralDurationChanged(int duration);
	void isRetractedChanged();
	void edited();
	void deleted();

private:
	using ModelConnection = SafeConnection<ChatMessageCore, ChatMessageModel>;
	// GUI thread: runs `work` on the bridge in the SIP thread.
	template <class Work> void request(Work work);
	// SIP thread, while the object is built: the model's links to the bridge.
	void connectUpdates();
	void markAsReadWhenActive();
	static void countReaction(QVariantList &summary, const QString &body);
	void reactionsChanged();

	QString mText;
	QString mUtf8Text;
	bool mHasTextContent = false;
	QString mPeerAddress;
	QString mFromAddress;
	QString mToAddress;
	QString mFromName;
	QString mPeerName;
	QString mMessageId;
	QString mOwnReaction;
	QList<Reaction> mReactions;
	QList<ImdnStatus> mImdnStatusList;
	QVariantList mReactionsSingleton;
	QDateTime mTimestamp;
	bool mIsRemoteMessage = false;
	bool mIsFromChatGroup = false;
	bool mIsRead = false;
	bool mIsForward = false;
	bool mIsReply = false;
	QString mReplyText;
	QString mReplyMessageId;
	QString mRepliedToName;
	bool mHasFileContent = false;
	bool mIsCalendarInvite = false;
	bool mIsVoiceRecording = false;
	bool mIsEphemeral = false;
	int mEphemeralDuration = 0;
	bool mIsRetractable = false;
	bool mIsRetracted = false;
	bool mIsEditable = false;
	bool mIsEdited = false;
	bool mIsOutgoing = false;
	bool mRoutedByList = false;
	QString mTotalReactionsLabel;
	VantropeEnums::ChatMessageState mMessageState = VantropeEnums::ChatMessageState::StateIdle;
	QList<QSharedPointer<ChatMessageContentCore>> mContents;
	QSharedPointer<ChatMessageContentCore> mVoiceRecordingContent;
	HandleCache<ChatMessageContentCore, ChatMessageContentGui> mVoiceRecordingHandle;
	std::shared_ptr<ChatMessageModel> mModel;
	QSharedPointer<ModelConnection> mConnection;
	std::shared_ptr<ChatMessageCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
