#pragma once

#include <cstddef>
#include <cstdint>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/RtpSecurity.h"

struct rtp_sock;
struct udp_sock;
struct rtp_header;
struct rtcp_msg;
struct rtcp_rr;
struct mbuf;
struct sa;
struct udp_helper;

namespace vantrope::media {

// The RTP and RTCP sockets of one stream and what guards them, which its key
// exchange shares. Network thread only.
class RtpSession {
public:
	using RtpHandler = void (*)(const struct sa *src, const struct rtp_header *hdr, struct mbuf *mb, void *arg);
	using RtcpHandler = void (*)(const struct sa *src, struct rtcp_msg *msg, void *arg);

	RtpSession() = default;
	~RtpSession() { close(); }
	RtpSession(const RtpSession &) = delete;
	RtpSession &operator=(const RtpSession &) = delete;

	// Binds both sockets on a free even port of the dynamic range, hooked from the first
	// datagram: a key exchange may begin before the stream starts. 0 or an errno value.
	int open(const struct sa &localIp, RtpHandler rtp, RtcpHandler rtcp, void *arg);
	void close();
	explicit operator bool() const { return static_cast<bool>(mRtp); }
	struct rtp_sock *get() const {
		return mRtp.get();
	}
	uint16_t localPort() const;
	struct udp_sock *rtpSocket() const;
	uint32_t ssrc() const;
	RtpSecurity &security() { return mSecurity; }
	const RtpSecurity &security() const { return mSecurity; }

	// The keys known at the start, when there are: 0 or an errno value.
	int protect(const StreamProtection &protection);
	// RTCP reports towards the peer, on the next port unless muxed, at the stream's clock rate.
	void startRtcp(const struct sa &remote, bool mux, uint32_t clockRate);
	// Test interface: one RTP packet in this many is lost on the wire, after it took its
	// sequence number and counted as sent (0: none).
	void dropOneIn(unsigned count);
	// The source named as contributing to each RTP packet sent from now (RFC 3550 §5.1, CSRC), as a
	// mixer names whose picture it sends; 0 names none. A packet gets it where its buffer has
	// kContributorRoom bytes free before the header.
	static constexpr size_t kContributorRoom = 4;
	void setContributor(uint32_t source);
	// The source of the peer's RTP, once some came: reports of other sources are not the peer's.
	void hearPeer(uint32_t ssrc) { mPeerSsrc = ssrc; }
	uint32_t peerSsrc() const { return mPeerSsrc; }
	// The block of the peer's sender or receiver report that tells of what we send; null when
	// none does, or when another source than the peer's sent it (any, before the peer sent RTP).
	const struct rtcp_rr *reportOnUs(const struct rtcp_msg &msg) const;

private:
	using SendHook = bool (*)(int *err, struct sa *dst, struct mbuf *mb, void *arg);
	// Each packet sent passes `hook` at `layer` of the RTP socket's helpers, from now on.
	void hookSending(internal::ReHandle<struct udp_helper> &helper, int layer, SendHook hook);
	static bool onDropRtp(int *err, struct sa *dst, struct mbuf *mb, void *arg);
	static bool onContributedRtp(int *err, struct sa *dst, struct mbuf *mb, void *arg);

	internal::ReHandle<struct rtp_sock> mRtp;
	RtpSecurity mSecurity;
	internal::ReHandle<struct udp_helper> mDropHelper;
	internal::ReHandle<struct udp_helper> mContributorHelper;
	uint32_t mContributor = 0;
	unsigned mDropOneIn = 0;
	uint64_t mSendCount = 0;
	uint32_t mPeerSsrc = 0;
};

} // namespace vantrope::media
