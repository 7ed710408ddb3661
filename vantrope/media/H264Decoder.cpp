/*
 * Turns RTP payloads into I420 pictures. The reassembler gathers packets until a picture is whole,
 * OpenH264 decodes its byte stream, and the planes are copied into the caller's picture with a
 * running timestamp. When decoding fails or the layout is unusable, the reassembler is set to wait
 * for an IDR picture and the caller gets NeedKeyFrame.
 */
#include "vantrope/media/H264Decoder.h"

#include <libyuv/convert.h>

#include "vantrope/media/PictureConverter.h"

namespace vantrope::media {

H264Decoder::H264Decoder(std::shared_ptr<const OpenH264Library> library) : mLibrary(std::move(library)) {
	if (!mLibrary) return;
	mDecoder = mLibrary->createDecoder();
	if (!mDecoder) return;
	int quiet = WELS_LOG_QUIET;
	mDecoder->SetOption(DECODER_OPTION_TRACE_LEVEL, &quiet);
	SDecodingParam params{};
	params.sVideoProperty.size = sizeof params.sVideoProperty;
	params.sVideoProperty.eVideoBsType = VIDEO_BITSTREAM_AVC;
	// A damaged picture is reported, not patched up: the sender is asked for a key frame.
	params.eEcActiveIdc = ERROR_CON_DISABLE;
	if (mDecoder->Initialize(&params) != 0) {
		// A null mDecoder marks the object invalid and keeps the destructor from uninitializing a
		// decoder that never started.
		mLibrary->destroyDecoder(mDecoder);
		mDecoder = nullptr;
	}
}

H264Decoder::~H264Decoder() {
	if (!mDecoder) return;
	mDecoder->Uninitialize();
	mLibrary->destroyDecoder(mDecoder);
}

VideoDecoder::Result H264Decoder::receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp,
                                          bool marker, VideoPicture &picture) {
	if (!mDecoder) return Result::NeedMore;
	const Result result = mReassembler.receive(payload, size, sequence, rtpTimestamp, marker);
	if (result != Result::Picture) return result;
	const auto &bytes = mReassembler.picture();
	unsigned char *planes[3] = {};
	SBufferInfo info{};
	const DECODING_STATE state = mDecoder->DecodeFrameNoDelay(bytes.data(), int(bytes.size()), planes, &info);
	if (state != dsErrorFree) {
		mReassembler.requireKeyFrame();
		return Result::NeedKeyFrame;
	}
	// Parameter sets alone show nothing.
	if (info.iBufferStatus != 1) return Result::NeedMore;
	const SSysMEMBuffer &layout = info.UsrData.sSystemBuffer;
	if (layout.iWidth <= 0 || layout.iHeight <= 0 || layout.iWidth > OpenH264Library::kMaxSide ||
	    layout.iHeight > OpenH264Library::kMaxSide || !planes[0] || !planes[1] || !planes[2]) {
		mReassembler.requireKeyFrame();
		return Result::NeedKeyFrame;
	}
	// The signed 32-bit difference carries the count over a wrap: after 4294967290, an RTP
	// timestamp of 10 is 16 ticks later and gives 4294967306.
	mTimestamp = mTimestamp < 0 ? rtpTimestamp : mTimestamp + int32_t(rtpTimestamp - uint32_t(mTimestamp));
	PictureConverter::allocate(picture, layout.iWidth, layout.iHeight);
	// Ticks of the 90 kHz video clock to microseconds: 90000 become 1000000.
	picture.timestampUs = mTimestamp * 100 / 9;
	// Both chroma planes share the second stride.
	libyuv::I420Copy(planes[0], layout.iStride[0], planes[1], layout.iStride[1], planes[2], layout.iStride[1],
	                 picture.y.data(), picture.strideY(), picture.u.data(), picture.strideUV(), picture.v.data(),
	                 picture.strideUV(), picture.width, picture.height);
	return Result::Picture;
}

} // namespace vantrope::media
