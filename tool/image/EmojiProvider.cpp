/*
 * Answers each request with a new EmojiAsyncImageResponse, which the QML engine then owns.
 */
#include "EmojiProvider.h"

#include "tool/image/EmojiAsyncImageResponse.h"

const QString EmojiProvider::ProviderId = "emoji";

QQuickImageResponse *EmojiProvider::requestImageResponse(const QString &id, const QSize &requestedSize) {
	return new EmojiAsyncImageResponse(id, requestedSize);
}
