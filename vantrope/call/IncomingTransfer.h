#pragma once

#include <deque>
#include <memory>
#include <string>

#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

class SipStack;

// A transfer the peer of a call asked of us: the NOTIFYs of the implicit
// subscription its REFER made (RFC 3515), each carrying the status line of the
// call we placed for it, sent one at a time and in order; a final status ends
// the subscription. Network thread only.
class IncomingTransfer {
public:
	// `referCseq` names the subscription (Event: refer;id=…).
	IncomingTransfer(SipStack &stack, struct sip_dialog *dialog, SipRoute route, uint32_t referCseq);
	IncomingTransfer(const IncomingTransfer &) = delete;
	IncomingTransfer &operator=(const IncomingTransfer &) = delete;

	// Queues the NOTIFY for `status` ("100 Trying", "200 OK", a failure…).
	void report(int status, const std::string &phrase);
	bool isOver() const { return mFinalQueued; }

private:
	void sendNext();

	SipStack &mStack;
	ReHandle<struct sip_dialog> mDialog;
	SipRoute mRoute;
	uint32_t mReferCseq;
	std::deque<std::string> mQueue; // sipfrag status lines
	std::unique_ptr<OutgoingRequest> mRequest;
	bool mFinalQueued = false;
};

} // namespace vantrope::internal
