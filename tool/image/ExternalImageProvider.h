#pragma once

#include <QQuickImageProvider>

// "image://external/PERCENT-ENCODED-PATH": a local image file, turned upright
// and, when very tall or very wide, cut to the requested proportions from its
// top-left corner. Not added to the engine.
class ExternalImageProvider : public QQuickImageProvider {
public:
	ExternalImageProvider();

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	static const QString ProviderId;
};
