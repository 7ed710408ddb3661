#include "vantrope/media/MediaSession.h"

#include <algorithm>
#include <re.h>
#include <set>
#include <sstream>
#include <strings.h>

#include "vantrope/internal/Log.h"

namespace vantrope::media {

namespace {
constexpr const char *PlainProfile = "RTP/AVP";
constexpr const char *SecureProfile = "RTP/SAVP";
constexpr const char *CryptoSuite = "AES_CM_128_HMAC_SHA1_80";
constexpr size_t KeyBytes = 30; // 16 of key and 14 of salt
constexpr const char *TelephoneEvent = "telephone-event";

bool isTelephoneEvent(const struct sdp_format *format) {
	return format->name && strcasecmp(format->name, TelephoneEvent) == 0;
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
	enum sdp_dir dir = SDP_SENDRECV;
	if (!mOptions.send)
		dir = mOptions.receive ? SDP_RECVONLY : SDP_INACTIVE;
	else if (!mOptions.receive)
		dir = SDP_SENDONLY;
	sdp_media_set_ldir(mMedia, dir);
	for (const auto &codec : mOptions.codecs) {
		char id[8];
		std::snprintf(id, sizeof id, "%d", codec.payloadType);
		error = sdp_format_add(nullptr, mMedia, false, id, codec.name.c_str(), static_cast<uint32_t>(codec.clockRate),
		                       codec.channels, nullptr, nullptr, nullptr, false, "%s", codec.fmtp.c_str());
		if (error) return error;
	}
	error = addTelephoneEvents();
	if (error) return error;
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
	if (!mSdp || !offer || !isWellFormed(offer) || sdp_decode(mSdp.get(), offer, true) != 0) return 400;
	// The answer carries our key under the tag the peer chose, or no crypto at all.
	sdp_media_del_lattr(mMedia, "crypto");
	const char *crypto = sdp_media_rattr(mMedia, "crypto");
	std::string tag;
	if (crypto && !parseCrypto(crypto, &tag, &mRemoteKey)) mRemoteKey.clear();
	if (!crypto) mRemoteKey.clear();
	if (!mRemoteKey.empty())
		sdp_media_set_lattr(mMedia, true, "crypto", "%s %s inline:%s", tag.c_str(), CryptoSuite,
		                    keyText(mLocalKey).c_str());
	const int status = negotiate();
	if (status) return status;
	if (sdp_encode(answer, mSdp.get(), false) != 0) return 500;
	return 0;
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
	mCodec = *chosen;
	mCodec.payloadType = payloadType;
	agreeTelephoneEvents();
	const char *proto = sdp_media_proto(mMedia);
	const bool secureProfile = proto && std::string(proto) == SecureProfile;
	if (secureProfile && mRemoteKey.empty()) return 488; // SAVP without a key we can use
	if (!secureProfile) mRemoteKey.clear();
	if (mOptions.srtpMandatory && mRemoteKey.empty()) return 488;
	mRemote = *sdp_media_raddr(mMedia);
	return 0;
}

int MediaSession::addTelephoneEvents() {
	std::set<int> used;
	for (const auto &codec : mOptions.codecs)
		used.insert(codec.payloadType);
	std::set<int> rates;
	for (const auto &codec : mOptions.codecs)
		rates.insert(codec.clockRate);
	rates.insert(8000); // the rate every peer knows, offered even alone
	for (const int rate : rates) {
		// 101 is the customary number; the others come from the dynamic range's free ones.
		int payloadType = 101;
		while (used.count(payloadType) && payloadType < 127)
			++payloadType;
		if (used.count(payloadType)) return EOVERFLOW;
		used.insert(payloadType);
		char id[8];
		std::snprintf(id, sizeof id, "%d", payloadType);
		if (const int error = sdp_format_add(nullptr, mMedia, false, id, TelephoneEvent, static_cast<uint32_t>(rate), 1,
		                                     nullptr, nullptr, nullptr, false, "0-15"))
			return error;
	}
	return 0;
}

void MediaSession::agreeTelephoneEvents() {
	// RFC 4733 §2.1: events run on the clock of the audio they go with.
	mEventSendPt = mEventReceivePt = -1;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		if (isTelephoneEvent(format) && static_cast<int>(format->srate) == mCodec.clockRate) mEventSendPt = format->pt;
	}
	if (mEventSendPt < 0) return;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, true)); le; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		if (isTelephoneEvent(format) && static_cast<int>(format->srate) == mCodec.clockRate)
			mEventReceivePt = format->pt;
	}
	if (mEventReceivePt < 0) mEventReceivePt = mEventSendPt;
}

const CodecInfo *MediaSession::enabledCodec(const std::string &name, int clockRate) const {
	for (const auto &enabled : mOptions.codecs)
		if (strcasecmp(enabled.name.c_str(), name.c_str()) == 0 && enabled.clockRate == clockRate) return &enabled;
	return nullptr;
}

int MediaSession::startAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback,
                             std::function<void(char)> dtmfReceived) {
	AudioStream::Settings settings;
	settings.codec = mCodec;
	settings.telephoneEventSendPt = mEventSendPt;
	settings.telephoneEventReceivePt = mEventReceivePt;
	settings.dtmfReceived = std::move(dtmfReceived);
	settings.dropOneIn = mOptions.dropOneIn;
	settings.remote = mRemote;
	const enum sdp_dir dir = sdp_media_dir(mMedia);
	settings.send = (dir & SDP_SENDONLY) != 0;
	settings.receive = (dir & SDP_RECVONLY) != 0;
	if (!mRemoteKey.empty()) {
		settings.txKey = mLocalKey;
		settings.rxKey = mRemoteKey;
	}
	settings.capture = std::move(capture);
	settings.playback = std::move(playback);
	return mAudio.start(std::move(settings));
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
