/*
 * Turns mono PCM frames into RTP payloads and back: G.711 through the re library's conversions,
 * Opus through libopus, and plug-in codecs through their own factories. A CodecInfo from the list
 * below selects the implementation, and a name that matches none gives null. An Opus object whose
 * library state could not be created still exists, but its encode and decode return -1.
 */
#include "vantrope/media/AudioCodec.h"

#include <algorithm>
#include <cstring>
#include <opus.h>
#include <re.h>
#include <rem.h>
#include <strings.h>

#include "vantrope/media/CodecPlugins.h"

namespace vantrope::media {

namespace {
class G711Encoder : public AudioEncoder {
public:
	explicit G711Encoder(bool ulaw) : mUlaw(ulaw) {}
	int encode(const int16_t *samples, size_t count, uint8_t *out, size_t outSize) override {
		// G.711 takes one byte per sample, so a 20 ms frame at 8000 Hz is 160 samples and needs
		// 160 bytes. A smaller buffer is refused before anything is written.
		if (outSize < count) return -1;
		for (size_t i = 0; i < count; ++i)
			out[i] = mUlaw ? g711_pcm2ulaw(samples[i]) : g711_pcm2alaw(samples[i]);
		return static_cast<int>(count);
	}

private:
	bool mUlaw;
};

class G711Decoder : public AudioDecoder {
public:
	explicit G711Decoder(bool ulaw) : mUlaw(ulaw) {}
	int decode(const uint8_t *payload, size_t size, int16_t *out, size_t outSamples) override {
		// A payload longer than the room in `out` is cut to fit, not refused.
		const size_t count = std::min(size, outSamples);
		for (size_t i = 0; i < count; ++i)
			out[i] = mUlaw ? g711_ulaw2pcm(payload[i]) : g711_alaw2pcm(payload[i]);
		return static_cast<int>(count);
	}

private:
	bool mUlaw;
};

class OpusEncoderImpl : public AudioEncoder {
public:
	explicit OpusEncoderImpl(int rate) {
		int error = 0;
		// One channel, although SDP says "opus/48000/2": the RTP format of Opus fixes that 2
		// whatever is sent, and the frames here are mono.
		mEncoder = opus_encoder_create(rate, 1, OPUS_APPLICATION_VOIP, &error);
		if (error != OPUS_OK)
			mEncoder = nullptr;
		else {
			// At 32000 bit/s a 20 ms frame comes to about 80 bytes.
			opus_encoder_ctl(mEncoder, OPUS_SET_BITRATE(32000));
			opus_encoder_ctl(mEncoder, OPUS_SET_COMPLEXITY(5));
		}
	}
	~OpusEncoderImpl() override {
		if (mEncoder) opus_encoder_destroy(mEncoder);
	}
	int encode(const int16_t *samples, size_t count, uint8_t *out, size_t outSize) override {
		if (!mEncoder) return -1;
		const int bytes =
		    opus_encode(mEncoder, samples, static_cast<int>(count), out, static_cast<opus_int32>(outSize));
		return bytes < 0 ? -1 : bytes;
	}

private:
	OpusEncoder *mEncoder = nullptr;
};

class OpusDecoderImpl : public AudioDecoder {
public:
	explicit OpusDecoderImpl(int rate) {
		int error = 0;
		mDecoder = opus_decoder_create(rate, 1, &error);
		if (error != OPUS_OK) mDecoder = nullptr;
	}
	~OpusDecoderImpl() override {
		if (mDecoder) opus_decoder_destroy(mDecoder);
	}
	int decode(const uint8_t *payload, size_t size, int16_t *out, size_t outSamples) override {
		if (!mDecoder) return -1;
		// The room is counted in samples, not bytes. A packet that decodes to more than fits is an
		// error, not cut as in G.711.
		const int samples =
		    opus_decode(mDecoder, payload, static_cast<opus_int32>(size), out, static_cast<int>(outSamples), 0);
		return samples < 0 ? -1 : samples;
	}
	int conceal(int16_t *out, size_t outSamples) override {
		if (!mDecoder) return AudioDecoder::conceal(out, outSamples);
		// A null payload asks libopus to extrapolate from the sound decoded before, so this must
		// run on the same decoder as the stream. The sample count tells it how long the gap is:
		// 960 for 20 ms at 48000 Hz. If it fails, the frame becomes silence.
		const int samples = opus_decode(mDecoder, nullptr, 0, out, static_cast<int>(outSamples), 0);
		return samples < 0 ? AudioDecoder::conceal(out, outSamples) : samples;
	}

private:
	OpusDecoder *mDecoder = nullptr;
};
} // namespace

int AudioDecoder::conceal(int16_t *out, size_t outSamples) {
	std::memset(out, 0, outSamples * sizeof(int16_t));
	return static_cast<int>(outSamples);
}

std::vector<CodecInfo> supportedAudioCodecs() {
	std::vector<CodecInfo> codecs = {
	    {"opus", 96, 48000, 2, "useinbandfec=1"},
	    {"PCMU", 0, 8000, 1, ""},
	    {"PCMA", 8, 8000, 1, ""},
	};
	for (auto &codec : pluginAudioCodecs())
		codecs.push_back(std::move(codec));
	return codecs;
}

std::optional<CodecInfo> findAudioCodec(const std::string &name, int clockRate) {
	// The first match wins, so a built-in codec goes before a plug-in's of the same name and rate.
	for (const auto &codec : supportedAudioCodecs())
		if (strcasecmp(codec.name.c_str(), name.c_str()) == 0 && codec.clockRate == clockRate) return codec;
	return std::nullopt;
}

std::unique_ptr<AudioEncoder> createAudioEncoder(const CodecInfo &codec) {
	// Asked before the names, or a plug-in codec called "opus" would get the built-in encoder.
	if (codec.plugin) return createPluginEncoder(codec);
	if (strcasecmp(codec.name.c_str(), "opus") == 0) return std::make_unique<OpusEncoderImpl>(codec.clockRate);
	if (codec.name == "PCMU" || codec.name == "PCMA") return std::make_unique<G711Encoder>(codec.name == "PCMU");
	return nullptr;
}

std::unique_ptr<AudioDecoder> createAudioDecoder(const CodecInfo &codec) {
	if (codec.plugin) return createPluginDecoder(codec);
	if (strcasecmp(codec.name.c_str(), "opus") == 0) return std::make_unique<OpusDecoderImpl>(codec.clockRate);
	// These names are compared exactly, in the capitals that findAudioCodec returns.
	if (codec.name == "PCMU" || codec.name == "PCMA") return std::make_unique<G711Decoder>(codec.name == "PCMU");
	return nullptr;
}

} // namespace vantrope::media
