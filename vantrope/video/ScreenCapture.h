#pragma once

#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/video/ScreenFrame.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vantrope::internal {

class ScreenCaptureConsumer;
class X11Grabber;

// Captures what a VideoSourceDescriptor names, at most 15 frames a second, in a
// thread of its own, and hands I420 frames to its consumer. The descriptor is read
// again for every frame, so choosing another screen or window in it, or giving
// another descriptor, switches a running capture.
class ScreenCapture {
public:
	static constexpr int kMaxFramesPerSecond = 15;
	// The name of the thread that captures, as the system lists it.
	static constexpr const char *kThreadName = "screen-capture";

	explicit ScreenCapture(std::shared_ptr<ScreenCaptureConsumer> consumer);
	~ScreenCapture();
	ScreenCapture(const ScreenCapture &) = delete;
	ScreenCapture &operator=(const ScreenCapture &) = delete;

	// Any thread. Null captures nothing until a descriptor is given.
	void setSource(std::shared_ptr<const VideoSourceDescriptor> descriptor);
	std::shared_ptr<const VideoSourceDescriptor> getSource() const;
	void start();
	// Returns once the thread has ended: no callback runs after it.
	void stop();
	bool isRunning() const;

	// BGRA (blue first in memory) into `frame`'s I420 planes.
	static void convert(const uint8_t *bgra, int width, int height, ScreenFrame &frame);

private:
	void run();

	const std::shared_ptr<ScreenCaptureConsumer> mConsumer;
	mutable std::mutex mMutex;
	std::condition_variable mWake;
	std::shared_ptr<const VideoSourceDescriptor> mSource;
	bool mStopping = false;
	std::thread mThread;
};

} // namespace vantrope::internal
