#include "vantrope/media/RtpSession.h"

#include <re.h>

namespace vantrope::media {

namespace {
// RTP ports are taken from the dynamic range.
constexpr uint16_t MinPort = 16384;
constexpr uint16_t MaxPort = 32766;
// The test interface's loss: after encryption, last before the socket.
constexpr int DropLayer = 0;
} // namespace

int RtpSession::open(const struct sa &localIp, RtpHandler rtp, RtcpHandler rtcp, void *arg) {
	const int error = rtp_listen(mRtp.out(), IPPROTO_UDP, &localIp, MinPort, MaxPort, true, rtp, rtcp, arg);
	return error ? error : mSecurity.attach(mRtp.get());
}

void RtpSession::close() {
	mDropHelper.reset();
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

void RtpSession::dropOneIn(unsigned count) {
	mDropOneIn = count;
	if (mDropOneIn && !mDropHelper && mRtp)
		udp_register_helper(
		    mDropHelper.out(), rtpSocket(), DropLayer, &RtpSession::onDropRtp,
		    [](struct sa *, struct mbuf *, void *) { return false; }, this);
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
