#pragma once

#include <memory>
#include <string>
#include <utility>

#include "vantrope/CallStats.h"

namespace vantrope::internal {

// What the library's own code asks of a call's figures; CallStats does it.
struct CallStatsAccess {
	static std::shared_ptr<CallStats> following(const CallStats &previous, const media::AudioStreamStats &now) {
		return CallStats::following(previous, now);
	}
	static std::shared_ptr<CallStats> following(const CallStats &previous, const media::VideoStreamStats &now) {
		return CallStats::following(previous, now);
	}
	// Video.
	static const std::string &codec(const CallStats &stats) { return stats.mCodec; }
	static float sentFramerate(const CallStats &stats) { return stats.mSentFps; }
	static float receivedFramerate(const CallStats &stats) { return stats.mReceivedFps; }
	static std::pair<int, int> sentSize(const CallStats &stats) { return {stats.mSentWidth, stats.mSentHeight}; }
	static std::pair<int, int> receivedSize(const CallStats &stats) {
		return {stats.mReceivedWidth, stats.mReceivedHeight};
	}
	// The same figures, naming the ZRTP algorithms in force.
	static std::shared_ptr<CallStats> withZrtp(const CallStats &stats, const zrtp::ZrtpAlgorithmNames &zrtp) {
		auto copy = std::make_shared<CallStats>(stats);
		copy->mZrtp = zrtp;
		return copy;
	}
};

} // namespace vantrope::internal
