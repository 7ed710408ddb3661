/*
 * Answers SUBSCRIBE requests, offering them first to an optional host and otherwise replying with
 * an error that fits the Event header.
 */
#include "vantrope/internal/SubscribeResponder.h"

#include "vantrope/internal/SipCapabilities.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

bool SubscribeResponder::take(const struct sip_msg *msg) {
	if (pl_strcmp(&msg->met, "SUBSCRIBE") != 0) return false;
	// A To tag marks a request within an existing dialog. Returning false leaves it to the next
	// handler.
	if (mHost) {
		// A refresh goes on to the event socket, which holds the host's subscriptions.
		if (pl_isset(&msg->to.tag)) return false;
		if (mHost->take(msg)) return true;
	}
	struct sip *sip = stack().sip();
	const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_EVENT);
	struct sipevent_event event;
	if (!header || sipevent_event_decode(&event, &header->val) != 0) {
		(void)sip_treply(nullptr, sip, msg, 400, "Missing Or Bad Event Header");
	} else if (pl_strcasecmp(&event.event, kServedEvents) == 0) {
		(void)sip_treply(nullptr, sip, msg, 481, "Subscription Does Not Exist");
	} else {
		(void)sip_treplyf(nullptr, nullptr, sip, msg, false, 489, "Bad Event",
		                  "Allow-Events: %s\r\nContent-Length: 0\r\n\r\n", kServedEvents);
	}
	// Each branch above has replied, so the request must go no further.
	return true;
}

} // namespace vantrope::internal
