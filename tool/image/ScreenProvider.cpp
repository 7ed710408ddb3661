#include "tool/image/ScreenProvider.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"
#include "tool/image/WindowImageProvider.h"

#include <QPixmap>
#include <QScreen>

const QString ScreenProvider::ProviderId = "screen";

ScreenProvider::ScreenProvider() :
    QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

ScreenProvider::~ScreenProvider() {
	ThreadSanitizer::afterUses(this);
}

QImage ScreenProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	const ThreadSanitizer::EndOfUse end(this);
	if (requestedSize.isNull()) return WindowImageProvider::placeholder(size);
	const int index = id.toInt();
	QPixmap pixmap;
	const bool found = mScreens.withScreen(index, [&](const ScreenSnapshot::Screen &screen) {
		const QRect &geometry = screen.geometry;
		pixmap = screen.screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
		qCDebug(lcUi) << "Screen(" << index << ") = " << geometry << " VG:" << screen.virtualGeometry << " / "
		              << geometry.size() << " VS:" << screen.virtualSize << " DeviceRatio: " << screen.devicePixelRatio
		              << ", " << pixmap.size() << " / " << requestedSize;
	});
	if (!found) return WindowImageProvider::placeholder(size);
	if (requestedSize.isValid() && requestedSize.height() > 0 && requestedSize.width() > 0 && !pixmap.isNull())
		pixmap = pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
	if (size) *size = pixmap.size();
	return pixmap.toImage();
}
