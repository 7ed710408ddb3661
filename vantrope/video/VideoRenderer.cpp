/*
 * Shows the latest picture of a VideoOutput as a texture in Qt Quick. synchronize() takes the
 * picture's handle and settles the texture size, createFramebufferObject() makes a texture when
 * there is none or that size changed, and render() converts the picture and uploads it centred.
 * mNext carries the picture between these steps, while mShown and mFresh tell render() whether
 * there is anything to do. A registry guarded by a mutex maps renderer addresses to their outputs
 * for callers that hold only an id.
 */
#include "vantrope/video/VideoRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <cmath>
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>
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

// The id serves only as a map key and is not dereferenced, so that of a deleted renderer can be
// looked up as well. lock() gives the caller a share of the output, which then outlives the
// renderer if need be.
std::shared_ptr<VideoOutput> VideoRenderer::outputOf(const void *windowId) {
	if (!windowId) return nullptr;
	auto &live = registry();
	std::lock_guard<std::mutex> lock(live.mutex);
	const auto found = live.outputs.find(windowId);
	return found == live.outputs.end() ? nullptr : found->second.lock();
}

// A 640x480 picture in a 1600x800 item is narrower than the item's ratio of 2, so the texture is
// 960x480, with 160 pixels free at each side. A 1280x720 picture in an 800x800 item would need
// 1280x1280, more than the item both ways, so the item's 800x800 is used.
QSize VideoRenderer::textureSize(const QSize &picture, const QSizeF &item) {
	const QSize itemSize = item.toSize().expandedTo(QSize(1, 1));
	if (picture.isEmpty()) return itemSize;
	const double itemRatio = item.width() / std::max(1.0, item.height());
	if (item.isEmpty() || itemRatio <= 0) return picture;
	// Bars beside a narrower picture, above and below a wider one.
	QSize shaped(picture.width(), std::max(picture.height(), int(std::lround(picture.width() / itemRatio))));
	if (double(picture.width()) / picture.height() < itemRatio)
		shaped = {std::max(picture.width(), int(std::lround(picture.height() * itemRatio))), picture.height()};
	// Drawn smaller than it came: the picture is scaled down into the texture, so that neither the copy
	// nor the drawing handles more pixels than the screen shows.
	return shaped.width() > itemSize.width() && shaped.height() > itemSize.height() ? itemSize : shaped;
}

// Never enlarges: 1280x720 in an 800x800 texture becomes 800x450. The floor of 1 keeps a very
// long, thin picture from losing a side to rounding.
QSize VideoRenderer::drawnSize(const QSize &picture, const QSize &texture) {
	if (picture.isEmpty() || texture.isEmpty()) return {};
	if (picture.width() <= texture.width() && picture.height() <= texture.height()) return picture;
	return picture.scaled(texture, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Qt owns the returned object. A new texture holds nothing of the old one, so mShown is emptied
// and mFresh makes the next render() draw even an unchanged picture.
QOpenGLFramebufferObject *VideoRenderer::createFramebufferObject(const QSize &size) {
	mFresh = true;
	mShown = {};
	return new QOpenGLFramebufferObject(mWanted.isEmpty() ? size : mWanted);
}

void VideoRenderer::synchronize(QQuickFramebufferObject *item) {
	// The GUI thread waits here: only the picture's handle is taken, not converted.
	mNext = mOutput->latest();
	// Item sizes are in logical units; the ratio turns them into the screen's pixels.
	const qreal ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
	const QSize wanted = textureSize(mNext.size(), item->size() * ratio);
	if (wanted == mWanted) return;
	mWanted = wanted;
	// Makes Qt ask createFramebufferObject() for a texture of the new size before it renders.
	invalidateFramebufferObject();
}

bool VideoRenderer::convert(const VideoOutput::Latest &shown, const QSize &size) {
	if (mPixels.size() != size) mPixels = QImage(size, QImage::Format_RGBA8888);
	// bits() detaches first if mPixels shares its data, as it may after convertToFormat() below
	// returned an image that was RGBA8888 already.
	uint8_t *out = mPixels.bits();
	const int outStride = int(mPixels.bytesPerLine());
	if (shown.picture) {
		const media::VideoPicture *picture = &shown.picture->picture();
		if (!media::PictureConverter::isWhole(*picture)) return false;
		if (size != shown.size()) {
			if (mScaled.width != size.width() || mScaled.height != size.height())
				media::PictureConverter::allocate(mScaled, size.width(), size.height());
			libyuv::I420Scale(picture->y.data(), picture->strideY(), picture->u.data(), picture->strideUV(),
			                  picture->v.data(), picture->strideUV(), picture->width, picture->height, mScaled.y.data(),
			                  mScaled.strideY(), mScaled.u.data(), mScaled.strideUV(), mScaled.v.data(),
			                  mScaled.strideUV(), size.width(), size.height(), libyuv::kFilterBilinear);
			picture = &mScaled;
		}
		// libyuv's "ABGR" is red first in memory.
		libyuv::I420ToABGR(picture->y.data(), picture->strideY(), picture->u.data(), picture->strideUV(),
		                   picture->v.data(), picture->strideUV(), out, outStride, size.width(), size.height());
		return true;
	}
	QImage image = shown.image;
	const bool rgb32 = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
	if (size != image.size() && rgb32) {
		if (mScaledImage.size() != size) mScaledImage = QImage(size, image.format());
		libyuv::ARGBScale(image.constBits(), int(image.bytesPerLine()), image.width(), image.height(),
		                  mScaledImage.bits(), int(mScaledImage.bytesPerLine()), size.width(), size.height(),
		                  libyuv::kFilterBilinear);
		image = mScaledImage;
	} else if (size != image.size()) {
		image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
	}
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
	const QSize texture = fbo->size();
	const QSize size = drawnSize(next.size(), texture);
	const bool fits = !size.isEmpty();
	// Blank compares equal to blank too, so an output without a picture is cleared once and then
	// costs nothing.
	if (!mFresh && next.isSameAs(mShown)) return;
	// Black once per texture, and whenever no picture is shown: the bars stay black.
	if (mFresh || !fits) {
		gl->glDisable(GL_SCISSOR_TEST);
		gl->glClearColor(0, 0, 0, 1);
		gl->glClear(GL_COLOR_BUFFER_BIT);
		mFresh = false;
	}
	mShown = next;
	if (!fits || !convert(next, size)) return;
	gl->glBindTexture(GL_TEXTURE_2D, fbo->texture());
	gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	// A row length of 0 means tightly packed rows, which holds here: four-byte pixels need no
	// padding to align to 4.
	gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
	// For 800x450 in an 800x800 texture the offsets are 0 and 175; they are not negative, as
	// drawnSize() stays within the texture.
	gl->glTexSubImage2D(GL_TEXTURE_2D, 0, (texture.width() - size.width()) / 2, (texture.height() - size.height()) / 2,
	                    size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, mPixels.constBits());
	gl->glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace vantrope::internal
