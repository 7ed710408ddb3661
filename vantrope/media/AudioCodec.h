#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrope::media {

// One audio codec of a call, as offered and answered in SDP.
struct CodecInfo {
	std::string name; // "PCMU", "PCMA", "opus"
	int payloadType = -1;
	int clockRate = 8000;
	int channels = 1; // as written in SDP ("opus/48000/2")
	std::string fmtp;
	// Samples per 20 ms frame at the clock rate.
	size_t frameSamples() const { return static_cast<size_t>(clockRate / 50); }
};

// The codecs this library can run, in its order of preference.
const std::vector<CodecInfo> &supportedAudioCodecs();
// Null when the name (any letter case) and rate name no codec of ours.
const CodecInfo *findAudioCodec(const std::string &name, int clockRate);

// Mono 16-bit frames of 20 ms in, one RTP payload out; and back.
class AudioEncoder {
public:
	virtual ~AudioEncoder() = default;
	// Bytes written into `out`, or -1.
	virtual int encode(const int16_t *samples, size_t count, uint8_t *out, size_t outSize) = 0;
};

class AudioDecoder {
public:
	virtual ~AudioDecoder() = default;
	// Samples written into `out`, or -1 for a payload that cannot be decoded.
	virtual int decode(const uint8_t *payload, size_t size, int16_t *out, size_t outSamples) = 0;
	// Fills one lost frame; the default is silence.
	virtual int conceal(int16_t *out, size_t outSamples);
};

std::unique_ptr<AudioEncoder> createAudioEncoder(const CodecInfo &codec);
std::unique_ptr<AudioDecoder> createAudioDecoder(const CodecInfo &codec);

} // namespace vantrope::media
