#pragma once

#include "vantrope/Enums.h"

namespace vantrope::internal {

// The reason the library reports for a final SIP status code.
Reason reasonFromStatus(int status);

struct SipRefusal {
	int status;
	const char *phrase;
};
// The final answer that refuses an incoming call for `reason` ("603 Decline" for any
// reason that has no answer of its own).
SipRefusal refusalFor(Reason reason);

} // namespace vantrope::internal
