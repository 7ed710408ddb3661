/*
 * Decides which calls' screens draw an incoming picture, from state set beforehand: the registered
 * screens, the sharers in order, and the active and previous speakers. While anyone shares, camera
 * pictures are dropped and only the latest sharer's screen pictures pass. Otherwise shown() picks
 * one member, whose camera goes to every screen; when it picks nobody, a camera picture goes to
 * its own call's screen.
 */
#include "vantrope/call/ConferenceScreens.h"

#include <algorithm>

#include "vantrope/video/VideoTarget.h"

namespace vantrope::internal {

void ConferenceScreens::add(int callId, std::shared_ptr<VideoTarget> screen) {
	mScreens[callId] = std::move(screen);
}

// mActive and mPrevious may go on naming the removed call: shown() checks both against mScreens,
// so a stale id chooses nobody.
void ConferenceScreens::remove(int callId) {
	mScreens.erase(callId);
	setSharing(callId, false);
}

void ConferenceScreens::setSpeakers(int active, int previous) {
	mActive = active;
	mPrevious = previous;
}

void ConferenceScreens::setSharing(int callId, bool sharing) {
	const auto at = std::find(mSharers.begin(), mSharers.end(), callId);
	// A call must be added before it can share, and a repeated start keeps its place: with sharers
	// 3, 5, starting 3 again still shows 5.
	if (sharing && at == mSharers.end() && mScreens.count(callId))
		mSharers.push_back(callId);
	else if (!sharing && at != mSharers.end())
		mSharers.erase(at);
}

int ConferenceScreens::shown() const {
	if (mScreens.count(mActive)) return mActive;
	// The local user speaks, or the speaker left: whoever spoke before.
	return mScreens.count(mPrevious) ? mPrevious : media::SpeakerSelection::kNone;
}

int ConferenceScreens::sharer() const {
	return mSharers.empty() ? media::SpeakerSelection::kNone : mSharers.back();
}

void ConferenceScreens::present(int callId, const std::shared_ptr<const ShownPicture> &picture) const {
	// A shared screen is not overdrawn by anyone's camera.
	if (sharer() != media::SpeakerSelection::kNone) return;
	const int member = shown();
	if (member == media::SpeakerSelection::kNone) {
		const auto own = mScreens.find(callId);
		if (own != mScreens.end() && own->second) own->second->present(picture);
		return;
	}
	if (member == callId) presentEverywhere(picture);
}

void ConferenceScreens::presentScreen(int callId, const std::shared_ptr<const ShownPicture> &picture) const {
	if (callId == sharer()) presentEverywhere(picture);
}

void ConferenceScreens::presentEverywhere(const std::shared_ptr<const ShownPicture> &picture) const {
	for (const auto &[id, screen] : mScreens)
		if (screen) screen->present(picture);
}

} // namespace vantrope::internal
