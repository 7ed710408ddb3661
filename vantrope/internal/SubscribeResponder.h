#pragma once

#include "vantrope/internal/RequestListener.h"

namespace vantrope::internal {

// Answers the SUBSCRIBE requests that reach us: we serve no event package that a
// SUBSCRIBE can start. An unknown package gets 489 Bad Event with the packages we
// do serve (RFC 6665), so that the peer stops asking for it; a refer
// subscription only exists with the REFER that made it. Network thread only.
class SubscribeResponder : public RequestListener {
public:
	using RequestListener::RequestListener;

protected:
	bool take(const struct sip_msg *msg) override;
};

} // namespace vantrope::internal
