#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vantrope/internal/OutgoingRequest.h"

struct sip_dialog;

namespace vantrope::internal {

class SipStack;
struct SipRoute;

// What the local user asks of a server's conference inside its call to the focus (RFC 4579 §5.5):
// a REFER whose Refer-To names whom to call in, whose call to end ("method=BYE") or whose admin
// right to change ("admin=1", "admin=0"), followed by no subscription (RFC 4488). The change
// itself comes back in the conference state. Network thread only; a call session holds one.
class FocusRequests {
public:
	explicit FocusRequests(SipStack &stack) : mStack(stack) {}
	FocusRequests(const FocusRequests &) = delete;
	FocusRequests &operator=(const FocusRequests &) = delete;

	// `referTo` is a whole Refer-To value. `done` gets the final status, -1 when nothing went; it
	// is not called once this is gone (the call, and its conference, ended).
	void refer(struct sip_dialog *dialog, const SipRoute &route, const std::string &referTo,
	           std::function<void(int status)> done);

private:
	SipStack &mStack;
	std::map<int, std::unique_ptr<OutgoingRequest>> mInFlight;
	int mNext = 1;
};

} // namespace vantrope::internal
