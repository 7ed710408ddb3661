/*
 * Answers an OPTIONS request at once with a 200 listing our methods, body types and extensions,
 * and returns false to decline a request of another method.
 */
#include "vantrope/internal/OptionsResponder.h"

#include "vantrope/internal/SipCapabilities.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

bool OptionsResponder::take(const struct sip_msg *msg) {
	if (pl_strcmp(&msg->met, "OPTIONS") != 0) return false;
	sip_treplyf(nullptr, nullptr, stack().sip(), msg, false, 200, "OK",
	            "Allow: %s\r\nAccept: %s\r\nSupported: %s\r\nContent-Length: 0\r\n\r\n", kAllowedMethods,
	            kAcceptedTypes, kSupportedOptions);
	return true;
}

} // namespace vantrope::internal
