#pragma once

// What a codec library offers the media engine. A library that is loaded into
// the process (for instance from the codecs folder) and exports the function
// named by VANTROPE_FW_AUDIO_CODECS_SYMBOL adds its audio codecs to every core
// at the next Core::reloadFwPlugins. Plain C, so that any compiler can build one.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VANTROPE_FW_CODEC_ABI 1
#define VANTROPE_FW_AUDIO_CODECS_SYMBOL "vantrope_fw_audio_codecs"

// One audio codec: mono 16-bit frames of 20 ms at `clock_rate` in, one RTP payload out, and back.
struct vantrope_fw_audio_codec {
	unsigned int abi; // VANTROPE_FW_CODEC_ABI
	const char *name; // the SDP encoding name
	int clock_rate;
	int channels;     // as written in SDP
	int payload_type; // a static RTP number, or -1 for a dynamic one
	const char *fmtp; // may be null
	void *(*encoder_create)(int clock_rate);
	// Bytes written, or -1.
	int (*encode)(void *encoder, const int16_t *samples, size_t count, uint8_t *out, size_t out_size);
	void (*encoder_destroy)(void *encoder);
	void *(*decoder_create)(int clock_rate);
	// Samples written, or -1 for a payload that cannot be decoded.
	int (*decode)(void *decoder, const uint8_t *payload, size_t size, int16_t *out, size_t out_samples);
	void (*decoder_destroy)(void *decoder);
};

// The library's codecs; the list ends with a null pointer.
typedef const struct vantrope_fw_audio_codec *const *(*vantrope_fw_audio_codecs_fn)(void);

#ifdef __cplusplus
}
#endif
