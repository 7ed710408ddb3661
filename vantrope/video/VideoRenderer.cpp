#include "vantrope/video/VideoRenderer.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <map>
#include <mutex>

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

void VideoRenderer::render() {
	auto *fbo = framebufferObject();
	if (!fbo) return;
	const QSize size = fbo->size();
	QOpenGLPaintDevice device(size);
	QPainter painter(&device);
	painter.fillRect(QRect(QPoint(), size), Qt::black);
	const QImage frame = mOutput->frame();
	if (frame.isNull()) return;
	const QSize fitted = frame.size().scaled(size, Qt::KeepAspectRatio);
	const QRect target(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
	painter.setRenderHint(QPainter::SmoothPixmapTransform);
	painter.drawImage(target, frame);
}

} // namespace vantrope::internal
