#pragma once

#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

class SipStack;

// Answers OPTIONS requests outside a dialog with 200 and what we allow,
// accept and support, as every user agent must (RFC 3261 §11.2). Network thread only.
class OptionsResponder {
public:
	explicit OptionsResponder(SipStack &stack) : mStack(stack) {}
	OptionsResponder(const OptionsResponder &) = delete;
	OptionsResponder &operator=(const OptionsResponder &) = delete;

	// 0 or an errno value.
	int listen();
	void close() { mListener.reset(); }

private:
	static bool onRequest(const struct sip_msg *msg, void *arg);

	SipStack &mStack;
	ReHandle<struct sip_lsnr> mListener;
};

} // namespace vantrope::internal
