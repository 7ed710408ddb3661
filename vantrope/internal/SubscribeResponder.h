#pragma once

#include <memory>

#include "vantrope/internal/RequestListener.h"

namespace vantrope::internal {

// Serves an event package on the core's stack in place of the answers below: a conference
// server's test program does. Network thread only.
class SubscriptionHost {
public:
	virtual ~SubscriptionHost() = default;
	// True when the SUBSCRIBE, one that starts a subscription, was answered here.
	virtual bool take(const struct sip_msg *msg) = 0;
};

// Answers the SUBSCRIBE requests that reach us: we serve no event package that a
// SUBSCRIBE can start. An unknown package gets 489 Bad Event with the packages we
// do serve (RFC 6665), so that the peer stops asking for it; a refer
// subscription only exists with the REFER that made it. Network thread only.
class SubscribeResponder : public RequestListener {
public:
	using RequestListener::RequestListener;

	// The host takes the SUBSCRIBEs it serves first; the refreshes of its subscriptions go on to the
	// stack's event socket, where they live. Null: none.
	void serve(std::shared_ptr<SubscriptionHost> host) { mHost = std::move(host); }

protected:
	bool take(const struct sip_msg *msg) override;

private:
	std::shared_ptr<SubscriptionHost> mHost;
};

} // namespace vantrope::internal
