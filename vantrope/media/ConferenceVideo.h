#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "vantrope/media/SpeakerSelection.h"
#include "vantrope/media/VideoCapture.h"

namespace vantrope::media {

// The video of a local conference: the last picture decoded from each member's call,
// the local user's camera, and whose pictures each member is sent. Every member
// receives the active speaker's, the active speaker the previous speaker's; before
// anyone spoke, the local user's; while the one wanted has no picture, another member's. The pictures are encoded again
// for each call, so each receiver's stream is one continuous stream of its own codec and size, and a switch needs no
// key frame from anyone. Steered in the network thread; the members' captures read it in their senders' threads.
class ConferenceVideo : public std::enable_shared_from_this<ConferenceVideo> {
public:
	// What the member's call sends while it takes part; it gives no picture once the member left.
	std::unique_ptr<VideoCapture> join(int member);
	void remove(int member);
	// The member's picture, sent on marked as its own (VideoPicture::source, sourceOf).
	void present(int member, const VideoPicture &picture);
	// How the pictures of a member are marked for their receivers: by its key (a call id, negative
	// for one that came in), as 32 bits; the local user's (SpeakerSelection::kLocalUser) are unmarked.
	static uint32_t sourceOf(int member) {
		return member == SpeakerSelection::kLocalUser ? 0 : static_cast<uint32_t>(member);
	}
	void setSpeakers(int active, int previous);
	// The local user's camera (SpeakerSelection::kLocalUser among the speakers); null while it is out or has none.
	void setCamera(std::unique_ptr<VideoCapture> camera);

	// The picture the member is to be sent now; empty when there is none.
	VideoPicture pictureFor(int member) const;

private:
	mutable std::mutex mMutex;
	// The members by key, with their last picture (null before the first).
	std::map<int, std::shared_ptr<const VideoPicture>> mPictures;
	int mActive = SpeakerSelection::kNone;
	int mPrevious = SpeakerSelection::kNone;
	// Apart: the senders' threads take its pictures in turn, while the others read the members'.
	mutable std::mutex mCameraMutex;
	std::unique_ptr<VideoCapture> mCamera;
	bool mHasCamera = false; // under mMutex
};

} // namespace vantrope::media
