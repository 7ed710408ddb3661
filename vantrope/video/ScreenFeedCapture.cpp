#include "vantrope/video/ScreenFeedCapture.h"

#include "vantrope/video/ScreenFeed.h"

namespace vantrope::internal {

media::VideoPicture ScreenFeedCapture::capture() {
	return mFeed->take();
}

} // namespace vantrope::internal
