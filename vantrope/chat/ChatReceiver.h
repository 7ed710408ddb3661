#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "vantrope/chat/MessageEvents.h"

namespace vantrope {
class Address;
class ChatRoom;
class Content;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class ChatService;
class MeetingBook;

namespace wire {
struct Envelope;
}

// What a core takes from the MESSAGEs it receives. A message is answered only once it is in the
// store, so one the sender saw acknowledged survives a crash.
class ChatReceiver {
public:
	// Part of `chat`; meeting invitations go to `meetings`.
	ChatReceiver(Core &core, ChatService &chat, MeetingBook &meetings);

	void onMessageReceived(const MessageEvents::Message &message);

private:
	// What a MESSAGE says about a conversation, rather than a message of its own.
	enum class Notice { None, Composing, Delivery, Retraction, Reaction, Edit };
	static Notice noticeOf(const std::string &type, const wire::Envelope &envelope);
	void takeNotice(Notice notice, const std::shared_ptr<ChatRoom> &room, const wire::Envelope &envelope,
	                const std::shared_ptr<const Address> &sender);
	// The status to answer with; `then`: what follows the answer (a delivery notification goes after the 200 OK).
	int take(const MessageEvents::Message &message, std::function<void()> &then);
	void takeComposing(const std::shared_ptr<ChatRoom> &room, const std::string &body,
	                   const std::shared_ptr<const Address> &sender);
	void takeNotification(const std::shared_ptr<ChatRoom> &room, const wire::Envelope &envelope);
	void takeReaction(const std::shared_ptr<ChatRoom> &room, const wire::Envelope &envelope);
	void takeRetraction(const std::shared_ptr<ChatRoom> &room, const wire::Envelope &envelope);
	void takeEdit(const std::shared_ptr<ChatRoom> &room, const wire::Envelope &envelope);
	// Meeting invitations among the contents: kept, and announced to the core's listeners.
	void takeInvitations(const std::list<std::shared_ptr<Content>> &contents, const Address &sender);
	// Who sent what a room received: the peer, or in a group room the member the focus names.
	std::shared_ptr<const Address> senderIn(const std::shared_ptr<ChatRoom> &room,
	                                        const wire::Envelope &envelope) const;

	Core &mCore;
	ChatService &mChat;
	MeetingBook &mMeetings;
};

} // namespace vantrope::internal
