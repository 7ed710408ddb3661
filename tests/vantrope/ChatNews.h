/*
 * Records the callbacks of a chat room or a chat message in plain public fields, which a test
 * reads directly. Handlers append to a vector or raise a counter, and nothing here empties them,
 * so an entry's index gives its order of arrival. A test that wants only later news has to note
 * the size or count beforehand, or clear the field itself.
 */
#pragma once

// What the chat tests hear from rooms and messages.

#include <string>
#include <vector>

#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"

namespace chatfixtures {

// The room argument is dropped in each handler, so one instance listening to two rooms would mix
// their news.
class RoomNews : public vantrope::ChatRoomListener {
public:
	// Holds only the on/off flag, not who was composing: a start followed by a stop leaves {true,
	// false}.
	std::vector<bool> composing;
	std::vector<Message> received;
	std::vector<Event> sent;
	std::vector<Message> edited;
	std::vector<Message> retracted;
	std::vector<std::string> reactions;
	std::vector<Event> ephemeralDeleted;
	std::vector<Event> notices;
	int reads = 0;

	void onIsComposingReceived(const Room &, const std::shared_ptr<const vantrope::Address> &, bool on) override {
		composing.push_back(on);
	}
	void onMessageReceived(const Room &, const Message &message) override { received.push_back(message); }
	void onChatMessageSent(const Room &, const Event &event) override { sent.push_back(event); }
	void onMessageContentEdited(const Room &, const Message &message) override { edited.push_back(message); }
	void onMessageRetracted(const Room &, const Message &message) override { retracted.push_back(message); }
	void onNewMessageReaction(const Room &, const Message &,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) override {
		reactions.push_back(reaction->getBody());
	}
	void onEphemeralMessageDeleted(const Room &, const Event &event) override { ephemeralDeleted.push_back(event); }
	void onNewEvent(const Room &, const Event &event) override { notices.push_back(event); }
	void onChatRoomRead(const Room &) override { ++reads; }
};

// Handlers ignore which message called, so the counters tell messages apart only with one instance
// for each.
class MessageNews : public vantrope::ChatMessageListener {
public:
	std::vector<vantrope::ChatMessage::State> states;
	std::vector<std::string> reactions; // "" for a removal
	int edited = 0;
	int retracted = 0;
	int timerStarted = 0;
	int deleted = 0;
	// Offset first, then total: a report of 4096 out of 10000 bytes is stored as {4096, 10000}.
	std::vector<std::pair<size_t, size_t>> progress;
	int transferEnded = 0;

	void onMsgStateChanged(const Message &, vantrope::ChatMessage::State state) override { states.push_back(state); }
	void onNewMessageReaction(const Message &,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) override {
		reactions.push_back(reaction->getBody());
	}
	void onReactionRemoved(const Message &, const std::shared_ptr<const vantrope::Address> &) override {
		// Sharing the vector with new reactions keeps the order: one set and then removed leaves
		// its body followed by "".
		reactions.push_back("");
	}
	void onContentEdited(const Message &) override { ++edited; }
	void onRetracted(const Message &) override { ++retracted; }
	void onEphemeralMessageTimerStarted(const Message &) override { ++timerStarted; }
	void onEphemeralMessageDeleted(const Message &) override { ++deleted; }
	void onFileTransferProgressIndication(const Message &, const std::shared_ptr<vantrope::Content> &, size_t offset,
	                                      size_t total) override {
		progress.emplace_back(offset, total);
	}
	void onFileTransferTerminated(const Message &, const std::shared_ptr<vantrope::Content> &) override {
		++transferEnded;
	}
	// Searches the whole history, so a state the message has since left still counts.
	bool saw(vantrope::ChatMessage::State state) const {
		for (const auto s : states)
			if (s == state) return true;
		return false;
	}
};

} // namespace chatfixtures
