#include "tool/image/ScreenProvider.h"

#include "base/LogCategories.h"
#include "tool/image/WindowImageProvider.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

const QString ScreenProvider::ProviderId = "screen";

ScreenProvider::ScreenProvider() :
    QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

QImage ScreenProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	if (requestedSize.isNull()) return WindowImageProvider::placeholder(size);
	const int index = id.toInt();
	const auto screens = QGuiApplication::screens();
	if (index < 0 || index >= screens.size()) return WindowImageProvider::placeholder(size);
	QScreen *screen = screens.at(index);
	const QRect geometry = screen->geometry();
	QPixmap pixmap = screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
	if (requestedSize.isValid() && requestedSize.height() > 0 && requestedSize.width() > 0 && !pixmap.isNull())
		pixmap = pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
	if (size) *size = pixmap.size();
	qCDebug(lcUi) << "Screen(" << index << ") = " << geometry << " VG:" << screen->virtualGeometry() << " / "
	              << screen->size() << " VS:" << screen->virtualSize() << " DeviceRatio: " << screen->devicePixelRatio()
	              << ", " << pixmap.size() << " / " << requestedSize;
	return pixmap.toImage();
}
