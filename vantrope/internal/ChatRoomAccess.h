#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "vantrope/ChatRoom.h"

namespace vantrope::internal {

// What the library's chat services ask of a room; the room does each itself.
struct ChatRoomAccess {
	using Announcement = std::function<void(ChatRoomListener &, const std::shared_ptr<ChatRoom> &)>;

	static void announce(ChatRoom &room, Announcement callback) { room.announce(std::move(callback)); }
	static void enterState(ChatRoom &room, ChatRoom::State state) { room.setState(state); }
	// A room read from the store takes up the state it was kept in, unannounced.
	static void restored(ChatRoom &room) { room.restored(); }
	static int64_t storeId(const ChatRoom &room) { return room.mRow.id; }
	// The subject a new one-to-one room is made with: kept, without a notice.
	static void nameAtCreation(ChatRoom &room, const std::string &subject) { room.nameAtCreation(subject); }
	static std::shared_ptr<ChatMessage> messageOf(ChatRoom &room, const Store::Message &row) {
		return room.messageOf(row);
	}
	static std::shared_ptr<EventLog> eventOf(ChatRoom &room, const Store::Message &row) { return room.eventOf(row); }
	// A message that has just been kept: the one object of its row while it is held.
	static void holdMessage(ChatRoom &room, int64_t id, const std::shared_ptr<ChatMessage> &message) {
		room.holdMessage(id, message);
	}

	// Composing, ours: a message we send ends the typing the peer was shown.
	static void endTyping(ChatRoom &room) { room.endTyping(); }
	// Whether our typing went idle by `now`; the peer is then to be told.
	static bool typingWentIdle(ChatRoom &room, time_t now, int idleSeconds) {
		return room.typingWentIdle(now, idleSeconds);
	}
	// Composing, the peer's: `until` 0 for idle. Whether listeners are to hear of it.
	static bool takeRemoteComposing(ChatRoom &room, const std::shared_ptr<const Address> &sender, time_t until) {
		return room.takeRemoteComposing(sender, until);
	}
	// Whether the peer counted as typing until now.
	static bool endRemoteComposing(ChatRoom &room) { return room.endRemoteComposing(); }
	static void expireRemoteComposing(ChatRoom &room, time_t now) { room.expireRemoteComposing(now); }
	// Whether we or the peer count as typing: a notice is still to run out.
	static bool composing(const ChatRoom &room) { return room.mComposingToldAt != 0 || room.isRemoteComposing(); }

	// Group rooms: the conference subscription, and the focus's answers.
	static void followConference(ChatRoom &room, int key) { room.followConference(key); }
	// The key of the subscription that ends, 0 when there was none.
	static int unfollowConference(ChatRoom &room) { return room.unfollowConference(); }
	static void applyConferenceState(ChatRoom &room, const wire::ConferenceState &state) {
		room.applyConferenceState(state);
	}
	// The focus made the room at `address`: kept there from now on.
	static void createdAt(ChatRoom &room, const std::shared_ptr<Address> &address) { room.createdAt(address); }
	// A meeting's conversation: the meeting's address; empty for any other room.
	static const std::string &meetingAddress(const ChatRoom &room) { return room.mRow.meeting; }
	// Asked back into a room we had left.
	static void rejoin(ChatRoom &room) { room.rejoin(); }
};

} // namespace vantrope::internal
