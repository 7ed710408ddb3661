/*
 * Turns calls on one message into calls on the wrapped `mMonitor`, and that object's callbacks
 * into Qt signals. Construction hands the message to the Listener base, starts the countdown if an
 * expire time is already set, and may subscribe to the core model's room-read notice. From then on
 * requests go down through methods such as send, while news comes up through the overrides and
 * leaves as signals. The text, address and reaction methods use `mMonitor` unchecked, so they need
 * a model built on a real message.
 */
#include "model/chat/ChatMessageModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"

#include <QTimer>
#include <exception>

DEFINE_ABSTRACT_OBJECT(ChatMessageModel)

namespace {
QString messageUriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}
} // namespace

// A null message is tolerated here: the timer and the room are then left unset. The base takes
// `chatMessage` by move, so the body reads `mMonitor`; the parameter may already be empty.
ChatMessageModel::ChatMessageModel(std::shared_ptr<vantrope::ChatMessage> chatMessage, bool followsRoomRead) :
    Listener(std::move(chatMessage)) {
	Thread::checkSipThread(getClassName());
	// Covers a message whose countdown began before this model existed; one that starts later is
	// caught by onEphemeralMessageTimerStarted.
	if (mMonitor && mMonitor->getEphemeralExpireTime() != 0) startEphemeralTimer();
	if (mMonitor) mChatRoom = mMonitor->getChatRoom();
	// A subscribed message model is called for whichever room is read, so a model whose owner
	// routes that news does without the connection.
	if (!followsRoomRead) return;
	if (auto coreModel = CoreModel::getInstance())
		connect(coreModel.get(), &CoreModel::chatRoomRead, this, &ChatMessageModel::onChatRoomRead);
}

ChatMessageModel::~ChatMessageModel() {
	Thread::checkSipThread("~" + getClassName());
	mChatRoom.reset();
}

// Made for an ephemeral message alone: a history holds thousands of messages.
void ChatMessageModel::startEphemeralTimer() {
	if (!mEphemeralTimer) {
		// The timer is a child of this object, so Qt deletes it along with the model, and the
		// connection is made just once however often the countdown is started.
		mEphemeralTimer = new QTimer(this);
		mEphemeralTimer->setInterval(1000);
		connect(mEphemeralTimer, &QTimer::timeout, this, &ChatMessageModel::onEphemeralTick);
	}
	mEphemeralTimer->start();
}

void ChatMessageModel::send() {
	// Marking comes before sending, and covers messages from ChatModel's forward, reply and voice
	// factories, which leave them unmarked.
	mMonitor->setToBeStored(true);
	mMonitor->send();
}

void ChatMessageModel::markAsRead() {
	mMonitor->markAsRead();
	// Announced twice once the state has changed: to the listeners of this message, then through
	// the core model to those that follow whole rooms.
	emit messageRead(mMonitor);
	if (auto coreModel = CoreModel::getInstance()) emit coreModel->messageReadInChatRoom(mMonitor->getChatRoom());
}

bool ChatMessageModel::deleteMessageFromChatRoom(bool deletedByUser) {
	// The room is asked of the message, not taken from `mChatRoom`. Without a room nothing is
	// deleted and messageDeleted stays silent, so the return value is the caller's sole sign of
	// it.
	auto room = mMonitor ? mMonitor->getChatRoom() : nullptr;
	if (!room) return false;
	room->deleteMessage(mMonitor);
	emit messageDeleted(deletedByUser);
	return true;
}

void ChatMessageModel::retractMessage() {
	if (auto room = mMonitor ? mMonitor->getChatRoom() : nullptr) room->retractMessage(mMonitor);
}

void ChatMessageModel::sendReaction(const QString &reaction) {
	if (auto created = mMonitor->createReaction(StringConversion::qStringToCppString(reaction))) created->send();
}

void ChatMessageModel::removeReaction() {
	// Removal takes the same road as setting a reaction: one is created from a null QString and
	// sent.
	sendReaction(QString());
}

QString ChatMessageModel::getText() const {
	return StringConversion::cppStringToQString(mMonitor->getUtf8Text());
}

bool ChatMessageModel::hasTextContent() const {
	for (const auto &content : mMonitor->getContents())
		if (content && content->isText()) return true;
	return false;
}

vantrope::ChatMessage::State ChatMessageModel::getState() const {
	return mMonitor->getState();
}

bool ChatMessageModel::isRead() const {
	return mMonitor->isRead();
}

QDateTime ChatMessageModel::getTime() const {
	return QDateTime::fromSecsSinceEpoch(mMonitor->getTime());
}

QString ChatMessageModel::getFromAddress() const {
	return messageUriOf(mMonitor->getFromAddress());
}

QString ChatMessageModel::getToAddress() const {
	return messageUriOf(mMonitor->getToAddress());
}

QString ChatMessageModel::getPeerAddress() const {
	return messageUriOf(mMonitor->getPeerAddress());
}

QString ChatMessageModel::getMessageId() const {
	return StringConversion::cppStringToQString(mMonitor->getMessageId());
}

QString ChatMessageModel::getOwnReaction() const {
	auto reaction = mMonitor->getOwnReaction();
	return reaction ? StringConversion::cppStringToQString(reaction->getBody()) : QString();
}

QString ChatMessageModel::getSummary() const {
	return ToolModel::getMessageFromMessage(mMonitor);
}

void ChatMessageModel::onEphemeralTick() {
	// The value is read from the message at each tick instead of being counted down here, so late
	// ticks add up to no drift.
	emit ephemeralMessageTimeUpdated(mMonitor, static_cast<int>(mMonitor->getEphemeralExpireTime()));
}

void ChatMessageModel::onEphemeralDeleted() {
	// Stopped first, or the ticks would go on for a message that has left its room. The timer is
	// null when no countdown was started through this model.
	if (mEphemeralTimer) mEphemeralTimer->stop();
	deleteMessageFromChatRoom(false);
}

void ChatMessageModel::onChatRoomRead(const std::shared_ptr<vantrope::Core> &,
                                      const std::shared_ptr<vantrope::ChatRoom> &room) {
	// The notice can name another room, so it is matched by pointer against this message's own.
	// The read flag is tested too, because a message still unread must not be announced as read.
	auto own = mChatRoom.lock();
	if (!mMonitor || !own) return;
	if (room == own && mMonitor->isRead()) emit messageRead(mMonitor);
}

// The message's callbacks, relayed as signals of the same name.

void ChatMessageModel::onMsgStateChanged(const Message &message, vantrope::ChatMessage::State state) {
	emit msgStateChanged(message, state);
}

void ChatMessageModel::onNewMessageReaction(const Message &message,
                                            const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) {
	emit newMessageReaction(message, reaction);
}

void ChatMessageModel::onReactionRemoved(const Message &message,
                                         const std::shared_ptr<const vantrope::Address> &address) {
	emit reactionRemoved(message, address);
}

void ChatMessageModel::onContentEdited(const Message &message) {
	emit contentEdited(message);
}

void ChatMessageModel::onRetracted(const Message &message) {
	emit retracted(message);
}

void ChatMessageModel::onFileTransferTerminated(const Message &message,
                                                const std::shared_ptr<vantrope::Content> &content) {
	emit fileTransferTerminated(message, content);
}

void ChatMessageModel::onFileTransferRecv(const Message &message, const std::shared_ptr<vantrope::Content> &content,
                                          const std::shared_ptr<const vantrope::Buffer> &buffer) {
	emit fileTransferRecv(message, content, buffer);
}

std::shared_ptr<vantrope::Buffer>
ChatMessageModel::onFileTransferSend(const Message &message, const std::shared_ptr<vantrope::Content> &content,
                                     size_t offset, size_t size) {
	emit fileTransferSend(message, content, offset, size);
	// A signal has no answer to give back, so listeners can watch the request but not supply the
	// data; the caller gets a null buffer.
	return nullptr;
}

void ChatMessageModel::onFileTransferSendChunk(const Message &message,
                                               const std::shared_ptr<vantrope::Content> &content, size_t offset,
                                               size_t size, const std::shared_ptr<vantrope::Buffer> &buffer) {
	emit fileTransferSendChunk(message, content, offset, size, buffer);
}

void ChatMessageModel::onFileTransferProgressIndication(const Message &message,
                                                        const std::shared_ptr<vantrope::Content> &content,
                                                        size_t offset, size_t total) {
	// A progress report is never worth the program: a failing receiver is logged and the transfer goes on.
	try {
		emit fileTransferProgressIndication(message, content, offset, total);
	} catch (const std::exception &e) {
		qCCritical(lcChat).noquote() << log(QStringLiteral("Exception has been catch in signal "
		                                                   "fileTransferProgressIndication : %1")
		                                        .arg(QString::fromUtf8(e.what())));
	}
}

void ChatMessageModel::onParticipantImdnStateChanged(
    const Message &message, const std::shared_ptr<const vantrope::ParticipantImdnState> &state) {
	emit participantImdnStateChanged(message, state);
}

void ChatMessageModel::onEphemeralMessageTimerStarted(const Message &message) {
	emit ephemeralMessageTimerStarted(message);
	startEphemeralTimer();
}

void ChatMessageModel::onEphemeralMessageDeleted(const Message &message) {
	// Listeners hear of the expiry first, then get messageDeleted(false) if the message still has
	// a room.
	emit ephemeralMessageDeleted(message);
	onEphemeralDeleted();
}
