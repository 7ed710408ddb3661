/*
 * Turns the SDP exchange of one media line into SRTP keys and runs the key exchange the two sides
 * agreed on. prepare binds the line and makes the local key; then prepareOffer with takeAnswer, or
 * takeOffer alone, settles mAgreed, which configure follows before the stream runs and start once
 * it does. SDES keys are complete as soon as both descriptions are read, while DTLS and ZRTP
 * deliver theirs later through callbacks that hand them to the stream and then report the new
 * state. mStarted marks a running call, whose later offers must keep the same kind of protection.
 */
#include "vantrope/media/MediaSecurity.h"

#include <cstring>
#include <openssl/crypto.h>
#include <re.h>
#include <sstream>

#include "vantrope/internal/Log.h"
#include "vantrope/media/DtlsIdentity.h"
#include "vantrope/media/DtlsSrtp.h"
#include "vantrope/media/ZrtpChannel.h"
#include "vantrope/zrtp/ZidCache.h"

namespace vantrope::media {

namespace {
constexpr const char *PlainProfile = "RTP/AVP";
constexpr const char *SdesProfile = "RTP/SAVP";
constexpr const char *DtlsProfile = "UDP/TLS/RTP/SAVP";
constexpr const char *CryptoSuite = "AES_CM_128_HMAC_SHA1_80";
constexpr size_t KeyBytes = 30; // 16 of key and 14 of salt
constexpr const char *ZrtpVersion = "1.10";
// Our attributes, all of which an answer may drop or change.
constexpr const char *OwnAttributes[] = {"crypto", "fingerprint", "setup", "rtcp-mux", "zrtp-hash"};

// Base64 turns the 30 bytes of key and salt into 40 characters, which fit the buffer of 64. `size`
// goes in as the room there is and comes out as the length written; a failure gives an empty
// string.
std::string keyText(const SrtpKey &key) {
	char out[64];
	size_t size = sizeof out;
	if (base64_encode(key.data(), key.size(), out, &size) != 0) return {};
	return std::string(out, size);
}

// "<tag> <suite> inline:<key>[|lifetime][|mki]" with the one suite we run.
bool parseCrypto(const std::string &line, std::string *tag, SrtpKey *key) {
	std::istringstream in(line);
	std::string suite, params;
	// A line "1 AES_CM_128_HMAC_SHA1_80 inline:KEY|2^20" gives the tag "1" and the params
	// "inline:KEY|2^20", of which the 7 characters of "inline:" are cut below. The tag is written
	// even when a later check fails, so takeOffer has to restore it.
	if (!(in >> *tag >> suite >> params) || suite != CryptoSuite || params.rfind("inline:", 0) != 0) return false;
	std::string encoded = params.substr(7);
	encoded = encoded.substr(0, encoded.find('|'));
	uint8_t decoded[64];
	size_t size = sizeof decoded;
	// The size must come out as exactly 30, and `key` is assigned only after that, so a bad line
	// leaves the peer's previous key in place.
	if (base64_decode(encoded.c_str(), encoded.size(), decoded, &size) != 0 || size != KeyBytes) return false;
	key->assign(decoded, decoded + size);
	// Wipes the copy on the stack with a call the optimizer does not remove, as it could a plain
	// memset.
	OPENSSL_cleanse(decoded, sizeof decoded);
	return true;
}

enum srtp_suite suiteOf(zrtp::SrtpSuite suite) {
	return suite == zrtp::SrtpSuite::AesCm128HmacSha1_32 ? SRTP_AES_CM_128_HMAC_SHA1_32 : SRTP_AES_CM_128_HMAC_SHA1_80;
}
} // namespace

MediaSecurity::MediaSecurity() = default;

MediaSecurity::~MediaSecurity() {
	close();
}

// ZRTP shares the plain profile because an attribute announces it, not the profile; takeOffer
// therefore looks for zrtp-hash on a plain line.
const char *MediaSecurity::profileFor(MediaEncryption wanted) {
	switch (wanted) {
	case MediaEncryption::SRTP:
		return SdesProfile;
	case MediaEncryption::DTLS:
		return DtlsProfile;
	case MediaEncryption::None:
	case MediaEncryption::ZRTP:
		break;
	}
	return PlainProfile;
}

void MediaSecurity::prepare(struct sdp_session *session, struct sdp_media *media, RtpSession &stream,
                            Settings settings) {
	// Comes first: it clears the fields set below, and it needs the old mStream to detach the ZRTP
	// receiver.
	close();
	mSession = session;
	mMedia = media;
	mStream = &stream;
	mSettings = std::move(settings);
	// An offer is answered in its own profile; what it lacks is judged once it is read.
	const char *ours = profileFor(mSettings.wanted);
	// `ours` is one of the three profiles, so exactly two are left to fill this array.
	const char *others[2];
	size_t count = 0;
	for (const char *profile : {PlainProfile, SdesProfile, DtlsProfile})
		if (std::strcmp(profile, ours) != 0) others[count++] = profile;
	sdp_media_set_alt_protos(mMedia, 3, ours, others[0], others[1]);
	// Made once here and used in every later offer and answer, so renegotiating a running call
	// does not change our sending key.
	mLocalKey.resize(KeyBytes);
	rand_bytes(mLocalKey.data(), mLocalKey.size());
}

int MediaSecurity::prepareOffer() {
	if (!mMedia) return EINVAL;
	// A new offer in a running call keeps what protects it now.
	const MediaEncryption kind = mStarted ? mAgreed : mSettings.wanted;
	// The exchange is set up before writeAttributes, which relies on the DTLS identity and on
	// mZrtp being there.
	if (kind == MediaEncryption::DTLS && !ensureDtls()) return ENOTSUP;
	if (kind == MediaEncryption::ZRTP) ensureZrtp();
	writeAttributes(kind, true);
	// Only takeAnswer turns this into mAgreed, so an offer the peer refuses leaves the agreed kind
	// alone.
	mOffered = kind;
	return 0;
}

int MediaSecurity::takeOffer() {
	if (!mMedia) return 500;
	const std::string profile = sdp_media_proto(mMedia) ? sdp_media_proto(mMedia) : "";
	// The profile decides first, then the attribute, then our own wish. With ZRTP wanted but not
	// mandatory, a bare RTP/AVP offer counts as ZRTP; with it mandatory, the same offer stays None
	// and gets 488 below.
	MediaEncryption offered = MediaEncryption::None;
	if (profile == SdesProfile)
		offered = MediaEncryption::SRTP;
	else if (profile == DtlsProfile)
		offered = MediaEncryption::DTLS;
	else if (sdp_media_rattr(mMedia, "zrtp-hash"))
		offered = MediaEncryption::ZRTP;
	else if (mSettings.wanted == MediaEncryption::ZRTP && !mSettings.mandatory)
		offered = MediaEncryption::ZRTP; // tried on an offer that does not announce it, which then may stay clear
	if (mStarted && offered != mAgreed) {
		internal::logWarning("Call: a new offer may not change how the media is protected; refused");
		return 488;
	}
	if (offered == MediaEncryption::None && mSettings.mandatory) {
		internal::logWarning("Call: the offer has no media encryption, which is mandatory here; refused");
		return 488;
	}
	// A refused offer leaves the protection in force as it was.
	const std::string tag = mCryptoTag;
	const bool active = mActive;
	// readPeer can change both before it refuses: parseCrypto writes the tag, readDtlsPeer the
	// role.
	if (const int status = readPeer(offered)) {
		mCryptoTag = tag;
		mActive = active;
		return status;
	}
	writeAttributes(offered, false);
	mAgreed = offered;
	return 0;
}

int MediaSecurity::takeAnswer() {
	if (!mMedia) return 500;
	// The answer is read as the kind we offered, since that is what our side has set up.
	if (const int status = readPeer(mOffered)) return status;
	mAgreed = mOffered;
	return 0;
}

void MediaSecurity::writeAttributes(MediaEncryption kind, bool offer) {
	// Clears every kind, not just this one: an attribute of another kind, or an rtcp-mux the peer
	// did not ask for, would otherwise stay from an earlier offer.
	for (const char *name : OwnAttributes)
		sdp_media_del_lattr(mMedia, name);
	switch (kind) {
	case MediaEncryption::SRTP:
		// Our key under the tag the peer chose, in an answer.
		sdp_media_set_lattr(mMedia, true, "crypto", "%s %s inline:%s", mCryptoTag.c_str(), CryptoSuite,
		                    keyText(mLocalKey).c_str());
		break;
	case MediaEncryption::DTLS: {
		const char *role = mActive ? "active" : "passive";
		sdp_media_set_lattr(mMedia, true, "fingerprint", "%s", mSettings.dtlsIdentity->fingerprint().c_str());
		// A first offer leaves the client role to the answerer (RFC 5763); later ones keep the roles.
		sdp_media_set_lattr(mMedia, true, "setup", "%s", offer && !mStarted ? "actpass" : role);
		// An offer proposes it each time; an answer may only accept it, so it depends on what
		// readDtlsPeer found.
		if (offer || mRtcpMux) sdp_media_set_lattr(mMedia, true, "rtcp-mux", nullptr);
		break;
	}
	case MediaEncryption::ZRTP:
		sdp_media_set_lattr(mMedia, true, "zrtp-hash", "%s %s", ZrtpVersion, mZrtp->session().helloHash().c_str());
		break;
	case MediaEncryption::None:
		break;
	}
}

int MediaSecurity::readPeer(MediaEncryption kind) {
	switch (kind) {
	case MediaEncryption::SRTP: {
		const char *crypto = sdp_media_rattr(mMedia, "crypto");
		// SAVP without a key we can use.
		if (!crypto || !parseCrypto(crypto, &mCryptoTag, &mRemoteKey)) return 488;
		break;
	}
	case MediaEncryption::DTLS:
		return readDtlsPeer();
	case MediaEncryption::ZRTP:
		ensureZrtp();
		readZrtpHash();
		break;
	case MediaEncryption::None:
		break;
	}
	return 0;
}

int MediaSecurity::readDtlsPeer() {
	if (!ensureDtls()) return 488;
	// One fingerprint may stand for the whole description, so the session level is looked at when
	// the media line has none.
	const char *fingerprint = sdp_media_session_rattr(mMedia, mSession, "fingerprint");
	const char *setup = sdp_media_rattr(mMedia, "setup");
	const std::string peerSetup = setup ? setup : "";
	// holdconn asks for no connection for now, which leaves no role for either side to take.
	if (peerSetup == "holdconn") return 488;
	// RFC 4145: without a=setup the peer is active; its actpass leaves the client role to us (RFC 5763).
	mActive = peerSetup == "passive" || peerSetup == "actpass";
	if (!fingerprint || !mDtls->setPeer(fingerprint, mActive ? DtlsSrtp::Role::Active : DtlsSrtp::Role::Passive)) {
		internal::logWarning("Call: the peer's DTLS fingerprint is missing or unreadable; refused");
		return 488;
	}
	// RTCP on the RTP port when both sides say so; otherwise on its own port, with the same keys.
	mRtcpMux = sdp_media_rattr(mMedia, "rtcp-mux") != nullptr;
	return 0;
}

void MediaSecurity::readZrtpHash() {
	const char *hash = sdp_media_rattr(mMedia, "zrtp-hash");
	if (!hash) return;
	// A value that is not 64 characters long, the hex form of a SHA-256 hash, is passed over and
	// does not refuse the offer.
	std::istringstream in(hash);
	std::string version, value;
	// A hash of another version names another Hello than the one we will see.
	if (in >> version >> value && version == ZrtpVersion && value.size() == 64)
		mZrtp->session().setPeerHelloHash(value);
}

bool MediaSecurity::ensureDtls() {
	// One DtlsSrtp serves the whole call; a later offer finds it here and does not listen on the
	// RTP port again.
	if (mDtls) return true;
	if (!mSettings.dtlsIdentity || !mStream) {
		internal::logWarning("Call: DTLS-SRTP is not available");
		return false;
	}
	DtlsSrtp::Events events;
	events.secured = [this](const DtlsSrtp::Keys &keys) {
		// The keys go into the stream before secured is called, so a state is reported only once
		// it is in force.
		if (const int error = mStream->security().protect(keys.suite, keys.send, keys.receive))
			return fail("the DTLS-SRTP keys cannot be used: " + std::string(strerror(error)));
		EncryptionState state;
		state.encryption = MediaEncryption::DTLS;
		secured(state);
	};
	events.failed = [this](const std::string &why) { fail(why); };
	mDtls = std::make_unique<DtlsSrtp>(mSettings.dtlsIdentity, std::move(events));
	if (const int error = mDtls->listen(mStream->rtpSocket())) {
		internal::logWarning("Call: DTLS cannot listen on the RTP port: " + std::string(strerror(error)));
		// Dropped, so that the next call tries again and does not take an object that is not
		// listening for a ready one.
		mDtls.reset();
		return false;
	}
	return true;
}

void MediaSecurity::ensureZrtp() {
	if (mZrtp) return;
	zrtp::ZrtpSession::Options options;
	options.ssrc = mStream ? mStream->ssrc() : 0;
	if (!mSettings.zrtpKeyAgreements.empty()) options.keyAgreements = mSettings.zrtpKeyAgreements;
	if (!mSettings.zidCache) mSettings.zidCache = std::make_shared<zrtp::ZidCache>(""); // kept in memory only
	ZrtpChannel::Events events;
	events.secured = [this](const zrtp::SrtpKeys &keys) {
		if (const int error = mStream->security().protect(suiteOf(keys.suite), keys.sendKey, keys.receiveKey))
			return fail("the ZRTP keys cannot be used: " + std::string(strerror(error)));
		const zrtp::ZrtpSession &session = mZrtp->session();
		EncryptionState state;
		state.encryption = MediaEncryption::ZRTP;
		state.sas = session.sas();
		state.localToken = session.localAuthenticationToken();
		state.remoteTokens = session.remoteAuthenticationTokens();
		state.verified = session.authenticationTokenVerified();
		state.cacheMismatch = session.cacheMismatch();
		state.algorithms = session.algorithmNames();
		state.peerZid = session.peerZid();
		secured(state);
	};
	events.failed = [this](const zrtp::ZrtpFailure &failure) {
		const std::string why = "the ZRTP exchange failed (" + std::string(zrtp::errorText(failure.code)) + ")";
		// Only a mandatory exchange reaches the failed event; otherwise the owner is told nothing
		// and the call goes on.
		if (mSettings.mandatory) return fail(why);
		internal::logWarning("Call: " + why + "; the media stays in the clear");
	};
	mZrtp = std::make_unique<ZrtpChannel>(mSettings.zidCache, options, std::move(events));
	if (mStream)
		mStream->security().setZrtpReceiver([this](const uint8_t *data, size_t size) { mZrtp->receive(data, size); });
}

void MediaSecurity::configure(StreamProtection &stream) {
	switch (mAgreed) {
	case MediaEncryption::SRTP:
		stream.txKey = mLocalKey;
		stream.rxKey = mRemoteKey;
		stream.suite = SRTP_AES_CM_128_HMAC_SHA1_80;
		break;
	case MediaEncryption::DTLS:
		stream.rtcpMux = mRtcpMux;
		// Held whether or not encryption is mandatory, unlike ZRTP below.
		mStream->security().hold();
		break;
	case MediaEncryption::ZRTP:
		// RFC 6189 lets media flow in the clear until the keys are there, unless we may not.
		if (mSettings.mandatory) mStream->security().hold();
		break;
	case MediaEncryption::None:
		break;
	}
}

void MediaSecurity::start(const struct sa &remote) {
	// SDES has no exchange to wait for, so its state is reported here, and once: a restart after a
	// new offer stays silent. DTLS and ZRTP are started again each time, with the address of the
	// moment, and report from their callbacks.
	const bool first = !mStarted;
	mStarted = true;
	switch (mAgreed) {
	case MediaEncryption::SRTP:
		if (first) {
			EncryptionState state;
			state.encryption = MediaEncryption::SRTP;
			secured(state);
		}
		break;
	case MediaEncryption::DTLS:
		mDtls->start(remote);
		break;
	case MediaEncryption::ZRTP:
		mZrtp->start(mStream->rtpSocket(), remote);
		break;
	case MediaEncryption::None:
		break;
	}
}

void MediaSecurity::secured(EncryptionState state) {
	// Indexed by the enum's numeric value, so the order must match that of MediaEncryption.
	const char *names[] = {"nothing", "SRTP with SDES keys", "ZRTP", "DTLS-SRTP"};
	internal::logMessage(std::string("Call: media protected with ") + names[static_cast<int>(state.encryption)]);
	if (mEvents.changed) mEvents.changed(state);
}

void MediaSecurity::fail(const std::string &why) {
	internal::logWarning("Call: " + why);
	// Told from a timer: whoever is told may end the call, and destroy us with it.
	mReport.start(0, [this, why] {
		// The copy keeps the function alive while it runs, even if it destroys this object and
		// mEvents with it.
		const auto failed = mEvents.failed;
		if (failed) failed(why);
	});
}

bool MediaSecurity::checkAuthenticationToken(const std::string &token) {
	if (!mZrtp || !mZrtp->session().isSecure()) return false;
	return mZrtp->session().checkAuthenticationTokenSelected(token);
}

void MediaSecurity::close() {
	// Detached before mZrtp goes, because the receiver calls into it. mStream is cleared only
	// after both exchanges are gone, as their callbacks use it.
	if (mStream) mStream->security().setZrtpReceiver(nullptr);
	mDtls.reset();
	mZrtp.reset();
	wipeKey(mLocalKey);
	wipeKey(mRemoteKey);
	mOffered = mAgreed = MediaEncryption::None;
	mStarted = false;
	mRtcpMux = mActive = false;
	mSession = nullptr;
	mMedia = nullptr;
	mStream = nullptr;
	// A failure still waiting in the timer belongs to the call that ends here and is not told any
	// more.
	mReport.cancel();
}

} // namespace vantrope::media
