/*
 * Reads a local image file on the engine's loading thread and crops extremely narrow or wide
 * pictures; nothing is scaled here.
 */
#include "ExternalImageProvider.h"

#include <QImageReader>
#include <QUrl>

const QString ExternalImageProvider::ProviderId = "external";

ExternalImageProvider::ExternalImageProvider() :
    QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

QImage ExternalImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	QImageReader reader(QUrl::fromPercentEncoding(id.toUtf8()));
	reader.setAutoTransform(true); // the file's own orientation
	QImage image = reader.read();
	if (!image.isNull() && image.height() > 0) {
		const double aspect = double(image.width()) / image.height();
		// A zero requested side keeps the image whole rather than dividing by it.
		const bool sized = requestedSize.width() > 0 && requestedSize.height() > 0;
		const double ratio = sized ? double(requestedSize.width()) / requestedSize.height() : 1.0;
		// Only aspects below 0.2 or above 5 are cut. A 100 x 1000 picture (aspect 0.1) requested
		// at 50 x 50 has ratio 1 and keeps its top 100 x 100 pixels.
		if (aspect < 0.2)
			image = image.copy(0, 0, image.width(), int(image.width() / ratio));
		else if (aspect > 5)
			image = image.copy(0, 0, int(image.height() * ratio), image.height());
	}
	if (size) *size = image.size();
	return image;
}
