/*
 * Passes the video sender's taking and returning of pictures straight on to the shared feed,
 * holding none itself.
 */
#include "vantrope/video/ScreenFeedCapture.h"

#include "vantrope/video/ScreenFeed.h"

namespace vantrope::internal {

media::VideoPicture ScreenFeedCapture::capture() {
	return mFeed->take();
}

void ScreenFeedCapture::giveBack(media::VideoPicture &&picture) {
	mFeed->giveBack(std::move(picture));
}

} // namespace vantrope::internal
