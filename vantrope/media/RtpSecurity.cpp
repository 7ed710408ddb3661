#include "vantrope/media/RtpSecurity.h"

#include <openssl/crypto.h>
#include <re.h>

#include "vantrope/zrtp/ZrtpMessage.h"

namespace vantrope::media {

namespace {
// Below RTP's own handling; DTLS listens on a layer of its own.
constexpr int SecurityLayer = 10;

enum class Kind { Rtp, Rtcp, Zrtp, Other };

// RFC 7983: RTP and RTCP start with 128–191, STUN with 0–3, DTLS with 20–63;
// ZRTP with 16 and its magic cookie. RTCP is told from RTP by its packet type (RFC 5761).
Kind kindOf(const struct mbuf *mb) {
	const size_t size = mbuf_get_left(mb);
	const uint8_t *data = mbuf_buf(mb);
	if (size < 2) return Kind::Other;
	if (zrtp::isZrtpPacket({data, size})) return Kind::Zrtp;
	if (data[0] < 128 || data[0] > 191) return Kind::Other;
	return data[1] >= 192 && data[1] <= 223 ? Kind::Rtcp : Kind::Rtp;
}
} // namespace

void wipeKey(SrtpKey &key) {
	if (!key.empty()) OPENSSL_cleanse(key.data(), key.size());
	key.clear();
}

RtpSecurity::~RtpSecurity() {
	detach();
}

int RtpSecurity::attach(struct rtp_sock *rtp) {
	detach();
	int error = udp_register_helper(mRtpHelper.out(), static_cast<struct udp_sock *>(rtp_sock(rtp)), SecurityLayer,
	                                &RtpSecurity::onSend, &RtpSecurity::onReceive, this);
	if (!error && rtcp_sock(rtp))
		error = udp_register_helper(mRtcpHelper.out(), static_cast<struct udp_sock *>(rtcp_sock(rtp)), SecurityLayer,
		                            &RtpSecurity::onSend, &RtpSecurity::onReceive, this);
	return error;
}

void RtpSecurity::detach() {
	mRtpHelper.reset();
	mRtcpHelper.reset();
	mSend.reset();
	mReceive.reset();
	wipeKey(mSendKey);
	wipeKey(mReceiveKey);
	mZrtpReceiver = nullptr;
	mState = State::Clear;
}

void RtpSecurity::hold() {
	if (mState == State::Clear) mState = State::Held;
}

int RtpSecurity::protect(enum srtp_suite suite, const SrtpKey &sendKey, const SrtpKey &receiveKey) {
	// A direction whose key stays (a re-INVITE) keeps its context: a new one would count packets from
	// zero again, reusing the keystream on our side and failing the peer's rollover count on its own.
	const bool sameSuite = mState == State::Protected && suite == mSuite;
	const bool newSend = !sameSuite || !sameKey(sendKey, mSendKey);
	const bool newReceive = !sameSuite || !sameKey(receiveKey, mReceiveKey);
	internal::ReHandle<struct srtp> send, receive;
	int error = newSend ? srtp_alloc(send.out(), suite, sendKey.data(), sendKey.size(), 0) : 0;
	if (!error && newReceive) error = srtp_alloc(receive.out(), suite, receiveKey.data(), receiveKey.size(), 0);
	// Keys that cannot be used leave those in force.
	if (error) return error;
	if (newSend) {
		mSend = std::move(send);
		keep(mSendKey, sendKey);
	}
	if (newReceive) {
		mReceive = std::move(receive);
		keep(mReceiveKey, receiveKey);
	}
	mSuite = suite;
	mState = State::Protected;
	return 0;
}

bool RtpSecurity::sameKey(const SrtpKey &one, const SrtpKey &other) {
	return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

void RtpSecurity::keep(SrtpKey &kept, const SrtpKey &key) {
	wipeKey(kept);
	kept = key;
}

bool RtpSecurity::onSend(int *err, struct sa *, struct mbuf *mb, void *arg) {
	return static_cast<RtpSecurity *>(arg)->send(err, mb);
}

bool RtpSecurity::onReceive(struct sa *, struct mbuf *mb, void *arg) {
	return static_cast<RtpSecurity *>(arg)->receive(mb);
}

bool RtpSecurity::send(int *err, struct mbuf *mb) {
	const Kind kind = kindOf(mb);
	if ((kind != Kind::Rtp && kind != Kind::Rtcp) || mState == State::Clear) return false;
	// Held: taken as sent, and never on the wire.
	if (mState == State::Held) return true;
	*err = kind == Kind::Rtcp ? srtcp_encrypt(mSend.get(), mb) : srtp_encrypt(mSend.get(), mb);
	return false;
}

bool RtpSecurity::receive(struct mbuf *mb) {
	const Kind kind = kindOf(mb);
	if (kind == Kind::Zrtp) {
		if (mZrtpReceiver) mZrtpReceiver(mbuf_buf(mb), mbuf_get_left(mb));
		return true;
	}
	if (kind == Kind::Other || mState == State::Clear) return false;
	// Held, or failing authentication: dropped here.
	const bool refused = mState == State::Held || (kind == Kind::Rtcp ? srtcp_decrypt(mReceive.get(), mb)
	                                                                  : srtp_decrypt(mReceive.get(), mb)) != 0;
	if (refused) mRefused.fetch_add(1, std::memory_order_relaxed);
	return refused;
}

} // namespace vantrope::media
