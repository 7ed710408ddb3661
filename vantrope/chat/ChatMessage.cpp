/*
 * Holds one chat message: its contents, the store row that mirrors them, and the operations that
 * send, read, edit, retract or time it. setState(), edit() and retract() follow one path: the row
 * is altered, written to the store if the message has an id there, then announced to the listeners
 * of the message and of its room. For a single text part the text may be held only in the content,
 * so updates of a full row are written from stored(), which puts it back. The room is a weak
 * pointer, locked anew by each method that needs it.
 */
#include "vantrope/ChatMessage.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <tuple>

#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

ChatMessage::ChatMessage(const std::shared_ptr<ChatRoom> &room, bool outgoing) : mRoom(room) {
	mRow.outgoing = outgoing;
	mRow.read = outgoing;
	mRow.time = internal::wallClockNow();
	mRow.state = static_cast<int>(State::Idle);
}

// The closure holds the message, so it stays alive until the listeners have run. With the room or
// core gone, it runs at once in the caller. A shared_ptr must already own the message, so this
// cannot be called from the constructor.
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
	return room && mRow.id ? internal::ChatRoomAccess::eventOf(*room, mRow) : nullptr;
}

// Contents can be added only while the message is Idle; later additions are dropped silently, as
// is null.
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
	// A random boundary is unlikely to occur inside a part, but it differs from call to call, so
	// type and body must come from the same call.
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
		// The text "Hi" and a file named a.jpg give two lines, "Hi" and "a.jpg"; a content with
		// neither text nor name adds nothing, not even an empty line.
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
	core->chat().sender().send(shared_from_this());
}

void ChatMessage::markAsRead() {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	if (!core || isOutgoing() || mRow.read || !mRow.id) return;
	mRow.read = true;
	// Written from stored(), not mRow, since the row may have given up its text to the content.
	if (auto *store = core->store()) store->updateMessage(stored());
	core->chat().sender().messageRead(shared_from_this());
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
	// The message id is what a reaction refers to, and the row id is what getReactions() looks
	// them up by, so both must exist.
	if (!room || !mRow.id || mRow.messageId.empty() || isRetracted()) return nullptr;
	return std::make_shared<ChatMessageReaction>(weak_from_this(), body, room->getLocalAddress());
}

std::list<std::shared_ptr<const ChatMessageReaction>> ChatMessage::getReactions() const {
	std::list<std::shared_ptr<const ChatMessageReaction>> reactions;
	auto *store = this->store();
	if (!store || !mRow.id) return reactions;
	// A row for whose sender no address can be made is left out, so getOwnReaction() can use
	// getFromAddress() without a null check.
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

// Goes through the room's present participants, not the stored rows, so one without a row still
// gets a state. With A recorded as Displayed and B not recorded, asking for Displayed returns A,
// and asking for Delivered returns B with the message's own time, unless the message is
// NotDelivered.
std::list<std::shared_ptr<ParticipantImdnState>> ChatMessage::getParticipantsByImdnState(State state) const {
	std::list<std::shared_ptr<ParticipantImdnState>> states;
	const auto room = mRoom.lock();
	auto *store = this->store();
	// A store means room is set too: store() reaches it through the same weak pointer, after room
	// was locked.
	if (!store || !mRow.id || !isOutgoing()) return states;
	const auto rows = store->deliveries(mRow.id);
	for (const auto &participant : room->getParticipants()) {
		// A participant not heard of yet is where the message itself is.
		State reached = getState() == State::NotDelivered ? State::NotDelivered : State::Delivered;
		time_t when = getTime();
		for (const auto &row : rows)
			if (Address::create(row.participant) &&
			    Address::create(row.participant)->weakEqual(participant->getAddress())) {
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
	return core && core->chat().files().download(shared_from_this(), content);
}

void ChatMessage::cancelFileTransfer() {
	const auto room = mRoom.lock();
	if (const auto core = room ? room->getCore() : nullptr) core->chat().files().cancel(shared_from_this());
}

bool ChatMessage::isFileTransferInProgress() const {
	return getState() == State::FileTransferInProgress;
}

void ChatMessage::setState(State state) {
	// Setting the present state again is silent, with no store write and no announcement, which is
	// why prepareSending() puts the row back to Idle.
	if (static_cast<int>(state) == mRow.state) return;
	mRow.state = static_cast<int>(state);
	const auto room = mRoom.lock();
	// Written before the announcements, so a listener that reads the store finds the new state. A
	// message without a row (id 0) changes in memory only.
	if (auto *store = this->store(); store && mRow.id) store->setMessageState(mRow.id, mRow.state);
	announce([state, room](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &message) {
		listener.onMsgStateChanged(message, state);
	});
	if (room)
		internal::ChatRoomAccess::announce(
		    *room, [state, self = shared_from_this()](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			    listener.onChatMessageStateChanged(r, self, static_cast<int>(state));
		    });
}

internal::Store *ChatMessage::store() const {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	return core ? core->store() : nullptr;
}

void ChatMessage::describe(internal::Store::Message &row, const std::list<std::shared_ptr<Content>> &contents) {
	row.text = searchTextOf(contents);
	row.files = filesOf(contents);
}

// Expects a newly made object, because a single content is appended to whatever mContents holds. A
// retracted message, or one whose body cannot be parsed, gets no contents.
void ChatMessage::restore(const internal::Store::Message &row, std::shared_ptr<Address> from,
                          std::shared_ptr<Address> to, const std::vector<internal::Store::ContentFile> &files) {
	mRow = row;
	mFrom = std::move(from);
	mTo = std::move(to);
	if (!row.retracted) {
		if (auto content = Content::parse(row.contentType, row.body)) {
			if (content->isMultipart())
				mContents = content->getParts();
			else
				mContents.push_back(content);
		}
	}
	keepTextInContent();
	for (const auto &file : files) {
		auto part = mContents.begin();
		// Clamped so that advance cannot run past the end: with two parts, position 5 becomes 2,
		// the end, and the path is dropped, while a negative position counts as 0.
		std::advance(part, std::min<size_t>(static_cast<size_t>(std::max(0, file.part)), mContents.size()));
		if (part != mContents.end()) (*part)->setFilePath(file.path);
	}
}

void ChatMessage::fillContentColumns() {
	// One call for both, so that a multipart's type names the boundary its body was built with.
	std::tie(mRow.contentType, mRow.body) = body();
	describe(mRow, mContents);
	mBodyInContent = mTextIsBody = false;
}

// Frees the row's copies of a text that the only content already holds. When body and search text
// are both "Hello", both row strings are emptied and both flags set; if the search text differs,
// it stays in the row. stored() reverses this, so code that replaces mContents must clear both
// flags.
void ChatMessage::keepTextInContent() {
	if (mContents.size() != 1 || mBodyInContent) return;
	const auto &content = mContents.front();
	if (!content->isText() || content->isMultipart() || content->getUtf8Text() != mRow.body) return;
	mTextIsBody = mRow.text == mRow.body;
	// Swapping with a new string releases the memory, which clear() need not do.
	if (mTextIsBody) std::string().swap(mRow.text);
	std::string().swap(mRow.body);
	mBodyInContent = true;
}

internal::Store::Message ChatMessage::stored() const {
	internal::Store::Message row = mRow;
	if (mBodyInContent && !mContents.empty()) row.body = mContents.front()->getUtf8Text();
	// Comes second because it copies the body just put back.
	if (mTextIsBody) row.text = row.body;
	return row;
}

// Fills the row, stores it when asked to, and returns the state the message is to enter next. The
// room must be alive and mFrom and mTo set, as they are used unchecked. If no row is made there is
// no id, and later store writes are skipped.
ChatMessage::State ChatMessage::prepareSending(bool wantsNotifications) {
	const auto room = mRoom.lock();
	mRow.room = internal::ChatRoomAccess::storeId(*room);
	mRow.messageId = internal::wire::newMessageId();
	mRow.time = internal::wallClockNow();
	mRow.from = mFrom->asString();
	mRow.to = mTo->asString();
	mRow.read = true;
	mRow.wantsDelivery = mRow.wantsDisplay = wantsNotifications;
	mRow.ephemeralLifetime = room->ephemeralEnabled() ? room->getEphemeralLifetime() : 0;
	fillContentColumns();
	bool uploads = false;
	for (const auto &content : mContents)
		uploads = uploads || (content->isFile() && !content->isFileTransfer());
	const auto first = uploads ? State::FileTransferInProgress : State::InProgress;
	// Kept in the state it starts in; the object reaches it through setState, which announces it.
	mRow.state = static_cast<int>(first);
	if (auto *kept = store(); mToBeStored && kept) {
		mRow.id = kept->insertMessage(mRow);
		if (mRow.id) internal::ChatRoomAccess::holdMessage(*room, mRow.id, shared_from_this());
	}
	// Without this, setState() would see no change and announce nothing.
	mRow.state = static_cast<int>(State::Idle);
	return first;
}

void ChatMessage::saveContents() {
	fillContentColumns();
	if (auto *kept = store(); kept && mRow.id) kept->updateMessage(stored());
}

void ChatMessage::edit(std::list<std::shared_ptr<Content>> contents, const std::string &contentType,
                       const std::string &body) {
	mContents = std::move(contents);
	// The flags describe the old contents: left set, they would make stored() write the first
	// content's text in place of the body given here.
	mBodyInContent = mTextIsBody = false;
	mRow.contentType = contentType;
	mRow.body = body;
	mRow.text = searchText();
	mRow.edited = true;
	if (auto *kept = store(); kept && mRow.id) kept->updateMessage(stored());
	announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &message) {
		listener.onContentEdited(message);
	});
	if (const auto room = mRoom.lock())
		internal::ChatRoomAccess::announce(
		    *room, [self = shared_from_this()](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			    listener.onMessageContentEdited(r, self);
		    });
}

void ChatMessage::retract() {
	mRow.retracted = true;
	mBodyInContent = mTextIsBody = false;
	mRow.body.clear();
	mRow.text.clear();
	mRow.files = 0;
	mContents.clear();
	if (auto *kept = store(); kept && mRow.id) kept->updateMessage(stored());
	announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &message) {
		listener.onRetracted(message);
	});
	if (const auto room = mRoom.lock())
		internal::ChatRoomAccess::announce(
		    *room, [self = shared_from_this()](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			    listener.onMessageRetracted(r, self);
		    });
}

// Returns the expiry time, or 0 when no countdown was started: no lifetime, one already running,
// or a message that is not stored. A lifetime of 60 begun at 1000 gives 1060; a second call gives
// 0 and does not extend it.
int64_t ChatMessage::startEphemeralCountdown() {
	auto *kept = store();
	if (mRow.ephemeralLifetime <= 0 || mRow.ephemeralExpire || !mRow.id || !kept) return 0;
	mRow.ephemeralExpire = internal::wallClockNow() + mRow.ephemeralLifetime;
	mRow.ephemeralStartBy = 0;
	kept->updateMessage(stored());
	return mRow.ephemeralExpire;
}

void ChatMessage::downloadStarted(int transfer) {
	mTransfer = transfer;
	if (!transfer) return;
	// Saved before setState() overwrites it. A transfer of 0 has already returned, with the state
	// untouched.
	mStateBeforeTransfer = getState();
	setState(State::FileTransferInProgress);
}

// A reaction does not keep its message alive: once that is gone the id is empty and send() does
// nothing.
std::string ChatMessageReaction::getMessageId() const {
	const auto message = mMessage.lock();
	return message ? message->getMessageId() : std::string();
}

void ChatMessageReaction::send() {
	const auto message = mMessage.lock();
	const auto room = message ? message->getChatRoom() : nullptr;
	if (const auto core = room ? room->getCore() : nullptr) core->chat().sender().sendReaction(message, mBody);
}

} // namespace vantrope
