/*
 * Describes the video codecs and builds their encoders and decoders. VP8 is in the fixed list;
 * H.264 is described only from a library the caller supplies, which the codec info then carries to
 * the create functions. Those return null for an unknown name, for H.264 without its library, and
 * for a codec that reports itself invalid after construction.
 */
#include "vantrope/media/VideoCodec.h"

#include <QByteArray>
#include <QList>
#include <strings.h>

#include "vantrope/media/H264Decoder.h"
#include "vantrope/media/H264Encoder.h"
#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Encoder.h"

namespace vantrope::media {

namespace {
bool isVp8(const VideoCodecInfo &codec) {
	return strcasecmp(codec.name.c_str(), "VP8") == 0;
}

bool isH264(const VideoCodecInfo &codec) {
	return strcasecmp(codec.name.c_str(), "H264") == 0;
}

// The value of one parameter of a format line ("a=1;b=2"), names in any letter case.
QByteArray formatParameter(const char *fmtp, const QByteArray &name) {
	for (const QByteArray &pair : QByteArray(fmtp ? fmtp : "").split(';')) {
		const qsizetype equals = pair.indexOf('=');
		// Pairs without a name or "=" are skipped, spaces around name and value are dropped, and
		// the first match wins.
		if (equals > 0 && pair.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
			return pair.mid(equals + 1).trimmed();
	}
	return {};
}

// Expects a non-null pointer, as make_unique gives; an invalid codec is destroyed here.
template <typename Codec> std::unique_ptr<Codec> validOrNull(std::unique_ptr<Codec> codec) {
	return codec->isValid() ? std::move(codec) : nullptr;
}
} // namespace

std::vector<VideoCodecInfo> supportedVideoCodecs() {
	std::vector<VideoCodecInfo> codecs = {
	    {"VP8", 100, 90000, ""},
	};
	return codecs;
}

VideoCodecInfo h264VideoCodec(std::shared_ptr<const OpenH264Library> library) {
	return {"H264", 102, 90000, "profile-level-id=42e01f;packetization-mode=1", std::move(library)};
}

// Codecs other than H.264 pass whatever their format line says; for H.264 a null line reads as
// empty and is refused.
bool acceptsPeerFormat(const std::string &codecName, const char *peerFmtp) {
	// Without the parameter the peer speaks mode 0 (RFC 6184, section 8.1).
	return strcasecmp(codecName.c_str(), "H264") != 0 || formatParameter(peerFmtp, "packetization-mode") == "1";
}

// Searches the fixed list only, so "vp8" is found but "H264" is not; that one comes from
// h264VideoCodec().
std::optional<VideoCodecInfo> findVideoCodec(const std::string &name) {
	for (const auto &codec : supportedVideoCodecs())
		if (strcasecmp(codec.name.c_str(), name.c_str()) == 0) return codec;
	return std::nullopt;
}

std::unique_ptr<VideoEncoder> createVideoEncoder(const VideoCodecInfo &codec, const VideoEncoderSettings &settings) {
	if (isVp8(codec)) return validOrNull(std::make_unique<Vp8Encoder>(settings));
	if (isH264(codec) && codec.library) return validOrNull(std::make_unique<H264Encoder>(codec.library, settings));
	return nullptr;
}

std::unique_ptr<VideoDecoder> createVideoDecoder(const VideoCodecInfo &codec) {
	if (isVp8(codec)) return validOrNull(std::make_unique<Vp8Decoder>());
	if (isH264(codec) && codec.library) return validOrNull(std::make_unique<H264Decoder>(codec.library));
	return nullptr;
}

} // namespace vantrope::media
