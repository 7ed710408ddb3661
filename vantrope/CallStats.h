#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vantrope/zrtp/ZrtpAlgorithms.h"

namespace vantrope {

namespace media {
struct AudioStreamStats;
struct VideoStreamStats;
} // namespace media
namespace internal {
struct CallStatsAccess;
}

// The figures of one stream of a call at one moment.
class CallStats {
public:
	enum class Type { Audio = 0, Video = 1, Text = 2 };

	enum class AddressFamily { Inet = 0, Inet6 = 1, Unspec = 2 };

	Type getType() const { return mType; }
	// kbit/s of RTP (headers included) over the interval since the previous figures.
	float getUploadBandwidth() const { return mUploadKbps; }
	float getDownloadBandwidth() const { return mDownloadKbps; }
	// Percent of packets lost: of ours, as the peer's latest RTCP report gives it for its
	// interval; of theirs, as we counted them since the call began.
	float getSenderLossRate() const { return mSenderLoss; }
	float getReceiverLossRate() const { return mReceiverLoss; }
	// Milliseconds of sound waiting to be played.
	float getJitterBufferSizeMs() const { return mJitterBufferMs; }
	// Interarrival jitter (RFC 3550) in milliseconds: of what we receive, and of what we
	// send as the peer reports it.
	float getReceiverInterarrivalJitter() const { return mJitterMs; }
	float getSenderInterarrivalJitter() const { return mSenderJitterMs; }
	// Seconds, from the RTCP reports; 0 until one came back.
	float getRoundTripDelay() const { return mRoundTripS; }
	AddressFamily getIpFamilyOfRemote() const { return mFamily; }
	// The SRTP suite of SDES keys that protects the stream; empty for plain RTP.
	std::string getSrtpSuite() const { return mSrtpSuite; }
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
	// Video: kbit/s the encoder aims at now, which the peer's reports lower on losses and
	// raise again without, up to the call's upload bandwidth; 0 for other streams.
	float getEncoderTargetBandwidth() const { return mTargetKbps; }

private:
	friend struct internal::CallStatsAccess;
	// The figures of now, with the rates over the time since `previous`.
	static std::shared_ptr<CallStats> following(const CallStats &previous, const media::AudioStreamStats &now);
	static std::shared_ptr<CallStats> following(const CallStats &previous, const media::VideoStreamStats &now);
	// The figures both kinds of stream have; the rates over the time since `previous`.
	template <class Figures>
	static std::shared_ptr<CallStats> rtpFollowing(const CallStats &previous, const Figures &now);

	uint64_t mBytesSent = 0;
	uint64_t mBytesReceived = 0;
	uint64_t mAtMs = 0;
	float mPlaybackPeak = -120.f;
	Type mType = Type::Audio;
	float mUploadKbps = 0;
	float mDownloadKbps = 0;
	float mSenderLoss = 0;
	float mReceiverLoss = 0;
	float mJitterMs = 0;
	float mJitterBufferMs = 0;
	float mSenderJitterMs = 0;
	float mRoundTripS = 0;
	AddressFamily mFamily = AddressFamily::Unspec;
	std::string mSrtpSuite;
	uint64_t mPacketsSent = 0;
	uint64_t mPacketsReceived = 0;
	// Media security.
	zrtp::ZrtpAlgorithmNames mZrtp;
	// Video: the codec, the pictures' sizes and rates each way.
	std::string mCodec;
	float mTargetKbps = 0;
	uint64_t mPicturesSent = 0;
	uint64_t mPicturesReceived = 0;
	float mSentFps = 0;
	float mReceivedFps = 0;
	int mSentWidth = 0;
	int mSentHeight = 0;
	int mReceivedWidth = 0;
	int mReceivedHeight = 0;
};

} // namespace vantrope
