/*
 * Answers each request with a new ImageAsyncImageResponse, which the QML engine then owns.
 */
#include "ImageProvider.h"

#include "tool/image/ImageAsyncImageResponse.h"

const QString ImageProvider::ProviderId = "internal";

QQuickImageResponse *ImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize) {
	return new ImageAsyncImageResponse(id, requestedSize);
}
