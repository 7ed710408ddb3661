#pragma once

#include <memory>

#include "vantrope/CallStats.h"

namespace vantrope::internal {

// What the library's own code asks of a call's figures; CallStats does it.
struct CallStatsAccess {
	static std::shared_ptr<CallStats> following(const CallStats &previous, const media::AudioStreamStats &now) {
		return CallStats::following(previous, now);
	}
	// The same figures, naming the ZRTP algorithms in force.
	static std::shared_ptr<CallStats> withZrtp(const CallStats &stats, const zrtp::ZrtpAlgorithmNames &zrtp) {
		auto copy = std::make_shared<CallStats>(stats);
		copy->mZrtp = zrtp;
		return copy;
	}
};

} // namespace vantrope::internal
