#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "vantrope/internal/ReHandle.h"

namespace vantrope::media {

// Master key and salt of one direction: 30 bytes for the AES-128 suites.
using SrtpKey = std::vector<uint8_t>;
// Overwrites a key before it is let go, and empties it.
void wipeKey(SrtpKey &key);

// How a stream starts protected: the keys known at the start (SDES; empty: as its
// RtpSecurity stands) and whether RTCP shares the RTP port (RFC 5761).
struct StreamProtection {
	SrtpKey txKey;
	SrtpKey rxKey;
	enum srtp_suite suite = SRTP_AES_CM_128_HMAC_SHA1_80;
	bool rtcpMux = false;
};

// What passes the RTP and RTCP sockets of one stream: RTP as it is, nothing
// while keys are awaited, or SRTP and SRTCP once they are set. It also sorts
// what shares the RTP port: ZRTP packets go to their receiver, DTLS and STUN
// to the handlers of their own. Network thread only, but for refused().
class RtpSecurity {
public:
	using Receiver = std::function<void(const uint8_t *data, size_t size)>;

	RtpSecurity() = default;
	~RtpSecurity();
	RtpSecurity(const RtpSecurity &) = delete;
	RtpSecurity &operator=(const RtpSecurity &) = delete;

	// Hooks into both sockets of `rtp`, in the clear. 0 or an errno value.
	int attach(struct rtp_sock *rtp);
	// Unhooks, forgets the keys and the receiver: back to the clear.
	void detach();
	// No media in or out until protect(): DTLS-SRTP, or ZRTP that must not fall back to the clear.
	void hold();
	// SRTP and SRTCP with these keys from now on; a direction whose key is the one in force goes on
	// as it was. 0 or an errno value, with the keys in force kept.
	int protect(enum srtp_suite suite, const SrtpKey &sendKey, const SrtpKey &receiveKey);
	bool isProtected() const { return mState == State::Protected; }
	// The SRTP suite in force, by its SDP name; empty in the clear.
	const char *suiteName() const { return isProtected() ? srtp_suite_name(mSuite) : ""; }
	// Whether media may be sent now.
	bool letsMediaOut() const { return mState != State::Held; }
	// Where the ZRTP packets of the RTP port go; without a receiver they are dropped.
	void setZrtpReceiver(Receiver receiver) { mZrtpReceiver = std::move(receiver); }
	// Datagrams dropped: failing authentication, or arriving while held.
	uint64_t refused() const { return mRefused.load(std::memory_order_relaxed); }

private:
	enum class State { Clear, Held, Protected };
	static bool onSend(int *err, struct sa *dst, struct mbuf *mb, void *arg);
	static bool onReceive(struct sa *src, struct mbuf *mb, void *arg);
	bool send(int *err, struct mbuf *mb);
	bool receive(struct mbuf *mb);
	static bool sameKey(const SrtpKey &one, const SrtpKey &other);
	static void keep(SrtpKey &kept, const SrtpKey &key);

	State mState = State::Clear;
	internal::ReHandle<struct udp_helper> mRtpHelper;
	internal::ReHandle<struct udp_helper> mRtcpHelper;
	internal::ReHandle<struct srtp> mSend;
	internal::ReHandle<struct srtp> mReceive;
	// The keys of the contexts in force, to tell a re-INVITE that keeps them from one that changes them.
	enum srtp_suite mSuite = SRTP_AES_CM_128_HMAC_SHA1_80;
	SrtpKey mSendKey;
	SrtpKey mReceiveKey;
	Receiver mZrtpReceiver;
	std::atomic<uint64_t> mRefused{0};
};

} // namespace vantrope::media
