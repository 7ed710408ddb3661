#include "vantrope/video/ScreenFeed.h"

#include "vantrope/video/ScreenFeedCapture.h"

namespace vantrope::internal {

void ScreenFeed::onScreenFrame(ScreenFrame &frame) {
	std::lock_guard<std::mutex> lock(mMutex);
	// Taken, not copied (3 MB a 1080p picture): the capture writes its next frame into the
	// buffers of the last one where it was not taken, else into those the sender gave back.
	if (!mFresh && !mSpares.empty()) {
		mPicture = std::move(mSpares.back());
		mSpares.pop_back();
	}
	std::swap(mPicture, static_cast<media::VideoPicture &>(frame));
	mFresh = true;
}

void ScreenFeed::giveBack(media::VideoPicture &&picture) {
	if (picture.y.empty()) return;
	std::lock_guard<std::mutex> lock(mMutex);
	mSpares.push_back(std::move(picture));
	if (mSpares.size() > kSpares) mSpares.erase(mSpares.begin());
}

void ScreenFeed::onScreenCaptureFailed(const std::string &) {
	std::lock_guard<std::mutex> lock(mMutex);
	mFresh = false;
}

media::VideoPicture ScreenFeed::take() {
	std::lock_guard<std::mutex> lock(mMutex);
	if (!mFresh) return {};
	mFresh = false;
	// Moved out: a 1080p screen is 3 MB a picture, copied once already on its way here. What is
	// left says it holds no picture, so that the capture converts all of its next one there.
	media::VideoPicture taken = std::move(mPicture);
	mPicture = {};
	return taken;
}

std::unique_ptr<media::VideoCapture> ScreenFeed::openCapture(const std::shared_ptr<ScreenFeed> &feed) {
	return std::make_unique<ScreenFeedCapture>(feed);
}

} // namespace vantrope::internal
