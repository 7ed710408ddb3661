#pragma once

#include <memory>

#include "vantrope/chat/MessageEvents.h"
#include "vantrope/internal/CoreQueueRelay.h"

namespace vantrope::internal {

// Carries what the network thread reports about messages and group rooms into the core's event queue.
class CoreMessageEvents : public MessageEvents {
public:
	CoreMessageEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events);

	void messageReceived(const Message &message) override;
	void messageSent(int messageId, int status) override;
	void focusAnswered(int id, int status, const std::string &conference) override;
	void invitedByFocus(const Invitation &invitation) override;

private:
	CoreQueueRelay mRelay;
};

} // namespace vantrope::internal
