#pragma once

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Where a call's pictures come from, read at the stream's frame rate in the network thread.
class VideoCapture {
public:
	virtual ~VideoCapture() = default;
	// The picture of now; one with no pixels when there is none yet.
	virtual VideoPicture capture() = 0;
	// A picture taken and coded: a capture may write a later one into its buffers.
	virtual void giveBack(VideoPicture &&picture) { (void)picture; }
};

} // namespace vantrope::media
