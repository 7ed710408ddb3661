#pragma once

#include <cstdint>
#include <string>

namespace vantrope {

// The figures of one stream of a call at one moment.
class CallStats {
public:
	enum class Type { Audio = 0, Video = 1, Text = 2 };

	Type getType() const { return mType; }
	float getUploadBandwidth() const { return mUploadKbps; }
	float getDownloadBandwidth() const { return mDownloadKbps; }
	// Percent of packets lost, as the peer reports it for ours and as we see it for theirs.
	float getSenderLossRate() const { return mSenderLoss; }
	float getReceiverLossRate() const { return mReceiverLoss; }
	float getJitterBufferSizeMs() const { return mJitterMs; }
	float getRoundTripDelay() const { return mRoundTripS; }
	uint64_t getRtpPacketsSent() const { return mPacketsSent; }
	uint64_t getRtpPacketsReceived() const { return mPacketsReceived; }
	// The loudest frame played so far, in dBFS.
	float getPlaybackPeak() const { return mPlaybackPeak; }
	// Media encryption by key agreement is not run: these stay empty.
	std::string getZrtpCipherAlgo() const { return {}; }
	std::string getZrtpKeyAgreementAlgo() const { return {}; }
	std::string getZrtpHashAlgo() const { return {}; }
	std::string getZrtpAuthTagAlgo() const { return {}; }
	std::string getZrtpSasAlgo() const { return {}; }
	bool isZrtpKeyAgreementAlgoPostQuantum() const { return false; }

private:
	friend class Call;
	friend class Core;
	uint64_t mBytesSent = 0;
	uint64_t mBytesReceived = 0;
	float mPlaybackPeak = -120.f;
	Type mType = Type::Audio;
	float mUploadKbps = 0;
	float mDownloadKbps = 0;
	float mSenderLoss = 0;
	float mReceiverLoss = 0;
	float mJitterMs = 0;
	float mRoundTripS = 0;
	uint64_t mPacketsSent = 0;
	uint64_t mPacketsReceived = 0;
};

} // namespace vantrope
