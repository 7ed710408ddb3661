#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReTimer.h"

namespace vantrope::internal {

class SipStack;

// A transfer we ask of the peer of a call (REFER, RFC 3515): the REFER in the
// call's dialog, then the peer's NOTIFYs whose message/sipfrag bodies tell how
// the call it places goes. Network thread only.
class OutgoingTransfer {
public:
	// A status the transferee reported (1xx to 6xx), the refusal of the REFER, or -1 when
	// the transfer ended without a word. Told until a final status; never destroys us.
	using Progress = std::function<void(int status)>;

	OutgoingTransfer(SipStack &stack, Progress progress);
	OutgoingTransfer(const OutgoingTransfer &) = delete;
	OutgoingTransfer &operator=(const OutgoingTransfer &) = delete;

	// `referTo` and `referredBy` are header values. 0 or an errno value.
	int start(struct sip_dialog *dialog, const SipRoute &route, const std::string &referTo,
	          const std::string &referredBy);
	// A NOTIFY of the peer inside the call's dialog: answered here.
	void receiveNotify(const struct sip_msg *notify);

private:
	void report(int status);
	// A transferee that goes silent does not leave the transfer open: after `ms` without news it failed.
	void waitForNews(uint64_t ms);

	SipStack &mStack;
	Progress mProgress;
	std::unique_ptr<OutgoingRequest> mRefer;
	ReTimer mSilence;
	bool mFinished = false;
};

} // namespace vantrope::internal
