#pragma once

#include <memory>

#include "vantrope/CallParams.h"

namespace vantrope::internal {

// What a call keeps in its parameters that the user cannot set.
struct CallParamsAccess {
	static void setRecording(CallParams &params, bool recording) { params.mRecording = recording; }
	static void useAudio(CallParams &params, std::shared_ptr<const PayloadType> payload) {
		params.mUsedAudio = std::move(payload);
	}
};

} // namespace vantrope::internal
