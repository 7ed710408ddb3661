#pragma once

#include <map>
#include <memory>
#include <vector>

#include "vantrope/media/SpeakerSelection.h"

namespace vantrope::internal {

class ShownPicture;
class VideoTarget;

// What the local user sees on each call of a local conference: a screen a member shares, as a
// conference server puts it before its members; else the active speaker's video, or the previous
// speaker's while the local user speaks; until a member spoke, each call its own peer's. Each
// participant's own renderer still shows that participant's camera. Network thread only.
class ConferenceScreens {
public:
	// `screen`: where the call's received video is drawn (null: nowhere).
	void add(int callId, std::shared_ptr<VideoTarget> screen);
	void remove(int callId);
	void setSpeakers(int active, int previous);
	// Whether the call's peer sends its screen on a line of its own.
	void setSharing(int callId, bool sharing);
	// A picture of the call's peer's camera, drawn on the calls that are to show it.
	void present(int callId, const std::shared_ptr<const ShownPicture> &picture) const;
	// A picture of the screen the call's peer shares.
	void presentScreen(int callId, const std::shared_ptr<const ShownPicture> &picture) const;

private:
	// The member every call shows; kNone when each shows its own.
	int shown() const;
	// The member whose screen every call shows; kNone when nobody shares.
	int sharer() const;
	void presentEverywhere(const std::shared_ptr<const ShownPicture> &picture) const;

	std::map<int, std::shared_ptr<VideoTarget>> mScreens;
	// In the order they started: the latest is shown.
	std::vector<int> mSharers;
	int mActive = media::SpeakerSelection::kNone;
	int mPrevious = media::SpeakerSelection::kNone;
};

} // namespace vantrope::internal
