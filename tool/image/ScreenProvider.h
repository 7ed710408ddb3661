#pragma once

#include "tool/image/ScreenSnapshot.h"

#include <QQuickImageProvider>

// "image://screen/INDEX": a capture of the application's screen at that index,
// scaled into the requested size. Made in the GUI thread; requests come on the
// engine's loading thread, which reads the screens from the snapshot only; the
// engine ends that thread before it deletes its providers.
class ScreenProvider : public QQuickImageProvider {
public:
	ScreenProvider();
	~ScreenProvider() override;

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	static const QString ProviderId;

private:
	ScreenSnapshot mScreens;
};
