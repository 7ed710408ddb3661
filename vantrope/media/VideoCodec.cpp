#include "vantrope/media/VideoCodec.h"

#include <strings.h>

#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Encoder.h"

namespace vantrope::media {

namespace {
bool isVp8(const VideoCodecInfo &codec) {
	return strcasecmp(codec.name.c_str(), "VP8") == 0;
}

template <typename Codec> std::unique_ptr<Codec> validOrNull(std::unique_ptr<Codec> codec) {
	return codec->isValid() ? std::move(codec) : nullptr;
}
} // namespace

std::vector<VideoCodecInfo> supportedVideoCodecs() {
	std::vector<VideoCodecInfo> codecs = {
	    {"VP8", 100, 90000, ""},
	};
	// H.264 goes here, and only while its downloaded codec is installed.
	return codecs;
}

std::optional<VideoCodecInfo> findVideoCodec(const std::string &name) {
	for (const auto &codec : supportedVideoCodecs())
		if (strcasecmp(codec.name.c_str(), name.c_str()) == 0) return codec;
	return std::nullopt;
}

std::unique_ptr<VideoEncoder> createVideoEncoder(const VideoCodecInfo &codec, const VideoEncoderSettings &settings) {
	if (isVp8(codec)) return validOrNull(std::make_unique<Vp8Encoder>(settings));
	return nullptr;
}

std::unique_ptr<VideoDecoder> createVideoDecoder(const VideoCodecInfo &codec) {
	if (isVp8(codec)) return validOrNull(std::make_unique<Vp8Decoder>());
	return nullptr;
}

} // namespace vantrope::media
