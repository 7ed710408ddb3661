/*
 * Passes requests for "factory" on to the host's core as rewritten text, and carries the responses
 * back by their Via headers, with no transaction of its own. take finds or creates the conference
 * for a Call-ID, forward puts a new Via on top, and onResponse knows that Via by its branch and
 * has reply strip it. start must come before take, since it stores the stack used for sending.
 * mRelayed keeps each Call-ID's address and offer until stop.
 */
#include "AdhocRelay.h"

#include <cstring>
#include <re.h>

#include "AdhocRegistry.h"
#include "vantrope/Content.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/internal/SipText.h"

using vantrope::internal::text;

namespace {
// Marks the branches of what we pass on, so that only their answers are taken back.
constexpr const char *kBranch = "z9hG4bKadhoc";

// Copies from the buffer's current position, where the body begins in a decoded message, to its
// end. The position does not move, so the body can be read again.
std::string bodyOf(const struct sip_msg *msg) {
	return std::string(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
}

std::string headerLine(const struct sip_hdr &header, const std::string &value) {
	return text(header.name) + ": " + value + "\r\n";
}

bool sendText(struct sip *sip, const struct sa &to, enum sip_transp tp, const std::string &message) {
	vantrope::internal::ReHandle<struct mbuf> mb(mbuf_alloc(message.size()));
	if (!mb || mbuf_write_mem(mb.get(), reinterpret_cast<const uint8_t *>(message.data()), message.size()) != 0)
		return false;
	// Writing left the position at the end; sending starts from the position, so it must be
	// rewound.
	mbuf_set_pos(mb.get(), 0);
	return sip_send(sip, nullptr, tp, &to, mb.get()) == 0;
}
} // namespace

AdhocRelay::AdhocRelay(std::string focus, std::string host, AdhocRegistry &registry) :
    mFocus(std::move(focus)), mHost(std::move(host)), mRegistry(registry) {}

bool AdhocRelay::start(struct sip *sip) {
	mSip = sip;
	// The false asks for responses; requests come in through take instead.
	return sip_listen(mResponses.out(), sip, false, &AdhocRelay::onResponse, this) == 0;
}

void AdhocRelay::stop() {
	mResponses.reset();
	mRelayed.clear();
}

bool AdhocRelay::take(const struct sip_msg *msg) {
	if (pl_strcmp(&msg->uri.user, "factory") != 0) return false;
	const std::string callId = text(msg->callid);
	// Looked up before the method is checked: a repeated INVITE reuses its conference instead of
	// allocating a second one, and a CANCEL or ACK, which has no list, still finds its way.
	const auto known = mRelayed.find(callId);
	if (known != mRelayed.end()) {
		forward(msg, known->second);
		return true;
	}
	// Only an INVITE outside a dialog, so without a To tag, can create a conference.
	if (pl_strcmp(&msg->met, "INVITE") != 0 || pl_isset(&msg->to.tag) ||
	    !msg_ctype_cmp(&msg->ctyp, "multipart", "mixed"))
		return false;
	const struct sip_hdr *type = sip_msg_hdr(msg, SIP_HDR_CONTENT_TYPE);
	const auto content = type ? vantrope::Content::parse(text(type->val), bodyOf(msg)) : nullptr;
	std::string offer;
	std::vector<std::string> invited;
	bool listed = false;
	for (const auto &part : content ? content->getParts() : std::list<std::shared_ptr<vantrope::Content>>{}) {
		const std::string partType = vantrope::internal::lower(part->getType() + "/" + part->getSubtype());
		if (partType == "application/sdp")
			offer = part->getUtf8Text();
		else if (partType == vantrope::internal::wire::kResourceListType)
			listed = vantrope::internal::wire::parseResourceList(part->getUtf8Text(), invited);
	}
	// Without an offer it is the chat room's case: not ours.
	if (offer.empty()) return false;
	// Media was offered but there is nobody to call: the request is refused here and still counts
	// as taken.
	if (!listed || invited.empty()) {
		(void)sip_treply(nullptr, mSip, msg, 400, "Bad Request");
		return true;
	}
	const struct sip_hdr *subject = sip_msg_hdr(msg, SIP_HDR_SUBJECT);
	Relayed relayed{"adhoc-" + std::to_string(mNext++), offer};
	// Known to the host before its INVITE reaches it.
	const AdhocRegistry::Conference conference{subject ? text(subject->val) : std::string(), invited};
	mRegistry.add(relayed.user, conference);
	if (mCreated) mCreated(relayed.user, msg, conference);
	// Stored under the Call-ID so that the requests that follow find the same address and offer.
	mRelayed[callId] = relayed;
	forward(msg, relayed);
	return true;
}

// The request goes to the conference's address with our Via on top; the offer alone is its body.
void AdhocRelay::forward(const struct sip_msg *msg, const Relayed &relayed) {
	const std::string uri = "sip:" + relayed.user + "@" + mHost;
	const bool invite = pl_strcmp(&msg->met, "INVITE") == 0;
	std::string out = text(msg->met) + " " + uri + " SIP/2.0\r\n";
	// The branch is derived from the incoming one, not made up: "z9hG4bKx1" gives
	// "z9hG4bKadhocz9hG4bKx1". A retransmission, a CANCEL and the ACK of a refusal therefore carry
	// the same branch as their INVITE, which is how the host matches them to it.
	out += "Via: SIP/2.0/UDP " + mFocus + ";branch=" + kBranch + text(msg->via.branch) + ";rport\r\n";
	// A request without the header counts as having 70 hops left and goes on with 69.
	const uint32_t hops = pl_isset(&msg->maxfwd) ? pl_u32(&msg->maxfwd) : 70;
	if (hops == 0) {
		(void)sip_treply(nullptr, mSip, msg, 483, "Too Many Hops");
		return;
	}
	out += "Max-Forwards: " + std::to_string(hops - 1) + "\r\n";
	// The other headers keep their order, so the earlier Vias end up below ours and lead the
	// response back.
	for (struct le *le = list_head(&msg->hdrl); le; le = le->next) {
		const auto *header = static_cast<const struct sip_hdr *>(le->data);
		switch (header->id) {
		// Routes were for the way here; the body and its headers are written anew.
		case SIP_HDR_ROUTE:
		case SIP_HDR_MAX_FORWARDS:
		case SIP_HDR_CONTENT_TYPE:
		case SIP_HDR_CONTENT_LENGTH:
			break;
		case SIP_HDR_TO:
			out += headerLine(*header, "<" + uri + ">" + text(msg->to.params));
			break;
		default:
			out += headerLine(*header, text(header->val));
		}
	}
	// A CANCEL or ACK goes on with an empty body and a Content-Length of 0.
	const std::string body = invite ? relayed.offer : std::string();
	if (!body.empty()) out += "Content-Type: application/sdp\r\n";
	out += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
	struct sa host;
	if (sa_decode(&host, mHost.c_str(), mHost.size()) != 0 || !sendText(mSip, host, SIP_TRANSP_UDP, out))
		(void)sip_treply(nullptr, mSip, msg, 503, "Service Unavailable");
}

bool AdhocRelay::onResponse(const struct sip_msg *msg, void *arg) {
	auto *self = static_cast<AdhocRelay *>(arg);
	const size_t mark = std::strlen(kBranch);
	// The length is compared first because the branch is not null-terminated. Returning false
	// leaves the response to the stack's other listeners.
	if (msg->via.branch.l < mark || std::strncmp(msg->via.branch.p, kBranch, mark) != 0) return false;
	// Our own, hop by hop: the proxy before us sends its own.
	if (msg->scode != 100) self->reply(msg);
	return true;
}

// An answer of the host's goes to the Via under ours.
void AdhocRelay::reply(const struct sip_msg *msg) {
	std::string out = "SIP/2.0 " + std::to_string(msg->scode) + " " + text(msg->reason) + "\r\n";
	// Only a 2xx to an INVITE gets the mark; a 180 keeps its Contact as it came.
	const bool focus = msg->scode >= 200 && msg->scode < 300 && pl_strcmp(&msg->cseq.met, "INVITE") == 0;
	int vias = 0;
	struct sip_via next = {};
	for (struct le *le = list_head(&msg->hdrl); le; le = le->next) {
		const auto *header = static_cast<const struct sip_hdr *>(le->data);
		if (header->id == SIP_HDR_VIA && ++vias == 1) continue;
		// The second Via is decoded to learn where to send, and is also copied below, as it
		// becomes the top one. If it cannot be decoded the response is dropped.
		if (header->id == SIP_HDR_VIA && vias == 2 && sip_via_decode(&next, &header->val) != 0) return;
		if (header->id == SIP_HDR_CONTENT_LENGTH) continue;
		const std::string value = text(header->val);
		// The dialog's far end is the conference: RFC 4579's mark.
		const bool mark = focus && header->id == SIP_HDR_CONTACT && value.find("isfocus") == std::string::npos;
		out += headerLine(*header, mark ? value + ";isfocus" : value);
	}
	if (vias < 2) return;
	struct sa to = next.addr;
	struct pl value;
	// The address and port the request was seen to come from win over those the Via names: port
	// 5060 with rport=40000 is answered at 40000, while an empty or zero rport leaves 5060.
	if (msg_param_decode(&next.params, "received", &value) == 0) (void)sa_set(&to, &value, sa_port(&next.addr));
	if (msg_param_decode(&next.params, "rport", &value) == 0 && pl_isset(&value) && pl_u32(&value))
		sa_set_port(&to, static_cast<uint16_t>(pl_u32(&value)));
	const std::string body = bodyOf(msg);
	out += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
	(void)sendText(mSip, to, next.tp, out);
}
