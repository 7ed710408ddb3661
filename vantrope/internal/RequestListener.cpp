/*
 * Adapts libre's C request callback to the virtual take(): listen() registers this object as the
 * argument, and onRequest() casts it back.
 */
#include "vantrope/internal/RequestListener.h"

#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

int RequestListener::listen() {
	return sip_listen(mListener.out(), mStack.sip(), true, &RequestListener::onRequest, this);
}

bool RequestListener::onRequest(const struct sip_msg *msg, void *arg) {
	return static_cast<RequestListener *>(arg)->take(msg);
}

} // namespace vantrope::internal
