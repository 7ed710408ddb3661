#pragma once

#include <cstdint>

#include "vantrope/media/VideoCapture.h"

namespace vantrope::media {

// The "test pattern" capture device: numbered pictures stamped with their capture time.
class TestPatternCapture : public VideoCapture {
public:
	// `pattern`: the device's number, drawn into each picture. `firstNumber`: where the numbering
	// starts, so that a test can tell apart the patterns of several cores.
	TestPatternCapture(int width, int height, uint16_t pattern = 1, uint32_t firstNumber = 0) :
	    mWidth(width), mHeight(height), mPattern(pattern), mNext(firstNumber) {}
	VideoPicture capture() override;

private:
	int mWidth;
	int mHeight;
	uint16_t mPattern;
	uint32_t mNext;
};

} // namespace vantrope::media
