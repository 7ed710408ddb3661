#pragma once

#include "vantrope/media/VideoCapture.h"

#include <memory>

namespace vantrope::internal {

class ScreenFeed;

// The video sender's view of a shared screen: each picture the capture gave, once.
class ScreenFeedCapture : public media::VideoCapture {
public:
	explicit ScreenFeedCapture(std::shared_ptr<ScreenFeed> feed) : mFeed(std::move(feed)) {}
	media::VideoPicture capture() override;
	void giveBack(media::VideoPicture &&picture) override;

private:
	const std::shared_ptr<ScreenFeed> mFeed;
};

} // namespace vantrope::internal
