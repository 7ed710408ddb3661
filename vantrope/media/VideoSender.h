#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/VideoCapture.h"
#include "vantrope/media/VideoCodec.h"

struct mqueue;

namespace vantrope::media {

// Captures and encodes a stream's pictures at its rate, in a thread of its own:
// encoding takes milliseconds a picture, which the network thread's audio cannot
// wait for. The payloads of each picture reach the network thread through libre's
// message queue. Made, steered and destroyed in the network thread.
class VideoSender {
public:
	struct Picture {
		std::vector<VideoEncoder::Packet> packets;
		int64_t captureUs = 0;
		bool keyFrame = false;
		int width = 0;
		int height = 0;
		uint32_t source = 0;
	};
	using Send = std::function<void(Picture &picture)>;
	// The name of the thread that encodes, as the system lists it.
	static constexpr const char *kThreadName = "video-send";

	explicit VideoSender(Send send) : mSend(std::move(send)) {}
	~VideoSender() { stop(); }
	VideoSender(const VideoSender &) = delete;
	VideoSender &operator=(const VideoSender &) = delete;

	// Runs from now on; 0 or an errno value.
	int start();
	void stop();
	bool isRunning() const { return mThread.joinable(); }
	// Null leaves the one in use.
	void use(std::unique_ptr<VideoCapture> capture, std::unique_ptr<VideoEncoder> encoder, int framesPerSecond);
	// Whether pictures are captured and sent now.
	void setActive(bool active) { mActive = active; }
	void requestKeyFrame() { mKeyFrameWanted = true; }
	// The encoder's bit rate from its next picture on.
	void setBitrate(int kbps) { mBitrateKbps = kbps; }
	// Pictures come from `capture` from now on, starting with a key frame; the encoder and its stream stay.
	void replaceCapture(std::unique_ptr<VideoCapture> capture);

private:
	static void onReady(int id, void *data, void *arg);
	void run();
	// The next picture of the capture, encoded; none when there is nothing to send.
	std::optional<Picture> encodeNext();
	void deliver();

	Send mSend;
	std::thread mThread;
	internal::ReHandle<struct mqueue> mQueue;
	// Held for moments only: the network thread takes it for each picture it sends.
	std::mutex mMutex;
	std::condition_variable mWake;
	bool mStopping = false;
	int mIntervalMs = 33;
	std::deque<Picture> mReady;
	// The worker holds this one while it captures and encodes; a change of tools waits for that.
	std::mutex mToolsMutex;
	std::unique_ptr<VideoCapture> mCapture;
	std::unique_ptr<VideoEncoder> mEncoder;
	std::atomic<bool> mActive{false};
	std::atomic<bool> mKeyFrameWanted{true};
	// 0: the encoder's own.
	std::atomic<int> mBitrateKbps{0};
};

} // namespace vantrope::media
