#pragma once

#include "vantrope/video/VideoOutput.h"

#include <QQuickFramebufferObject>
#include <memory>

namespace vantrope::internal {

// What the library gives as a native window id: a renderer that Qt Quick
// owns and that shows the latest picture of its output, whole and centred on
// black. The library keeps only weak references to the output, found by the
// id, so a renderer that Qt Quick has deleted is never drawn into.
//
// The picture is not drawn but copied into the texture as it is, upright (the item shows it
// unmirrored, without following its size): the texture has the item's shape at the picture's
// own resolution, or at the item's where that is smaller, and the scene scales it with the item. A software renderer
// then spends no drawing pass on it, and a picture already shown is not copied again.
class VideoRenderer : public QQuickFramebufferObject::Renderer {
public:
	VideoRenderer();
	~VideoRenderer() override;

	std::shared_ptr<VideoOutput> output() const { return mOutput; }
	// The output of a live renderer, or null for an unknown or deleted id.
	static std::shared_ptr<VideoOutput> outputOf(const void *windowId);
	// The texture's size for a picture in an item (in pixels): the item's shape around the whole
	// picture at its resolution, or the item's size where that is smaller; the item's size while
	// there is no picture.
	static QSize textureSize(const QSize &picture, const QSizeF &item);
	// The picture's size in such a texture: its own, or scaled down to fit.
	static QSize drawnSize(const QSize &picture, const QSize &texture);

protected:
	QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
	void synchronize(QQuickFramebufferObject *item) override;
	void render() override;

private:
	// The picture's colours at `size` in the texture's byte order (red first), in mPixels.
	bool convert(const VideoOutput::Latest &shown, const QSize &size);

	std::shared_ptr<VideoOutput> mOutput;
	VideoOutput::Latest mNext;  // taken while Qt Quick synchronises: what render() shows
	VideoOutput::Latest mShown; // in the texture now
	QSize mWanted;
	bool mFresh = true; // a new texture, not yet cleared
	QImage mPixels;
	// A picture or an image scaled down for a smaller item.
	media::VideoPicture mScaled;
	QImage mScaledImage;
};

} // namespace vantrope::internal
