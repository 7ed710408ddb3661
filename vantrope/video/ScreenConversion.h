#pragma once

#include "vantrope/video/ScreenFrame.h"
#include "vantrope/video/X11Grabber.h"

#include <deque>

namespace vantrope::internal {

// Grabbed BGRA into the I420 planes of a capture's frames, numbered so that an encoder can tell
// what changed from the frame before (VideoPicture::changed). A frame comes back from the call
// holding an older picture: where it says which one, only what changed since is converted.
// The capture's thread.
class ScreenConversion {
public:
	// A few pictures: those a frame can hold on its way through the call and back.
	static constexpr size_t kRemembered = 8;

	void convert(const X11Grabber::Picture &picture, ScreenFrame &frame);

private:
	// Where the changes of several pictures are put together: even, so that chroma stays whole.
	static constexpr int kBlock = 16;
	struct Converted {
		uint64_t number = 0;
		std::vector<media::PictureArea> changed; // since the one before
	};
	// From the first picture after the number, up to the newest; false where it is not remembered.
	// Areas of several pictures overlap: each block any of them touches is given once.
	bool changedAfter(uint64_t number, std::vector<media::PictureArea> &areas);

	int mWidth = 0;
	int mHeight = 0;
	std::deque<Converted> mConverted; // oldest first
	std::vector<media::PictureArea> mAreas;
	std::vector<uint8_t> mCovered; // a block each, row by row
};

} // namespace vantrope::internal
