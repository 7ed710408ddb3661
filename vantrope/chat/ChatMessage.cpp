#include "vantrope/ChatMessage.h"

#include <random>

#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

ChatMessage::ChatMessage(const std::shared_ptr<ChatRoom> &room, bool outgoing) : mRoom(room) {
	mRow.outgoing = outgoing;
	mRow.read = outgoing;
	mRow.time = internal::wallClockNow();
	mRow.state = static_cast<int>(State::Idle);
}

void ChatMessage::announce(std::function<void(ChatMessageListener &, const std::shared_ptr<ChatMessage> &)> callback) {
	const auto self = shared_from_this();
	auto run = [self, callback = std::move(callback)] {
		self->mListeners.notify([&](ChatMessageListener &listener) { callback(listener, self); });
	};
	const auto room = mRoom.lock();
	if (const auto core = room ? room->getCore() : nullptr)
		core->tell(std::move(run));
	else
		run();
}

std::shared_ptr<EventLog> ChatMessage::getEventLog() const {
	const auto room = mRoom.lock();
	return room && mRow.id ? room->eventOf(mRow) : nullptr;
}

void ChatMessage::addContent(const std::shared_ptr<Content> &content) {
	if (content && getState() == State::Idle) mContents.push_back(content);
}

void ChatMessage::addUtf8TextContent(const std::string &text) {
	addContent(Content::createText(text));
}

std::string ChatMessage::getUtf8Text() const {
	for (const auto &content : mContents)
		if (content->isText()) return content->getUtf8Text();
	return {};
}

std::shared_ptr<Content> ChatMessage::getFileTransferInformation() const {
	for (const auto &content : mContents)
		if (content->isFileTransfer() || content->isFile()) return content;
	return nullptr;
}

bool ChatMessage::hasConferenceInvitationContent() const {
	for (const auto &content : mContents)
		if (content->isIcalendar()) return true;
	return false;
}

std::pair<std::string, std::string> ChatMessage::body() const {
	if (mContents.size() == 1) return {mContents.front()->getContentType(), mContents.front()->toBody()};
	Content multipart;
	multipart.setType("multipart");
	multipart.setSubtype("mixed");
	multipart.setParameter("boundary", "vantrope-" + std::to_string(std::random_device{}()));
	for (const auto &content : mContents)
		multipart.addPart(content);
	return {multipart.getContentType(), multipart.toBody()};
}

int ChatMessage::filesOf(const std::list<std::shared_ptr<Content>> &contents) {
	int files = 0;
	for (const auto &content : contents)
		if (content->isFileTransfer() || content->isFile()) ++files;
	return files;
}

std::string ChatMessage::searchTextOf(const std::list<std::shared_ptr<Content>> &contents) {
	std::string text;
	for (const auto &content : contents) {
		const std::string piece = content->isText() ? content->getUtf8Text() : content->getName();
		if (piece.empty()) continue;
		text += (text.empty() ? "" : "\n") + piece;
	}
	return text;
}

void ChatMessage::send() {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	if (!core || !isOutgoing() || getState() != State::Idle) return;
	core->sendChatMessage(shared_from_this());
}

void ChatMessage::markAsRead() {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	if (!core || isOutgoing() || mRow.read || !mRow.id) return;
	mRow.read = true;
	if (auto *store = core->chatStore()) store->updateMessage(mRow);
	core->messageRead(shared_from_this());
}

std::shared_ptr<const Address> ChatMessage::getReplyMessageSenderAddress() const {
	return mRow.replyToSender.empty() ? nullptr : Address::create(mRow.replyToSender);
}

std::shared_ptr<ChatMessage> ChatMessage::getReplyMessage() const {
	const auto room = mRoom.lock();
	return room && isReply() ? room->findMessage(mRow.replyTo) : nullptr;
}

namespace {
bool reachedPeer(ChatMessage::State state) {
	return state == ChatMessage::State::Delivered || state == ChatMessage::State::DeliveredToUser ||
	       state == ChatMessage::State::Displayed;
}
} // namespace

bool ChatMessage::isEditable() const {
	if (!isOutgoing() || isRetracted() || !reachedPeer(getState()) || mRow.messageId.empty()) return false;
	for (const auto &content : mContents)
		if (content->isText()) return true;
	return false;
}

bool ChatMessage::isRetractable() const {
	return isOutgoing() && !isRetracted() && reachedPeer(getState()) && !mRow.messageId.empty();
}

std::shared_ptr<ChatMessageReaction> ChatMessage::createReaction(const std::string &body) {
	const auto room = mRoom.lock();
	if (!room || !mRow.id || mRow.messageId.empty() || isRetracted()) return nullptr;
	return std::make_shared<ChatMessageReaction>(weak_from_this(), body, room->getLocalAddress());
}

std::list<std::shared_ptr<const ChatMessageReaction>> ChatMessage::getReactions() const {
	std::list<std::shared_ptr<const ChatMessageReaction>> reactions;
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	auto *store = core ? core->chatStore() : nullptr;
	if (!store || !mRow.id) return reactions;
	for (const auto &row : store->reactions(mRow.id))
		if (auto from = Address::create(row.sender))
			reactions.push_back(std::make_shared<ChatMessageReaction>(
			    std::const_pointer_cast<ChatMessage>(shared_from_this()), row.body, std::move(from)));
	return reactions;
}

std::shared_ptr<const ChatMessageReaction> ChatMessage::getOwnReaction() const {
	const auto room = mRoom.lock();
	if (!room) return nullptr;
	for (const auto &reaction : getReactions())
		if (reaction->getFromAddress()->weakEqual(room->getLocalAddress())) return reaction;
	return nullptr;
}

std::list<std::shared_ptr<ParticipantImdnState>> ChatMessage::getParticipantsByImdnState(State state) const {
	std::list<std::shared_ptr<ParticipantImdnState>> states;
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	auto *store = core ? core->chatStore() : nullptr;
	if (!store || !mRow.id || !isOutgoing()) return states;
	const auto rows = store->deliveries(mRow.id);
	for (const auto &participant : room->getParticipants()) {
		// A participant not heard of yet is where the message itself is.
		State reached = getState() == State::NotDelivered ? State::NotDelivered : State::Delivered;
		time_t when = getTime();
		for (const auto &row : rows)
			if (Address::create(row.participant) && Address::create(row.participant)->weakEqual(participant->getAddress())) {
				reached = static_cast<State>(row.state);
				when = static_cast<time_t>(row.time);
			}
		if (reached == state) states.push_back(std::make_shared<ParticipantImdnState>(participant, reached, when));
	}
	return states;
}

bool ChatMessage::downloadContent(const std::shared_ptr<Content> &content) {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	return core && core->downloadChatContent(shared_from_this(), content);
}

void ChatMessage::cancelFileTransfer() {
	const auto room = mRoom.lock();
	if (const auto core = room ? room->getCore() : nullptr) core->cancelChatFileTransfer(shared_from_this());
}

bool ChatMessage::isFileTransferInProgress() const {
	return getState() == State::FileTransferInProgress;
}

void ChatMessage::setState(State state) {
	if (static_cast<int>(state) == mRow.state) return;
	mRow.state = static_cast<int>(state);
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	if (auto *store = core ? core->chatStore() : nullptr; store && mRow.id) store->setMessageState(mRow.id, mRow.state);
	announce([state, room](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &message) {
		listener.onMsgStateChanged(message, state);
	});
	if (room)
		room->announce([state, self = shared_from_this()](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onChatMessageStateChanged(r, self, static_cast<int>(state));
		});
}

std::string ChatMessageReaction::getMessageId() const {
	const auto message = mMessage.lock();
	return message ? message->getMessageId() : std::string();
}

void ChatMessageReaction::send() {
	const auto message = mMessage.lock();
	const auto room = message ? message->getChatRoom() : nullptr;
	if (const auto core = room ? room->getCore() : nullptr) core->sendReaction(message, mBody);
}

} // namespace vantrope
