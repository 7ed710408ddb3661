/*
 * Turns the running totals of an RTP stream into a snapshot of figures for the user. Rates come
 * from the difference to the previous snapshot, so that one must belong to the same stream.
 * rtpFollowing fills what audio and video share, and the two overloads of following add their own.
 */
#include "vantrope/CallStats.h"

#include <algorithm>
#include <sys/socket.h>

#include "vantrope/media/AudioStream.h"
#include "vantrope/media/VideoStream.h"

namespace vantrope {

namespace {
// Over the time since the previous figures, or since the stream started.
uint64_t elapsedMs(uint64_t previousAtMs, uint64_t startedAtMs, uint64_t atMs) {
	// A time of 0 means none. With previous figures at 5000 and new ones at 7000 the result is
	// 2000; without previous ones, a start at 1000 gives 6000.
	const uint64_t since = previousAtMs ? previousAtMs : startedAtMs;
	return since && atMs > since ? atMs - since : 0;
}

float perSecond(uint64_t now, uint64_t before, uint64_t elapsedMs, double unit) {
	// The min keeps the unsigned difference from wrapping when a total has dropped below the
	// earlier one: the rate is then 0, as it is when no time has passed.
	return elapsedMs ? static_cast<float>((now - std::min(now, before)) * unit / static_cast<double>(elapsedMs)) : 0.f;
}
} // namespace

// Works for both kinds of figures because they name their common fields alike.
template <class Figures>
std::shared_ptr<CallStats> CallStats::rtpFollowing(const CallStats &previous, const Figures &s) {
	auto stats = std::make_shared<CallStats>();
	stats->mAtMs = s.atMs;
	stats->mPacketsSent = s.packetsSent;
	stats->mPacketsReceived = s.packetsReceived;
	stats->mBytesSent = s.bytesSent;
	stats->mBytesReceived = s.bytesReceived;
	const uint64_t elapsed = elapsedMs(previous.mAtMs, s.startedAtMs, s.atMs);
	// Bytes over milliseconds, times 8: kbit/s.
	stats->mUploadKbps = perSecond(s.bytesSent, previous.mBytesSent, elapsed, 8.0);
	stats->mDownloadKbps = perSecond(s.bytesReceived, previous.mBytesReceived, elapsed, 8.0);
	// 95 packets received and 5 lost make 100 expected, a loss of 5 percent. With none expected
	// the loss is 0.
	const uint64_t expected = s.packetsReceived + s.packetsLost;
	stats->mReceiverLoss = expected ? 100.f * static_cast<float>(s.packetsLost) / static_cast<float>(expected) : 0.f;
	// The peer reports a fraction, so 0.02 becomes 2 percent.
	stats->mSenderLoss = static_cast<float>(100.0 * s.peerFractionLost);
	stats->mJitterMs = static_cast<float>(s.jitterMs);
	stats->mSenderJitterMs = static_cast<float>(s.peerJitterMs);
	// Microseconds to seconds: 45000 becomes 0.045.
	stats->mRoundTripS = static_cast<float>(s.roundTripUs) / 1e6f;
	return stats;
}

std::shared_ptr<CallStats> CallStats::following(const CallStats &previous, const media::AudioStreamStats &s) {
	auto stats = rtpFollowing(previous, s);
	stats->mJitterBufferMs = static_cast<float>(s.jitterBufferMs);
	stats->mFamily = s.addressFamily == AF_INET    ? AddressFamily::Inet
	                 : s.addressFamily == AF_INET6 ? AddressFamily::Inet6
	                                               : AddressFamily::Unspec;
	stats->mSrtpSuite = s.srtpSuite;
	stats->mPlaybackPeak = s.playbackPeak;
	return stats;
}

std::shared_ptr<CallStats> CallStats::following(const CallStats &previous, const media::VideoStreamStats &s) {
	auto stats = rtpFollowing(previous, s);
	stats->mType = Type::Video;
	stats->mCodec = s.codec;
	stats->mTargetKbps = static_cast<float>(s.targetKbps);
	stats->mPicturesSent = s.picturesSent;
	stats->mPicturesReceived = s.picturesReceived;
	const uint64_t elapsed = elapsedMs(previous.mAtMs, s.startedAtMs, s.atMs);
	// The unit is 1000 as pictures are counted over milliseconds: 60 more in 2000 ms are 30 a
	// second.
	stats->mSentFps = perSecond(s.picturesSent, previous.mPicturesSent, elapsed, 1000.0);
	stats->mReceivedFps = perSecond(s.picturesReceived, previous.mPicturesReceived, elapsed, 1000.0);
	stats->mSentWidth = s.sentWidth;
	stats->mSentHeight = s.sentHeight;
	stats->mReceivedWidth = s.receivedWidth;
	stats->mReceivedHeight = s.receivedHeight;
	return stats;
}

} // namespace vantrope
