#include "vantrope/video/ScreenCaptureFanOut.h"

#include <algorithm>

namespace vantrope::internal {

void ScreenCaptureFanOut::onScreenFrame(ScreenFrame &frame) {
	// Held while delivering: a consumer removed meanwhile is never called afterwards.
	std::lock_guard<std::mutex> lock(mMutex);
	// A consumer may take the planes it is given: each but the last gets a copy.
	for (size_t i = 0; i + 1 < mConsumers.size(); ++i) {
		mCopy = frame;
		mConsumers[i]->onScreenFrame(mCopy);
	}
	if (!mConsumers.empty()) mConsumers.back()->onScreenFrame(frame);
}

void ScreenCaptureFanOut::onScreenCaptureFailed(const std::string &reason) {
	std::lock_guard<std::mutex> lock(mMutex);
	for (const auto &consumer : mConsumers)
		consumer->onScreenCaptureFailed(reason);
}

void ScreenCaptureFanOut::add(const std::shared_ptr<ScreenCaptureConsumer> &consumer) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (consumer && std::find(mConsumers.begin(), mConsumers.end(), consumer) == mConsumers.end())
		mConsumers.push_back(consumer);
}

size_t ScreenCaptureFanOut::remove(const std::shared_ptr<ScreenCaptureConsumer> &consumer) {
	std::lock_guard<std::mutex> lock(mMutex);
	mConsumers.erase(std::remove(mConsumers.begin(), mConsumers.end(), consumer), mConsumers.end());
	return mConsumers.size();
}

} // namespace vantrope::internal
