#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <shared_mutex>

class QScreen;

// The application's screens as the GUI thread last saw them, for readers in other threads (an
// image provider's loading thread), which must not read QGuiApplication::screens(). Made in the
// GUI thread; follows screens added and removed and their geometry. A screen leaves the snapshot
// before Qt deletes it, and not while a reader uses it.
class ScreenSnapshot : public QObject {
public:
	struct Screen {
		QScreen *screen = nullptr; // valid only inside withScreen()
		QRect geometry;
		QRect virtualGeometry;
		QSize virtualSize;
		qreal devicePixelRatio = 1;
	};

	explicit ScreenSnapshot(QObject *parent = nullptr);

	// Any thread: runs `use` on screen `index` while it cannot go away; false when there is none.
	bool withScreen(int index, const std::function<void(const Screen &)> &use) const;

private:
	void watch(QScreen *screen);
	void refresh();

	// A standard lock rather than QReadWriteLock, whose fast path ThreadSanitizer cannot follow.
	mutable std::shared_mutex mLock;
	QList<Screen> mScreens;
};
