#pragma once

#include <QQuickAsyncImageProvider>

// "image://thumbnail/PATH": the thumbnail of a chat file (ThumbnailAsyncImageResponse). The
// requested size is not used: every thumbnail fits the same box.
class ThumbnailProvider : public QQuickAsyncImageProvider {
public:
	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

	static const QString ProviderId;
};
