/*
 * Turns VP8 RTP payloads into I420 pictures. receive() passes each payload to the reassembler and
 * returns its answer until a picture is whole; libvpx then decodes it and the planes are copied
 * into the caller's picture. When decoding fails, the reassembler is told to require a key frame
 * and the caller gets NeedKeyFrame.
 */
#include "vantrope/media/Vp8Decoder.h"

#include <libyuv/convert.h>
#include <vpx/vp8dx.h>

#include "vantrope/media/PictureConverter.h"

namespace vantrope::media {

Vp8Decoder::Vp8Decoder() {
	vpx_codec_dec_cfg_t config{};
	// One thread: libvpx's helpers spin while they wait, and one decodes a call's pictures in
	// a few milliseconds.
	config.threads = 1;
	mValid = vpx_codec_dec_init(&mCodec, vpx_codec_vp8_dx(), &config, 0) == VPX_CODEC_OK;
}

Vp8Decoder::~Vp8Decoder() {
	if (mValid) vpx_codec_destroy(&mCodec);
}

VideoDecoder::Result Vp8Decoder::receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp,
                                         bool marker, VideoPicture &picture) {
	if (!mValid) return Result::NeedMore;
	const Result result = mReassembler.receive(payload, size, sequence, rtpTimestamp, marker);
	if (result != Result::Picture) return result;
	const auto &bytes = mReassembler.picture();
	// Counted before decoding, so pictures that libvpx rejects count too.
	++mDecodedCount;
	if (vpx_codec_decode(&mCodec, bytes.data(), unsigned(bytes.size()), nullptr, 0) != VPX_CODEC_OK) {
		mReassembler.requireKeyFrame();
		return Result::NeedKeyFrame;
	}
	// libvpx notices some damage the reassembler cannot see, such as a reference it never had.
	int corrupted = 0;
	if (vpx_codec_control(&mCodec, VP8D_GET_FRAME_CORRUPTED, &corrupted) == VPX_CODEC_OK && corrupted) {
		mReassembler.requireKeyFrame();
		return Result::NeedKeyFrame;
	}
	vpx_codec_iter_t iterator = nullptr;
	const vpx_image_t *image = vpx_codec_get_frame(&mCodec, &iterator);
	// A picture kept for reference only is not shown.
	if (!image) return Result::NeedMore;
	if (image->fmt != VPX_IMG_FMT_I420) {
		mReassembler.requireKeyFrame();
		return Result::NeedKeyFrame;
	}
	// The signed 32-bit difference carries the count over a wrap: from 4294967000 to RTP time 704
	// is +1000, giving 4294968000. A slightly older timestamp steps back.
	mTimestamp = mTimestamp < 0 ? rtpTimestamp : mTimestamp + int32_t(rtpTimestamp - uint32_t(mTimestamp));
	mWidth = int(image->d_w);
	mHeight = int(image->d_h);
	PictureConverter::allocate(picture, mWidth, mHeight);
	// 90 kHz ticks to microseconds: 9000 ticks become 100000.
	picture.timestampUs = mTimestamp * 100 / 9;
	libyuv::I420Copy(image->planes[VPX_PLANE_Y], image->stride[VPX_PLANE_Y], image->planes[VPX_PLANE_U],
	                 image->stride[VPX_PLANE_U], image->planes[VPX_PLANE_V], image->stride[VPX_PLANE_V],
	                 picture.y.data(), picture.strideY(), picture.u.data(), picture.strideUV(), picture.v.data(),
	                 picture.strideUV(), picture.width, picture.height);
	return Result::Picture;
}

// The bytes are the reassembler's current ones but the size is that of the last picture shown, so
// they surely belong together only right after receive() has returned Picture.
CodedPicture Vp8Decoder::coded() const {
	const auto &bytes = mReassembler.picture();
	return {"VP8", bytes.data(), bytes.size(), mReassembler.pictureIsKeyFrame(), mWidth, mHeight, mDecodedCount, this};
}

} // namespace vantrope::media
