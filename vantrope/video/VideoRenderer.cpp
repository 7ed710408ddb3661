#include "vantrope/video/VideoRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <cmath>
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>
#include <map>
#include <mutex>

#include "vantrope/media/PictureConverter.h"

namespace vantrope::internal {

namespace {
struct Registry {
	std::mutex mutex;
	std::map<const void *, std::weak_ptr<VideoOutput>> outputs;
};
Registry &registry() {
	static Registry instance;
	return instance;
}
} // namespace

VideoRenderer::VideoRenderer() : mOutput(std::make_shared<VideoOutput>()) {
	auto &live = registry();
	std::lock_guard<std::mutex> lock(live.mutex);
	live.outputs[this] = mOutput;
}

VideoRenderer::~VideoRenderer() {
	auto &live = registry();
	std::lock_guard<std::mutex> lock(live.mutex);
	live.outputs.erase(this);
}

std::shared_ptr<VideoOutput> VideoRenderer::outputOf(const void *windowId) {
	if (!windowId) return nullptr;
	auto &live = registry();
	std::lock_guard<std::mutex> lock(live.mutex);
	const auto found = live.outputs.find(windowId);
	return found == live.outputs.end() ? nullptr : found->second.lock();
}

QSize VideoRenderer::textureSize(const QSize &picture, const QSizeF &item) {
	const QSize itemSize = item.toSize().expandedTo(QSize(1, 1));
	if (picture.isEmpty()) return itemSize;
	const double itemRatio = item.width() / std::max(1.0, item.height());
	if (item.isEmpty() || itemRatio <= 0) return picture;
	// Bars beside a narrower picture, above and below a wider one.
	if (double(picture.width()) / picture.height() < itemRatio)
		return {std::max(picture.width(), int(std::lround(picture.height() * itemRatio))), picture.height()};
	return {picture.width(), std::max(picture.height(), int(std::lround(picture.width() / itemRatio)))};
}

QOpenGLFramebufferObject *VideoRenderer::createFramebufferObject(const QSize &size) {
	mFresh = true;
	mShown = {};
	return new QOpenGLFramebufferObject(mWanted.isEmpty() ? size : mWanted);
}

void VideoRenderer::synchronize(QQuickFramebufferObject *item) {
	// The GUI thread waits here: only the picture's handle is taken, not converted.
	mNext = mOutput->latest();
	const QSize wanted = textureSize(mNext.size(), item->size());
	if (wanted == mWanted) return;
	mWanted = wanted;
	invalidateFramebufferObject();
}

bool VideoRenderer::convert(const VideoOutput::Latest &shown) {
	const QSize size = shown.size();
	if (mPixels.size() != size) mPixels = QImage(size, QImage::Format_RGBA8888);
	uint8_t *out = mPixels.bits();
	const int outStride = int(mPixels.bytesPerLine());
	if (shown.picture) {
		const auto &picture = shown.picture->picture();
		if (!media::PictureConverter::isWhole(picture)) return false;
		// libyuv's "ABGR" is red first in memory.
		libyuv::I420ToABGR(picture.y.data(), picture.strideY(), picture.u.data(), picture.strideUV(), picture.v.data(),
		                   picture.strideUV(), out, outStride, size.width(), size.height());
		return true;
	}
	const QImage &image = shown.image;
	if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) {
		// RGB32's fourth byte is always 0xff: a copy keeps it opaque.
		libyuv::ARGBToABGR(image.constBits(), int(image.bytesPerLine()), out, outStride, size.width(), size.height());
		return true;
	}
	mPixels = image.convertToFormat(QImage::Format_RGBA8888);
	return true;
}

void VideoRenderer::render() {
	auto *fbo = framebufferObject();
	auto *context = QOpenGLContext::currentContext();
	if (!fbo || !context) return;
	auto *gl = context->functions();
	const VideoOutput::Latest next = mNext;
	const QSize size = next.size();
	const QSize texture = fbo->size();
	const bool fits = !size.isEmpty() && size.width() <= texture.width() && size.height() <= texture.height();
	if (!mFresh && next.isSameAs(mShown)) return;
	// Black once per texture, and whenever no picture is shown: the bars stay black.
	if (mFresh || !fits) {
		gl->glDisable(GL_SCISSOR_TEST);
		gl->glClearColor(0, 0, 0, 1);
		gl->glClear(GL_COLOR_BUFFER_BIT);
		mFresh = false;
	}
	mShown = next;
	if (!fits || !convert(next)) return;
	gl->glBindTexture(GL_TEXTURE_2D, fbo->texture());
	gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
	gl->glTexSubImage2D(GL_TEXTURE_2D, 0, (texture.width() - size.width()) / 2, (texture.height() - size.height()) / 2,
	                    size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, mPixels.constBits());
	gl->glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace vantrope::internal
