/*
 * Resolves a window id to its output once and keeps only a weak reference.
 */
#include "vantrope/VideoWindow.h"

#include "vantrope/video/VideoRenderer.h"

namespace vantrope {

VideoWindow::VideoWindow(const void *windowId) : mOutput(internal::VideoRenderer::outputOf(windowId)) {}

bool VideoWindow::isLive() const {
	return !mOutput.expired();
}

// The null check keeps a dead output from matching an unknown id.
bool VideoWindow::isNamedBy(const void *windowId) const {
	const auto output = mOutput.lock();
	return output && internal::VideoRenderer::outputOf(windowId) == output;
}

uint64_t VideoWindow::changes() const {
	const auto output = mOutput.lock();
	return output ? output->changes() : 0;
}

} // namespace vantrope
