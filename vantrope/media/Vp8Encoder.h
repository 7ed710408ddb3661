#pragma once

#include <vpx/vpx_encoder.h>

#include "vantrope/media/ChangedBlocks.h"
#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Pictures in, VP8 RTP payloads out, through libvpx tuned for calls: one pass at
// a constant bit rate, no look-ahead, error resilient, at most two threads.
class Vp8Encoder : public VideoEncoder {
public:
	// A key frame at least this often, so a receiver that cannot ask for one recovers.
	static constexpr int kKeyFrameIntervalSeconds = 10;
	// A shared screen's key frame costs a camera's many times over, and receivers ask for one
	// when they lose a picture: the floor is only for those that never ask.
	static constexpr int kScreenKeyFrameIntervalSeconds = 30;
	// The floor for pictures of this kind.
	static constexpr int keyFrameIntervalSeconds(bool screenContent) {
		return screenContent ? kScreenKeyFrameIntervalSeconds : kKeyFrameIntervalSeconds;
	}

	explicit Vp8Encoder(const VideoEncoderSettings &settings);
	~Vp8Encoder() override;
	Vp8Encoder(const Vp8Encoder &) = delete;
	Vp8Encoder &operator=(const Vp8Encoder &) = delete;

	bool isValid() const { return mValid; }
	std::vector<Packet> encode(const VideoPicture &picture, bool keyFrame) override;
	void setBitrate(int kbps) override;

private:
	// (Re)starts libvpx for pictures of this size.
	bool open(int width, int height);
	void closeCodec();
	std::vector<Packet> packetize(const uint8_t *frame, size_t size, bool nonReference);
	// A screen: libvpx looks only at the blocks that changed, or did a moment ago. False for a
	// picture not worth coding: the screen has been still, and one went out less than a second ago.
	bool limitToChanges(const VideoPicture &picture, bool keyFrame);
	// The blocks libvpx is not to look at form a segment of their own, which it passes over quickly.
	void markStillBlocks(const std::vector<uint8_t> &active, bool keyFrame);

	VideoEncoderSettings mSettings;
	vpx_codec_enc_cfg_t mConfig{};
	vpx_codec_ctx_t mCodec{};
	bool mValid = false;
	int mPendingBitrate = 0;
	int64_t mLastPts = -1;
	uint16_t mPictureId = 0;
	ChangedBlocks mChanges;
	std::vector<uint8_t> mSegments; // a block each: 1 still, 0 to code
	int64_t mLastCodedUs = 0;
	// A screen skips still pictures, which libvpx's own count of pictures between key frames does not see.
	int64_t mLastKeyUs = 0;
};

} // namespace vantrope::media
