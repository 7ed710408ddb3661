#pragma once

#include <QQuickImageProvider>

// "image://screen/INDEX": a capture of the application's screen at that index,
// scaled into the requested size. Called on the engine's loading thread.
class ScreenProvider : public QQuickImageProvider {
public:
	ScreenProvider();

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	static const QString ProviderId;
};
