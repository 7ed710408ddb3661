#pragma once

#include <cstdint>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::internal {

// One captured picture of a shared screen or window, as the encoder takes it. The
// timestamp is the steady clock's, in microseconds, when the capture began.
struct ScreenFrame : media::VideoPicture {
	// 0 for the first frame of a capture, one more for each frame after.
	uint64_t sequence = 0;
};

} // namespace vantrope::internal
