#include "tool/image/ScreenSnapshot.h"

#include <QGuiApplication>
#include <QScreen>
#include <mutex>

ScreenSnapshot::ScreenSnapshot(QObject *parent) : QObject(parent) {
	for (QScreen *screen : QGuiApplication::screens())
		watch(screen);
	// Direct connections: Qt deletes a removed screen once its screenRemoved returns.
	connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
		watch(screen);
		refresh();
	});
	connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenSnapshot::refresh);
	connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenSnapshot::refresh);
	refresh();
}

void ScreenSnapshot::watch(QScreen *screen) {
	connect(screen, &QScreen::geometryChanged, this, &ScreenSnapshot::refresh);
	connect(screen, &QScreen::virtualGeometryChanged, this, &ScreenSnapshot::refresh);
}

void ScreenSnapshot::refresh() {
	QList<Screen> screens;
	for (QScreen *screen : QGuiApplication::screens())
		screens.append(
		    {screen, screen->geometry(), screen->virtualGeometry(), screen->virtualSize(), screen->devicePixelRatio()});
	std::unique_lock lock(mLock);
	mScreens = std::move(screens);
}

bool ScreenSnapshot::withScreen(int index, const std::function<void(const Screen &)> &use) const {
	std::shared_lock lock(mLock);
	if (index < 0 || index >= mScreens.size()) return false;
	use(mScreens.at(index));
	return true;
}
