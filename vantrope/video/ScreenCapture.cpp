/*
 * Grabs the chosen screen or window at a limited rate in its own thread and hands the converted
 * frames to a consumer. start() launches run(), which loops until stop() sets mStopping and wakes
 * it. mMutex guards the source and the flag, and is not held while grabbing or delivering.
 */
#include "vantrope/video/ScreenCapture.h"

#include "vantrope/video/ScreenCaptureConsumer.h"
#include "vantrope/video/ScreenConversion.h"
#include "vantrope/video/X11Grabber.h"

#include <libyuv/convert.h>
#include <pthread.h>

namespace vantrope::internal {

namespace {
// 1000000 / 15 is 66666 microseconds, rounded down; adding 1 gives 66667, so 15 periods last
// 1000005, just over a second.
constexpr auto kFramePeriod = std::chrono::microseconds(1000000 / ScreenCapture::kMaxFramesPerSecond + 1);
}

ScreenCapture::ScreenCapture(std::shared_ptr<ScreenCaptureConsumer> consumer) : mConsumer(std::move(consumer)) {}

ScreenCapture::~ScreenCapture() {
	stop();
}

void ScreenCapture::setSource(std::shared_ptr<const VideoSourceDescriptor> descriptor) {
	std::lock_guard<std::mutex> lock(mMutex);
	mSource = std::move(descriptor);
}

std::shared_ptr<const VideoSourceDescriptor> ScreenCapture::getSource() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mSource;
}

void ScreenCapture::start() {
	std::lock_guard<std::mutex> lock(mMutex);
	if (mThread.joinable()) return;
	// Cleared before the thread starts, or a capture started again after stop() would end at once.
	mStopping = false;
	mThread = std::thread([this]() { run(); });
	// Named, so that one can tell the captures running apart from the other threads.
	pthread_setname_np(mThread.native_handle(), kThreadName);
}

void ScreenCapture::stop() {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (!mThread.joinable()) return;
		mStopping = true;
	}
	mWake.notify_all();
	// Joined without the lock, since run() needs the mutex to see mStopping and would otherwise
	// never end.
	mThread.join();
}

bool ScreenCapture::isRunning() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mThread.joinable() && !mStopping;
}

void ScreenCapture::convert(const uint8_t *bgra, int width, int height, ScreenFrame &frame) {
	frame.width = width;
	frame.height = height;
	frame.y.resize(size_t(frame.strideY()) * size_t(height));
	frame.u.resize(size_t(frame.strideUV()) * size_t(frame.chromaHeight()));
	frame.v.resize(frame.u.size());
	// libyuv's "ARGB" is a 32-bit word, so blue first in memory on this machine.
	libyuv::ARGBToI420(bgra, width * 4, frame.y.data(), frame.strideY(), frame.u.data(), frame.strideUV(),
	                   frame.v.data(), frame.strideUV(), width, height);
}

void ScreenCapture::run() {
	X11Grabber grabber;
	X11Grabber::Picture picture;
	ScreenConversion conversion;
	ScreenFrame frame;
	std::string failure;
	auto due = std::chrono::steady_clock::now();
	for (;;) {
		std::shared_ptr<const VideoSourceDescriptor> source;
		{
			std::unique_lock<std::mutex> lock(mMutex);
			// The first wait is already due, so capture begins at once; stop() cuts a later wait
			// short.
			mWake.wait_until(lock, due, [this]() { return mStopping; });
			if (mStopping) return;
			// This copy keeps the descriptor alive through the grab even if setSource() replaces
			// it meanwhile.
			source = mSource;
		}
		const auto began = std::chrono::steady_clock::now();
		// The next frame no sooner than a period after this one began: never over the rate.
		due = began + kFramePeriod;
		if (!source) continue;
		if (!grabber.grab(source->getScreenSharingSource(), picture)) {
			// A failure that repeats with the same text is reported once; a good grab clears it,
			// so the same text is reported again later.
			if (grabber.error() != failure) {
				failure = grabber.error();
				mConsumer->onScreenCaptureFailed(failure);
			}
			continue;
		}
		failure.clear();
		conversion.convert(picture, frame);
		frame.timestampUs = std::chrono::duration_cast<std::chrono::microseconds>(began.time_since_epoch()).count();
		mConsumer->onScreenFrame(frame);
		++frame.sequence;
	}
}

} // namespace vantrope::internal
