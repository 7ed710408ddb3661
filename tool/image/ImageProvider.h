#pragma once

#include <QQuickAsyncImageProvider>

// "image://internal/NAME": the application's icons and images (ImageAsyncImageResponse).
class ImageProvider : public QQuickAsyncImageProvider {
public:
	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

	static const QString ProviderId;
};
