/*
 * Loads one image file and hands it to Qt Quick as a texture. The constructor takes the picture
 * from load, which sends SVG files on to renderSvg and leaves other formats to QImage; a null
 * result is replaced by the fallback picture.
 */
#include "ImageAsyncImageResponse.h"

#include "base/LogCategories.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <cmath>
#include <limits>

namespace {
// Clamped before the cast, as converting a double outside the range of int is undefined behaviour.
int boundedRound(double value) {
	const double rounded = std::round(value);
	if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
	if (rounded < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
	return static_cast<int>(rounded);
}

qreal primaryScreenRatio() {
	QScreen *screen = QGuiApplication::primaryScreen();
	return screen ? screen->devicePixelRatio() : 1.0;
}
} // namespace

ImageAsyncImageResponse::ImageAsyncImageResponse(const QString &id, const QSize &requestedSize) :
    ImageAsyncImageResponse(":/data/image/", "[ImageProvider]", id, requestedSize) {}

ImageAsyncImageResponse::ImageAsyncImageResponse(const QString &folder, const char *logPrefix, const QString &id,
                                                 const QSize &requestedSize) :
    path(folder + id) {
	image = load(path, logPrefix, requestedSize);
	// The fallback is loaded by QImage directly, so the requested size does not apply to it.
	if (image.isNull()) image = QImage(kFallbackPath);
	emit finished();
}

QQuickTextureFactory *ImageAsyncImageResponse::textureFactory() const {
	return QQuickTextureFactory::textureFactoryForImage(image);
}

QImage ImageAsyncImageResponse::load(const QString &path, const char *logPrefix, const QSize &requestedSize) {
	if (!QFileInfo::exists(path)) {
		qCDebug(lcUi).noquote() << logPrefix << "File doesn't exist:"
		                        << "`" + path + "`.";
		return {};
	}
	// Opened only to find out whether it can be read; the loaders below open the path themselves.
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) {
		qCWarning(lcUi) << QString("%1 Unable to open file: `%2`.").arg(logPrefix, path);
		return {};
	}
	file.close();
	// The suffix is compared exactly: "SVG" is left to the general loader.
	if (QFileInfo(path).suffix() != "svg") return QImage(path);
	return renderSvg(path, requestedSize);
}

QImage ImageAsyncImageResponse::renderSvg(const QString &path, const QSize &requestedSize) {
	QSvgRenderer renderer(path);
	if (!renderer.isValid()) {
		qCWarning(lcUi) << QString("Invalid svg file: `%1`.").arg(path);
		return QImage(path);
	}
	renderer.setAspectRatioMode(Qt::KeepAspectRatio);
	QSize size = requestedSize;
	// One side below 1 is enough to drop the requested size. An icon of 24 x 24 at a pixel ratio
	// of 1.5 is then drawn at 36 x 36.
	if (size.width() < 1 || size.height() < 1) {
		const qreal ratio = primaryScreenRatio();
		const QSize own = renderer.defaultSize();
		size = QSize(boundedRound(own.width() * ratio), boundedRound(own.height() * ratio));
	}
	QImage image(size, QImage::Format_ARGB32_Premultiplied);
	if (image.isNull()) {
		qCWarning(lcUi) << QString("Unable to create image from path: `%1`.").arg(path);
		return QImage(path);
	}
	// A new QImage holds uninitialised pixels, and the kept aspect ratio can leave margins that
	// the drawing does not cover.
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	painter.end();
	return image;
}
