#pragma once

#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

class SipStack;

// A listener on the requests of the stack that answers some of them itself,
// statelessly; take() says which. Network thread only.
class RequestListener {
public:
	explicit RequestListener(SipStack &stack) : mStack(stack) {}
	virtual ~RequestListener() = default;
	RequestListener(const RequestListener &) = delete;
	RequestListener &operator=(const RequestListener &) = delete;

	// 0 or an errno value.
	int listen();
	void close() { mListener.reset(); }

protected:
	// True when the request was answered here.
	virtual bool take(const struct sip_msg *msg) = 0;
	SipStack &stack() const { return mStack; }

private:
	static bool onRequest(const struct sip_msg *msg, void *arg);

	SipStack &mStack;
	ReHandle<struct sip_lsnr> mListener;
};

} // namespace vantrope::internal
