// The chat of a core: rooms, messages sent and received, their store (chat/ChatService.h).
#include "vantrope/Core.h"
#include "vantrope/chat/ChatService.h"

namespace vantrope {

// The four calls of this file hand over to mChat, which must exist before any of them is made.
// They keep nothing of their own and return its result as it comes.
std::shared_ptr<ChatRoom> Core::createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::list<std::shared_ptr<Address>> &participants) {
	return mChat->createChatRoom(params, participants);
}

std::shared_ptr<ChatRoom> Core::searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::shared_ptr<const Address> &localAddress,
                                               const std::shared_ptr<const Address> &remoteAddress,
                                               const std::list<std::shared_ptr<Address>> &participants) const {
	return mChat->searchChatRoom(params, localAddress, remoteAddress, participants);
}

void Core::deleteChatRoom(const std::shared_ptr<ChatRoom> &room) {
	mChat->deleteChatRoom(room);
}

// The list itself is returned by value, so changing it adds or removes no room; the rooms in it
// are shared.
std::list<std::shared_ptr<ChatRoom>> Core::getChatRooms() const {
	return mChat->rooms();
}

} // namespace vantrope
