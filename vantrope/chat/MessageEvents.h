#pragma once

#include <string>

namespace vantrope::internal {

// What the network side of instant messages reports. Called in the network
// thread; the implementation posts to the core's thread.
class MessageEvents {
public:
	virtual ~MessageEvents() = default;
	struct Message {
		std::string from;
		std::string to;
		std::string contentType;
		std::string body;
		std::string callId;
		// Answered through SipMessaging::answer once the core has kept it: a message is never
		// acknowledged before it is safe.
		int pending = 0;
	};
	virtual void messageReceived(const Message &message) = 0;
	// The final answer to a MESSAGE (or a REFER to a focus) we sent.
	virtual void messageSent(int messageId, int status) = 0;

	// Group rooms: the answer of a focus to our INVITE, with the room's address when it took it.
	virtual void focusAnswered(int id, int status, const std::string &conference) {}
	// A focus brought us into a room.
	struct Invitation {
		std::string conference;
		std::string subject;
		std::string from;
		std::string to;
		// The meeting the room is the conversation of, as the invitation's conference state names
		// it; empty for any other room.
		std::string meeting;
	};
	virtual void invitedByFocus(const Invitation &invitation) {}
};

} // namespace vantrope::internal
