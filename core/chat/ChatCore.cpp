/*
 * Reads one chat room into plain fields while still in the SIP thread, then lives in the GUI
 * thread as a set of properties that signal their changes. Construction goes through create, which
 * gives the object its own shared pointer before moving it. The room's kind, tested as basic, then
 * one-to-one, then conference, decides the title, the peer address and whether it is a group. The
 * read-only and secured flags are derived, so the fields they rest on are filled first. The
 * constructor writes fields directly and emits none of their change signals; the setters take over
 * from there.
 */
#include "core/chat/ChatCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EventLogCore.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Participant.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatCore)

namespace {
QString uriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}
} // namespace

// The destructor checks for the main thread, so the shared pointer deletes through
// ThreadSanitizer::deleteLater instead of a plain delete. setSelf needs the finished shared
// pointer, so it can't run in the constructor, and it comes before the move because Qt lets only
// an object's current thread push it to another.
QSharedPointer<ChatCore> ChatCore::create(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	QSharedPointer<ChatCore> core(new ChatCore(chatRoom), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

ChatCore::ChatCore(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	qCDebug(lcChat) << "[ChatCore] new" << this;
	Thread::checkSipThread(getClassName());
	// The shared pointer owns this object; without this the QML engine could claim a parentless
	// QObject and collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mLastUpdatedTime = QDateTime::fromSecsSinceEpoch(chatRoom->getLastUpdateTime());
	mChatRoomAddress = uriOf(chatRoom->getPeerAddress());

	// The kind rule: who the conversation is with, and how it is named.
	mPeerAddress = peerAddressOf(chatRoom);
	if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityBasic)) {
		titleOf(chatRoom, &mTitle);
		mIsBasic = true;
	} else if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) {
		// One-to-one is tested before conference, so a room with both capabilities is no group
		// chat and mMeAdmin stays false. With no participant yet, titleOf leaves the title empty.
		titleOf(chatRoom, &mTitle);
	} else if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityConference)) {
		titleOf(chatRoom, &mTitle);
		mIsGroupChat = true;
		mMeAdmin = isMeAdmin(chatRoom);
	}
	mAvatarUri = mTitle;

	mUnreadMessagesCount = chatRoom->getUnreadMessagesCount();
	// Reaching zero, whether QML or the model set it, asks the model to mark the room read. Going
	// from 3 to 0 sends one request; 0 to 0 sends none, because the setter emits only on change,
	// which also stops a report of zero from starting a loop.
	connect(this, &ChatCore::unreadMessagesCountChanged, this, [this]() {
		if (mUnreadMessagesCount == 0) emit lMarkAsRead();
	});

	mChatModel = makeQObject_ptr<ChatModel>(chatRoom);
	// The aliasing constructor makes a listener pointer that shares ownership with mChatModel, so
	// no second reference count is created for the same object.
	mChatModel->setSelf(std::shared_ptr<vantrope::ChatRoomListener>(mChatModel, mChatModel.get()));

	if (auto last = chatRoom->getLastMessageInHistory()) mLastMessage = ChatMessageCore::create(last);
	mIdentifier = StringConversion::cppStringToQString(chatRoom->getIdentifier());
	mChatRoomState = VantropeEnums::chatRoomStateFromSip(chatRoom->getState());
	mIsEncrypted = chatRoom->hasCapability(vantrope::ChatRoom::CapabilityEncrypted);
	mLocalAddress = uriOf(chatRoom->getLocalAddress());
	mEncryptionMandatory = encryptionMandatory(chatRoom);
	// readOnlyOf reads mIsEncrypted and mEncryptionMandatory, so both must be set above this line.
	mIsReadOnly = readOnlyOf(chatRoom->isReadOnly());
	connect(this, &ChatCore::eventsInserted, this, &ChatCore::lUpdateLastMessage);

	mEphemeralEnabled = chatRoom->ephemeralEnabled();
	// The lifetime reads 0 while ephemeral messages are off, whatever the room has stored.
	mEphemeralLifetime = mEphemeralEnabled ? static_cast<int>(chatRoom->getEphemeralLifetime()) : 0;
	mMuted = chatRoom->getMuted();
	mParticipants = buildParticipants(chatRoom);
	connect(this, &ChatCore::participantsChanged, this, [this]() { setIsSecured(computeSecured()); });
	mIsSecured = computeSecured();
}

ChatCore::~ChatCore() {
	qCDebug(lcChat) << "[ChatCore] delete" << this;
	Thread::checkMainThread("~" + getClassName());
	// These handles belong to this object and not to the QML engine, so they are released here.
	// The connection is then invalidated before the model is told, by signal, to drop its
	// listener.
	releaseParticipantHandles();
	if (mChatModelConnection) mChatModelConnection->invalidate();
	if (mChatModel) emit mChatModel->removeListener();
}

// On false, `title` is left untouched, so a caller can keep the name it has. A null first
// participant still returns true, with an empty title.
bool ChatCore::titleOf(const std::shared_ptr<vantrope::ChatRoom> &chatRoom, QString *title) {
	if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityBasic)) {
		*title = ToolModel::getDisplayNameOfAddress(chatRoom->getPeerAddress());
		return true;
	}
	if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) {
		const auto participants = chatRoom->getParticipants();
		if (participants.empty()) return false;
		*title =
		    participants.front() ? ToolModel::getDisplayNameOfAddress(participants.front()->getAddress()) : QString();
		return true;
	}
	if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityConference)) {
		*title = StringConversion::cppStringToQString(chatRoom->getSubject());
		return true;
	}
	return false;
}

bool ChatCore::isMeAdmin(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	const auto me = chatRoom->getMe();
	return me && me->isAdmin();
}

// A room whose local address matches no account, or an account without parameters, counts as not
// requiring encryption.
bool ChatCore::encryptionMandatory(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	const auto account = ToolModel::findAccount(chatRoom->getLocalAddress());
	const auto params = account ? account->getParams() : nullptr;
	return params && params->getInstantMessagingEncryptionMandatory();
}

// For a writable room without encryption under such an account, false || (true && true) gives
// read-only; the same room with encryption stays writable.
bool ChatCore::readOnlyOf(bool roomReadOnly) const {
	// An account that requires encrypted messaging never writes in a room without encryption.
	return roomReadOnly || (!mIsEncrypted && mEncryptionMandatory);
}

QString ChatCore::peerAddressOf(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	if (chatRoom->hasCapability(vantrope::ChatRoom::CapabilityBasic)) return uriOf(chatRoom->getPeerAddress());
	if (!chatRoom->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) return {};
	const auto participants = chatRoom->getParticipants();
	// Exactly one peer is required here, while titleOf takes the first of several: with two
	// participants the title is set but this address is empty.
	if (participants.size() != 1 || !participants.front()) return {};
	return uriOf(participants.front()->getAddress());
}

void ChatCore::setPeerAddress(const QString &address) {
	mPeerAddress = address;
}

// Setters: store and tell only on change.

void ChatCore::setTitle(const QString &title) {
	if (mTitle == title) return;
	mTitle = title;
	emit titleChanged(title);
}

void ChatCore::setAvatarUri(const QString &avatarUri) {
	if (mAvatarUri == avatarUri) return;
	mAvatarUri = avatarUri;
	emit avatarUriChanged();
}

void ChatCore::setLastUpdatedTime(const QDateTime &time) {
	if (mLastUpdatedTime == time) return;
	mLastUpdatedTime = time;
	emit lastUpdatedTimeChanged(time);
}

void ChatCore::setChatRoomState(VantropeEnums::ChatRoomState state) {
	if (mChatRoomState == state) return;
	mChatRoomState = state;
	emit chatRoomStateChanged();
}

void ChatCore::setUnreadMessagesCount(int count) {
	if (mUnreadMessagesCount == count) return;
	mUnreadMessagesCount = count;
	emit unreadMessagesCountChanged(count);
}

// Name and address share one signal, so changing both emits it twice, and a listener woken by the
// first still reads the other's old value.
void ChatCore::setComposingName(const QString &name) {
	if (mComposingName == name) return;
	mComposingName = name;
	emit composingUserChanged();
}

void ChatCore::setComposingAddress(const QString &address) {
	if (mComposingAddress == address) return;
	mComposingAddress = address;
	emit composingUserChanged();
}

void ChatCore::setIsReadOnly(bool readOnly) {
	if (mIsReadOnly == readOnly) return;
	mIsReadOnly = readOnly;
	emit readOnlyChanged();
}

void ChatCore::setIsSecured(bool secured) {
	if (mIsSecured == secured) return;
	mIsSecured = secured;
	emit isSecuredChanged();
}

void ChatCore::setSendingText(const QString &text) {
	if (mSendingText == text) return;
	mSendingText = text;
	emit sendingTextChanged(text);
}

void ChatCore::setMeAdmin(bool admin) {
	if (mMeAdmin == admin) return;
	mMeAdmin = admin;
	emit meAdminChanged();
}

void ChatCore::storeMuted(bool muted) {
	if (mMuted == muted) return;
	mMuted = muted;
	emit mutedChanged();
}

void ChatCore::storeEphemeralEnabled(bool enabled) {
	if (mEphemeralEnabled == enabled) return;
	mEphemeralEnabled = enabled;
	emit ephemeralEnabledChanged();
}

void ChatCore::storeEphemeralLifetime(int lifetime) {
	if (mEphemeralLifetime == lifetime) return;
	mEphemeralLifetime = lifetime;
	emit ephemeralLifetimeChanged();
}

// The last message.

ChatMessageGui *ChatCore::getLastMessageGui() const {
	return mLastMessageHandle.current(mLastMessage);
}

QString ChatCore::getLastMessageText() const {
	return mLastMessage ? mLastMessage->getText() : QString();
}

VantropeEnums::ChatMessageState ChatCore::getLastMessageState() const {
	return mLastMessage ? mLastMessage->getMessageState() : VantropeEnums::ChatMessageState::StateIdle;
}

// Messages are compared by pointer, not by content: another object for the same message counts as
// a change.
void ChatCore::setLastMessage(QSharedPointer<ChatMessageCore> lastMessage) {
	if (mLastMessage == lastMessage) return;
	// Must run before the move below, while the old message is still at hand; otherwise its later
	// state changes would keep emitting lastMessageChanged here.
	if (mLastMessage) disconnect(mLastMessage.get(), &ChatMessageCore::messageStateChanged, this, nullptr);
	mLastMessage = std::move(lastMessage);
	if (mLastMessage)
		connect(mLastMessage.get(), &ChatMessageCore::messageStateChanged, this, &ChatCore::lastMessageChanged);
	emit lastMessageChanged();
}
