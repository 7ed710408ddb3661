#pragma once

#include <cstdint>
#include <vector>

namespace vantrope::internal {

// One captured picture of a shared screen or window, in I420 (what the VP8 encoder
// takes): full-size luma, chroma at half size rounded up. The timestamp is the
// steady clock's, in microseconds, when the capture began.
struct ScreenFrame {
	int width = 0;
	int height = 0;
	int64_t timestampUs = 0;
	// 0 for the first frame of a capture, one more for each frame after.
	uint64_t sequence = 0;
	std::vector<uint8_t> y;
	std::vector<uint8_t> u;
	std::vector<uint8_t> v;

	int strideY() const { return width; }
	int strideUV() const { return (width + 1) / 2; }
	int chromaHeight() const { return (height + 1) / 2; }
};

} // namespace vantrope::internal
