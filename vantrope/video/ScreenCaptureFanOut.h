#pragma once

#include "vantrope/video/ScreenCaptureConsumer.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vantrope::internal {

// Hands what one screen capture delivers to every consumer joined, each call's feed of a
// conference. Consumers join and leave from any thread; once remove() returns, nothing more
// reaches the one removed.
class ScreenCaptureFanOut : public ScreenCaptureConsumer {
public:
	void onScreenFrame(ScreenFrame &frame) override;
	void onScreenCaptureFailed(const std::string &reason) override;

	void add(const std::shared_ptr<ScreenCaptureConsumer> &consumer);
	// How many are left.
	size_t remove(const std::shared_ptr<ScreenCaptureConsumer> &consumer);

private:
	std::mutex mMutex;
	std::vector<std::shared_ptr<ScreenCaptureConsumer>> mConsumers;
	ScreenFrame mCopy; // under mMutex
};

} // namespace vantrope::internal
