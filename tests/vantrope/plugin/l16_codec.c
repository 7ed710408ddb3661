/* A codec library as one would be downloaded: linear 16-bit PCM at 8 kHz, in network byte order. */
#include <stdlib.h>

#include "vantrope/media/CodecPlugin.h"

/* The codec keeps no state, so one byte stands in as a handle that destroy can free. */
static void *create(int clock_rate) {
	(void)clock_rate;
	return malloc(1);
}

static void destroy(void *state) {
	free(state);
}

static int encode(void *state, const int16_t *samples, size_t count, uint8_t *out, size_t out_size) {
	(void)state;
	/* Checked before the first write: 160 samples need 320 bytes, and a smaller buffer is left
	   untouched. */
	if (out_size < count * 2) return -1;
	for (size_t i = 0; i < count; ++i) {
		/* Made unsigned before the shift: -2 becomes 0xFFFE and goes out as FF FE. */
		const uint16_t sample = (uint16_t)samples[i];
		out[2 * i] = (uint8_t)(sample >> 8);
		out[2 * i + 1] = (uint8_t)(sample & 0xff);
	}
	return (int)(count * 2);
}

static int decode(void *state, const uint8_t *payload, size_t size, int16_t *out, size_t out_samples) {
	(void)state;
	/* An odd last byte is dropped: 5 bytes give 2 samples. */
	size_t count = size / 2;
	if (count > out_samples) count = out_samples;
	for (size_t i = 0; i < count; ++i)
		out[i] = (int16_t)(uint16_t)((payload[2 * i] << 8) | payload[2 * i + 1]);
	return (int)count;
}

static const struct vantrope_fw_audio_codec l16 = {
    VANTROPE_FW_CODEC_ABI, "L16", 8000, 1, -1, NULL, create, encode, destroy, create, decode, destroy};
/* The NULL entry ends the list. */
static const struct vantrope_fw_audio_codec *const codecs[] = {&l16, NULL};

__attribute__((visibility("default"))) const struct vantrope_fw_audio_codec *const *vantrope_fw_audio_codecs(void) {
	return codecs;
}
