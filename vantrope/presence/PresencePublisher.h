#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class SipStack;

// The PUBLISH dialogues of presence (RFC 3903), one per account: the first
// request carries the document, refreshes carry the entity tag the server gave,
// and a new document replaces the old. Lives in the network thread.
class PresencePublisher {
public:
	explicit PresencePublisher(SipStack &stack);
	~PresencePublisher();
	PresencePublisher(const PresencePublisher &) = delete;
	PresencePublisher &operator=(const PresencePublisher &) = delete;

	void setTransactionTimeout(uint32_t ms) { mTimeoutMs = ms; }
	// Publishes `pidf` for the account `key` at the address `route.toUri`, kept `expires` seconds and refreshed.
	void publish(int key, const SipRoute &route, const std::string &pidf, uint32_t expires);
	// Withdraws what the account published (Expires: 0).
	void unpublish(int key);

private:
	struct Publication;
	void send(Publication &publication, bool withBody);
	void answered(int key, int status, const struct sip_msg *response);

	SipStack &mStack;
	uint32_t mTimeoutMs = kDefaultTransactionTimeoutMs;
	std::map<int, std::unique_ptr<Publication>> mPublications;
};

} // namespace vantrope::internal
