/*
 * Turns each MESSAGE a core receives into either a stored chat message or a change to an existing
 * conversation, and picks the SIP status to answer with. onMessageReceived runs take, queues the
 * answer on the network side and only then runs whatever take left to follow it. Inside take the
 * body is unwrapped, the room and sender are found, and noticeOf decides between the two paths:
 * notices go through takeNotice to a handler, and the rest is inserted in the store and announced.
 * State shared with the application, such as who is typing, lives in the room and is reached
 * through ChatRoomAccess.
 */
#include "vantrope/chat/ChatReceiver.h"

#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/ChatTimers.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

using wire::Envelope;

namespace {
// A null result is how take learns that a From or To is unusable, and it then answers 400.
std::shared_ptr<Address> peerAddress(const std::string &text) {
	return bareAddress(Address::create(text));
}

// Cuts the parameters off, trims blanks and lowers the case, so that types can be compared with
// ==: " Text/Plain ; charset=utf-8" gives "text/plain". Without a semicolon find returns npos and
// the whole string is kept; a string of blanks ends up empty.
std::string mediaType(const std::string &contentType) {
	std::string type = contentType.substr(0, contentType.find(';'));
	type.erase(0, type.find_first_not_of(" \t"));
	type.erase(type.find_last_not_of(" \t") + 1);
	return lower(type);
}

// Also false for null, so callers can test the result of findMessage and its direction in one go
// before they dereference it.
bool received(const std::shared_ptr<ChatMessage> &message) {
	return message && !message->isOutgoing();
}
} // namespace

// The order decides when an envelope fits several kinds: one that both retracts and replaces
// counts as a retraction. Typing and delivery reports are known by media type alone, the other
// three by envelope fields, so those three can only arrive in a CPIM wrapper.
ChatReceiver::Notice ChatReceiver::noticeOf(const std::string &type, const Envelope &envelope) {
	if (type == wire::kComposingType) return Notice::Composing;
	if (type == wire::kImdnType) return Notice::Delivery;
	if (!envelope.retracts.empty()) return Notice::Retraction;
	// rfind from position 0 is a prefix test, so a disposition with parameters after "reaction"
	// matches too.
	if (lower(envelope.contentDisposition).rfind("reaction", 0) == 0) return Notice::Reaction;
	if (!envelope.replaces.empty()) return Notice::Edit;
	return Notice::None;
}

// Only the typing handler is handed the sender; those that need it otherwise ask senderIn again
// with the same envelope. Call it only once take has found a sender, because the handlers use that
// address without a null check.
void ChatReceiver::takeNotice(Notice notice, const std::shared_ptr<ChatRoom> &room, const Envelope &envelope,
                              const std::shared_ptr<const Address> &sender) {
	switch (notice) {
	case Notice::Composing:
		takeComposing(room, envelope.body, sender);
		break;
	case Notice::Delivery:
		takeNotification(room, envelope);
		break;
	case Notice::Retraction:
		takeRetraction(room, envelope);
		break;
	case Notice::Reaction:
		takeReaction(room, envelope);
		break;
	case Notice::Edit:
		takeEdit(room, envelope);
		break;
	case Notice::None:
		break;
	}
}

ChatReceiver::ChatReceiver(Core &core, ChatService &chat, MeetingBook &meetings) :
    mCore(core), mChat(chat), mMeetings(meetings) {}

// In a one-to-one room the envelope's From is ignored and the peer of the room is the sender. In a
// group room null means that the named address is no member, or is ourselves, and take turns that
// into 403. Comparing pointers with getMe works here because a group room returns its one stored
// participant, while a one-to-one room makes a new one for each call.
std::shared_ptr<const Address> ChatReceiver::senderIn(const std::shared_ptr<ChatRoom> &room,
                                                      const Envelope &envelope) const {
	if (!room->isGroup()) return room->getPeerAddress();
	// Only a member of the room speaks in it.
	const auto participant = room->findParticipant(Address::create(envelope.from));
	return participant && participant != room->getMe() ? participant->getAddress() : nullptr;
}

void ChatReceiver::onMessageReceived(const MessageEvents::Message &message) {
	std::function<void()> then;
	// take leaves `then` empty unless it accepted a new message whose sender asked for a delivery
	// notification.
	const int status = take(message, then);
	const int pending = message.pending;
	// The lambda holds copies of the two numbers, so it does not depend on `message` when it runs.
	// This must stay ahead of then(), which may send a request of its own.
	mCore.runInNetwork([pending, status](SipServices &services) { services.messages().answer(pending, status); });
	if (then) then();
}

// Nothing is created or stored until the addresses, the sender and the content have all been
// accepted, so a refusal with 400 or 403 leaves no room behind.
int ChatReceiver::take(const MessageEvents::Message &incoming, std::function<void()> &then) {
	auto peer = peerAddress(incoming.from);
	auto local = peerAddress(incoming.to);
	if (!peer || !local) return 400;
	Envelope envelope;
	if (mediaType(incoming.contentType) == wire::kCpimType) {
		if (!wire::parseEnvelope(incoming.body, envelope)) return 400;
	} else {
		// Without a CPIM wrapper only the type and body are known. The other fields keep their
		// defaults, and the code below supplies the time and the identifier itself.
		envelope.contentType = incoming.contentType;
		envelope.body = incoming.body;
	}
	const std::string type = mediaType(envelope.contentType);
	// This only looks a room up. It is created further down, once the MESSAGE is known to be no
	// notice and its content parses.
	auto room = mChat.findRoom(local, peer);
	const std::shared_ptr<const Address> sender = room ? senderIn(room, envelope) : peer;
	if (!sender) return 403;
	// A notice is about a conversation: from a peer we have none with, it has nothing to change and makes
	// none, so that strangers' typing or a flood of notices leaves nothing behind.
	if (const Notice notice = noticeOf(type, envelope); notice != Notice::None) {
		// The answer is 200 even when a handler ignores the notice, for example because it names
		// an unknown message, as sending it again would change nothing.
		if (room) takeNotice(notice, room, envelope, sender);
		return 200;
	}
	auto content = Content::parse(envelope.contentType, envelope.body);
	if (!content) return 400;
	if (!room) room = mChat.findOrCreateRoom(local, peer);
	auto *store = mCore.store();
	const int64_t roomId = ChatRoomAccess::storeId(*room);
	// A message without an identifier of its own (a plain MESSAGE) is known by its request's.
	const std::string messageId = envelope.messageId.empty() ? "call-id:" + incoming.callId : envelope.messageId;
	// This return comes before the announcements, so a repeat is neither shown twice nor given a
	// second delivery notification. The match is on identifier within one room; the "call-id:"
	// prefix marks identifiers that were made here from the request.
	if (store && store->findMessage(roomId, messageId)) return 200; // sent again: we have it
	const time_t now = wallClockNow();
	Store::Message row;
	row.room = roomId;
	row.outgoing = false;
	row.state = static_cast<int>(ChatMessage::State::Delivered);
	// The sender's own time is kept when the envelope has one; zero means it has none, and the
	// time of arrival stands in.
	row.time = envelope.dateTime ? envelope.dateTime : now;
	// In a group room the request itself comes from the room's peer, so the row has to name the
	// member found by senderIn instead.
	row.from = room->isGroup() ? sender->asString() : Address::create(incoming.from) ? incoming.from : peer->asString();
	row.to = Address::create(incoming.to) ? incoming.to : local->asString();
	row.contentType = envelope.contentType;
	row.body = envelope.body;
	row.messageId = messageId;
	row.replyTo = envelope.replyTo;
	row.replyToSender = envelope.replyToSender;
	row.forwardFrom = envelope.forwardFrom;
	row.ephemeralLifetime = envelope.ephemeralLifetime;
	// The unread deadline is set only if the message is ephemeral and the room limits unread time.
	// Arriving at 1000 with a not-read lifetime of 3600, it gets 4600.
	if (row.ephemeralLifetime > 0 && room->getEphemeralNotReadLifetime() > 0)
		row.ephemeralStartBy = now + room->getEphemeralNotReadLifetime();
	row.wantsDelivery = envelope.wantsDelivery;
	row.wantsDisplay = envelope.wantsDisplay;
	// A multipart body is described by its parts and a single content as a list of one, while
	// row.body keeps the whole body as received.
	ChatMessageAccess::describe(row, content->isMultipart() ? content->getParts()
	                                                        : std::list<std::shared_ptr<Content>>{content});
	if (store) {
		// The new id has to be in the row before messageOf builds the message from it. With no
		// store at all the message is still announced, with no id from an insert.
		row.id = store->insertMessage(row);
		if (!row.id) return 500; // not kept: not acknowledged, the sender tries again
	}
	auto message = ChatRoomAccess::messageOf(*room, row);
	if (row.ephemeralStartBy) mChat.timers().ephemeralAdded();

	const auto event = message->getEventLog();
	// A message ends its writer's typing. The flag is cleared now and its old value captured,
	// since the listeners may run later, when the room could no longer tell them; they hear that
	// typing stopped before they get the message.
	const bool wasComposing = ChatRoomAccess::endRemoteComposing(*room);
	const auto from = message->getFromAddress();
	ChatRoomAccess::announce(
	    *room, [message, event, wasComposing, from](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		    if (wasComposing) listener.onIsComposingReceived(r, from, false);
		    listener.onMessageReceived(r, message);
		    listener.onMessagesReceived(r, {message});
		    if (event) {
			    listener.onChatMessageReceived(r, event);
			    listener.onChatMessagesReceived(r, {event});
		    }
	    });
	mCore.tell([core = &mCore, room, message] {
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onMessageReceived(c, room, message);
			listener.onMessagesReceived(c, room, {message});
		});
	});
	// Invitations are taken only from a message that was new and kept, so a repeat of the same
	// MESSAGE does not hand them to the meeting book again.
	takeInvitations(content->isMultipart() ? content->getParts() : std::list<std::shared_ptr<Content>>{content},
	                *sender);
	mChat.files().downloadIfAutomatic(message);
	// The envelope's own identifier is required, because the sender could not match a notification
	// to the "call-id:" one made up here. The work is left in `then` so that it follows the
	// answer; the captured room stays alive until it has run.
	if (row.wantsDelivery && !envelope.messageId.empty())
		then = [this, room, id = envelope.messageId, to = sender->asStringUriOnly()] {
			mChat.sender().sendNotification(room, id, false, to);
		};
	return 200;
}

void ChatReceiver::takeInvitations(const std::list<std::shared_ptr<Content>> &contents, const Address &sender) {
	for (const auto &content : contents) {
		if (!content || !content->isIcalendar()) continue;
		const auto info = mMeetings.takeInvitation(content->getUtf8Text(), sender);
		// A null result means there is no meeting to tell about; the remaining parts are still
		// examined.
		if (!info) continue;
		mCore.tell([core = &mCore, info] {
			core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
				listener.onConferenceInfoReceived(c, info);
			});
		});
	}
}

void ChatReceiver::takeComposing(const std::shared_ptr<ChatRoom> &room, const std::string &body,
                                 const std::shared_ptr<const Address> &sender) {
	wire::Composing composing;
	if (!wire::parseComposing(body, composing)) return;
	// Without a refresh, active lasts 120 s (RFC 3994).
	const time_t until = composing.active ? wallClockNow() + (composing.refresh > 0 ? composing.refresh : 120) : 0;
	// The deadline `until` is 0 for idle; active at 1000 gives 1060 with a refresh of 60, and 1120
	// with none. The room stores it in any case but returns false if nothing visible changed, so a
	// refresh from the same writer extends the deadline without calling the listeners again.
	if (!ChatRoomAccess::takeRemoteComposing(*room, sender, until)) return;
	// An active state needs the timer, as the peer may never say that it stopped.
	if (until) mChat.timers().composingStarted();
	const bool active = composing.active;
	ChatRoomAccess::announce(*room, [sender, active](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onIsComposingReceived(r, sender, active);
	});
	mCore.tell([core = &mCore, room] {
		core->notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onIsComposingReceived(c, room); });
	});
}

// Works in two steps: the state this participant reached is recorded, then the message's overall
// state is worked out from the records. The order matters, because stateOf reads the store and
// must see the new record in the second step.
void ChatReceiver::takeNotification(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	wire::Notification notification;
	if (!wire::parseNotification(envelope.body, notification)) return;
	// Only for a message we sent in this room: a peer cannot change the state of another's.
	const auto message = room->findMessage(notification.messageId);
	if (!message || !message->isOutgoing()) return;
	using State = ChatMessage::State;
	const State reached = notification.disposition == wire::Disposition::Displayed   ? State::Displayed
	                      : notification.disposition == wire::Disposition::Delivered ? State::DeliveredToUser
	                                                                                 : State::NotDelivered;
	const time_t when = notification.dateTime ? notification.dateTime : wallClockNow();
	const auto sender = senderIn(room, envelope);
	const auto rank = [](State state) {
		// Gives the states an order, so that progress is a plain comparison. NotDelivered falls to
		// 0 and can never win one, which is why the two conditions below name it separately.
		return state == State::Displayed ? 3 : state == State::DeliveredToUser ? 2 : state == State::Delivered ? 1 : 0;
	};
	auto *store = mCore.store();
	const int64_t id = ChatMessageAccess::row(*message).id;
	// Notifications may cross: a late "delivered" never takes back "displayed", for anyone.
	const auto stateOf = [&](const std::shared_ptr<const Address> &participant) {
		// A participant with no record counts as Delivered, rank 1, so a member who has not
		// reported yet holds a group message at that state.
		State known = State::Delivered;
		for (const auto &row : store ? store->deliveries(id) : std::vector<Store::Delivery>{})
			if (const auto address = Address::create(row.participant); address && address->weakEqual(participant))
				known = static_cast<State>(row.state);
		return known;
	};
	if ((rank(reached) > rank(stateOf(sender)) || reached == State::NotDelivered) && store)
		store->setDelivery({0, id, sender->asStringUriOnly(), static_cast<int>(reached), when});
	// A message to a group is as far as the member it reached least far.
	State overall = reached;
	if (room->isGroup()) {
		// Starts from the highest state and takes the minimum: with members at Displayed,
		// Displayed and DeliveredToUser, ranks 3, 3 and 2, the message is DeliveredToUser.
		overall = State::Displayed;
		for (const auto &participant : room->getParticipants())
			if (const State known = stateOf(participant->getAddress()); rank(known) < rank(overall)) overall = known;
	}
	// The message's own state only climbs in rank, except that a failure replaces Delivered. A
	// failure arriving after DeliveredToUser or Displayed leaves it as it was.
	if (rank(overall) > rank(message->getState()) ||
	    (reached == State::NotDelivered && message->getState() == State::Delivered))
		ChatMessageAccess::enterState(*message, reached == State::NotDelivered ? reached : overall);
	auto state = std::make_shared<ParticipantImdnState>(
	    room->findParticipant(sender) ? room->findParticipant(sender) : room->getParticipants().front(), reached, when);
	// Listeners are told what this participant reported even if the message's overall state did
	// not move.
	ChatMessageAccess::announce(*message,
	                            [state](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		                            listener.onParticipantImdnStateChanged(m, state);
	                            });
	ChatRoomAccess::announce(*room, [message, state](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onChatMessageParticipantImdnStateChanged(r, message, state);
	});
	// In a group the countdown waits until the last participant has displayed the message, since
	// `overall` is the lowest state among them.
	if (overall == State::Displayed) mChat.timers().startEphemeralCountdown(message);
}

// The target is named by replyTo and may be a message of either direction. An empty body means
// that the sender withdraws the reaction.
void ChatReceiver::takeReaction(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	const auto message = room->findMessage(envelope.replyTo);
	if (!message || message->isRetracted()) return;
	const auto sender = senderIn(room, envelope);
	if (auto *store = mCore.store())
		store->setReaction(
		    {0, ChatMessageAccess::row(*message).id, sender->asStringUriOnly(), envelope.body, wallClockNow()});
	auto reaction = std::make_shared<ChatMessageReaction>(message, envelope.body, sender);
	ChatMessageAccess::announce(
	    *message, [reaction, sender](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		    if (reaction->getBody().empty())
			    listener.onReactionRemoved(m, sender);
		    else
			    listener.onNewMessageReaction(m, reaction);
	    });
	// Room listeners hear of new reactions only; a removal goes to the listeners of the message
	// and of the core.
	if (!reaction->getBody().empty())
		ChatRoomAccess::announce(*room,
		                         [message, reaction](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			                         listener.onNewMessageReaction(r, message, reaction);
		                         });
	mCore.tell([core = &mCore, room, message, reaction, sender] {
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			if (reaction->getBody().empty())
				listener.onReactionRemoved(c, room, message, sender);
			else
				listener.onNewMessageReaction(c, room, message, reaction);
		});
	});
}

// The received test comes first because it also rules out null, and it keeps a peer from
// retracting a message we sent. A second retraction of the same message does nothing.
void ChatReceiver::takeRetraction(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	// Only its sender takes a message back.
	const auto message = room->findMessage(envelope.retracts);
	if (!received(message) || message->isRetracted() || !message->getFromAddress()->weakEqual(senderIn(room, envelope)))
		return;
	ChatMessageAccess::retract(*message);
}

// Follows the same conditions as a retraction, so a message that was taken back cannot be given
// content again by a late edit.
void ChatReceiver::takeEdit(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	// Only its sender edits a message.
	const auto message = room->findMessage(envelope.replaces);
	if (!received(message) || message->isRetracted() || !message->getFromAddress()->weakEqual(senderIn(room, envelope)))
		return;
	auto content = Content::parse(envelope.contentType, envelope.body);
	// If the new content does not parse, the message keeps what it had.
	if (!content) return;
	ChatMessageAccess::edit(*message,
	                        content->isMultipart() ? content->getParts() : std::list<std::shared_ptr<Content>>{content},
	                        envelope.contentType, envelope.body);
}

} // namespace vantrope::internal
