#pragma once

#include <map>
#include <memory>

#include "vantrope/media/SpeakerSelection.h"

namespace vantrope::internal {

class ShownPicture;
class VideoTarget;

// What the local user sees on each call of a local conference: the active speaker's video, as a
// conference server sends it to its members, or the previous speaker's while the local user
// speaks; until a member spoke, each call its own peer's. Each participant's own renderer still
// shows that participant. Network thread only.
class ConferenceScreens {
public:
	// `screen`: where the call's received video is drawn (null: nowhere).
	void add(int callId, std::shared_ptr<VideoTarget> screen);
	void remove(int callId);
	void setSpeakers(int active, int previous);
	// A picture the call's peer sent, drawn on the calls that are to show it.
	void present(int callId, const std::shared_ptr<const ShownPicture> &picture) const;

private:
	// The member every call shows; kNone when each shows its own.
	int shown() const;

	std::map<int, std::shared_ptr<VideoTarget>> mScreens;
	int mActive = media::SpeakerSelection::kNone;
	int mPrevious = media::SpeakerSelection::kNone;
};

} // namespace vantrope::internal
