#pragma once

#include <vpx/vpx_decoder.h>

#include "vantrope/media/VideoCodec.h"
#include "vantrope/media/Vp8Reassembler.h"

namespace vantrope::media {

// VP8 RTP payloads in, pictures out, through libvpx.
class Vp8Decoder : public VideoDecoder {
public:
	Vp8Decoder();
	~Vp8Decoder() override;
	Vp8Decoder(const Vp8Decoder &) = delete;
	Vp8Decoder &operator=(const Vp8Decoder &) = delete;

	bool isValid() const { return mValid; }
	Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker,
	               VideoPicture &picture) override;
	CodedPicture coded() const override;

private:
	vpx_codec_ctx_t mCodec{};
	bool mValid = false;
	Vp8Reassembler mReassembler;
	// The RTP timestamp counted past its wraps, for the pictures' times.
	int64_t mTimestamp = -1;
	// Of the pictures given to libvpx, and the size of the last one shown.
	uint64_t mDecodedCount = 0;
	int mWidth = 0, mHeight = 0;
};

} // namespace vantrope::media
