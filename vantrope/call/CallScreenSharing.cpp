#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/media/VideoCapture.h"
#include "vantrope/video/ScreenCapture.h"
#include "vantrope/video/ScreenCaptureRelay.h"
#include "vantrope/video/ScreenFeed.h"

namespace vantrope {

std::function<std::unique_ptr<media::VideoCapture>()> Call::shareScreen() {
	const auto core = mCore.lock();
	if (!core || !mParams->screenSharingEnabled() || !mParams->videoEnabled()) {
		stopScreenSharing();
		return nullptr;
	}
	if (!mScreenFeed) mScreenFeed = std::make_shared<internal::ScreenFeed>();
	if (!mScreenCapture)
		attachScreenCapture(std::make_shared<internal::ScreenCapture>(
		    std::make_shared<internal::ScreenCaptureRelay>(shared_from_this(), core, mScreenFeed)));
	// Captures from now on: the first picture is there when the stream starts sending.
	mScreenCapture->start();
	return [feed = mScreenFeed] { return internal::ScreenFeed::openCapture(feed); };
}

void Call::stopScreenSharing() {
	if (mScreenCapture) mScreenCapture->stop();
}

} // namespace vantrope
