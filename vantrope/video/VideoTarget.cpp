#include "vantrope/video/VideoTarget.h"

#include "vantrope/video/VideoRenderer.h"

namespace vantrope::internal {

void VideoTarget::setWindowId(void *windowId) {
	auto output = VideoRenderer::outputOf(windowId);
	std::lock_guard<std::mutex> lock(mMutex);
	mWindowId = output ? windowId : nullptr;
	mOutput = output;
}

void *VideoTarget::windowId() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mWindowId;
}

void VideoTarget::present(QImage picture) {
	std::shared_ptr<VideoOutput> output;
	{
		std::lock_guard<std::mutex> lock(mMutex);
		output = mOutput.lock();
	}
	if (output) output->present(std::move(picture));
}

} // namespace vantrope::internal
