#include "vantrope/media/RtpSession.h"

#include <arpa/inet.h>
#include <re.h>

#include <cstring>

namespace vantrope::media {

namespace {
// RTP ports are taken from the dynamic range.
constexpr uint16_t MinPort = 16384;
constexpr uint16_t MaxPort = 32766;
// The test interface's loss: after encryption, last before the socket.
constexpr int DropLayer = 0;
// The contributing source goes in before encryption, which covers the header.
constexpr int ContributorLayer = 15;
} // namespace

int RtpSession::open(const struct sa &localIp, RtpHandler rtp, RtcpHandler rtcp, void *arg) {
	const int error = rtp_listen(mRtp.out(), IPPROTO_UDP, &localIp, MinPort, MaxPort, true, rtp, rtcp, arg);
	return error ? error : mSecurity.attach(mRtp.get());
}

void RtpSession::close() {
	mDropHelper.reset();
	mContributorHelper.reset();
	mContributor = 0;
	mSecurity.detach();
	mRtp.reset();
	mPeerSsrc = 0;
}

uint16_t RtpSession::localPort() const {
	return mRtp ? sa_port(rtp_local(mRtp.get())) : 0;
}

struct udp_sock *RtpSession::rtpSocket() const {
	return mRtp ? static_cast<struct udp_sock *>(rtp_sock(mRtp.get())) : nullptr;
}

uint32_t RtpSession::ssrc() const {
	return mRtp ? rtp_sess_ssrc(mRtp.get()) : 0;
}

int RtpSession::protect(const StreamProtection &keys) {
	if (keys.txKey.empty() && keys.rxKey.empty()) return 0;
	return mSecurity.protect(keys.suite, keys.txKey, keys.rxKey);
}

void RtpSession::startRtcp(const struct sa &remote, bool mux, uint32_t clockRate) {
	rtcp_set_srate(mRtp.get(), clockRate, clockRate);
	struct sa peer = remote;
	rtcp_enable_mux(mRtp.get(), mux);
	if (!mux) sa_set_port(&peer, static_cast<uint16_t>(sa_port(&remote) + 1));
	rtcp_start(mRtp.get(), "vantrope", &peer);
}

void RtpSession::hookSending(internal::ReHandle<struct udp_helper> &helper, int layer, SendHook hook) {
	if (helper || !mRtp) return;
	udp_register_helper(
	    helper.out(), rtpSocket(), layer, hook, [](struct sa *, struct mbuf *, void *) { return false; }, this);
}

void RtpSession::dropOneIn(unsigned count) {
	mDropOneIn = count;
	if (mDropOneIn) hookSending(mDropHelper, DropLayer, &RtpSession::onDropRtp);
}

void RtpSession::setContributor(uint32_t source) {
	mContributor = source;
	if (mContributor) hookSending(mContributorHelper, ContributorLayer, &RtpSession::onContributedRtp);
}

bool RtpSession::onContributedRtp(int *, struct sa *, struct mbuf *mb, void *arg) {
	const uint32_t source = static_cast<RtpSession *>(arg)->mContributor;
	if (!source || mb->pos < kContributorRoom || mbuf_get_left(mb) < RTP_HEADER_SIZE) return false;
	uint8_t *header = mbuf_buf(mb);
	// RTP of version 2 naming no contributor yet; RTCP on a muxed port has a type of 192 to 223.
	if ((header[0] >> 6) != RTP_VERSION || (header[0] & 0x0f) != 0 || (header[1] >= 192 && header[1] <= 223))
		return false;
	// The fixed header moves back over the free room; the source follows it, before the payload.
	std::memmove(header - kContributorRoom, header, RTP_HEADER_SIZE);
	mb->pos -= kContributorRoom;
	header = mbuf_buf(mb);
	header[0] = static_cast<uint8_t>(header[0] | 1);
	const uint32_t wire = htonl(source);
	std::memcpy(header + RTP_HEADER_SIZE, &wire, sizeof wire);
	return false;
}

const struct rtcp_rr *RtpSession::reportOnUs(const struct rtcp_msg &msg) const {
	if (!mRtp) return nullptr;
	const struct rtcp_rr *blocks = nullptr;
	uint32_t from = 0;
	if (msg.hdr.pt == RTCP_SR) {
		blocks = msg.r.sr.rrv;
		from = msg.r.sr.ssrc;
	} else if (msg.hdr.pt == RTCP_RR) {
		blocks = msg.r.rr.rrv;
		from = msg.r.rr.ssrc;
	}
	// Anyone on the path can send RTCP: a stranger's losses would steer our bit rate.
	if (mPeerSsrc && from != mPeerSsrc) return nullptr;
	const uint32_t ssrc = this->ssrc();
	for (unsigned i = 0; blocks && i < msg.hdr.count; ++i)
		if (blocks[i].ssrc == ssrc) return &blocks[i];
	return nullptr;
}

bool RtpSession::onDropRtp(int *, struct sa *, struct mbuf *, void *arg) {
	auto *self = static_cast<RtpSession *>(arg);
	return self->mDropOneIn && ++self->mSendCount % self->mDropOneIn == 0;
}

} // namespace vantrope::media
