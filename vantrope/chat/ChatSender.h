#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantrope {
class ChatMessage;
class ChatRoom;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class ChatService;

namespace wire {
struct Envelope;
}

// What a core sends in its chat rooms: messages, edits, retractions, reactions, delivery
// notifications and composing notices.
class ChatSender {
public:
	// Part of `chat`; a room's messages go as its account in `accounts`.
	ChatSender(Core &core, ChatService &chat, AccountRegistry &accounts);

	// An outgoing message, or the edit of one.
	void send(const std::shared_ptr<ChatMessage> &message);
	// A message whose files are all on the file-sharing server goes to the room.
	void transmit(const std::shared_ptr<ChatMessage> &message);
	void retract(const std::shared_ptr<ChatMessage> &message);
	void sendReaction(const std::shared_ptr<ChatMessage> &message, const std::string &body);
	// `sender`: in a group room, whom the notification is for.
	void sendNotification(const std::shared_ptr<ChatRoom> &room, const std::string &messageId, bool displayed,
	                      const std::string &sender = {});
	void sendComposing(const std::shared_ptr<ChatRoom> &room, bool active);
	// A received message the user read: its sender is told, an ephemeral one starts its countdown.
	void messageRead(const std::shared_ptr<ChatMessage> &message);

private:
	bool usesEnvelope(const std::shared_ptr<ChatRoom> &room) const;
	// `done` gets the final SIP status, -1 when nothing went.
	void sendInRoom(const std::shared_ptr<ChatRoom> &room, const std::string &contentType, const std::string &body,
	                std::function<void(int)> done);
	void sendEnvelope(const std::shared_ptr<ChatRoom> &room, wire::Envelope &envelope, std::function<void(int)> done);
	void sendStored(const std::shared_ptr<ChatMessage> &message);
	void sendEdit(const std::shared_ptr<ChatMessage> &edit);

	Core &mCore;
	ChatService &mChat;
	AccountRegistry &mAccounts;
};

} // namespace vantrope::internal
