#include "vantrope/internal/OptionsResponder.h"

#include "vantrope/internal/SipCapabilities.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

int OptionsResponder::listen() {
	return sip_listen(mListener.out(), mStack.sip(), true, &OptionsResponder::onRequest, this);
}

bool OptionsResponder::onRequest(const struct sip_msg *msg, void *arg) {
	if (pl_strcmp(&msg->met, "OPTIONS") != 0) return false;
	auto *self = static_cast<OptionsResponder *>(arg);
	sip_treplyf(nullptr, nullptr, self->mStack.sip(), msg, false, 200, "OK",
	            "Allow: %s\r\nAccept: %s\r\nSupported: %s\r\nContent-Length: 0\r\n\r\n", kAllowedMethods,
	            kAcceptedTypes, kSupportedOptions);
	return true;
}

} // namespace vantrope::internal
