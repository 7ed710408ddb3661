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

std::shared_ptr<VideoOutput> VideoTarget::output() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mOutput.lock();
}

void VideoTarget::present(QImage picture) {
	if (const auto out = output()) out->present(std::move(picture));
}

void VideoTarget::present(std::shared_ptr<const ShownPicture> picture) {
	if (const auto out = output()) out->present(std::move(picture));
}

} // namespace vantrope::internal
