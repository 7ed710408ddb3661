#include "vantrope/call/ConferenceScreens.h"

#include "vantrope/video/VideoTarget.h"

namespace vantrope::internal {

void ConferenceScreens::add(int callId, std::shared_ptr<VideoTarget> screen) {
	mScreens[callId] = std::move(screen);
}

void ConferenceScreens::remove(int callId) {
	mScreens.erase(callId);
}

void ConferenceScreens::setSpeakers(int active, int previous) {
	mActive = active;
	mPrevious = previous;
}

int ConferenceScreens::shown() const {
	if (mScreens.count(mActive)) return mActive;
	// The local user speaks, or the speaker left: whoever spoke before.
	return mScreens.count(mPrevious) ? mPrevious : media::SpeakerSelection::kNone;
}

void ConferenceScreens::present(int callId, const std::shared_ptr<const ShownPicture> &picture) const {
	const int member = shown();
	if (member == media::SpeakerSelection::kNone) {
		const auto own = mScreens.find(callId);
		if (own != mScreens.end() && own->second) own->second->present(picture);
		return;
	}
	if (member != callId) return;
	for (const auto &[id, screen] : mScreens)
		if (screen) screen->present(picture);
}

} // namespace vantrope::internal
