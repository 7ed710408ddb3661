/*
 * Declares the asynchronous image provider for emoji pictures; the loading itself happens in the
 * response it returns.
 */
#pragma once

#include <QQuickAsyncImageProvider>

// "image://emoji/emojiSvgs/CODE.svg" and "image://emoji/icons/NAME": emoji images (EmojiAsyncImageResponse).
class EmojiProvider : public QQuickAsyncImageProvider {
public:
	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

	static const QString ProviderId;
};
