/*
 * Turns messages, edits, retractions, reactions, notifications and typing into SIP requests.
 * send() takes an edit to sendEdit and other messages to sendStored, which starts a file upload or
 * goes on to transmit. Nearly everything then passes through sendEnvelope, which completes the
 * addressing and chooses between CPIM and plain form, and ends in sendInRoom. The answer comes
 * back as a status in a callback, and that is where a message gets its final sending state. Edits,
 * retractions and reactions are applied locally before they are sent and stay so if sending fails.
 */
#include "vantrope/chat/ChatSender.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/ChatTimers.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

using wire::Envelope;

namespace {
// Any 2xx status is a success. The -1 that sendEnvelope reports for something a plain room cannot
// carry counts as a failure.
bool succeeded(int status) {
	return status >= 200 && status < 300;
}
} // namespace

ChatSender::ChatSender(Core &core, ChatService &chat, AccountRegistry &accounts) :
    mCore(core), mChat(chat), mAccounts(accounts) {}

// The type and body are captured by value, so the lambda does not depend on the caller's strings.
// The id and the route are supplied by the request service when it calls it.
void ChatSender::sendInRoom(const std::shared_ptr<ChatRoom> &room, const std::string &contentType,
                            const std::string &body, std::function<void(int)> done) {
	mChat.requests().request(room, std::move(done),
	                         [contentType, body](SipServices &services, int id, const SipRoute &route) {
		                         services.messages().send(id, route, contentType, body);
	                         });
}

bool ChatSender::usesEnvelope(const std::shared_ptr<ChatRoom> &room) const {
	// An account may keep to plain messages for peers that take nothing else; rooms of no account do not.
	if (room->isGroup()) return true;
	// A missing account or missing parameters mean an envelope; only an account that switches it
	// off gets plain messages.
	const auto account = mAccounts.accountFor(room->getLocalAddress());
	return !account || !account->getParams() || account->getParams()->cpimInBasicChatRoomEnabled();
}

// Fills the gaps in the caller's envelope and sends it. done may be null, and for content a plain
// room cannot express it is called at once, before this method returns.
void ChatSender::sendEnvelope(const std::shared_ptr<ChatRoom> &room, Envelope &envelope,
                              std::function<void(int)> done) {
	if (!usesEnvelope(room)) {
		// Plain: the content alone, without notifications, reactions, edits or retractions.
		const bool content =
		    envelope.retracts.empty() && envelope.replaces.empty() && envelope.contentDisposition.empty();
		if (content)
			sendInRoom(room, envelope.contentType, envelope.body, std::move(done));
		else if (done)
			done(-1);
		return;
	}
	envelope.from = room->getLocalAddress()->asStringUriOnly();
	// In a group room a notification names the sender it is for; the focus takes it there.
	if (envelope.to.empty()) envelope.to = room->getPeerAddress()->asStringUriOnly();
	// Zero and empty mean not set. transmit gives the stored time and id, so the peer sees the
	// ones in our history; edits, reactions and notifications are not kept as messages and get
	// fresh ones here.
	if (!envelope.dateTime) envelope.dateTime = wallClockNow();
	if (envelope.messageId.empty()) envelope.messageId = wire::newMessageId();
	sendInRoom(room, wire::kCpimType, wire::buildEnvelope(envelope), std::move(done));
}

// A message without a room or without contents is dropped silently, with no change of state. One
// that replaces another is an edit and is not stored as an entry of its own.
void ChatSender::send(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	if (!room || message->getContents().empty()) return;
	if (ChatMessageAccess::replaced(*message)) {
		sendEdit(message);
		return;
	}
	sendStored(message);
}

void ChatSender::sendStored(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	// The first state depends on the contents: with files to upload it is FileTransferInProgress.
	// It is entered before the listeners hear of the sending, so they already see it on the
	// message.
	const auto first = ChatMessageAccess::prepareSending(*message, usesEnvelope(room));
	ChatMessageAccess::enterState(*message, first);
	// A message ends the typing the peer was shown.
	ChatRoomAccess::endTyping(*room);
	const auto event = message->getEventLog();
	ChatRoomAccess::announce(*room, [event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onChatMessageSending(r, event);
	});
	// With an upload pending, nothing is transmitted here: the body cannot be sent until the files
	// have their place on the server.
	if (first == ChatMessage::State::FileTransferInProgress)
		mChat.files().uploadNext(message);
	else
		transmit(message);
}

// Builds the envelope from the stored row and not from the contents, so what goes out is what the
// history holds. InProgress is entered before the request, because the callback checks for it.
void ChatSender::transmit(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	const auto &row = ChatMessageAccess::row(*message);
	ChatMessageAccess::enterState(*message, ChatMessage::State::InProgress);
	Envelope envelope;
	envelope.messageId = row.messageId;
	envelope.dateTime = static_cast<time_t>(row.time);
	envelope.wantsDelivery = row.wantsDelivery;
	envelope.wantsDisplay = row.wantsDisplay;
	envelope.replyTo = row.replyTo;
	envelope.replyToSender = row.replyToSender;
	envelope.forwardFrom = row.forwardFrom;
	envelope.ephemeralLifetime = row.ephemeralLifetime;
	envelope.contentType = row.contentType;
	envelope.body = ChatMessageAccess::stored(*message).body;
	const auto event = message->getEventLog();
	// The lambda keeps the message alive until the answer. With status 200 an InProgress message
	// becomes Delivered, while one already Displayed stays so; a failure such as 408 gives
	// NotDelivered whatever the state was.
	sendEnvelope(room, envelope, [message, event](int status) {
		// The peer's notifications may come before its answer: they are not taken back.
		if (message->getState() == ChatMessage::State::InProgress || !succeeded(status))
			ChatMessageAccess::enterState(*message, succeeded(status) ? ChatMessage::State::Delivered
			                                                          : ChatMessage::State::NotDelivered);
		if (!succeeded(status)) return;
		// The room is asked for again, as it may have gone by the time the answer arrives.
		if (const auto room = message->getChatRoom())
			ChatRoomAccess::announce(*room, [event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
				listener.onChatMessageSent(r, event);
			});
	});
}

// Called only by send(), which has made sure that the edit has a target. If that target can no
// longer be edited, nothing is sent and the edit keeps its state.
void ChatSender::sendEdit(const std::shared_ptr<ChatMessage> &edit) {
	const auto room = edit->getChatRoom();
	const auto target = ChatMessageAccess::replaced(*edit);
	if (!target->isEditable()) return;
	// The same type and body go into the target and into the envelope, so both sides end up with
	// the same text.
	const auto [contentType, body] = ChatMessageAccess::body(*edit);
	// The edit is shown here at once; it travels as a message of its own that is not kept.
	ChatMessageAccess::edit(*target, edit->getContents(), contentType, body);
	ChatMessageAccess::enterState(*edit, ChatMessage::State::InProgress);
	Envelope envelope;
	// Names the message being replaced. The edit's own id is left empty, and sendEnvelope gives it
	// a new one.
	envelope.replaces = target->getMessageId();
	envelope.contentType = contentType;
	envelope.body = body;
	sendEnvelope(room, envelope, [edit](int status) {
		ChatMessageAccess::enterState(*edit, succeeded(status) ? ChatMessage::State::Delivered
		                                                       : ChatMessage::State::NotDelivered);
	});
}

void ChatSender::retract(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	// Copied before the message is retracted, so the envelope does not depend on what retracting
	// leaves in it.
	const std::string messageId = message->getMessageId();
	ChatMessageAccess::retract(*message);
	Envelope envelope;
	envelope.retracts = messageId;
	envelope.contentType = "text/plain;charset=utf-8";
	sendEnvelope(room, envelope, nullptr);
}

// Sets our reaction to a message, or removes it when the body is empty. The message must be
// stored, as the reaction is kept under its row id, and a retracted message takes none.
void ChatSender::sendReaction(const std::shared_ptr<ChatMessage> &message, const std::string &body) {
	const auto room = message->getChatRoom();
	const int64_t id = ChatMessageAccess::row(*message).id;
	if (!room || !id || message->isRetracted()) return;
	const auto self = room->getLocalAddress();
	if (auto *store = mCore.store()) store->setReaction({0, id, self->asStringUriOnly(), body, wallClockNow()});
	auto reaction = std::make_shared<ChatMessageReaction>(message, body, self);
	ChatMessageAccess::announce(*message,
	                            [reaction, self](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		                            if (reaction->getBody().empty())
			                            listener.onReactionRemoved(m, self);
		                            else
			                            listener.onNewMessageReaction(m, reaction);
	                            });
	Envelope envelope;
	// The message reacted to travels as the one replied to; the disposition is what sets a
	// reaction apart from an ordinary reply. It also keeps it out of rooms that use plain
	// messages.
	envelope.replyTo = message->getMessageId();
	envelope.contentType = "text/plain;charset=utf-8";
	envelope.contentDisposition = "reaction";
	envelope.body = body;
	sendEnvelope(room, envelope, nullptr);
}

void ChatSender::sendNotification(const std::shared_ptr<ChatRoom> &room, const std::string &messageId, bool displayed,
                                  const std::string &sender) {
	wire::Notification notification;
	notification.messageId = messageId;
	notification.dateTime = wallClockNow();
	notification.disposition = displayed ? wire::Disposition::Displayed : wire::Disposition::Delivered;
	Envelope envelope;
	// Elsewhere the field stays empty and sendEnvelope puts in the peer, who is then the sender
	// anyway.
	if (room->isGroup()) envelope.to = sender;
	envelope.contentType = wire::kImdnType;
	envelope.contentDisposition = "notification";
	envelope.body = wire::buildNotification(notification);
	sendEnvelope(room, envelope, nullptr);
}

void ChatSender::sendComposing(const std::shared_ptr<ChatRoom> &room, bool active) {
	wire::Composing composing;
	composing.active = active;
	// A refresh interval only makes sense while typing goes on; the message that ends it carries
	// 0.
	composing.refresh = active ? Core::kComposingRefresh : 0;
	if (room->isGroup()) {
		// The focus passes it on to the others, who learn from the envelope who is typing.
		Envelope envelope;
		envelope.contentType = wire::kComposingType;
		envelope.body = wire::buildComposing(composing);
		sendEnvelope(room, envelope, nullptr);
		return;
	}
	// Between two people this skips sendEnvelope, so typing is sent without an envelope even where
	// messages use one.
	sendInRoom(room, wire::kComposingType, wire::buildComposing(composing), nullptr);
}

void ChatSender::messageRead(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	if (!room) return;
	const auto &row = ChatMessageAccess::row(*message);
	// Only a sender who asked for it is told, and without an id there would be nothing to refer
	// to. The countdown below starts in either case.
	if (row.wantsDisplay && !row.messageId.empty())
		sendNotification(room, row.messageId, true, message->getFromAddress()->asStringUriOnly());
	mChat.timers().startEphemeralCountdown(message);
}

} // namespace vantrope::internal
