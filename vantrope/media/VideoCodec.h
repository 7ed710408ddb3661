#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrope::media {

class OpenH264Library;

// A rectangle of a picture, in pixels.
struct PictureArea {
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
};

// One picture in I420: full-size luma, chroma at half size rounded up.
struct VideoPicture {
	int width = 0;
	int height = 0;
	// The steady clock's, in microseconds, when the picture was captured.
	int64_t timestampUs = 0;
	// Whose picture it is where a mixer says so (the CSRC of its RTP); 0: the sender's own.
	uint32_t source = 0;
	std::vector<uint8_t> y;
	std::vector<uint8_t> u;
	std::vector<uint8_t> v;
	// Where its source keeps track of what changes (0: it does not): a number no other picture has.
	uint64_t number = 0;
	// Where not 0, the number of the picture before from the same source: only `changed` may differ from it.
	uint64_t changedSince = 0;
	std::vector<PictureArea> changed;
	int strideY() const { return width; }
	int strideUV() const { return (width + 1) / 2; }
	int chromaHeight() const { return (height + 1) / 2; }
};

// A picture as the peer coded it, beside its decoded form: what a recording can keep as it
// came. Its bytes last until the decoder takes the next picture.
struct CodedPicture {
	std::string_view codec; // "VP8"; empty: none to keep
	const uint8_t *data = nullptr;
	size_t size = 0;
	bool keyFrame = false;
	int width = 0;
	int height = 0;
	// Counts the pictures the decoder took: a gap is one it used but did not show, so a copy of
	// the pictures shown lacks a reference from there to the next key frame.
	uint64_t number = 0;
	const void *source = nullptr; // numbers count per source
};

// One video codec of a call, as offered and answered in SDP.
struct VideoCodecInfo {
	std::string name; // "VP8", "H264"
	int payloadType = -1;
	int clockRate = 90000;
	std::string fmtp;
	// H.264: the downloaded library that runs it.
	std::shared_ptr<const OpenH264Library> library = nullptr;
};

// The video codecs this library always runs, in its order of preference.
std::vector<VideoCodecInfo> supportedVideoCodecs();
// Empty when the name (any letter case) names no codec we can run.
std::optional<VideoCodecInfo> findVideoCodec(const std::string &name);
// H.264 in packetization mode 1, run by `library`.
VideoCodecInfo h264VideoCodec(std::shared_ptr<const OpenH264Library> library);
// Whether the peer's format parameters (null: none) for the codec of this name let us run it:
// H.264 only in packetization mode 1, the only one we send and read.
bool acceptsPeerFormat(const std::string &codecName, const char *peerFmtp);

struct VideoEncoderSettings {
	int width = 640;
	int height = 480;
	int framesPerSecond = 30;
	int bitrateKbps = 600;
	// The largest RTP payload a packet may carry.
	size_t maxPayloadBytes = 1200;
	// A shared screen: large pictures of which little changes, text that must stay sharp.
	bool screenContent = false;
};

// Pictures in, RTP payloads out.
class VideoEncoder {
public:
	struct Packet {
		std::vector<uint8_t> payload;
		bool marker = false; // set on the last packet of a picture
	};
	virtual ~VideoEncoder() = default;
	// The payloads of one picture, in order; empty when the encoder skipped it.
	virtual std::vector<Packet> encode(const VideoPicture &picture, bool keyFrame) = 0;
	virtual void setBitrate(int kbps) = 0;
};

// RTP payloads in, in any order and with losses; whole pictures out.
class VideoDecoder {
public:
	enum class Result {
		NeedMore,    // nothing to show yet
		Picture,     // `picture` holds the next one
		NeedKeyFrame // a picture was lost or undecodable: ask the sender for a key frame
	};
	virtual ~VideoDecoder() = default;
	virtual Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker,
	                       VideoPicture &picture) = 0;
	// The coded form of the last picture given; none by default.
	virtual CodedPicture coded() const { return {}; }
};

// Null for a codec this library cannot run (H.264 while its codec is not installed).
std::unique_ptr<VideoEncoder> createVideoEncoder(const VideoCodecInfo &codec, const VideoEncoderSettings &settings);
std::unique_ptr<VideoDecoder> createVideoDecoder(const VideoCodecInfo &codec);

} // namespace vantrope::media
