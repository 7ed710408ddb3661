#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/internal/ConferenceAccess.h"
#include "vantrope/media/VideoCapture.h"
#include "vantrope/video/ScreenCaptureRelay.h"
#include "vantrope/video/ScreenFeed.h"
#include "vantrope/video/SharedScreenCapture.h"

namespace vantrope {

std::function<std::unique_ptr<media::VideoCapture>()> Call::shareScreen() {
	const auto core = mCore.lock();
	if (!core || !mParams->screenSharingEnabled() || !mParams->videoEnabled()) {
		stopScreenSharing();
		return nullptr;
	}
	if (!mScreenFeed) mScreenFeed = std::make_shared<internal::ScreenFeed>();
	if (!mScreenRelay)
		mScreenRelay = std::make_shared<internal::ScreenCaptureRelay>(shared_from_this(), core, mScreenFeed);
	// The calls of a local conference send one capture of the screen; a call alone has its own.
	const auto conference = getConference();
	const auto shared = conference ? internal::ConferenceAccess::screenCapture(*conference) : nullptr;
	if (!mScreenCapture || shared != (mConferenceCapture ? mScreenCapture : nullptr)) {
		stopScreenSharing();
		attachScreenCapture(shared ? shared : std::make_shared<internal::SharedScreenCapture>());
		mConferenceCapture = shared != nullptr;
	}
	// Captures from now on: the first picture is there when the stream starts sending.
	mScreenCapture->join(mScreenRelay);
	return [feed = mScreenFeed] { return internal::ScreenFeed::openCapture(feed); };
}

void Call::stopScreenSharing() {
	if (mScreenCapture && mScreenRelay) mScreenCapture->leave(mScreenRelay);
}

} // namespace vantrope
