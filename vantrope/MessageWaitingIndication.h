#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/MessageWaitingIndicationSummary.h"

namespace vantrope {

class Address;

// What a voicemail server tells about waiting messages: a NOTIFY of the event
// "message-summary" carrying an application/simple-message-summary body (RFC 3842).
class MessageWaitingIndication {
public:
	bool hasMessageWaiting() const { return mMessageWaiting; }
	// The account the server reports on ("Message-Account"); null when it did not say.
	std::shared_ptr<const Address> getAccountAddress() const { return mAccountAddress; }
	// One per kind of message the server counted, in the order of the body.
	std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> getSummaries() const { return mSummaries; }
	// Null when the body has no line for that kind.
	std::shared_ptr<const MessageWaitingIndicationSummary>
	getSummary(MessageWaitingIndicationSummary::ContextClass contextClass) const;

	// Null when the body is no message summary: no "Messages-Waiting" line, or larger
	// than a server has any reason to send.
	static std::shared_ptr<MessageWaitingIndication> parse(const std::string &body);

private:
	bool mMessageWaiting = false;
	std::shared_ptr<const Address> mAccountAddress;
	std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> mSummaries;
};

} // namespace vantrope
