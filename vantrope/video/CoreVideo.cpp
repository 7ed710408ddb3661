#include "vantrope/Core.h"
#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/VideoService.h"

namespace vantrope {

internal::VideoService &Core::video() {
	return *mVideoService;
}

void Core::enableVideoPreview(bool enable) {
	video().enablePreview(enable);
}

bool Core::videoPreviewEnabled() const {
	return mVideoService->previewEnabled();
}

void *Core::createNativePreviewWindowId(void *) {
	return new internal::VideoRenderer();
}

void Core::setNativePreviewWindowId(void *windowId) {
	video().setWindowId(windowId);
}

internal::VideoPreview &Core::videoPreview() {
	return video().preview();
}

} // namespace vantrope
