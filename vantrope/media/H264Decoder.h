#pragma once

#include <memory>

#include "vantrope/media/H264Reassembler.h"
#include "vantrope/media/OpenH264Library.h"
#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// H.264 RTP payloads in, pictures out, through the downloaded OpenH264 library.
// A picture the library reports damaged is not shown: it answers NeedKeyFrame.
class H264Decoder : public VideoDecoder {
public:
	explicit H264Decoder(std::shared_ptr<const OpenH264Library> library);
	~H264Decoder() override;
	H264Decoder(const H264Decoder &) = delete;
	H264Decoder &operator=(const H264Decoder &) = delete;

	bool isValid() const { return mDecoder != nullptr; }
	Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker,
	               VideoPicture &picture) override;

private:
	std::shared_ptr<const OpenH264Library> mLibrary;
	ISVCDecoder *mDecoder = nullptr; // the library's, destroyed through it
	H264Reassembler mReassembler;
	// The RTP timestamp counted past its wraps, for the pictures' times.
	int64_t mTimestamp = -1;
};

} // namespace vantrope::media
