#pragma once

#include <cstdint>

#include "vantrope/media/VideoCapture.h"

namespace vantrope::media {

// The "test pattern" capture device: numbered pictures stamped with their capture time.
class TestPatternCapture : public VideoCapture {
public:
	// `pattern`: the device's number, drawn into each picture.
	TestPatternCapture(int width, int height, uint16_t pattern = 1) :
	    mWidth(width), mHeight(height), mPattern(pattern) {}
	VideoPicture capture() override;

private:
	int mWidth;
	int mHeight;
	uint16_t mPattern;
	uint32_t mNext = 0;
};

} // namespace vantrope::media
