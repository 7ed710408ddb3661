#pragma once

#include <cstdint>

#include "vantrope/media/VideoCapture.h"

namespace vantrope::media {

// The "test pattern" capture device: numbered pictures stamped with their capture time.
class TestPatternCapture : public VideoCapture {
public:
	// `firstNumber`: where the numbering starts, so that a test can tell apart the patterns of several cores.
	TestPatternCapture(int width, int height, uint32_t firstNumber = 0) :
	    mWidth(width), mHeight(height), mNext(firstNumber) {}
	VideoPicture capture() override;

private:
	int mWidth;
	int mHeight;
	uint32_t mNext;
};

} // namespace vantrope::media
