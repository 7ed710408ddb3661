/*
 * Chooses which picture a conference member is sent at the moment its sender asks for one. Decoded
 * pictures come in through present, speaker changes through setSpeakers, and the capture made by
 * join pulls the choice from pictureFor. Stored pictures are replaced but never altered, so a
 * reader needs the lock only to take a pointer.
 */
#include "vantrope/media/ConferenceVideo.h"

#include <chrono>

namespace vantrope::media {

namespace {
class MemberVideo : public VideoCapture {
public:
	// Held weakly, so a sender that outlives the conference gets empty pictures instead of keeping
	// it alive.
	MemberVideo(std::weak_ptr<const ConferenceVideo> video, int member) : mVideo(std::move(video)), mMember(member) {}
	VideoPicture capture() override {
		const auto video = mVideo.lock();
		VideoPicture picture = video ? video->pictureFor(mMember) : VideoPicture();
		// The sender's clock runs with its captures: a picture sent twice is two pictures.
		picture.timestampUs =
		    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
		        .count();
		return picture;
	}

private:
	std::weak_ptr<const ConferenceVideo> mVideo;
	int mMember;
};
} // namespace

std::unique_ptr<VideoCapture> ConferenceVideo::join(int member) {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		// Joining again keeps the picture already there. The null entry is also what marks the
		// member as present.
		mPictures.try_emplace(member);
	}
	return std::make_unique<MemberVideo>(weak_from_this(), member);
}

void ConferenceVideo::remove(int member) {
	std::lock_guard<std::mutex> lock(mMutex);
	mPictures.erase(member);
}

void ConferenceVideo::present(int member, const VideoPicture &picture) {
	// Copied and marked before the lock is taken, so senders do not wait for the copying of a
	// picture.
	auto copy = std::make_shared<VideoPicture>(picture);
	copy->source = sourceOf(member);
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mPictures.find(member);
	// A picture that arrives after remove is dropped; inserting it would bring the member back.
	if (found != mPictures.end()) found->second = std::move(copy);
}

void ConferenceVideo::setSpeakers(int active, int previous) {
	std::lock_guard<std::mutex> lock(mMutex);
	mActive = active;
	mPrevious = previous;
}

void ConferenceVideo::setCamera(std::unique_ptr<VideoCapture> camera) {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		mHasCamera = camera != nullptr;
	}
	// The old camera closes here, once no sender is taking its picture.
	std::lock_guard<std::mutex> lock(mCameraMutex);
	// The old camera is now in the parameter, which outlives the lock.
	mCamera.swap(camera);
}

// With 5 active and 7 previous, member 5 is sent 7's picture and the others 5's.
VideoPicture ConferenceVideo::pictureFor(int member) const {
	std::shared_ptr<const VideoPicture> picture;
	bool fromCamera = false;
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (!mPictures.count(member)) return {};
		const auto pictureOf = [&](int key) {
			// A member's own key finds nothing, so it is never sent its own picture, not even by
			// the fallback search.
			const auto found = key == member ? mPictures.end() : mPictures.find(key);
			return found == mPictures.end() ? nullptr : found->second;
		};
		// The local user, nobody yet, or one without pictures: the camera, else any other member's.
		picture = pictureOf(member == mActive ? mPrevious : mActive);
		fromCamera = !picture && mHasCamera;
		for (auto it = mPictures.begin(); !picture && !fromCamera && it != mPictures.end(); ++it)
			picture = pictureOf(it->first);
	}
	if (!fromCamera) return picture ? *picture : VideoPicture();
	std::lock_guard<std::mutex> lock(mCameraMutex);
	// Checked again, because setCamera may have taken the camera away between the two locks.
	return mCamera ? mCamera->capture() : VideoPicture();
}

} // namespace vantrope::media
