#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

// One image of the compiled-in resources, produced entirely in the constructor
// (finished is emitted before the provider returns the response). SVG files
// are rasterised at the requested size, or at their own size times the primary
// screen's pixel ratio, so they stay sharp; anything missing or unreadable is
// answered with the warning picture.
class ImageAsyncImageResponse : public QQuickImageResponse {
public:
	// A name below ":/data/image/".
	ImageAsyncImageResponse(const QString &id, const QSize &requestedSize);

	QQuickTextureFactory *textureFactory() const override;

	QImage image;
	QString path;

	static constexpr const char *kFallbackPath = ":/data/image/warning-circle.svg";

protected:
	ImageAsyncImageResponse(const QString &folder, const char *logPrefix, const QString &id,
	                        const QSize &requestedSize);

private:
	static QImage load(const QString &path, const char *logPrefix, const QSize &requestedSize);
	static QImage renderSvg(const QString &path, const QSize &requestedSize);
};
