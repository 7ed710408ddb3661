#include "vantrope/call/IncomingTransfer.h"

#include <re.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

namespace {
// How long the transferor may wait for our news, announced in each NOTIFY.
constexpr int kSubscriptionSeconds = 60;
} // namespace

IncomingTransfer::IncomingTransfer(SipStack &stack, struct sip_dialog *dialog, SipRoute route, uint32_t referCseq) :
    mStack(stack), mDialog(static_cast<struct sip_dialog *>(mem_ref(dialog))), mRoute(std::move(route)),
    mReferCseq(referCseq) {}

void IncomingTransfer::report(int status, const std::string &phrase) {
	if (mFinalQueued) return;
	mFinalQueued = status >= 200;
	mQueue.push_back("SIP/2.0 " + std::to_string(status) + " " + phrase + "\r\n");
	if (!mRequest) sendNext();
}

void IncomingTransfer::sendNext() {
	if (mQueue.empty()) return;
	const std::string fragment = mQueue.front();
	mQueue.pop_front();
	const bool last = mQueue.empty() && mFinalQueued;
	const std::string state =
	    last ? "terminated;reason=noresource" : "active;expires=" + std::to_string(kSubscriptionSeconds);
	const std::string headers = "Event: refer;id=" + std::to_string(mReferCseq) + "\r\nSubscription-State: " + state +
	                            "\r\nContent-Type: message/sipfrag;version=2.0\r\n";
	mRequest = std::make_unique<OutgoingRequest>(mStack, [this](int status, const struct sip_msg *) {
		// The next one waits for this answer: the transferor reads them in order.
		auto done = std::move(mRequest);
		if (status >= 300 || status < 0) {
			// The transferor no longer listens: what is left is not sent.
			mQueue.clear();
			return;
		}
		sendNext();
	});
	if (mRequest->send("NOTIFY", mDialog.get(), mRoute, mRoute.contactUser, headers, fragment, 0) != 0) {
		logWarning("Call: the transfer's NOTIFY cannot be sent");
		mRequest.reset();
		mQueue.clear();
	}
}

} // namespace vantrope::internal
