#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct vantrope_fw_audio_codec;

namespace vantrope::media {

// One audio codec of a call, as offered and answered in SDP.
struct CodecInfo {
	std::string name; // "PCMU", "PCMA", "opus"
	int payloadType = -1;
	int clockRate = 8000;
	int channels = 1; // as written in SDP ("opus/48000/2")
	std::string fmtp;
	// Set for a codec that a loaded library provides; it stays loaded.
	const vantrope_fw_audio_codec *plugin = nullptr;
	// Samples per 20 ms frame at the clock rate.
	size_t frameSamples() const { return static_cast<size_t>(clockRate / 50); }
};

// The codecs this library can run, in its order of preference: its own, then those of plug-ins.
std::vector<CodecInfo> supportedAudioCodecs();
// Empty when the name (any letter case) and rate name no codec we can run.
std::optional<CodecInfo> findAudioCodec(const std::string &name, int clockRate);
// Looks for codec plug-ins among the libraries the process has loaded; gives how many codecs were new.
int loadCodecPlugins();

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
