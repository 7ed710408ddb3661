/*
 * Ties one screen capture to the fan-out it is given at construction, and starts or stops it as
 * consumers come and go; the source and the running state are kept by the capture.
 */
#include "vantrope/video/SharedScreenCapture.h"

#include "vantrope/video/ScreenCapture.h"
#include "vantrope/video/ScreenCaptureFanOut.h"

namespace vantrope::internal {

SharedScreenCapture::SharedScreenCapture() :
    mFanOut(std::make_shared<ScreenCaptureFanOut>()), mCapture(std::make_unique<ScreenCapture>(mFanOut)) {}

SharedScreenCapture::~SharedScreenCapture() = default;

void SharedScreenCapture::join(const std::shared_ptr<ScreenCaptureConsumer> &consumer) {
	// Added before the start, so that the first frame finds its consumer.
	mFanOut->add(consumer);
	mCapture->start();
}

void SharedScreenCapture::leave(const std::shared_ptr<ScreenCaptureConsumer> &consumer) {
	// Zero means that no consumer is left to receive frames.
	if (mFanOut->remove(consumer) == 0) mCapture->stop();
}

void SharedScreenCapture::setSource(std::shared_ptr<const VideoSourceDescriptor> descriptor) {
	mCapture->setSource(std::move(descriptor));
}

std::shared_ptr<const VideoSourceDescriptor> SharedScreenCapture::getSource() const {
	return mCapture->getSource();
}

bool SharedScreenCapture::isRunning() const {
	return mCapture->isRunning();
}

} // namespace vantrope::internal
