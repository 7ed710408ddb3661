/*
 * Supplies a call with pictures from a camera that runs in another thread. The constructor and
 * destructor post the opening and closing to the core, while capture() takes the latest frame from
 * mLatest, converts it and scales it if its size differs from the call's.
 */
#include "vantrope/video/CameraCapture.h"

#include <chrono>

#include "vantrope/media/PictureConverter.h"
#include "vantrope/video/VideoFrameImage.h"
#include "vantrope/video/VideoService.h"

namespace vantrope::internal {

CameraCapture::CameraCapture(CoreQueueRelay relay, VideoService &video, std::string device, int width, int height) :
    mRelay(std::move(relay)), mVideo(video), mWidth(width), mHeight(height) {
	mRelay.post(
	    [&video, latest = mLatest, device = std::move(device)](Core &) { video.openCallCamera(latest, device); });
}

CameraCapture::~CameraCapture() {
	// The job holds mLatest itself and not this object, which is gone by the time the job runs.
	mRelay.post([&video = mVideo, latest = mLatest](Core &) { video.closeCallCamera(latest); });
}

media::VideoPicture CameraCapture::capture() {
	QVideoFrame frame;
	{
		std::lock_guard<std::mutex> lock(mLatest->mutex);
		// Only the copy is made under the lock, so conversion doesn't hold up the camera's thread.
		frame = mLatest->frame;
	}
	// Converted here, in the sender's thread: the camera's thread only hands frames over.
	const QImage image = imageOfFrame(frame);
	if (image.isNull()) return {};
	const auto now =
	    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
	        .count();
	auto picture = media::PictureConverter::toPicture(image, now);
	if (picture.width == mWidth && picture.height == mHeight) return picture;
	auto scaled = media::PictureConverter::scaled(picture, mWidth, mHeight);
	scaled.timestampUs = now;
	return scaled;
}

} // namespace vantrope::internal
