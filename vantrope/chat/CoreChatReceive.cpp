// What a core takes from the MESSAGEs it receives. A message is answered only once it is in the
// store, so one the sender saw acknowledged survives a crash.
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

using internal::wire::Envelope;

namespace {
// Null when the text is no address; takeMessage answers that with 400.
std::shared_ptr<Address> peerAddress(const std::string &text) {
	return internal::bareAddress(Address::create(text));
}

// Strips parameters and surrounding blanks: " Message/CPIM; charset=utf-8" becomes "message/cpim".
// Without a semicolon find() gives npos and the whole text is kept; a blank text comes out empty.
std::string mediaType(const std::string &contentType) {
	std::string type = contentType.substr(0, contentType.find(';'));
	type.erase(0, type.find_first_not_of(" \t"));
	type.erase(type.find_last_not_of(" \t") + 1);
	return internal::lower(type);
}

// False for null as well, so callers can put it first and dereference the message after it.
bool received(const std::shared_ptr<ChatMessage> &message) {
	return message && !message->isOutgoing();
}
} // namespace

// In a one-to-one room the peer is the sender, whatever the envelope claims. In a group it is the
// member named in the envelope, and null for a stranger or for ourselves.
std::shared_ptr<const Address> Core::senderIn(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) const {
	if (!room->isGroup()) return room->mPeer;
	// Only a member of the room speaks in it.
	const auto participant = room->findParticipant(Address::create(envelope.from));
	return participant && participant != room->getMe() ? participant->getAddress() : nullptr;
}

// The order matters: takeMessage stores the message, then the answer is handed to the network, and
// only then does the delivery notification go out through then. The lambda carries just two
// numbers, so it shares no message data with the network side.
void Core::onMessageReceived(const internal::MessageEvents::Message &message) {
	std::function<void()> then;
	const int status = takeMessage(message, then);
	const int pending = message.pending;
	runInNetwork([pending, status](internal::SipServices &services) { services.messages().answer(pending, status); });
	if (then) then();
}

// Returns the SIP status to answer with: 400 for what cannot be read, 403 for a sender who is no
// member, 500 when storing fails, 200 otherwise. then stays empty unless a delivery notification
// is due.
int Core::takeMessage(const internal::MessageEvents::Message &incoming, std::function<void()> &then) {
	auto peer = peerAddress(incoming.from);
	auto local = peerAddress(incoming.to);
	if (!peer || !local) return 400;
	Envelope envelope;
	if (mediaType(incoming.contentType) == internal::wire::kCpimType) {
		if (!internal::wire::parseEnvelope(incoming.body, envelope)) return 400;
	} else {
		// A plain MESSAGE fills only the content; the other fields stay at their defaults, so it
		// replaces nothing, retracts nothing and asks for no notification.
		envelope.contentType = incoming.contentType;
		envelope.body = incoming.body;
	}
	const std::string type = mediaType(envelope.contentType);
	auto room = findOrCreateRoom(local, peer);
	const auto sender = senderIn(room, envelope);
	// Comes before any handler runs, so that they can use what senderIn returns for the same room
	// and envelope without checking it for null.
	if (!sender) return 403;
	// From here to the edits, the answer is 200 even when the handler ignores the body, for
	// instance because it names an unknown message: sending it again would change nothing.
	if (type == internal::wire::kComposingType) {
		takeComposing(room, envelope.body, sender);
		return 200;
	}
	if (type == internal::wire::kImdnType) {
		takeNotification(room, envelope);
		return 200;
	}
	// Tested before reactions and edits, so an envelope that both retracts and replaces is a
	// retraction.
	if (!envelope.retracts.empty()) {
		takeRetraction(room, envelope);
		return 200;
	}
	// rfind at position 0 is a prefix test, so parameters after the word do no harm: "Reaction;
	// a=b" matches.
	if (internal::lower(envelope.contentDisposition).rfind("reaction", 0) == 0) {
		takeReaction(room, envelope);
		return 200;
	}
	if (!envelope.replaces.empty()) {
		takeEdit(room, envelope);
		return 200;
	}
	auto content = Content::parse(envelope.contentType, envelope.body);
	if (!content) return 400;
	// A message without an identifier of its own (a plain MESSAGE) is known by its request's.
	const std::string messageId = envelope.messageId.empty() ? "call-id:" + incoming.callId : envelope.messageId;
	// Happens when our answer was lost. It is acknowledged again, but no second row is made, no
	// listener is told and no second notification goes out.
	if (mStore && mStore->findMessage(room->mRow.id, messageId)) return 200; // sent again: we have it
	const time_t now = internal::wallClockNow();
	internal::Store::Message row;
	row.room = room->mRow.id;
	row.outgoing = false;
	row.state = static_cast<int>(ChatMessage::State::Delivered);
	// A dateTime of 0 means the envelope gave none, and the time of arrival is used.
	row.time = envelope.dateTime ? envelope.dateTime : now;
	// A group message is stored under the member who wrote it, not under the room's address. In a
	// one-to-one room the received text is kept when it reads as an address, otherwise the bare
	// peer address is.
	row.from = room->isGroup() ? sender->asString() : Address::create(incoming.from) ? incoming.from : peer->asString();
	row.to = Address::create(incoming.to) ? incoming.to : local->asString();
	row.contentType = envelope.contentType;
	row.body = envelope.body;
	row.messageId = messageId;
	row.replyTo = envelope.replyTo;
	row.replyToSender = envelope.replyToSender;
	row.forwardFrom = envelope.forwardFrom;
	row.ephemeralLifetime = envelope.ephemeralLifetime;
	// An ephemeral message also gets a latest start for its countdown, measured from arrival and
	// not from the sender's clock: arriving at 1000 with a not-read lifetime of 60, it gives 1060.
	if (row.ephemeralLifetime > 0 && room->getEphemeralNotReadLifetime() > 0)
		row.ephemeralStartBy = now + room->getEphemeralNotReadLifetime();
	row.wantsDelivery = envelope.wantsDelivery;
	row.wantsDisplay = envelope.wantsDisplay;
	const auto contents = content->isMultipart() ? content->getParts() : std::list<std::shared_ptr<Content>>{content};
	// Search text and file flags come from the single parts, while row.body keeps the multipart
	// body whole.
	row.text = ChatMessage::searchTextOf(contents);
	row.files = ChatMessage::filesOf(contents);
	if (mStore) {
		row.id = mStore->insertMessage(row);
		if (!row.id) return 500; // not kept: not acknowledged, the sender tries again
	}
	auto message = room->messageOf(row);
	// The new row may be due before the time noted so far, so the store is asked again.
	if (row.ephemeralStartBy) mNextEphemeral = mStore ? mStore->nextEphemeralTime() : 0;

	const auto event = message->getEventLog();
	// Read before it is cleared: the arrival of a message ends the sender's typing, and listeners
	// hear of that first, then of the message.
	const bool wasComposing = room->mRemoteComposingUntil != 0;
	room->mRemoteComposingUntil = 0;
	const auto from = message->getFromAddress();
	room->announce([message, event, wasComposing, from](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		if (wasComposing) listener.onIsComposingReceived(r, from, false);
		listener.onMessageReceived(r, message);
		listener.onMessagesReceived(r, {message});
		if (event) {
			listener.onChatMessageReceived(r, event);
			listener.onChatMessagesReceived(r, {event});
		}
	});
	tell([this, room, message] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onMessageReceived(c, room, message);
			listener.onMessagesReceived(c, room, {message});
		});
	});
	// Only an identifier the sender gave can be notified about; one made from the call-id would
	// mean nothing to the sender.
	if (row.wantsDelivery && !envelope.messageId.empty())
		then = [this, room, id = envelope.messageId, to = sender->asStringUriOnly()] {
			sendNotification(room, id, false, to);
		};
	return 200;
}

void Core::takeComposing(const std::shared_ptr<ChatRoom> &room, const std::string &body,
                         const std::shared_ptr<const Address> &sender) {
	internal::wire::Composing composing;
	if (!internal::wire::parseComposing(body, composing)) return;
	// Taken before the deadline below is overwritten, since listeners are told of changes only.
	const bool was = room->mRemoteComposingUntil != 0;
	// Without a refresh, active lasts 120 s (RFC 3994).
	room->mRemoteComposingUntil =
	    composing.active ? internal::wallClockNow() + (composing.refresh > 0 ? composing.refresh : 120) : 0;
	// In a group room the last member who typed is the one shown.
	const bool otherMember = composing.active && room->mRemoteComposer && !room->mRemoteComposer->weakEqual(sender);
	room->mRemoteComposer = sender;
	// A mere refresh moves the deadline silently: active with refresh 60 at 1000 gives 1060 and
	// tells the listeners, again at 1050 gives 1110 and tells no one. Another member starting to
	// type is told even though the room was already active.
	if (was == composing.active && !otherMember) return;
	const auto peer = sender;
	const bool active = composing.active;
	room->announce([peer, active](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onIsComposingReceived(r, peer, active);
	});
	tell([this, room] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onIsComposingReceived(c, room); });
	});
}

void Core::takeNotification(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	internal::wire::Notification notification;
	if (!internal::wire::parseNotification(envelope.body, notification)) return;
	// Only for a message we sent in this room: a peer cannot change the state of another's.
	const auto message = room->findMessage(notification.messageId);
	if (!message || !message->isOutgoing()) return;
	using State = ChatMessage::State;
	// Any disposition other than displayed or delivered counts as NotDelivered.
	const State reached = notification.disposition == internal::wire::Disposition::Displayed ? State::Displayed
	                      : notification.disposition == internal::wire::Disposition::Delivered
	                          ? State::DeliveredToUser
	                          : State::NotDelivered;
	const time_t when = notification.dateTime ? notification.dateTime : internal::wallClockNow();
	const auto sender = senderIn(room, envelope);
	// Orders the states by how far the message got; those not named, NotDelivered among them, rank
	// 0.
	const auto rank = [](State state) {
		return state == State::Displayed ? 3 : state == State::DeliveredToUser ? 2 : state == State::Delivered ? 1 : 0;
	};
	// Notifications may cross: a late "delivered" never takes back "displayed", for anyone.
	const auto stateOf = [&](const std::shared_ptr<const Address> &participant) {
		// A participant without a row has sent no notification yet and counts as Delivered, rank
		// 1, so a first "delivered" of rank 2 passes the test below.
		State known = State::Delivered;
		for (const auto &row : mStore ? mStore->deliveries(message->mRow.id) : std::vector<internal::Store::Delivery>{})
			if (const auto address = Address::create(row.participant); address && address->weakEqual(participant))
				known = static_cast<State>(row.state);
		return known;
	};
	// Written before the group's state is worked out, because stateOf reads it back from the
	// store. A failure is recorded whatever was known before.
	if ((rank(reached) > rank(stateOf(sender)) || reached == State::NotDelivered) && mStore)
		mStore->setDelivery({0, message->mRow.id, sender->asStringUriOnly(), static_cast<int>(reached), when});
	// A message to a group is as far as the member it reached least far.
	State overall = reached;
	if (room->isGroup()) {
		// Starts at the highest state and falls to the lowest member's. With A displayed, B
		// delivered to the user and C silent, it ends at Delivered; once C reports delivery it
		// becomes DeliveredToUser.
		overall = State::Displayed;
		for (const auto &participant : room->getParticipants())
			if (const State known = stateOf(participant->getAddress()); rank(known) < rank(overall)) overall = known;
	}
	// The message's state only climbs, except that a failure may replace a plain Delivered. Once
	// it has reached the user, a late failure no longer changes it.
	if (rank(overall) > rank(message->getState()) ||
	    (reached == State::NotDelivered && message->getState() == State::Delivered))
		message->setState(reached == State::NotDelivered ? reached : overall);
	// When the sender is not found among the participants, the room's first one stands for it, so
	// the list must not be empty.
	auto state = std::make_shared<ParticipantImdnState>(room->findParticipant(sender) ? room->findParticipant(sender)
	                                                                                  : room->getParticipants().front(),
	                                                    reached, when);
	message->announce([state](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		listener.onParticipantImdnStateChanged(m, state);
	});
	room->announce([message, state](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onChatMessageParticipantImdnStateChanged(r, message, state);
	});
	// In a group the countdown thus waits until the last member has displayed the message.
	if (overall == State::Displayed) startEphemeralCountdown(message);
}

// An empty body takes a reaction back: it is still written to the store, but message and core
// listeners get onReactionRemoved instead. The message may be ours or a received one.
void Core::takeReaction(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	const auto message = room->findMessage(envelope.replyTo);
	if (!message || message->isRetracted()) return;
	const auto sender = senderIn(room, envelope);
	if (mStore) mStore->setReaction({0, message->mRow.id, sender->asStringUriOnly(), envelope.body, internal::wallClockNow()});
	auto reaction = std::make_shared<ChatMessageReaction>(message, envelope.body, sender);
	message->announce([reaction, sender](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		if (reaction->getBody().empty())
			listener.onReactionRemoved(m, sender);
		else
			listener.onNewMessageReaction(m, reaction);
	});
	if (!reaction->getBody().empty())
		room->announce([message, reaction](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onNewMessageReaction(r, message, reaction);
		});
	tell([this, room, message, reaction, sender] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			if (reaction->getBody().empty())
				listener.onReactionRemoved(c, room, message, sender);
			else
				listener.onNewMessageReaction(c, room, message, reaction);
		});
	});
}

void Core::takeRetraction(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	// Only its sender takes a message back.
	const auto message = room->findMessage(envelope.retracts);
	// received() comes first because the tests after it dereference the message. It also means
	// that a peer cannot take back a message we sent.
	if (!received(message) || message->isRetracted() || !message->getFromAddress()->weakEqual(senderIn(room, envelope)))
		return;
	auto &row = message->mRow;
	// The row stays, emptied and marked, so a later edit, reaction or second retraction still
	// finds the message and is ignored. row is a reference: these lines change the message itself,
	// and updateMessage then saves it.
	row.retracted = true;
	row.body.clear();
	row.text.clear();
	row.files = 0;
	message->mContents.clear();
	if (mStore) mStore->updateMessage(row);
	message->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) { listener.onRetracted(m); });
	room->announce([message](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onMessageRetracted(r, message);
	});
}

void Core::takeEdit(const std::shared_ptr<ChatRoom> &room, const Envelope &envelope) {
	// Only its sender edits a message.
	const auto message = room->findMessage(envelope.replaces);
	if (!received(message) || message->isRetracted() || !message->getFromAddress()->weakEqual(senderIn(room, envelope)))
		return;
	// Parsed before anything is changed, so an edit that cannot be read leaves the old content
	// whole.
	auto content = Content::parse(envelope.contentType, envelope.body);
	if (!content) return;
	// The new contents go in before searchText() is asked for the row's text below. The message
	// keeps its identifier and its time; only content, text and the edited mark change.
	message->mContents = content->isMultipart() ? content->getParts() : std::list<std::shared_ptr<Content>>{content};
	auto &row = message->mRow;
	row.contentType = envelope.contentType;
	row.body = envelope.body;
	row.text = message->searchText();
	row.edited = true;
	if (mStore) mStore->updateMessage(row);
	message->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) { listener.onContentEdited(m); });
	room->announce([message](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
		listener.onMessageContentEdited(r, message);
	});
}

} // namespace vantrope
