#pragma once

#include <memory>

#include "vantrope/CallParams.h"

namespace vantrope {
class CallStats;
}

namespace vantrope::internal {

// What a call keeps in its parameters that the user cannot set.
struct CallParamsAccess {
	static void setRecording(CallParams &params, bool recording) { params.mRecording = recording; }
	static void useAudio(CallParams &params, std::shared_ptr<const PayloadType> payload) {
		params.mUsedAudio = std::move(payload);
	}
	// What the running video's figures tell; a null `payload` leaves no video in use.
	static void useVideo(CallParams &params, std::shared_ptr<const PayloadType> payload, const CallStats &stats);
};

} // namespace vantrope::internal
