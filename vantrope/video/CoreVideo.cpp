/*
 * Passes a core's preview calls on to its video service, which holds the preview's state; nothing
 * is kept here.
 */
#include "vantrope/Core.h"
#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/VideoService.h"

namespace vantrope {

void Core::enableVideoPreview(bool enable) {
	mVideoService->enablePreview(enable);
}

bool Core::videoPreviewEnabled() const {
	return mVideoService->previewEnabled();
}

void *Core::createNativePreviewWindowId(void *) {
	// Each call makes a new renderer that the core doesn't remember; the argument is ignored.
	return new internal::VideoRenderer();
}

void Core::setNativePreviewWindowId(void *windowId) {
	mVideoService->setWindowId(windowId);
}

internal::VideoPreview &Core::videoPreview() {
	return mVideoService->preview();
}

} // namespace vantrope
