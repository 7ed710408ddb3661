#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "vantrope/zrtp/ZidCache.h"
#include "vantrope/zrtp/ZrtpCrypto.h"
#include "vantrope/zrtp/ZrtpKeyAgreement.h"
#include "vantrope/zrtp/ZrtpMessage.h"

namespace vantrope::zrtp {

// The SRTP protection a finished exchange gives, as libre's srtp_alloc takes it:
// AesCm128HmacSha1_80 is SRTP_AES_CM_128_HMAC_SHA1_80, the _32 one
// SRTP_AES_CM_128_HMAC_SHA1_32; each key is 16 bytes of master key followed by
// 14 of master salt.
enum class SrtpSuite { AesCm128HmacSha1_80, AesCm128HmacSha1_32 };
struct SrtpKeys {
	SrtpSuite suite = SrtpSuite::AesCm128HmacSha1_80;
	Bytes sendKey;
	Bytes receiveKey;
};

struct ZrtpFailure {
	uint32_t code = 0;     // ErrorCode
	bool fromPeer = false; // the peer sent the Error; otherwise we did
};

// One ZRTP exchange (DH mode) on the RTP port of one media stream.
//
// Driving it: the owner lives where the RTP socket does (libre's network
// thread) and, in that thread only,
//  - calls start() once the peer's media address is known;
//  - passes every datagram for which isZrtpPacket() is true to handlePacket();
//  - runs one timer for the session: Host::startTimer(ms) (re)arms it,
//    Host::stopTimer() cancels it, and its expiry calls handleTimeout();
//  - on Host::onSecure installs the SRTP keys (srtp_alloc) for both directions
//    and reports the encryption with localAuthenticationToken();
//  - on Host::onFailed gives up on ZRTP for the stream.
// Host callbacks run inside start/handlePacket/handleTimeout: they may read
// the outcome below but must not call those three nor destroy the session.
// The owner cancels its timer when it destroys the session. Becoming secure
// saves the secrets file right after onSecure: in that thread (an fsync) unless
// the cache saves in the background.
//
// The verification calls below (and every read of the outcome) may come from
// any thread.
//
// The SAS has four B32 characters. The Commit sender (the initiator) reads the
// first two aloud and the responder the last two: localAuthenticationToken()
// is the half this side reads, and remoteAuthenticationTokens() offers four
// choices for the half the other side reads, the right one among three
// decoys, in random order.
class ZrtpSession {
	// What other threads read.
	struct Outcome {
		bool secure = false;
		bool initiator = false;
		std::string sas;
		std::string localToken;
		std::string remoteToken;
		std::list<std::string> remoteChoices;
		bool verified = false;
		std::optional<bool> verdict; // the user's last pick
		bool mismatch = false;
		ZrtpAlgorithmNames names;
		Zid peer{};
	};

public:
	class Host {
	public:
		virtual ~Host() = default;
		virtual void sendPacket(ByteView packet) = 0;
		virtual void startTimer(uint32_t delayMs) = 0;
		virtual void stopTimer() = 0;
		// Both sides hold the keys; the SAS and the flags below are ready.
		virtual void onSecure(const SrtpKeys &keys) {}
		// The exchange is over without keys: an Error was sent or received, or the peer went silent.
		virtual void onFailed(const ZrtpFailure &failure) {}
	};

	struct Options {
		std::vector<KeyAgreement> keyAgreements = {KeyAgreement::X255, KeyAgreement::EC25, KeyAgreement::DH3k};
		std::vector<AuthTag> authTags = {AuthTag::HS80, AuthTag::HS32};
		uint32_t ssrc = 0; // of our RTP stream
		std::string clientId = "OrviaDesk";
	};

	enum class State {
		Idle,
		Discovery,    // Hello sent, waiting for the peer's and for its HelloACK
		CommitSent,   // we would be initiator
		WaitDhPart2,  // responder: DHPart1 sent
		WaitConfirm1, // initiator: DHPart2 sent
		WaitConfirm2, // responder: Confirm1 sent
		WaitConf2Ack, // initiator: Confirm2 sent
		Secure,
		Failed,
	};

	// Retransmission: Hello every 50 ms doubling to 200 ms, Commit, DHPart2
	// and Confirm2 every 150 ms doubling to 1200 ms, up to these counts.
	static constexpr int HelloRetries = 20;
	static constexpr int MessageRetries = 10;

	ZrtpSession(std::shared_ptr<ZidCache> cache, Host &host, Options options);
	~ZrtpSession();
	ZrtpSession(const ZrtpSession &) = delete;
	ZrtpSession &operator=(const ZrtpSession &) = delete;

	void start();
	void handlePacket(ByteView datagram);
	// SHA-256 of our Hello in hex, for the SDP's "a=zrtp-hash" (RFC 6189, 8.1).
	std::string helloHash() const;
	// The peer's "a=zrtp-hash" value without its version: a Hello that does not
	// hash to it was changed on the way and is dropped.
	void setPeerHelloHash(const std::string &hash);
	void handleTimeout();
	State state() const { return mState; }

	// The outcome; empty or false until secure.
	bool isSecure() const { return outcome(&Outcome::secure); }
	bool isInitiator() const { return outcome(&Outcome::initiator); }
	std::string sas() const { return outcome(&Outcome::sas); } // all four characters
	std::string localAuthenticationToken() const { return outcome(&Outcome::localToken); }
	std::list<std::string> remoteAuthenticationTokens() const { return outcome(&Outcome::remoteChoices); }
	// The user's pick among remoteAuthenticationTokens(), or " " for "No match".
	// The right one marks the SAS verified, here and in the cache; anything
	// else clears that mark. Returns the verdict, which the call reports.
	bool checkAuthenticationTokenSelected(const std::string &token);
	// The user postponed the comparison: nothing changes.
	void skipZrtpAuthentication() {}
	// Verified by the user now, or earlier when the cache says so on both
	// sides and the retained secret matched.
	bool authenticationTokenVerified() const { return outcome(&Outcome::verified); }
	// We held a secret for this peer and it presented none matching: the SAS
	// must be compared again.
	bool cacheMismatch() const { return outcome(&Outcome::mismatch); }
	ZrtpAlgorithmNames algorithmNames() const { return outcome(&Outcome::names); }
	Zid peerZid() const { return outcome(&Outcome::peer); }
	bool isPostQuantum() const { return false; }

private:
	struct Timing {
		uint32_t firstMs;
		uint32_t capMs;
		int retries;
	};
	static constexpr Timing HelloTiming{50, 200, HelloRetries};
	static constexpr Timing MessageTiming{150, 1200, MessageRetries};

	void send(ByteView message);
	void sendWithRetransmission(Bytes message, const Timing &timing);
	void stopRetransmission();
	void fail(uint32_t code, bool fromPeer);
	void drop(const char *why);

	void onHello(ByteView raw);
	void onHelloAck();
	void maybeCommit();
	void onCommit(ByteView raw);
	void onDhPart1(ByteView raw);
	void onDhPart2(ByteView raw);
	void onConfirm(ByteView raw, MessageType type);
	void onConf2Ack();
	void onError(ByteView raw);

	// The algorithm of each type the Commit chose that we do not support, as its error code; 0 when all are.
	uint32_t unsupportedAlgorithm(const AlgorithmChoice &choice) const;
	void prepareKeyAgreement();
	Bytes buildDhPart(MessageType type);
	Bytes buildConfirm(MessageType type) const;
	void deriveKeys(const Bytes &dhResult);
	std::optional<Hash> sharedSecret() const;
	void becomeSecure();

	std::shared_ptr<ZidCache> mCache;
	Host &mHost;
	Options mOptions;
	AlgorithmLists mOffered;
	State mState = State::Idle;
	uint16_t mSequence = 0;
	Hash mH0{}, mH1{}, mH2{}, mH3{};

	Bytes mHello;
	std::string mPeerHelloHash;
	std::optional<Hello> mPeerHello;
	Bytes mPeerHelloRaw;
	bool mHelloAcked = false;

	Bytes mRetransmitted;
	Timing mTiming = HelloTiming;
	uint32_t mDelayMs = 0;
	int mRetries = 0;
	Bytes mErrorSent;

	bool mInitiator = false;
	AlgorithmChoice mChoice;
	std::unique_ptr<ZrtpKeyAgreement> mKeyAgreement;
	ZidCache::Secrets mSecrets; // as read when our DHPart was built
	Bytes mCommit;              // ours as initiator, the peer's as responder
	Hash mPeerHvi{};
	Hash mPeerH2{};
	Bytes mDhPart1;
	Bytes mDhPart2;
	Hash mPeerH1{};
	Bytes mConfirm;     // ours, resent on a repeated DHPart2 (responder)
	Bytes mPeerConfirm; // the peer's Confirm2, answered again with Conf2ACK (responder)
	bool mPeerVerified = false;
	uint32_t mPeerCacheExpiry = 0;

	bool mMismatch = false;
	bool mSecretMatched = false;
	Bytes mMacKeyI, mMacKeyR, mZrtpKeyI, mZrtpKeyR;
	Bytes mSrtpI, mSrtpR; // master key | salt
	Bytes mSessionKey;    // ZRTPSess, for further streams of the call
	Bytes mNewSecret;     // rs1 to retain
	std::string mSas;

	template <class T> T outcome(T Outcome::*field) const {
		std::lock_guard<std::mutex> lock(mOutcomeMutex);
		return mOutcome.*field;
	}
	mutable std::mutex mOutcomeMutex;
	Outcome mOutcome;
	// Orders the save of the new secret and of the user's verdict.
	std::mutex mCacheMutex;
	bool mCacheWritten = false;
};

} // namespace vantrope::zrtp
