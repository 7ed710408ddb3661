#include "tool/image/WindowIconProvider.h"

#include "base/desktop/DesktopTools.h"

const QString WindowIconProvider::ProviderId = "window_icon";

QImage WindowIconProvider::windowImage(quint64 windowId) const {
	return DesktopTools::getWindowIcon(windowId);
}
