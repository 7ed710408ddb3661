/*
 * Runs one key agreement as a state machine driven from outside: received datagrams enter through
 * handlePacket, timer expiries through handleTimeout, and replies, timer requests and results
 * leave through the Host. Either side may begin as initiator; onCommit can turn it into responder,
 * and from then on mInitiator decides which keys, roles and stored messages are used. Messages are
 * kept as the exact bytes sent or received, because later hashes, MACs and repeat checks run over
 * them. A dropped packet leaves state and timer as they were, whereas fail() ends the exchange.
 * Only the outcome and the cache save are shared with other threads, under two mutexes.
 */
#include "vantrope/zrtp/ZrtpSession.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <openssl/crypto.h>

#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/ZrtpKeyDerivation.h"

namespace vantrope::zrtp {

namespace {
constexpr uint32_t NeverExpires = 0xFFFFFFFF;

// Clearing alone would leave the bytes in the released buffer, so they are overwritten first, with
// a call the optimizer does not remove.
void wipe(Bytes &secret) {
	if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
	secret.clear();
}

template <size_t N> void wipe(std::array<uint8_t, N> &secret) {
	OPENSSL_cleanse(secret.data(), N);
}

// The bound must not be zero. For the bounds used here (32, 4, 3 and 2) the remainder is uniform,
// except for 3, where one value in 2^32 is left over.
uint32_t randomBelow(uint32_t bound) {
	uint32_t value = 0;
	randomBytes({reinterpret_cast<uint8_t *>(&value), sizeof value});
	return value % bound;
}

std::string hexCode(uint32_t code) {
	char text[16];
	snprintf(text, sizeof text, "0x%x", code);
	return text;
}
} // namespace

ZrtpSession::ZrtpSession(std::shared_ptr<ZidCache> cache, Host &host, Options options) :
    mCache(std::move(cache)), mHost(host), mOptions(std::move(options)),
    mOffered(localAlgorithms(mOptions.keyAgreements, mOptions.authTags)) {
	// The chain is revealed backwards: Hello carries H3, Commit H2, DHPart H1 and Confirm H0. Each
	// message is sealed with the value one step further back than the one it carries, so the peer
	// can check its MAC only once a later message discloses that key.
	randomBytes(mH0);
	mH1 = sha256({mH0});
	mH2 = sha256({mH1});
	mH3 = sha256({mH2});
	// The counter starts at a random value and wraps from 65535 to 0.
	randomBytes({reinterpret_cast<uint8_t *>(&mSequence), sizeof mSequence});

	Hello hello;
	hello.clientId = mOptions.clientId;
	hello.h3 = mH3;
	hello.zid = mCache->zid();
	hello.algorithms = mOffered;
	// Encoded and sealed once, then never changed: helloHash, the peer's hvi and the total hash
	// all depend on these same bytes.
	mHello = hello.encode();
	sealMac(mHello, mH2);
}

// H0 is the root from which H1, H2 and H3 can be recomputed, so it is wiped with the derived keys.
ZrtpSession::~ZrtpSession() {
	wipe(mH0);
	for (Bytes *secret : {&mMacKeyI, &mMacKeyR, &mZrtpKeyI, &mZrtpKeyR, &mSrtpI, &mSrtpR, &mSessionKey, &mNewSecret})
		wipe(*secret);
}

// Covers the sealed message including its MAC, and is available before start().
std::string ZrtpSession::helloHash() const {
	return toHex(sha256({mHello}));
}

// Lowercased so that it can be compared as text with the output of toHex in onHello. While it
// stays empty, that check is skipped.
void ZrtpSession::setPeerHelloHash(const std::string &hash) {
	mPeerHelloHash = hash;
	std::transform(mPeerHelloHash.begin(), mPeerHelloHash.end(), mPeerHelloHash.begin(),
	               [](unsigned char c) { return char(std::tolower(c)); });
}

void ZrtpSession::start() {
	if (mState != State::Idle) return;
	mState = State::Discovery;
	sendWithRetransmission(mHello, HelloTiming);
}

// Each transmission takes a new sequence number, so a repeated message is framed again around the
// same bytes.
void ZrtpSession::send(ByteView message) {
	const Bytes packet = framePacket(mSequence++, mOptions.ssrc, message);
	mHost.sendPacket(packet);
}

// Replaces whatever was being repeated and rearms the timer. The message must not be empty, since
// an empty mRetransmitted means that nothing is outstanding.
void ZrtpSession::sendWithRetransmission(Bytes message, const Timing &timing) {
	mRetransmitted = std::move(message);
	mTiming = timing;
	mDelayMs = timing.firstMs;
	mRetries = 0;
	send(mRetransmitted);
	mHost.startTimer(mDelayMs);
}

// Does nothing when no message is outstanding, so callers need not know whether the timer runs.
void ZrtpSession::stopRetransmission() {
	if (mRetransmitted.empty()) return;
	mRetransmitted.clear();
	mHost.stopTimer();
}

// An expiry that arrives after the message was answered finds nothing to resend and is ignored.
// With 20 retries, Hello goes out 21 times, and the exchange fails about 3950 ms after the first
// one.
void ZrtpSession::handleTimeout() {
	if (mRetransmitted.empty() || mState == State::Secure || mState == State::Failed) return;
	if (mRetries >= mTiming.retries) {
		fail(ErrorCode::ProtocolTimeout, false);
		return;
	}
	++mRetries;
	// Hello waits 50, 100, 200, 200 ms and so on; the other messages wait 150, 300, 600, 1200,
	// 1200 ms.
	mDelayMs = std::min(mDelayMs * 2, mTiming.capMs);
	send(mRetransmitted);
	mHost.startTimer(mDelayMs);
}

void ZrtpSession::drop(const char *why) {
	internal::logDebug(std::string("ZRTP: packet dropped: ") + why);
}

// The state changes before onFailed runs, so the host already sees Failed. Our own Error is kept
// because handlePacket repeats it to a peer that goes on sending; after an Error from the peer
// there is none to repeat.
void ZrtpSession::fail(uint32_t code, bool fromPeer) {
	stopRetransmission();
	mState = State::Failed;
	internal::logWarning("ZRTP: exchange failed, " + std::string(fromPeer ? "the peer reported " : "") +
	                     errorText(code) + " (" + hexCode(code) + ")");
	if (!fromPeer) {
		mErrorSent = ErrorMessage{code}.encode();
		send(mErrorSent);
	}
	mHost.onFailed({code, fromPeer});
}

void ZrtpSession::handlePacket(ByteView datagram) {
	// Until start() has sent our Hello, nothing is answered.
	if (mState == State::Idle) return;
	const auto packet = unframePacket(datagram);
	if (!packet) return drop("bad framing or CRC");
	const auto type = messageType(packet->message);
	if (!type) return drop("bad message length");
	const ByteView raw = packet->message;

	if (mState == State::Failed) {
		// Our Error again for a peer that did not get it; an Error of its own is acknowledged.
		if (*type == MessageType::Error)
			send(encodeBare(MessageType::ErrorAck));
		else if (*type != MessageType::ErrorAck && !mErrorSent.empty())
			send(mErrorSent);
		return;
	}
	switch (*type) {
	case MessageType::Hello:
		return onHello(raw);
	case MessageType::HelloAck:
		return onHelloAck();
	case MessageType::Commit:
		return onCommit(raw);
	case MessageType::DhPart1:
		return onDhPart1(raw);
	case MessageType::DhPart2:
		return onDhPart2(raw);
	case MessageType::Confirm1:
	case MessageType::Confirm2:
		return onConfirm(raw, *type);
	case MessageType::Conf2Ack:
		return onConf2Ack();
	case MessageType::Error:
		return onError(raw);
	case MessageType::GoClear:
		// Media never falls back to clear.
		if (mState == State::Secure) send(ErrorMessage{ErrorCode::GoClearNotAllowed}.encode());
		return;
	case MessageType::ErrorAck:
	case MessageType::ClearAck:
	case MessageType::Other:
		return;
	}
}

void ZrtpSession::onHello(ByteView raw) {
	if (mPeerHello) {
		// A retransmission: our HelloACK was lost.
		if (sameBytes(raw, mPeerHelloRaw)) send(encodeBare(MessageType::HelloAck));
		return;
	}
	if (mState != State::Discovery) return;
	if (!mPeerHelloHash.empty() && toHex(sha256({raw})) != mPeerHelloHash)
		return drop("Hello other than the one the peer's SDP announced");
	auto hello = Hello::decode(raw);
	if (!hello) return drop("malformed Hello");
	// A newer peer falls back to our version when it sees our Hello.
	if (hello->version > ProtocolVersion) return drop("Hello of a newer version");
	// What remains sorts below our version, "1.00" for instance. That ends the exchange, while a
	// higher version only drops the packet and leaves our Hello repeating.
	if (hello->version != ProtocolVersion) return fail(ErrorCode::UnsupportedVersion, false);
	if (hello->zid == mCache->zid()) return fail(ErrorCode::EqualZids, false);
	mPeerHello = std::move(hello);
	// The received bytes are kept beside the decoded form: the MAC check, the hvi and the total
	// hash need them unaltered.
	mPeerHelloRaw.assign(raw.begin(), raw.end());
	send(encodeBare(MessageType::HelloAck));
	maybeCommit();
}

// Stops only the repetition of our Hello; the peer's own Hello may still be on its way, and then
// maybeCommit waits for it.
void ZrtpSession::onHelloAck() {
	if (mState != State::Discovery || mHelloAcked) return;
	mHelloAcked = true;
	stopRetransmission();
	maybeCommit();
}

// Both sides commit once they know each other; the contention rule of onCommit picks one.
void ZrtpSession::maybeCommit() {
	// Called from both onHello and onHelloAck, so whichever of the two arrives last triggers the
	// Commit.
	if (mState != State::Discovery || !mPeerHello || !mHelloAcked) return;
	mInitiator = true;
	mChoice = chooseAlgorithms(mOffered, mPeerHello->algorithms);
	prepareKeyAgreement();
	// DHPart2 has to exist before the Commit, whose hvi is a hash over it. The same bytes are sent
	// later, in onDhPart1; a rebuilt message would no longer match the hvi.
	mDhPart2 = buildDhPart(MessageType::DhPart2);
	Commit commit;
	commit.h2 = mH2;
	commit.zid = mCache->zid();
	commit.algorithms = mChoice;
	commit.hvi = sha256({mDhPart2, mPeerHelloRaw});
	mCommit = commit.encode();
	sealMac(mCommit, mH1);
	mState = State::CommitSent;
	sendWithRetransmission(mCommit, MessageTiming);
}

// Returns the code of the first type that fails. The table is indexed by AlgorithmType, so its
// order must follow that enum.
uint32_t ZrtpSession::unsupportedAlgorithm(const AlgorithmChoice &choice) const {
	static constexpr uint32_t codes[AlgorithmTypeCount] = {
	    ErrorCode::HashNotSupported, ErrorCode::CipherNotSupported, ErrorCode::AuthTagNotSupported,
	    ErrorCode::KeyExchangeNotSupported, ErrorCode::SasNotSupported};
	for (int type = 0; type < AlgorithmTypeCount; ++type)
		if (std::find(mOffered[type].begin(), mOffered[type].end(), choice[type]) == mOffered[type].end())
			return codes[type];
	return 0;
}

void ZrtpSession::prepareKeyAgreement() {
	// The result is dereferenced unchecked, so the choice must already be a known one; onCommit
	// therefore runs unsupportedAlgorithm first. An object of the same type is reused, one of
	// another type replaced.
	const KeyAgreement type = *keyAgreementFromWire(mChoice[int(AlgorithmType::KeyAgreement)]);
	if (!mKeyAgreement || mKeyAgreement->type() != type) mKeyAgreement = std::make_unique<ZrtpKeyAgreement>(type);
}

void ZrtpSession::onCommit(ByteView raw) {
	if (mState == State::WaitDhPart2) {
		// The initiator did not get our DHPart1.
		if (sameBytes(raw, mCommit)) send(mDhPart1);
		return;
	}
	// A Commit is also accepted in Discovery, before our Hello was acknowledged, since the peer
	// must have our Hello to send one.
	if (mState != State::Discovery && mState != State::CommitSent) return;
	if (!mPeerHello) return drop("Commit before Hello");
	const auto commit = Commit::decode(raw);
	if (!commit) return drop("malformed Commit");
	if (commit->zid != mPeerHello->zid) return drop("Commit of another ZID");
	if (!sameBytes(sha256({commit->h2}), mPeerHello->h3)) return drop("Commit outside the peer's hash chain");
	// H2 is genuine: a Hello it does not authenticate was altered on the way.
	if (!macValid(mPeerHelloRaw, commit->h2)) return fail(ErrorCode::HelloComponentsMismatch, false);

	const bool dhMode = commit->algorithms[int(AlgorithmType::KeyAgreement)] != "Mult" &&
	                    commit->algorithms[int(AlgorithmType::KeyAgreement)] != "Prsh";
	if (mState == State::CommitSent) {
		// Contention: a DH Commit beats the others, then the higher hvi.
		if (!dhMode) return;
		// If our hvi begins with 3a and the peer's with 7f, ours is lower and we go on as
		// responder. In the reverse case the peer's Commit is ignored and ours keeps repeating;
		// the peer, applying the same rule, yields.
		const Hash ours = sha256({mDhPart2, mPeerHelloRaw});
		if (!std::lexicographical_compare(ours.begin(), ours.end(), commit->hvi.begin(), commit->hvi.end())) return;
	}
	if (const uint32_t code = unsupportedAlgorithm(commit->algorithms)) return fail(code, false);

	// Ends the repetition of our Hello or of our losing Commit, whichever was outstanding.
	stopRetransmission();
	mInitiator = false;
	mChoice = commit->algorithms;
	mCommit.assign(raw.begin(), raw.end());
	mPeerH2 = commit->h2;
	mPeerHvi = commit->hvi;
	// This held the DHPart2 of our own abandoned Commit; as responder the field is for the
	// initiator's.
	mDhPart2.clear();
	prepareKeyAgreement();
	mDhPart1 = buildDhPart(MessageType::DhPart1);
	mState = State::WaitDhPart2;
	// Sent without a timer: if it is lost, the initiator repeats its Commit and the branch at the
	// top sends it again.
	send(mDhPart1);
}

void ZrtpSession::onDhPart1(ByteView raw) {
	if (mState != State::CommitSent) return;
	const auto part = DhPart::decode(raw);
	if (!part || part->publicValue.size() != ZrtpKeyAgreement::publicValueSize(mKeyAgreement->type()))
		return drop("malformed DHPart1");
	// The responder's Commit, if it sent one, was not used, so H2 is computed from H1 and a second
	// hash must give the H3 of its Hello.
	const Hash h2 = sha256({part->h1});
	if (!sameBytes(sha256({h2}), mPeerHello->h3)) return drop("DHPart1 outside the peer's hash chain");
	if (!macValid(mPeerHelloRaw, h2)) return fail(ErrorCode::HelloComponentsMismatch, false);
	Bytes dhResult = mKeyAgreement->agree(part->publicValue);
	// An empty result means that the key agreement refused the peer's public value.
	if (dhResult.empty()) return fail(ErrorCode::BadPublicValue, false);

	stopRetransmission();
	// Both DHParts and the Commit must be in place before deriveKeys, which hashes them and looks
	// up the peer's secret ids in them.
	mDhPart1.assign(raw.begin(), raw.end());
	mPeerH1 = part->h1;
	deriveKeys(dhResult);
	wipe(dhResult);
	mState = State::WaitConfirm1;
	sendWithRetransmission(mDhPart2, MessageTiming);
}

void ZrtpSession::onDhPart2(ByteView raw) {
	// Confirm1 is resent from storage, because building it again would draw another IV and give
	// different bytes.
	if (mState == State::WaitConfirm2) {
		// The initiator did not get our Confirm1.
		if (sameBytes(raw, mDhPart2)) send(mConfirm);
		return;
	}
	if (mState != State::WaitDhPart2) return;
	const auto part = DhPart::decode(raw);
	if (!part || part->publicValue.size() != ZrtpKeyAgreement::publicValueSize(mKeyAgreement->type()))
		return drop("malformed DHPart2");
	if (!sameBytes(sha256({part->h1}), mPeerH2)) return drop("DHPart2 outside the peer's hash chain");
	// H1 is genuine: the Commit it does not authenticate was altered on the way.
	if (!macValid(mCommit, part->h1)) return fail(ErrorCode::AuthenticationError, false);
	// The Commit promised this hash before the initiator had seen our public value. It covers the
	// DHPart2 followed by our Hello, the order maybeCommit uses on the other side.
	if (!sameBytes(sha256({raw, mHello}), mPeerHvi)) return fail(ErrorCode::HviMismatch, false);
	Bytes dhResult = mKeyAgreement->agree(part->publicValue);
	if (dhResult.empty()) return fail(ErrorCode::BadPublicValue, false);

	mDhPart2.assign(raw.begin(), raw.end());
	mPeerH1 = part->h1;
	deriveKeys(dhResult);
	wipe(dhResult);
	mConfirm = buildConfirm(MessageType::Confirm1);
	mState = State::WaitConfirm2;
	send(mConfirm);
}

void ZrtpSession::onConfirm(ByteView raw, MessageType type) {
	const bool fromResponder = type == MessageType::Confirm1;
	if (!fromResponder && mState == State::Secure && !mInitiator) {
		// The initiator did not get our Conf2ACK.
		if (sameBytes(raw, mPeerConfirm)) send(encodeBare(MessageType::Conf2Ack));
		return;
	}
	if (mState != (fromResponder ? State::WaitConfirm1 : State::WaitConfirm2)) return;
	const auto confirm = Confirm::decode(raw);
	if (!confirm) return drop("malformed Confirm");
	// Keys go by the sender's role: Confirm1 comes from the responder, Confirm2 from the
	// initiator. The MAC is checked before anything is decrypted.
	const Bytes &macKey = fromResponder ? mMacKeyR : mMacKeyI;
	if (!sameBytes(truncatedMac(macKey, confirm->encrypted), confirm->confirmMac))
		return fail(ErrorCode::AuthenticationError, false);
	Bytes plain = aesCfb(fromResponder ? mZrtpKeyR : mZrtpKeyI, confirm->iv, confirm->encrypted, false);
	const auto body = ConfirmBody::decode(plain);
	wipe(plain);
	if (!body) return fail(ErrorCode::MalformedPacket, false);
	// H0 closes the peer's hash chain and authenticates its DHPart at last.
	const Bytes &peerDhPart = fromResponder ? mDhPart1 : mDhPart2;
	if (!sameBytes(sha256({body->h0}), mPeerH1) || !macValid(peerDhPart, body->h0))
		return fail(ErrorCode::AuthenticationError, false);
	mPeerVerified = body->sasVerified;
	mPeerCacheExpiry = body->cacheExpiry;

	if (fromResponder) {
		stopRetransmission();
		mState = State::WaitConf2Ack;
		// The timer repeats these same bytes, which lets the responder recognize a repeat by
		// comparing it with mPeerConfirm.
		sendWithRetransmission(buildConfirm(MessageType::Confirm2), MessageTiming);
	} else {
		mPeerConfirm.assign(raw.begin(), raw.end());
		send(encodeBare(MessageType::Conf2Ack));
		// The responder does not wait to learn whether its Conf2ACK arrived; the branch at the top
		// answers a repeated Confirm2 while already Secure.
		becomeSecure();
	}
}

void ZrtpSession::onConf2Ack() {
	if (mState != State::WaitConf2Ack) return;
	stopRetransmission();
	becomeSecure();
}

void ZrtpSession::onError(ByteView raw) {
	// Once secure, an unauthenticated Error cannot take the keys away.
	if (mState == State::Secure) return;
	const auto error = ErrorMessage::decode(raw);
	if (!error) return drop("malformed Error");
	send(encodeBare(MessageType::ErrorAck));
	// Passing true keeps fail() from answering an Error with another Error.
	fail(error->code, true);
}

Bytes ZrtpSession::buildDhPart(MessageType type) {
	// Each side proves it holds a secret without showing it: MAC(secret, role).
	const bool responder = type == MessageType::DhPart1;
	const std::string_view role = responder ? "Responder" : "Initiator";
	// Kept until the end of the exchange: sharedSecret must compare the same secrets whose ids
	// went out in this message.
	mSecrets = mCache->secrets(mPeerHello->zid);
	// A missing secret yields a random id of the same size, so the peer cannot tell from the
	// message whether we hold one.
	auto secretId = [role](const std::optional<Hash> &secret) {
		Mac id;
		if (secret)
			id = truncatedMac(*secret, view(role));
		else
			randomBytes(id);
		return id;
	};
	DhPart part;
	part.h1 = mH1;
	part.rs1Id = secretId(mSecrets.rs1);
	part.rs2Id = secretId(mSecrets.rs2);
	// No auxiliary or PBX secret: random ids, as for a missing secret.
	part.auxSecretId = secretId(std::nullopt);
	part.pbxSecretId = secretId(std::nullopt);
	part.publicValue = mKeyAgreement->publicValue();
	Bytes message = part.encode(type);
	sealMac(message, mH0);
	return message;
}

std::optional<Hash> ZrtpSession::sharedSecret() const {
	// The initiator's rs1 is tried first, then its rs2, so that both sides
	// settle on the same value even when their caches are out of step.
	const auto peer = DhPart::decode(mInitiator ? mDhPart1 : mDhPart2);
	if (!peer) return std::nullopt;
	// Suppose the initiator holds rs1 = B and rs2 = A, the responder only rs1 = A. The initiator
	// finds no match for B, then matches A. The responder finds nothing for the initiator's first
	// id, then matches A on the second, so both return A.
	const std::optional<Hash> mine[] = {mSecrets.rs1, mSecrets.rs2};
	if (mInitiator) {
		for (const auto &secret : mine) {
			if (!secret) continue;
			// Recomputed with the peer's role, since the peer made its ids under that name; our
			// own role would never match.
			const Mac id = truncatedMac(*secret, view("Responder"));
			if (sameBytes(id, peer->rs1Id) || sameBytes(id, peer->rs2Id)) return secret;
		}
	} else {
		for (const Mac *peerId : {&peer->rs1Id, &peer->rs2Id})
			for (const auto &secret : mine)
				if (secret && sameBytes(truncatedMac(*secret, view("Initiator")), *peerId)) return secret;
	}
	return std::nullopt;
}

// Needs mInitiator and the stored messages settled. Both sides order ZIDs and messages by role
// rather than by "ours" and "theirs", so they arrive at the same keys.
void ZrtpSession::deriveKeys(const Bytes &dhResult) {
	const Zid &zidI = mInitiator ? mCache->zid() : mPeerHello->zid;
	const Zid &zidR = mInitiator ? mPeerHello->zid : mCache->zid();
	const Bytes &responderHello = mInitiator ? mPeerHelloRaw : mHello;
	const Hash totalHash = sha256({responderHello, mCommit, mDhPart1, mDhPart2});
	const Bytes context = kdfContext(zidI, zidR, totalHash);

	std::optional<Hash> s1 = sharedSecret();
	mSecretMatched = s1.has_value();
	// With no cached secret, as on a first call, this stays false; it is true only when we held
	// one and none matched.
	mMismatch = !s1 && (mSecrets.rs1 || mSecrets.rs2);
	Hash s0 = deriveS0(dhResult, zidI, zidR, totalHash, s1);
	if (s1) wipe(*s1);

	auto derive = [&](std::string_view label, unsigned bits) { return kdf(s0, label, context, bits); };
	mSessionKey = derive("ZRTP Session Key", 256);
	mMacKeyI = derive("Initiator HMAC key", 256);
	mMacKeyR = derive("Responder HMAC key", 256);
	mZrtpKeyI = derive("Initiator ZRTP key", 128);
	mZrtpKeyR = derive("Responder ZRTP key", 128);
	mSrtpI = derive("Initiator SRTP master key", 128);
	Bytes salt = derive("Initiator SRTP master salt", 112);
	// 128 bits of key and 112 of salt make the 30 bytes that SrtpKeys expects.
	mSrtpI.insert(mSrtpI.end(), salt.begin(), salt.end());
	wipe(salt);
	mSrtpR = derive("Responder SRTP master key", 128);
	salt = derive("Responder SRTP master salt", 112);
	mSrtpR.insert(mSrtpR.end(), salt.begin(), salt.end());
	wipe(salt);
	mNewSecret = derive("retained secret", 256);
	mSas = sasBase32(sasValue(s0, context));
	wipe(s0);
}

Bytes ZrtpSession::buildConfirm(MessageType type) const {
	ConfirmBody body;
	body.h0 = mH0;
	// Our user compared the SAS on an earlier call whose secret still holds.
	body.sasVerified = mSecrets.verified && !mMismatch;
	body.cacheExpiry = NeverExpires;
	Confirm confirm;
	randomBytes(confirm.iv);
	Bytes plain = body.encode();
	// Our own role's keys, the ones onConfirm selects on the other side. The plaintext holds H0,
	// hence the wipe; the MAC is taken over the ciphertext.
	confirm.encrypted = aesCfb(mInitiator ? mZrtpKeyI : mZrtpKeyR, confirm.iv, plain, true);
	wipe(plain);
	confirm.confirmMac = truncatedMac(mInitiator ? mMacKeyI : mMacKeyR, confirm.encrypted);
	return confirm.encode(type);
}

void ZrtpSession::becomeSecure() {
	mState = State::Secure;
	const bool cachedVerified = mSecrets.verified && !mMismatch;

	Outcome outcome;
	outcome.secure = true;
	outcome.initiator = mInitiator;
	outcome.sas = mSas;
	// For a SAS of "abcd" the initiator reads "ab" and expects "cd"; the responder does the
	// reverse.
	outcome.localToken = mInitiator ? mSas.substr(0, 2) : mSas.substr(2, 2);
	outcome.remoteToken = mInitiator ? mSas.substr(2, 2) : mSas.substr(0, 2);
	std::vector<std::string> choices = {outcome.remoteToken};
	while (choices.size() < 4) {
		const std::string decoy = {base32Character(randomBelow(32)), base32Character(randomBelow(32))};
		// A decoy equal to the right token or to an earlier decoy is drawn again, so the four
		// choices differ.
		if (std::find(choices.begin(), choices.end(), decoy) == choices.end()) choices.push_back(decoy);
	}
	for (size_t i = choices.size() - 1; i > 0; --i)
		std::swap(choices[i], choices[randomBelow(uint32_t(i + 1))]);
	outcome.remoteChoices.assign(choices.begin(), choices.end());
	// All three are needed: our earlier comparison, a secret matched in this exchange, and the
	// peer's own verified flag from its Confirm.
	outcome.verified = cachedVerified && mSecretMatched && mPeerVerified;
	outcome.mismatch = mMismatch;
	outcome.names = {
	    displayName(mChoice[int(AlgorithmType::Cipher)]), displayName(mChoice[int(AlgorithmType::KeyAgreement)]),
	    displayName(mChoice[int(AlgorithmType::Hash)]),   displayName(mChoice[int(AlgorithmType::AuthTag)]),
	    displayName(mChoice[int(AlgorithmType::Sas)]),    false};
	outcome.peer = mPeerHello->zid;
	{
		// Published before onSecure, because the host may read the outcome inside that callback.
		// The lock ends with this block, since those reads take the same mutex.
		std::lock_guard<std::mutex> lock(mOutcomeMutex);
		mOutcome = std::move(outcome);
	}

	SrtpKeys keys;
	keys.suite = mChoice[int(AlgorithmType::AuthTag)] == "HS32" ? SrtpSuite::AesCm128HmacSha1_32
	                                                            : SrtpSuite::AesCm128HmacSha1_80;
	keys.sendKey = mInitiator ? mSrtpI : mSrtpR;
	keys.receiveKey = mInitiator ? mSrtpR : mSrtpI;
	internal::logMessage("ZRTP: secure with " + mChoice[int(AlgorithmType::KeyAgreement)] +
	                     (mMismatch ? ", the retained secret does not match" : ""));
	mHost.onSecure(keys);
	wipe(keys.sendKey);
	wipe(keys.receiveKey);

	// After the keys reached SRTP: the save waits for the disk. A verdict the
	// user gave meanwhile is saved with the new secret, never overwritten by it.
	std::lock_guard<std::mutex> cacheLock(mCacheMutex);
	std::optional<bool> verdict;
	{
		std::lock_guard<std::mutex> lock(mOutcomeMutex);
		// A verdict stored before this read goes into the save. One stored later waits for
		// mCacheMutex, finds mCacheWritten set and updates the cache itself.
		verdict = mOutcome.verdict;
	}
	Hash secret;
	std::copy_n(mNewSecret.begin(), secret.size(), secret.begin());
	// Our side asks for no expiry, so the peer's value decides: 86400 from the peer stays 86400.
	// The user's verdict, if given, overrides the earlier mark, even from true to false.
	mCache->update(mPeerHello->zid, secret, std::min(NeverExpires, mPeerCacheExpiry), verdict.value_or(cachedVerified));
	mCacheWritten = true;
	wipe(secret);
	wipe(mNewSecret);
}

bool ZrtpSession::checkAuthenticationTokenSelected(const std::string &token) {
	Zid peer;
	bool right = false;
	{
		std::lock_guard<std::mutex> lock(mOutcomeMutex);
		// Before the exchange is secure there is no token to compare, so nothing is recorded.
		if (!mOutcome.secure) return false;
		right = token == mOutcome.remoteToken;
		mOutcome.verified = right;
		mOutcome.verdict = right;
		peer = mOutcome.peer;
	}
	// Taken only after mOutcomeMutex is released: becomeSecure acquires mOutcomeMutex while
	// holding this one, and nesting them the other way round here could deadlock.
	std::lock_guard<std::mutex> cacheLock(mCacheMutex);
	if (mCacheWritten) mCache->setVerified(peer, right);
	return right;
}

} // namespace vantrope::zrtp
