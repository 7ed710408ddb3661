#include "tool/image/WindowProvider.h"

#include "base/desktop/DesktopTools.h"

const QString WindowProvider::ProviderId = "window";

QImage WindowProvider::windowImage(quint64 windowId) const {
	return DesktopTools::captureWindow(windowId);
}
