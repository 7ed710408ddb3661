/*
 * Answers each thumbnail request with a new response object, given the id alone.
 */
#include "ThumbnailProvider.h"

#include "tool/image/ThumbnailAsyncImageResponse.h"

const QString ThumbnailProvider::ProviderId = "thumbnail";

QQuickImageResponse *ThumbnailProvider::requestImageResponse(const QString &id, const QSize &) {
	return new ThumbnailAsyncImageResponse(id);
}
