#pragma once

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Planes of pictures that are done with, kept for the next decoded ones: a picture is hundreds of
// kilobytes, which allocating and clearing anew for every frame costs as much as a copy. Any thread.
class PicturePlanes {
public:
	// Keeps `picture`'s planes for reuse; a few at most, the rest freed.
	static void recycle(VideoPicture &&picture);
	// Gives `picture` kept planes that hold at least these sizes; false when none is kept.
	static bool reuse(VideoPicture &picture, size_t lumaBytes, size_t chromaBytes);
};

} // namespace vantrope::media
