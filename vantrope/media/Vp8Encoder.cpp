#include "vantrope/media/Vp8Encoder.h"

#include <QRandomGenerator>
#include <algorithm>
#include <thread>
#include <vpx/vp8cx.h>

#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/Vp8PayloadDescriptor.h"
#include "vantrope/media/Vp8Reassembler.h"

namespace vantrope::media {

namespace {
// Room for the descriptor and a key frame's header in the first packet.
constexpr size_t kMinPayloadBytes = 64;
// Blocks whose change is below sight are not coded again: a still background costs neither bits
// nor time (a third of the bits and half the encoding of a mostly still picture, PSNR 56 dB),
// and a camera's noise lies above it, so its pictures code as before.
constexpr unsigned kStaticThreshold = 100;

bool holdsPicture(const VideoPicture &picture) {
	return PictureConverter::isWhole(picture) && picture.width <= Vp8Reassembler::kMaxWidth &&
	       picture.height <= Vp8Reassembler::kMaxHeight;
}
} // namespace

Vp8Encoder::Vp8Encoder(const VideoEncoderSettings &settings) :
    mSettings(settings), mPictureId(uint16_t(QRandomGenerator::global()->bounded(0x8000))) {
	mSettings.framesPerSecond = std::clamp(mSettings.framesPerSecond, 1, 60);
	mSettings.bitrateKbps = std::max(mSettings.bitrateKbps, 10);
	mSettings.maxPayloadBytes = std::max(mSettings.maxPayloadBytes, kMinPayloadBytes);
	open(mSettings.width, mSettings.height);
}

Vp8Encoder::~Vp8Encoder() {
	closeCodec();
}

void Vp8Encoder::closeCodec() {
	if (mValid) vpx_codec_destroy(&mCodec);
	mValid = false;
}

bool Vp8Encoder::open(int width, int height) {
	closeCodec();
	if (width <= 0 || height <= 0 || width > Vp8Reassembler::kMaxWidth || height > Vp8Reassembler::kMaxHeight)
		return false;
	if (vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &mConfig, 0) != VPX_CODEC_OK) return false;
	mConfig.g_w = unsigned(width);
	mConfig.g_h = unsigned(height);
	mConfig.g_timebase = {1, 90000};
	// libvpx's threads wait for each other by spinning: on a machine whose cores are busy, a
	// second thread made a 720p picture ten times slower. Only larger pictures need one.
	// A shared screen changes in parts: one thread, which never waits, costs less there.
	mConfig.g_threads =
	    !mSettings.screenContent && width * height > 1280 * 720 && std::thread::hardware_concurrency() >= 3 ? 2 : 1;
	mConfig.g_lag_in_frames = 0;
	mConfig.g_error_resilient = VPX_ERROR_RESILIENT_DEFAULT;
	mConfig.g_pass = VPX_RC_ONE_PASS;
	mConfig.rc_end_usage = VPX_CBR;
	mConfig.rc_target_bitrate = unsigned(mSettings.bitrateKbps);
	mConfig.rc_min_quantizer = 2;
	mConfig.rc_max_quantizer = 56;
	mConfig.rc_undershoot_pct = 100;
	mConfig.rc_overshoot_pct = 15;
	mConfig.rc_buf_initial_sz = 500;
	mConfig.rc_buf_optimal_sz = 600;
	mConfig.rc_buf_sz = 1000;
	mConfig.kf_mode = VPX_KF_AUTO;
	mConfig.kf_min_dist = 0;
	mConfig.kf_max_dist = unsigned(mSettings.framesPerSecond * keyFrameIntervalSeconds(mSettings.screenContent));
	if (vpx_codec_enc_init(&mCodec, vpx_codec_vp8_cx(), &mConfig, 0) != VPX_CODEC_OK) return false;
	mValid = true;
	// The fastest real-time speed: at call sizes and rates it looks as good as speed 6 did (luma
	// PSNR within 0.1 dB, bench_vp8_call) at two thirds of the time. A screen takes the screen tuning.
	vpx_codec_control(&mCodec, VP8E_SET_CPUUSED, -16);
	vpx_codec_control(&mCodec, VP8E_SET_NOISE_SENSITIVITY, 0);
	vpx_codec_control(&mCodec, VP8E_SET_STATIC_THRESHOLD, kStaticThreshold);
	if (mSettings.screenContent) vpx_codec_control(&mCodec, VP8E_SET_SCREEN_CONTENT_MODE, 1);
	vpx_codec_control(&mCodec, VP8E_SET_TOKEN_PARTITIONS,
	                  mConfig.g_threads > 1 ? VP8_TWO_TOKENPARTITION : VP8_ONE_TOKENPARTITION);
	// Key frames no larger than three average pictures, so that they do not stall the link.
	vpx_codec_control(&mCodec, VP8E_SET_MAX_INTRA_BITRATE_PCT, 300);
	mSettings.width = width;
	mSettings.height = height;
	mChanges.reset();
	return true;
}

void Vp8Encoder::setBitrate(int kbps) {
	// Receiver reports repeat the rate once it is at the ceiling: libvpx takes its whole configuration
	// again only for a new one.
	kbps = std::max(kbps, 10);
	mPendingBitrate = kbps == mSettings.bitrateKbps ? 0 : kbps;
}

std::vector<VideoEncoder::Packet> Vp8Encoder::encode(const VideoPicture &picture, bool keyFrame) {
	if (!holdsPicture(picture)) return {};
	// libvpx cannot grow its pictures once started: a new size starts it again, with a key frame.
	if (!mValid || picture.width != mSettings.width || picture.height != mSettings.height)
		if (!open(picture.width, picture.height)) return {};
	if (mPendingBitrate > 0) {
		mConfig.rc_target_bitrate = unsigned(mPendingBitrate);
		mSettings.bitrateKbps = mPendingBitrate;
		mPendingBitrate = 0;
		vpx_codec_enc_config_set(&mCodec, &mConfig);
	}
	vpx_image_t image;
	vpx_img_wrap(&image, VPX_IMG_FMT_I420, unsigned(picture.width), unsigned(picture.height), 1,
	             const_cast<uint8_t *>(picture.y.data()));
	image.planes[VPX_PLANE_Y] = const_cast<uint8_t *>(picture.y.data());
	image.planes[VPX_PLANE_U] = const_cast<uint8_t *>(picture.u.data());
	image.planes[VPX_PLANE_V] = const_cast<uint8_t *>(picture.v.data());
	image.stride[VPX_PLANE_Y] = picture.strideY();
	image.stride[VPX_PLANE_U] = image.stride[VPX_PLANE_V] = picture.strideUV();
	// Times in 90 kHz, always forward, as libvpx's rate control wants them.
	int64_t pts = picture.timestampUs * 9 / 100;
	if (pts <= mLastPts) pts = mLastPts + 1;
	mLastPts = pts;
	const unsigned long duration = 90000 / unsigned(mSettings.framesPerSecond);
	if (mSettings.screenContent &&
	    picture.timestampUs - mLastKeyUs >= int64_t(kScreenKeyFrameIntervalSeconds) * 1000000)
		keyFrame = true;
	if (mSettings.screenContent && !limitToChanges(picture, keyFrame)) return {};
	if (vpx_codec_encode(&mCodec, &image, pts, duration, keyFrame ? VPX_EFLAG_FORCE_KF : 0, VPX_DL_REALTIME) !=
	    VPX_CODEC_OK) {
		mChanges.reset();
		return {};
	}
	std::vector<Packet> packets;
	vpx_codec_iter_t iterator = nullptr;
	while (const vpx_codec_cx_pkt_t *out = vpx_codec_get_cx_data(&mCodec, &iterator)) {
		if (out->kind != VPX_CODEC_CX_FRAME_PKT) continue;
		if (out->data.frame.flags & VPX_FRAME_IS_KEY) mLastKeyUs = picture.timestampUs;
		auto picturePackets = packetize(static_cast<const uint8_t *>(out->data.frame.buf), out->data.frame.sz,
		                                (out->data.frame.flags & VPX_FRAME_IS_DROPPABLE) != 0);
		std::move(picturePackets.begin(), picturePackets.end(), std::back_inserter(packets));
	}
	// A picture libvpx dropped left the peer with the one before: what changed since goes next time.
	if (packets.empty())
		mChanges.reset();
	else
		mLastCodedUs = picture.timestampUs;
	return packets;
}

bool Vp8Encoder::limitToChanges(const VideoPicture &picture, bool keyFrame) {
	const auto &active = mChanges.update(picture, keyFrame);
	// The peer keeps showing the last picture; one a second keeps its statistics and rate control going.
	constexpr int64_t kStillIntervalUs = 1000000;
	if (!keyFrame && mChanges.settled() && picture.timestampUs - mLastCodedUs < kStillIntervalUs) return false;
	// A key frame codes every block: no map, the encoder's own choice everywhere.
	vpx_active_map_t map{keyFrame ? nullptr : const_cast<unsigned char *>(active.data()), unsigned(mChanges.rows()),
	                     unsigned(mChanges.columns())};
	vpx_codec_control(&mCodec, VP8E_SET_ACTIVEMAP, &map);
	markStillBlocks(active, keyFrame);
	return true;
}

void Vp8Encoder::markStillBlocks(const std::vector<uint8_t> &active, bool keyFrame) {
	// libvpx takes no map whose size is not its picture's, not even one that turns segments off.
	vpx_roi_map_t segments{};
	segments.rows = unsigned(mChanges.rows());
	segments.cols = unsigned(mChanges.columns());
	// A key frame: no deltas, segmentation off.
	if (!keyFrame) {
		mSegments.resize(active.size());
		std::transform(active.begin(), active.end(), mSegments.begin(),
		               [](uint8_t isActive) { return isActive ? 0 : 1; });
		segments.roi_map = mSegments.data();
		// The peer holds these blocks as they are: filtering their edges again changes nothing, and
		// a threshold no residual reaches takes them without a look at it. A still 1080p picture
		// codes in a sixth less time.
		segments.delta_lf[1] = -63;
		segments.static_threshold[0] = kStaticThreshold;
		segments.static_threshold[1] = 1U << 24;
	}
	vpx_codec_control(&mCodec, VP8E_SET_ROI_MAP, &segments);
}

std::vector<VideoEncoder::Packet> Vp8Encoder::packetize(const uint8_t *frame, size_t size, bool nonReference) {
	// Payloads of even sizes: no small last one.
	const size_t room = mSettings.maxPayloadBytes - Vp8PayloadDescriptor::kWrittenSize;
	const size_t count = std::max<size_t>(1, (size + room - 1) / room);
	const size_t share = (size + count - 1) / count;
	std::vector<Packet> packets(count);
	for (size_t i = 0, at = 0; i < count; ++i) {
		const size_t bytes = std::min(share, size - at);
		auto &payload = packets[i].payload;
		payload.resize(Vp8PayloadDescriptor::kWrittenSize + bytes);
		Vp8PayloadDescriptor::write(payload.data(), i == 0, nonReference, mPictureId);
		std::copy_n(frame + at, bytes, payload.begin() + Vp8PayloadDescriptor::kWrittenSize);
		at += bytes;
	}
	packets.back().marker = true;
	mPictureId = (mPictureId + 1) & 0x7fff;
	return packets;
}

} // namespace vantrope::media
