#pragma once

#include <QVideoFrame>
#include <memory>
#include <mutex>
#include <string>

#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/media/VideoCapture.h"

namespace vantrope::internal {

class VideoService;

// A call's pictures from a camera. The camera itself lives in the core's thread (Qt
// Multimedia wants an event loop), opened at the core's next iterate() after this is made and
// closed after it goes; its latest frame waits here, converted to I420 at the call's size
// when the call's sender asks. Made, read and destroyed in the call's threads.
class CameraCapture : public media::VideoCapture {
public:
	// What the camera hands over, shared with it.
	struct Latest {
		std::mutex mutex;
		QVideoFrame frame;
	};

	// `relay` reaches the core whose camera `device` is; its video service opens and closes the camera.
	CameraCapture(CoreQueueRelay relay, VideoService &video, std::string device, int width, int height);
	~CameraCapture() override;
	CameraCapture(const CameraCapture &) = delete;
	CameraCapture &operator=(const CameraCapture &) = delete;

	media::VideoPicture capture() override;

private:
	const std::shared_ptr<Latest> mLatest = std::make_shared<Latest>();
	const CoreQueueRelay mRelay;
	// Only inside the relay's jobs, which run while the core lives.
	VideoService &mVideo;
	int mWidth;
	int mHeight;
};

} // namespace vantrope::internal
