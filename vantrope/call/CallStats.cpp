#include "vantrope/CallStats.h"

#include <algorithm>
#include <sys/socket.h>

#include "vantrope/media/AudioStream.h"

namespace vantrope {

std::shared_ptr<CallStats> CallStats::following(const CallStats &previous, const media::AudioStreamStats &s) {
	auto stats = std::make_shared<CallStats>();
	stats->mAtMs = s.atMs;
	stats->mPacketsSent = s.packetsSent;
	stats->mPacketsReceived = s.packetsReceived;
	stats->mBytesSent = s.bytesSent;
	stats->mBytesReceived = s.bytesReceived;
	// Rates over the time since the previous figures, or since the stream started.
	const uint64_t since = previous.mAtMs ? previous.mAtMs : s.startedAtMs;
	const uint64_t elapsedMs = since && s.atMs > since ? s.atMs - since : 0;
	const auto kbps = [elapsedMs](uint64_t now, uint64_t before) {
		return elapsedMs ? static_cast<float>((now - std::min(now, before)) * 8.0 / elapsedMs) : 0.f;
	};
	stats->mUploadKbps = kbps(s.bytesSent, previous.mBytesSent);
	stats->mDownloadKbps = kbps(s.bytesReceived, previous.mBytesReceived);
	const uint64_t expected = s.packetsReceived + s.packetsLost;
	stats->mReceiverLoss = expected ? 100.f * static_cast<float>(s.packetsLost) / static_cast<float>(expected) : 0.f;
	stats->mSenderLoss = static_cast<float>(100.0 * s.peerFractionLost);
	stats->mJitterMs = static_cast<float>(s.jitterMs);
	stats->mJitterBufferMs = static_cast<float>(s.jitterBufferMs);
	stats->mSenderJitterMs = static_cast<float>(s.peerJitterMs);
	stats->mRoundTripS = static_cast<float>(s.roundTripUs) / 1e6f;
	stats->mFamily = s.addressFamily == AF_INET    ? AddressFamily::Inet
	                 : s.addressFamily == AF_INET6 ? AddressFamily::Inet6
	                                               : AddressFamily::Unspec;
	stats->mSrtpSuite = s.srtpSuite;
	stats->mPlaybackPeak = s.playbackPeak;
	return stats;
}

} // namespace vantrope
