/*
 * Turns each network report into a queued task that hands it to the chat service's receiver,
 * requests or group rooms.
 */
#include "vantrope/chat/CoreMessageEvents.h"

#include "vantrope/chat/ChatReceiver.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/GroupChats.h"
#include "vantrope/chat/RoomRequests.h"

namespace vantrope::internal {

CoreMessageEvents::CoreMessageEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events, ChatService &chat) :
    mRelay(std::move(core), std::move(events)), mChat(chat) {}

void CoreMessageEvents::messageReceived(const Message &message) {
	// The message is copied, since the caller's reference may be gone when the task runs. Naming
	// chat in the capture keeps this object itself out of the task.
	mRelay.post([=, &chat = mChat](Core &) { chat.receiver().onMessageReceived(message); });
}

void CoreMessageEvents::messageSent(int messageId, int status) {
	mRelay.post([=, &chat = mChat](Core &) { chat.requests().onAnswered(messageId, status); });
}

void CoreMessageEvents::focusAnswered(int id, int status, const std::string &conference) {
	mRelay.post([=, &chat = mChat](Core &) { chat.requests().onFocusAnswered(id, status, conference); });
}

void CoreMessageEvents::invitedByFocus(const Invitation &invitation) {
	mRelay.post([=, &chat = mChat](Core &) { chat.groups().onInvitedByFocus(invitation); });
}

} // namespace vantrope::internal
