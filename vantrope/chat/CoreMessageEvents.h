#pragma once

#include <memory>

#include "vantrope/chat/MessageEvents.h"
#include "vantrope/internal/CoreQueueRelay.h"

namespace vantrope::internal {

class ChatService;

// Carries what the network thread reports about messages and group rooms into the core's event queue,
// to its chat service (which lives as long as the core, which the relay checks).
class CoreMessageEvents : public MessageEvents {
public:
	CoreMessageEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events, ChatService &chat);

	void messageReceived(const Message &message) override;
	void messageSent(int messageId, int status) override;
	void focusAnswered(int id, int status, const std::string &conference) override;
	void invitedByFocus(const Invitation &invitation) override;

private:
	CoreQueueRelay mRelay;
	ChatService &mChat;
};

} // namespace vantrope::internal
