#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "vantrope/chat/MessageEvents.h"
#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class SipStack;

// Instant messages (SIP MESSAGE): those we send, until their final answer, and
// those we receive, checked before they are taken. Network thread only.
class SipMessaging {
public:
	SipMessaging(SipStack &stack, std::shared_ptr<MessageEvents> events);
	~SipMessaging();
	SipMessaging(const SipMessaging &) = delete;
	SipMessaging &operator=(const SipMessaging &) = delete;

	// Starts taking incoming MESSAGE requests. 0 or an errno value.
	int listen();
	// Drops the messages in flight, unanswered and untold, and stops listening.
	void close();
	// How long a MESSAGE waits for its answer.
	void setTransactionTimeout(uint32_t ms) { mTimeoutMs = ms; }
	void send(int messageId, const SipRoute &route, const std::string &contentType, const std::string &body);
	// The final answer to a received MESSAGE the core has dealt with.
	void answer(int pending, int status);

	// Which status a MESSAGE body of this type earns: 0 when it is acceptable.
	static int checkMessageBody(const std::string &contentType, const std::string &body);

private:
	static bool onRequest(const struct sip_msg *msg, void *arg);
	void receive(const struct sip_msg *msg);

	SipStack &mStack;
	std::shared_ptr<MessageEvents> mEvents;
	ReHandle<struct sip_lsnr> mListener;
	std::map<int, std::unique_ptr<OutgoingRequest>> mOutgoing;
	// Received requests waiting for their answer.
	std::map<int, ReHandle<struct sip_msg>> mPending;
	int mNextPending = 1;
	uint32_t mTimeoutMs = kDefaultTransactionTimeoutMs;
};

} // namespace vantrope::internal
