#include "vantrope/call/OutgoingTransfer.h"

#include <re.h>

#include "vantrope/call/ReferTo.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
// The first NOTIFY follows the 202 at once (RFC 6665 §4.2.1): as long as a transaction may last.
constexpr uint64_t kFirstNotifyMs = 64 * 500;
// Beyond what the transferee announced, for its NOTIFY to arrive.
constexpr uint64_t kGraceMs = 5000;
} // namespace

OutgoingTransfer::OutgoingTransfer(SipStack &stack, Progress progress) :
    mStack(stack), mProgress(std::move(progress)) {}

int OutgoingTransfer::start(struct sip_dialog *dialog, const SipRoute &route, const std::string &referTo,
                            const std::string &referredBy) {
	mFinished = false;
	mRefer = std::make_unique<OutgoingRequest>(mStack, [this](int status, const struct sip_msg *) {
		// Accepted: the NOTIFYs tell the rest. Refused or unanswered: the transfer is over.
		if (status < 200 || status >= 300)
			report(status >= 300 ? status : -1);
		else if (!mFinished)
			waitForNews(kFirstNotifyMs);
	});
	const std::string headers =
	    "Refer-To: " + referTo + "\r\n" + (referredBy.empty() ? "" : "Referred-By: " + referredBy + "\r\n");
	return mRefer->send("REFER", dialog, route, route.contactUser, headers, "", 0);
}

void OutgoingTransfer::receiveNotify(const struct sip_msg *notify) {
	struct sip *sip = mStack.sip();
	const struct sip_hdr *eventHeader = sip_msg_hdr(notify, SIP_HDR_EVENT);
	struct sipevent_event event;
	if (!eventHeader || sipevent_event_decode(&event, &eventHeader->val) != 0 || pl_strcasecmp(&event.event, "refer")) {
		sip_treply(nullptr, sip, notify, 489, "Bad Event");
		return;
	}
	const struct sip_hdr *stateHeader = sip_msg_hdr(notify, SIP_HDR_SUBSCRIPTION_STATE);
	struct sipevent_substate state;
	if (!stateHeader || sipevent_substate_decode(&state, &stateHeader->val) != 0) {
		sip_treply(nullptr, sip, notify, 400, "Bad Subscription-State");
		return;
	}
	int status = -1;
	if (mbuf_get_left(notify->mb) > 0) {
		if (msg_ctype_cmp(&notify->ctyp, "message", "sipfrag"))
			status = sipfragStatus(std::string(reinterpret_cast<const char *>(mbuf_buf(notify->mb)),
			                                   std::min<size_t>(mbuf_get_left(notify->mb), 1024)));
		if (status < 0) {
			sip_treply(nullptr, sip, notify, 400, "Bad Sipfrag");
			return;
		}
	}
	sip_treply(nullptr, sip, notify, 200, "OK");
	if (status > 0) report(status);
	// Over without a final word: the transferee gave up or the subscription ran out.
	if (state.state == SIPEVENT_TERMINATED && !mFinished) report(-1);
	if (!mFinished)
		waitForNews(pl_isset(&state.expires) ? pl_u32(&state.expires) * 1000ull + kGraceMs : kFirstNotifyMs);
}

void OutgoingTransfer::report(int status) {
	if (mFinished) return;
	mFinished = status < 0 || status >= 200;
	if (mFinished) mSilence.cancel();
	mProgress(status);
}

void OutgoingTransfer::waitForNews(uint64_t ms) {
	mSilence.start(ms, [this] { report(-1); });
}

} // namespace vantrope::internal
