#pragma once

#include <cstdint>
#include <string>

#include "vantrope/zrtp/ZrtpAlgorithms.h"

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
	// ZRTP: the algorithms of the key exchange, by the names shown to the user; empty
	// unless the call's media is protected by ZRTP. No key agreement here is post-quantum.
	std::string getZrtpCipherAlgo() const { return mZrtp.cipher; }
	std::string getZrtpKeyAgreementAlgo() const { return mZrtp.keyAgreement; }
	std::string getZrtpHashAlgo() const { return mZrtp.hash; }
	std::string getZrtpAuthTagAlgo() const { return mZrtp.authTag; }
	std::string getZrtpSasAlgo() const { return mZrtp.sas; }
	bool isZrtpKeyAgreementAlgoPostQuantum() const { return mZrtp.postQuantum; }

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
	// Media security.
	zrtp::ZrtpAlgorithmNames mZrtp;
};

} // namespace vantrope
