#include "vantrope/media/VideoSender.h"

#include <chrono>
#include <optional>
#include <pthread.h>
#include <re.h>
#include <utility>

namespace vantrope::media {

namespace {
constexpr size_t MaxWaiting = 8;
} // namespace

int VideoSender::start() {
	if (isRunning()) return 0;
	if (const int error = mqueue_alloc(mQueue.out(), &VideoSender::onReady, this)) return error;
	mStopping = false;
	mThread = std::thread([this] { run(); });
	pthread_setname_np(mThread.native_handle(), kThreadName);
	return 0;
}

void VideoSender::stop() {
	if (isRunning()) {
		{
			std::lock_guard<std::mutex> lock(mMutex);
			mStopping = true;
		}
		mWake.notify_all();
		mThread.join();
	}
	// Nothing pushes once the worker is gone: what waits in the queue goes with it.
	mQueue.reset();
	std::lock_guard<std::mutex> lock(mMutex);
	mReady.clear();
}

void VideoSender::use(std::unique_ptr<VideoCapture> capture, std::unique_ptr<VideoEncoder> encoder,
                      int framesPerSecond) {
	{
		std::lock_guard<std::mutex> tools(mToolsMutex);
		if (capture) mCapture = std::move(capture);
		if (encoder) {
			mEncoder = std::move(encoder);
			mKeyFrameWanted = true;
		}
	}
	std::lock_guard<std::mutex> lock(mMutex);
	mIntervalMs = 1000 / std::max(1, framesPerSecond);
}

void VideoSender::replaceCapture(std::unique_ptr<VideoCapture> capture) {
	std::unique_ptr<VideoCapture> old;
	{
		std::lock_guard<std::mutex> tools(mToolsMutex);
		old = std::exchange(mCapture, std::move(capture));
		// The peer's decoder has pictures of the old capture only to refer to.
		mKeyFrameWanted = true;
	}
	// Let go outside the lock: a camera may take its time to close.
}

void VideoSender::run() {
	using Clock = std::chrono::steady_clock;
	auto next = Clock::now();
	std::unique_lock<std::mutex> lock(mMutex);
	while (!mStopping) {
		// Wakes on a fixed grid, so that lateness does not add up; after a stall, from now.
		const auto interval = std::chrono::milliseconds(mIntervalMs);
		next += interval;
		if (next + 5 * interval < Clock::now()) next = Clock::now();
		if (mWake.wait_until(lock, next, [this] { return mStopping; })) break;
		if (!mActive) continue;
		// A network thread this far behind would only send them late: they go, and the next
		// picture is a key frame the peer can start from.
		if (mReady.size() >= MaxWaiting) {
			mReady.clear();
			mKeyFrameWanted = true;
		}
		// Captured and encoded outside the queue's lock: the network thread's sound waits for no picture.
		lock.unlock();
		std::optional<Picture> encoded = encodeNext();
		lock.lock();
		if (!encoded) continue;
		mReady.push_back(std::move(*encoded));
		// Outside the lock: a full pipe must not hold up stop().
		lock.unlock();
		mqueue_push(mQueue.get(), 0, nullptr);
		lock.lock();
	}
}

std::optional<VideoSender::Picture> VideoSender::encodeNext() {
	std::lock_guard<std::mutex> tools(mToolsMutex);
	if (!mCapture || !mEncoder) return std::nullopt;
	VideoPicture picture = mCapture->capture();
	if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
	Picture encoded;
	encoded.keyFrame = mKeyFrameWanted.exchange(false);
	encoded.captureUs = picture.timestampUs;
	encoded.width = picture.width;
	encoded.height = picture.height;
	encoded.source = picture.source;
	if (const int kbps = mBitrateKbps.exchange(0)) mEncoder->setBitrate(kbps);
	encoded.packets = mEncoder->encode(picture, encoded.keyFrame);
	mCapture->giveBack(std::move(picture));
	if (encoded.packets.empty()) {
		if (encoded.keyFrame) mKeyFrameWanted = true;
		return std::nullopt;
	}
	return encoded;
}

void VideoSender::onReady(int, void *, void *arg) {
	static_cast<VideoSender *>(arg)->deliver();
}

void VideoSender::deliver() {
	std::deque<Picture> ready;
	{
		std::lock_guard<std::mutex> lock(mMutex);
		ready.swap(mReady);
	}
	for (auto &picture : ready)
		mSend(picture);
}

} // namespace vantrope::media
