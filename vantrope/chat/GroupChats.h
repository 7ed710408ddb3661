#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/chat/MessageEvents.h"
#include "vantrope/internal/CoreSubscriber.h"

namespace vantrope {
class Address;
class ChatRoom;
class ConferenceParams;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class ChatService;

// Group rooms of a core: created at the account's conference factory, joined when a focus
// invites us, and followed through the focus's conference state (RFC 4575).
class GroupChats {
public:
	// Part of `chat`; a room follows its focus as its account in `accounts`.
	GroupChats(Core &core, ChatService &chat, AccountRegistry &accounts);

	std::shared_ptr<ChatRoom> create(const std::shared_ptr<const ConferenceParams> &params,
	                                 const std::list<std::shared_ptr<Address>> &participants);
	void onInvitedByFocus(const MessageEvents::Invitation &invitation);
	// Asks the focus for the room's state, from the start.
	void subscribe(const std::shared_ptr<ChatRoom> &room);
	void unsubscribe(ChatRoom &room);

private:
	std::shared_ptr<ChatRoom> addRoom(const std::shared_ptr<Address> &local, const std::shared_ptr<Address> &room,
	                                  const std::string &subject, bool admin, const std::string &meeting);
	void onConferenceNotify(int key, const std::string &body);

	Core &mCore;
	ChatService &mChat;
	AccountRegistry &mAccounts;
	CoreSubscriber mSubscriber;
	std::map<int, std::weak_ptr<ChatRoom>> mSubscriptions;
	int mNextSubscription = 1;
};

} // namespace vantrope::internal
