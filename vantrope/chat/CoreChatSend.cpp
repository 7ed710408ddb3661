// What a core sends in its chat rooms: messages, edits, retractions, reactions, delivery
// notifications and composing notices.
#include <tuple>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

using internal::wire::Envelope;

namespace {
// Any 2xx counts as success; the -1 used for a request that never left is a failure.
bool succeeded(int status) {
	return status >= 200 && status < 300;
}

} // namespace

// Common path for what goes out in a room. The caller's done waits in mRequestsInFlight under a
// fresh id, and send gets the same id, so the answer reported to onMessageSent finds it. An empty
// done is kept too and skipped later.
void Core::requestInRoom(const std::shared_ptr<ChatRoom> &room, std::function<void(int)> done,
                         std::function<void(internal::SipServices &, int, const internal::SipRoute &)> send) {
	// Without an engine done runs before this returns, so a caller must have its own state ready
	// before it calls.
	if (!mEngine) {
		if (done) done(-1);
		return;
	}
	const int id = mNextMessageId++;
	mRequestsInFlight[id] = std::move(done);
	const auto route = routeFor(accountFor(room->mLocal), room->mPeer->asString());
	runInNetwork([id, route, send = std::move(send)](internal::SipServices &services) { send(services, id, route); });
}

void Core::sendInRoom(const std::shared_ptr<ChatRoom> &room, const std::string &contentType, const std::string &body,
                      std::function<void(int)> done) {
	requestInRoom(room, std::move(done),
	              [contentType, body](internal::SipServices &services, int id, const internal::SipRoute &route) {
		              services.messages().send(id, route, contentType, body);
	              });
}

// The entry leaves the map before done runs, so done may start new requests that change the map,
// and a second answer with the same id is ignored.
void Core::onMessageSent(int id, int status) {
	const auto found = mRequestsInFlight.find(id);
	if (found == mRequestsInFlight.end()) return;
	auto done = std::move(found->second);
	mRequestsInFlight.erase(found);
	if (done) done(status);
}

bool Core::usesEnvelope(const std::shared_ptr<ChatRoom> &room) const {
	// An account may keep to plain messages for peers that take nothing else; rooms of no account do not.
	if (room->isGroup()) return true;
	const auto account = accountFor(room->mLocal);
	return !account || !account->getParams() || account->getParams()->cpimInBasicChatRoomEnabled();
}

// Completes the caller's envelope in place and sends it. Time, id and recipient are filled in only
// where empty, so a stored message keeps the id and time of its row, while an edit, a retraction
// or a reaction gets new ones.
void Core::sendEnvelope(const std::shared_ptr<ChatRoom> &room, Envelope &envelope, std::function<void(int)> done) {
	if (!usesEnvelope(room)) {
		// Plain: the content alone, without notifications, reactions, edits or retractions.
		const bool content = envelope.retracts.empty() && envelope.replaces.empty() && envelope.contentDisposition.empty();
		// A text with replyTo set goes out as bare text without its reply link, while a reaction,
		// whose disposition is "reaction", only yields done(-1) when there is a done.
		if (content)
			sendInRoom(room, envelope.contentType, envelope.body, std::move(done));
		else if (done)
			done(-1);
		return;
	}
	envelope.from = room->mLocal->asStringUriOnly();
	// In a group room a notification names the sender it is for; the focus takes it there.
	if (envelope.to.empty()) envelope.to = room->mPeer->asStringUriOnly();
	if (!envelope.dateTime) envelope.dateTime = internal::wallClockNow();
	if (envelope.messageId.empty()) envelope.messageId = internal::wire::newMessageId();
	sendInRoom(room, internal::wire::kCpimType, internal::wire::buildEnvelope(envelope), std::move(done));
}

void Core::sendChatMessage(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	// A message whose room is gone, or with nothing in it, is dropped without a change of state.
	if (!room || message->mContents.empty()) return;
	if (message->mReplaces) {
		sendEdit(message);
		return;
	}
	sendStoredMessage(message);
}

// Gives a new message its id, time and addresses, stores it, tells the room, then uploads its
// files or sends it. transmit builds its envelope from the row alone, so the row must be complete
// before it runs.
void Core::sendStoredMessage(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	auto &row = message->mRow;
	row.room = room->mRow.id;
	row.messageId = internal::wire::newMessageId();
	row.time = internal::wallClockNow();
	row.from = message->mFrom->asString();
	row.to = message->mTo->asString();
	row.read = true;
	// Plain rooms cannot carry notification requests, so none are recorded as wanted there.
	row.wantsDelivery = row.wantsDisplay = usesEnvelope(room);
	row.ephemeralLifetime = room->ephemeralEnabled() ? room->getEphemeralLifetime() : 0;
	fillContentColumns(*message);
	bool uploads = false;
	// A file that is not yet a file transfer still has to be uploaded. Text plus one such file
	// gives FileTransferInProgress and uploadNext; text alone gives InProgress and transmit.
	for (const auto &content : message->mContents)
		uploads = uploads || (content->isFile() && !content->isFileTransfer());
	const auto first = uploads ? ChatMessage::State::FileTransferInProgress : ChatMessage::State::InProgress;
	row.state = static_cast<int>(first);
	if (message->mToBeStored && mStore) {
		// The row is stored with its first state already in it. Without an id the message is not
		// registered in the room, and reactions and countdowns skip it.
		row.id = mStore->insertMessage(row);
		if (row.id) room->mMessages[row.id] = message;
	}
	// Set back in memory only, so that setState makes the step from Idle to the first state.
	row.state = static_cast<int>(ChatMessage::State::Idle);
	message->setState(first);
	// A message ends the typing the peer was shown.
	room->mComposingToldAt = 0;
	const auto event = message->getEventLog();
	room->announce([event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onChatMessageSending(r, event);
	});
	if (uploads)
		uploadNext(message);
	else
		transmit(message);
}

// Copies what the contents amount to into the row. transmit reads type and body from there and not
// from the contents, so this has to run again whenever the contents change before sending.
void Core::fillContentColumns(ChatMessage &message) {
	auto &row = message.mRow;
	std::tie(row.contentType, row.body) = message.body();
	row.text = message.searchText();
	row.files = ChatMessage::filesOf(message.mContents);
}

// Sends the row as it stands, so a second call for the same message goes out under the same id and
// time.
void Core::transmit(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	const auto &row = message->mRow;
	message->setState(ChatMessage::State::InProgress);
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
	envelope.body = row.body;
	const auto event = message->getEventLog();
	// The callback keeps the message alive until the answer. A 200 while still InProgress gives
	// Delivered; a 200 after the state has moved on leaves it; a 404 or -1 gives NotDelivered.
	sendEnvelope(room, envelope, [message, event](int status) {
		// The peer's notifications may come before its answer: they are not taken back.
		if (message->getState() == ChatMessage::State::InProgress || !succeeded(status))
			message->setState(succeeded(status) ? ChatMessage::State::Delivered : ChatMessage::State::NotDelivered);
		if (!succeeded(status)) return;
		if (const auto room = message->getChatRoom())
			room->announce([event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
				listener.onChatMessageSent(r, event);
			});
	});
}

void Core::sendEdit(const std::shared_ptr<ChatMessage> &edit) {
	const auto room = edit->getChatRoom();
	const auto target = edit->mReplaces;
	if (!target->isEditable()) return;
	const auto [contentType, body] = edit->body();
	// The edit is shown here at once; it travels as a message of its own that is not kept.
	target->mContents = edit->mContents;
	target->mRow.contentType = contentType;
	target->mRow.body = body;
	target->mRow.text = target->searchText();
	target->mRow.edited = true;
	if (mStore && target->mRow.id) mStore->updateMessage(target->mRow);
	target->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) { listener.onContentEdited(m); });
	room->announce([target](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onMessageContentEdited(r, target);
	});
	edit->setState(ChatMessage::State::InProgress);
	Envelope envelope;
	envelope.replaces = target->getMessageId();
	envelope.contentType = contentType;
	envelope.body = body;
	sendEnvelope(room, envelope, [edit](int status) {
		edit->setState(succeeded(status) ? ChatMessage::State::Delivered : ChatMessage::State::NotDelivered);
	});
}

// Keeps the row, marked retracted, and removes only what it held: body, search text, files and
// contents. The envelope names the message by its id and has a content type but no body.
void Core::retractChatMessage(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	auto &row = message->mRow;
	const std::string messageId = row.messageId;
	row.retracted = true;
	row.body.clear();
	row.text.clear();
	row.files = 0;
	message->mContents.clear();
	if (mStore && row.id) mStore->updateMessage(row);
	message->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) { listener.onRetracted(m); });
	room->announce([message](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onMessageRetracted(r, message);
	});
	Envelope envelope;
	envelope.retracts = messageId;
	envelope.contentType = "text/plain;charset=utf-8";
	sendEnvelope(room, envelope, nullptr);
}

// An empty body takes our reaction back, and listeners then hear of a removal. The message needs a
// row id, because the reaction is stored against it.
void Core::sendReaction(const std::shared_ptr<ChatMessage> &message, const std::string &body) {
	const auto room = message->getChatRoom();
	if (!room || !message->mRow.id || message->isRetracted()) return;
	const auto self = room->mLocal;
	if (mStore) mStore->setReaction({0, message->mRow.id, self->asStringUriOnly(), body, internal::wallClockNow()});
	auto reaction = std::make_shared<ChatMessageReaction>(message, body, self);
	message->announce([reaction, self](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		if (reaction->getBody().empty())
			listener.onReactionRemoved(m, self);
		else
			listener.onNewMessageReaction(m, reaction);
	});
	Envelope envelope;
	// replyTo names the target, as it does for a reply; the disposition is what sets a reaction
	// apart.
	envelope.replyTo = message->getMessageId();
	envelope.contentType = "text/plain;charset=utf-8";
	envelope.contentDisposition = "reaction";
	envelope.body = body;
	sendEnvelope(room, envelope, nullptr);
}

void Core::sendNotification(const std::shared_ptr<ChatRoom> &room, const std::string &messageId, bool displayed,
                            const std::string &sender) {
	internal::wire::Notification notification;
	notification.messageId = messageId;
	notification.dateTime = internal::wallClockNow();
	notification.disposition = displayed ? internal::wire::Disposition::Displayed : internal::wire::Disposition::Delivered;
	Envelope envelope;
	// One to one this stays empty, and sendEnvelope fills in the peer.
	if (room->isGroup()) envelope.to = sender;
	envelope.contentType = internal::wire::kImdnType;
	envelope.contentDisposition = "notification";
	envelope.body = internal::wire::buildNotification(notification);
	sendEnvelope(room, envelope, nullptr);
}

void Core::sendComposing(const std::shared_ptr<ChatRoom> &room, bool active) {
	internal::wire::Composing composing;
	composing.active = active;
	composing.refresh = active ? kComposingRefresh : 0;
	if (room->isGroup()) {
		// The focus passes it on to the others, who learn from the envelope who is typing.
		Envelope envelope;
		envelope.contentType = internal::wire::kComposingType;
		envelope.body = internal::wire::buildComposing(composing);
		sendEnvelope(room, envelope, nullptr);
		return;
	}
	// One to one the notice goes out without an envelope, so accounts that keep to plain messages
	// can send it as well.
	sendInRoom(room, internal::wire::kComposingType, internal::wire::buildComposing(composing), nullptr);
}

// The countdown of an ephemeral message starts at reading, and does so even when the sender asked
// for no display notification.
void Core::messageRead(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	if (!room) return;
	if (message->mRow.wantsDisplay && !message->mRow.messageId.empty())
		sendNotification(room, message->mRow.messageId, true, message->getFromAddress()->asStringUriOnly());
	startEphemeralCountdown(message);
}

} // namespace vantrope
