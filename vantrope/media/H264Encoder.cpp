/*
 * Turns I420 pictures into H.264 RTP payloads. For each picture, encode first makes sure the
 * encoder is open at that size, then applies a waiting bitrate and any key frame request, encodes,
 * splits the output into NAL units and hands them to the packetizer. An encoder that failed to
 * open stays allocated but invalid, and the next usable picture tries to open it again.
 */
#include "vantrope/media/H264Encoder.h"

#include <algorithm>

#include "vantrope/media/PictureConverter.h"

namespace vantrope::media {

H264Encoder::H264Encoder(std::shared_ptr<const OpenH264Library> library, const VideoEncoderSettings &settings) :
    mLibrary(std::move(library)), mSettings(settings), mPacketizer(settings.maxPayloadBytes) {
	// The intra period is computed from this rate, so it has to be at least 1.
	mSettings.framesPerSecond = std::clamp(mSettings.framesPerSecond, 1, 60);
	mSettings.bitrateKbps = std::max(mSettings.bitrateKbps, 10);
	if (!mLibrary || !(mEncoder = mLibrary->createEncoder())) return;
	int quiet = WELS_LOG_QUIET;
	mEncoder->SetOption(ENCODER_OPTION_TRACE_LEVEL, &quiet);
	// Failure here is not final: mValid stays false and encode opens the encoder at the picture's
	// own size.
	open(mSettings.width, mSettings.height);
}

H264Encoder::~H264Encoder() {
	if (!mEncoder) return;
	if (mValid) mEncoder->Uninitialize();
	mLibrary->destroyEncoder(mEncoder);
}

bool H264Encoder::open(int width, int height) {
	if (!mEncoder) return false;
	if (mValid) mEncoder->Uninitialize();
	// Cleared before the checks, so that after an early return neither the destructor nor the next
	// open uninitializes a second time.
	mValid = false;
	if (width <= 0 || height <= 0 || width > OpenH264Library::kMaxSide || height > OpenH264Library::kMaxSide)
		return false;
	SEncParamExt params{};
	if (mEncoder->GetDefaultParams(&params) != cmResultSuccess) return false;
	params.iUsageType = CAMERA_VIDEO_REAL_TIME;
	params.iPicWidth = width;
	params.iPicHeight = height;
	params.iTargetBitrate = mSettings.bitrateKbps * 1000;
	params.iMaxBitrate = UNSPECIFIED_BIT_RATE;
	params.iRCMode = RC_BITRATE_MODE;
	params.fMaxFrameRate = float(mSettings.framesPerSecond);
	params.iSpatialLayerNum = 1;
	params.iTemporalLayerNum = 1;
	// Counted in frames: 30 a second give 300.
	params.uiIntraPeriod = unsigned(mSettings.framesPerSecond * kKeyFrameIntervalSeconds);
	params.iMultipleThreadIdc = 1;
	// The same parameter set ids every time: a receiver that joins late needs only the next IDR.
	params.eSpsPpsIdStrategy = CONSTANT_ID;
	params.iEntropyCodingModeFlag = 0;
	params.bEnableFrameSkip = false;
	SSpatialLayerConfig &layer = params.sSpatialLayers[0];
	layer.iVideoWidth = width;
	layer.iVideoHeight = height;
	layer.fFrameRate = params.fMaxFrameRate;
	layer.iSpatialBitrate = params.iTargetBitrate;
	layer.iMaxSpatialBitrate = UNSPECIFIED_BIT_RATE;
	// What the description offers: profile-level-id 42e01f.
	layer.uiProfileIdc = PRO_BASELINE;
	layer.uiLevelIdc = LEVEL_3_1;
	layer.sSliceArgument.uiSliceMode = SM_SINGLE_SLICE;
	if (mEncoder->InitializeExt(&params) != cmResultSuccess) return false;
	int format = videoFormatI420;
	mEncoder->SetOption(ENCODER_OPTION_DATAFORMAT, &format);
	// Kept only on success: encode compares each picture with the size actually running.
	mSettings.width = width;
	mSettings.height = height;
	mValid = true;
	return true;
}

void H264Encoder::setBitrate(int kbps) {
	// Only stored until the next encode, so the last of several calls wins. The floor of 10 keeps
	// a request distinct from 0, which means none is waiting.
	mPendingBitrate = std::max(kbps, 10);
}

std::vector<VideoEncoder::Packet> H264Encoder::encode(const VideoPicture &picture, bool keyFrame) {
	if (!PictureConverter::isWhole(picture) || picture.width > OpenH264Library::kMaxSide ||
	    picture.height > OpenH264Library::kMaxSide)
		return {};
	// A new size starts the encoder again, with an IDR picture.
	if (!mValid || picture.width != mSettings.width || picture.height != mSettings.height)
		if (!open(picture.width, picture.height)) return {};
	// Comes after a possible reopening, which starts with the old rate from mSettings.
	if (mPendingBitrate > 0) {
		SBitrateInfo bitrate{SPATIAL_LAYER_ALL, mPendingBitrate * 1000};
		if (mEncoder->SetOption(ENCODER_OPTION_BITRATE, &bitrate) == cmResultSuccess)
			mSettings.bitrateKbps = mPendingBitrate;
		mPendingBitrate = 0;
	}
	if (keyFrame) mEncoder->ForceIntraFrame(true);
	SSourcePicture source{};
	source.iColorFormat = videoFormatI420;
	source.iPicWidth = picture.width;
	source.iPicHeight = picture.height;
	source.iStride[0] = picture.strideY();
	source.iStride[1] = source.iStride[2] = picture.strideUV();
	source.pData[0] = const_cast<uint8_t *>(picture.y.data());
	source.pData[1] = const_cast<uint8_t *>(picture.u.data());
	source.pData[2] = const_cast<uint8_t *>(picture.v.data());
	// Microseconds to the milliseconds OpenH264 expects.
	source.uiTimeStamp = picture.timestampUs / 1000;
	SFrameBSInfo out{};
	if (mEncoder->EncodeFrame(&source, &out) != cmResultSuccess || out.eFrameType == videoFrameTypeSkip ||
	    out.eFrameType == videoFrameTypeInvalid)
		return {};
	std::vector<std::span<const uint8_t>> units;
	for (int i = 0; i < out.iLayerNum && i < MAX_LAYER_NUM_OF_FRAME; ++i) {
		const SLayerBSInfo &layer = out.sLayerInfo[i];
		size_t bytes = 0;
		// The layer's units lie back to back in one buffer, so their lengths add up to its size:
		// 20, 8 and 1000 make 1028 bytes.
		for (int n = 0; n < layer.iNalCount; ++n)
			bytes += size_t(std::max(layer.pNalLengthInByte[n], 0));
		const auto layerUnits = H264Packetizer::splitAnnexB(layer.pBsBuf, bytes);
		units.insert(units.end(), layerUnits.begin(), layerUnits.end());
	}
	// The units are views into the encoder's own buffer; packetize copies their bytes before
	// another EncodeFrame can overwrite them.
	return mPacketizer.packetize(units);
}

} // namespace vantrope::media
