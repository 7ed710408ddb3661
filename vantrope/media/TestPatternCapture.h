#pragma once

#include <cstdint>

#include "vantrope/media/VideoCapture.h"

namespace vantrope::media {

// The "test pattern" capture device: numbered pictures stamped with their capture time.
class TestPatternCapture : public VideoCapture {
public:
	TestPatternCapture(int width, int height) : mWidth(width), mHeight(height) {}
	VideoPicture capture() override;

private:
	int mWidth;
	int mHeight;
	uint32_t mNext = 0;
};

} // namespace vantrope::media
