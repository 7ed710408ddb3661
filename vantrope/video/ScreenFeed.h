#pragma once

#include "vantrope/video/ScreenCaptureConsumer.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vantrope::media {
class VideoCapture;
}

namespace vantrope::internal {

// Between a call's screen capture and its video sender: keeps the newest captured
// picture until the sender takes it. The sender asks at its own rate, the capture
// delivers at most 15 times a second: a picture is taken once, never encoded twice.
class ScreenFeed : public ScreenCaptureConsumer {
public:
	void onScreenFrame(ScreenFrame &frame) override;
	// What was captured before the failure is not sent late.
	void onScreenCaptureFailed(const std::string &reason) override;

	// Any thread: the newest picture not taken yet, or one with no pixels.
	media::VideoPicture take();
	// Any thread: a picture taken and done with, whose buffers the capture writes into next.
	void giveBack(media::VideoPicture &&picture);
	// A capture for the video sender, reading this feed.
	static std::unique_ptr<media::VideoCapture> openCapture(const std::shared_ptr<ScreenFeed> &feed);

private:
	// Pictures given back, newest last: one while the sender holds another and the capture a
	// third, so that no capture has to make a picture anew and convert all of it.
	static constexpr size_t kSpares = 2;

	std::mutex mMutex;
	media::VideoPicture mPicture;
	std::vector<media::VideoPicture> mSpares;
	bool mFresh = false;
};

} // namespace vantrope::internal
