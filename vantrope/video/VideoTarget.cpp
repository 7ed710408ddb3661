/*
 * Hands one video's pictures to the output behind a window id and remembers the latest, so that an
 * output attached later is given it at once. One mutex covers the output and the kept picture, so
 * pictures reach an output in order.
 */
#include "vantrope/video/VideoTarget.h"

#include "vantrope/video/VideoRenderer.h"

namespace vantrope::internal {

void VideoTarget::setWindowId(void *windowId) {
	auto output = VideoRenderer::outputOf(windowId);
	std::lock_guard<std::mutex> lock(mMutex);
	// Setting the same renderer again does not present the kept picture a second time.
	const bool changed = output != mOutput.lock();
	mWindowId = output ? windowId : nullptr;
	mOutput = output;
	if (!output || !changed) return;
	// Under the lock: a picture presented meanwhile comes after this one.
	if (mLatest.picture)
		output->present(mLatest.picture);
	else if (!mLatest.image.isNull())
		output->present(mLatest.image);
}

void *VideoTarget::windowId() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mWindowId;
}

void VideoTarget::present(QImage picture) {
	std::lock_guard<std::mutex> lock(mMutex);
	mLatest = {nullptr, picture};
	if (const auto out = mOutput.lock()) out->present(std::move(picture));
}

void VideoTarget::present(std::shared_ptr<const ShownPicture> picture) {
	std::lock_guard<std::mutex> lock(mMutex);
	mLatest = {picture, QImage()};
	if (const auto out = mOutput.lock()) out->present(std::move(picture));
}

void VideoTarget::forget() {
	std::lock_guard<std::mutex> lock(mMutex);
	mLatest = {};
}

} // namespace vantrope::internal
