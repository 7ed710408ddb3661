#include "vantrope/media/MediaSession.h"

#include <algorithm>
#include <re.h>
#include <sstream>
#include <strings.h>

#include "vantrope/internal/Log.h"

namespace vantrope::media {

namespace {
constexpr const char *PlainProfile = "RTP/AVP";
constexpr const char *SecureProfile = "RTP/SAVP";
constexpr const char *CryptoSuite = "AES_CM_128_HMAC_SHA1_80";
constexpr size_t KeyBytes = 30; // 16 of key and 14 of salt

enum sdp_dir sdpDirection(bool send, bool receive) {
	return static_cast<enum sdp_dir>((send ? SDP_SENDONLY : 0) | (receive ? SDP_RECVONLY : 0));
}

MediaDirection mediaDirection(enum sdp_dir dir) {
	const bool send = (dir & SDP_SENDONLY) != 0;
	const bool receive = (dir & SDP_RECVONLY) != 0;
	if (send && receive) return MediaDirection::SendRecv;
	if (send) return MediaDirection::SendOnly;
	return receive ? MediaDirection::RecvOnly : MediaDirection::Inactive;
}

std::string keyText(const SrtpKey &key) {
	char out[64];
	size_t size = sizeof out;
	if (base64_encode(key.data(), key.size(), out, &size) != 0) return {};
	return std::string(out, size);
}
} // namespace

int MediaSession::open(const struct sa &localIp, Options options) {
	close();
	mOptions = std::move(options);
	int error = mAudio.open(localIp);
	if (!error) error = sdp_session_alloc(mSdp.out(), &localIp);
	if (!error)
		error = sdp_media_add(&mMedia, mSdp.get(), "audio", mAudio.localPort(),
		                      mOptions.srtp ? SecureProfile : PlainProfile);
	if (error) return error;
	// Answer in the profile of the offer, within what the options allow.
	if (!mOptions.srtpMandatory)
		sdp_media_set_alt_protos(mMedia, 2, mOptions.srtp ? SecureProfile : PlainProfile,
		                         mOptions.srtp ? PlainProfile : SecureProfile);
	sdp_media_set_ldir(mMedia, sdpDirection(mOptions.send, mOptions.receive));
	for (const auto &codec : mOptions.codecs) {
		char id[8];
		std::snprintf(id, sizeof id, "%d", codec.payloadType);
		error = sdp_format_add(nullptr, mMedia, false, id, codec.name.c_str(), static_cast<uint32_t>(codec.clockRate),
		                       codec.channels, nullptr, nullptr, nullptr, false, "%s", codec.fmtp.c_str());
		if (error) return error;
	}
	sdp_format_add(nullptr, mMedia, false, "101", "telephone-event", 8000, 1, nullptr, nullptr, nullptr, false, "0-15");
	mLocalKey.resize(KeyBytes);
	rand_bytes(mLocalKey.data(), mLocalKey.size());
	if (mOptions.srtp)
		sdp_media_set_lattr(mMedia, true, "crypto", "1 %s inline:%s", CryptoSuite, keyText(mLocalKey).c_str());
	return 0;
}

internal::ReHandle<struct mbuf> MediaSession::createOffer() {
	internal::ReHandle<struct mbuf> offer;
	if (!mSdp || sdp_encode(offer.out(), mSdp.get(), true) != 0) offer.reset();
	return offer;
}

int MediaSession::receiveOffer(struct mbuf *offer, struct mbuf **answer) {
	*answer = nullptr;
	if (!mSdp || !offer || !isWellFormed(offer)) return 400;
	// A refused offer leaves the running stream as it was: its keys are put back.
	const SrtpKey previousKey = mRemoteKey;
	const std::string previousTag = mCryptoTag;
	int status = sdp_decode(mSdp.get(), offer, true) != 0 ? 400 : 0;
	if (!status) {
		// The answer carries our key under the tag the peer chose, or no crypto at all.
		sdp_media_del_lattr(mMedia, "crypto");
		const char *crypto = sdp_media_rattr(mMedia, "crypto");
		mCryptoTag.clear();
		if (!crypto || !parseCrypto(crypto, &mCryptoTag, &mRemoteKey)) mRemoteKey.clear();
		if (!mRemoteKey.empty())
			sdp_media_set_lattr(mMedia, true, "crypto", "%s %s inline:%s", mCryptoTag.c_str(), CryptoSuite,
			                    keyText(mLocalKey).c_str());
		status = negotiate();
	}
	if (!status && sdp_encode(answer, mSdp.get(), false) != 0) status = 500;
	if (status && !previousKey.empty()) {
		mRemoteKey = previousKey;
		mCryptoTag = previousTag;
		sdp_media_del_lattr(mMedia, "crypto");
		sdp_media_set_lattr(mMedia, true, "crypto", "%s %s inline:%s", mCryptoTag.c_str(), CryptoSuite,
		                    keyText(mLocalKey).c_str());
	}
	return status;
}

int MediaSession::receiveAnswer(struct mbuf *answer) {
	if (!mSdp || !answer || !isWellFormed(answer) || sdp_decode(mSdp.get(), answer, false) != 0) return 400;
	mRemoteKey.clear();
	if (mOptions.srtp) {
		const char *crypto = sdp_media_rattr(mMedia, "crypto");
		std::string tag;
		if (crypto && !parseCrypto(crypto, &tag, &mRemoteKey)) mRemoteKey.clear();
	}
	return negotiate();
}

int MediaSession::negotiate() {
	if (sdp_media_rport(mMedia) == 0) return 488; // audio refused or absent
	// The first of the peer's formats that we run too; telephone-event alone carries no sound.
	const CodecInfo *chosen = nullptr;
	int payloadType = -1;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le && !chosen; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		chosen = enabledCodec(format->name ? format->name : "", static_cast<int>(format->srate));
		payloadType = format->pt;
	}
	if (!chosen) return 488;
	const char *proto = sdp_media_proto(mMedia);
	const bool secureProfile = proto && std::string(proto) == SecureProfile;
	if (secureProfile && mRemoteKey.empty()) return 488; // SAVP without a key we can use
	if (!secureProfile) mRemoteKey.clear();
	if (mOptions.srtpMandatory && mRemoteKey.empty()) return 488;
	// Agreed: only now does what the stream runs with change.
	mCodec = *chosen;
	mCodec.payloadType = payloadType;
	mRemote = *sdp_media_raddr(mMedia);
	return 0;
}

const CodecInfo *MediaSession::enabledCodec(const std::string &name, int clockRate) const {
	for (const auto &enabled : mOptions.codecs)
		if (strcasecmp(enabled.name.c_str(), name.c_str()) == 0 && enabled.clockRate == clockRate) return &enabled;
	return nullptr;
}

int MediaSession::startAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback) {
	AudioStream::Settings settings;
	settings.codec = mCodec;
	settings.remote = mRemote;
	const enum sdp_dir dir = sdp_media_dir(mMedia);
	// Held, or facing a peer that does not listen (c=0.0.0.0): nothing is sent.
	settings.send = (dir & SDP_SENDONLY) != 0 && !mHold && !sa_is_any(&mRemote);
	settings.receive = (dir & SDP_RECVONLY) != 0;
	if (!mRemoteKey.empty()) {
		settings.txKey = mLocalKey;
		settings.rxKey = mRemoteKey;
	}
	settings.capture = std::move(capture);
	settings.playback = std::move(playback);
	return mAudio.start(std::move(settings));
}

void MediaSession::setDirection(bool send, bool receive) {
	mOptions.send = send;
	mOptions.receive = receive;
	if (mMedia) sdp_media_set_ldir(mMedia, sdpDirection(send, receive));
}

MediaDirection MediaSession::negotiatedDirection() const {
	return mediaDirection(sdp_media_dir(mMedia));
}

MediaDirection MediaSession::remoteDirection() const {
	// libre keeps the peer's direction as what it allows us: its "sendonly" is our receive-only.
	const enum sdp_dir allowed = sdp_media_rdir(mMedia);
	const bool peerSends = (allowed & SDP_RECVONLY) != 0;
	const bool peerReceives = (allowed & SDP_SENDONLY) != 0 && mMedia && !sa_is_any(sdp_media_raddr(mMedia));
	return mediaDirection(sdpDirection(peerSends, peerReceives));
}

void MediaSession::close() {
	mAudio.stop();
	mMedia = nullptr;
	mSdp.reset();
	mRemoteKey.clear();
}

bool MediaSession::isWellFormed(const struct mbuf *mb) {
	// libre skips lines it cannot read; a description must still have the shape of RFC 4566.
	std::istringstream in(std::string(reinterpret_cast<const char *>(mbuf_buf(mb)), mbuf_get_left(mb)));
	std::string line;
	bool first = true, origin = false, name = false, timing = false;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (line.empty()) continue;
		if (line.size() < 2 || line[1] != '=' || line[0] < 'a' || line[0] > 'z') return false;
		if (first && line != "v=0") return false;
		first = false;
		origin |= line[0] == 'o' && std::count(line.begin(), line.end(), ' ') >= 5;
		name |= line[0] == 's';
		timing |= line[0] == 't';
		if (line[0] == 'm') {
			std::istringstream media(line.substr(2));
			std::string kind, port, proto, format;
			if (!(media >> kind >> port >> proto >> format)) return false;
			const std::string number = port.substr(0, port.find('/'));
			if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5)
				return false;
		}
	}
	return !first && origin && name && timing;
}

bool MediaSession::parseCrypto(const std::string &line, std::string *tag, SrtpKey *key) {
	// "<tag> <suite> inline:<key>[|lifetime][|mki]"
	std::istringstream in(line);
	std::string suite, params;
	if (!(in >> *tag >> suite >> params) || suite != CryptoSuite || params.rfind("inline:", 0) != 0) return false;
	std::string encoded = params.substr(7);
	encoded = encoded.substr(0, encoded.find('|'));
	uint8_t decoded[64];
	size_t size = sizeof decoded;
	if (base64_decode(encoded.c_str(), encoded.size(), decoded, &size) != 0 || size != KeyBytes) return false;
	key->assign(decoded, decoded + size);
	return true;
}

} // namespace vantrope::media
