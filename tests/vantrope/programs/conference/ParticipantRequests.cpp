#include "ParticipantRequests.h"

#include <re.h>

#include "ConferenceRoster.h"
#include "vantrope/Address.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

using vantrope::internal::text;

namespace {
// What a Refer-To asks: the bare address it names, and what of it. False for anything else.
bool readReferTo(const std::string &value, ParticipantRequests::Request &request, bool &admin) {
	const auto address = vantrope::Address::create(value);
	if (!address || address->getDomain().empty()) return false;
	const bool bye = address->hasUriParam("method");
	const bool rights = address->hasUriParam("admin");
	if (bye && (rights || address->getUriParam("method") != "BYE")) return false;
	if (rights && address->getUriParam("admin") != "1" && address->getUriParam("admin") != "0") return false;
	request.kind = bye      ? ParticipantRequests::Request::Kind::Remove
	               : rights ? ParticipantRequests::Request::Kind::Rights
	                        : ParticipantRequests::Request::Kind::Add;
	admin = rights && address->getUriParam("admin") == "1";
	// Only the address is acted on: nothing else written into the URI travels on.
	request.target = address->asStringUriOnly();
	return true;
}
} // namespace

ParticipantRequests::ParticipantRequests(vantrope::internal::SipStack &stack, ConferenceRoster &roster, Act act) :
    mStack(stack), mRoster(roster), mAct(std::move(act)) {}

bool ParticipantRequests::take(int callId, const struct sip_msg *refer) {
	const auto seat = mRoster.seatOf(callId);
	// Not a call of a conference of ours.
	if (!seat) return false;
	struct sip *sip = mStack.sip();
	const struct sip_hdr *referTo = sip_msg_hdr(refer, SIP_HDR_REFER_TO);
	Request request;
	request.conference = seat->conference;
	bool admin = false;
	if (!referTo || sip_msg_hdr_count(refer, SIP_HDR_REFER_TO) != 1 ||
	    !readReferTo(text(referTo->val), request, admin)) {
		(void)sip_treply(nullptr, sip, refer, 400, "Bad Refer-To");
		return true;
	}
	// The sender is the peer of its call, whatever the request's From says.
	if (!mRoster.isAdmin(seat->conference, seat->uri)) {
		(void)sip_treply(nullptr, sip, refer, 403, "Forbidden");
		return true;
	}
	const bool in = mRoster.isIn(seat->conference, request.target);
	if (request.kind != Request::Kind::Add && !in) {
		(void)sip_treply(nullptr, sip, refer, 404, "Not In The Conference");
		return true;
	}
	(void)sip_treply(nullptr, sip, refer, 202, "Accepted");
	if (request.kind == Request::Kind::Rights) mRoster.setAdmin(seat->conference, request.target, admin);
	// Whether one to add is in already is judged where calls end: the end of a call that was
	// declined here a moment ago may not have reached the roster yet.
	mAct(request);
	return true;
}
