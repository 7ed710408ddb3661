/*
 * Restores a window's stored rectangle once and afterwards writes its changes back to the
 * settings. Restoring waits until the component is complete and both a window and a key are set,
 * whichever comes last. The stored rectangle passes through the screen check before it reaches the
 * window, and the maximized state is applied after it. From then on, move, resize and visibility
 * signals start a short timer whose timeout saves. Two flags hold saving back, one until the
 * restore has run and one while it is setting the geometry.
 */
#include "WindowGeometry.h"

#include "base/LogCategories.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>

namespace {
// The primary screen goes first because place() falls back to the first entry when the stored
// screen is gone.
QList<WindowGeometry::Screen> currentScreens() {
	QList<WindowGeometry::Screen> screens;
	if (auto primary = QGuiApplication::primaryScreen())
		screens.append({primary->name(), primary->availableGeometry()});
	for (QScreen *screen : QGuiApplication::screens())
		if (screen != QGuiApplication::primaryScreen()) screens.append({screen->name(), screen->availableGeometry()});
	return screens;
}
} // namespace

WindowGeometry::WindowGeometry(QObject *parent) : QObject(parent) {
	// Each start() begins the 400 ms again, so a drag that sends many signals leads to one write,
	// 400 ms after the last of them.
	mSaveTimer.setSingleShot(true);
	mSaveTimer.setInterval(400);
	connect(&mSaveTimer, &QTimer::timeout, this, &WindowGeometry::save);
}

WindowGeometry::~WindowGeometry() {
	// A change still waiting for the timer would be lost here, so it is written now; save() does
	// nothing if the window is already gone.
	if (mSaveTimer.isActive()) save();
}

QRect WindowGeometry::place(const QRect &saved, const QString &savedScreen, const QList<Screen> &screens,
                            const QSize &minimum) {
	if (screens.isEmpty() || !saved.isValid()) return {};
	// A window narrower than 64 pixels need only show its whole width: at 40 wide, 40 is enough.
	const int needWidth = std::min(kMinVisible, saved.width());
	const int needHeight = std::min(kMinVisible, saved.height());
	for (const auto &screen : screens) {
		const QRect shown = saved.intersected(screen.available);
		if (shown.width() >= needWidth && shown.height() >= needHeight) return saved;
	}
	auto target = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) { return s.name == savedScreen; });
	const QRect area = (target != screens.end() ? *target : screens.first()).available;
	// The minimum is applied last, so it wins over fitting: with an area of 500x400 and a minimum
	// of 800x600 the result is 800x600.
	QSize size = saved.size().boundedTo(area.size()).expandedTo(minimum);
	// Centred, so the title bar is on the screen even when the window is larger than it.
	QRect placed(QPoint(), size);
	placed.moveCenter(area.center());
	// Centring 800x600 on a 500x400 area at 0,0 gives -150,-100; these two lines move it to 0,0,
	// so the overflow goes to the right and bottom.
	placed.moveTop(std::max(area.top(), placed.top()));
	placed.moveLeft(std::max(area.left(), placed.left()));
	return placed;
}

void WindowGeometry::setWindow(QQuickWindow *window) {
	if (mWindow == window) return;
	// Without this, moves of the former window would still schedule saves for the new one.
	if (mWindow) disconnect(mWindow, nullptr, this, nullptr);
	mWindow = window;
	if (mWindow) {
		for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
			connect(mWindow, signal, this, &WindowGeometry::scheduleSave);
		connect(mWindow, &QWindow::visibilityChanged, this, &WindowGeometry::scheduleSave);
	}
	emit windowChanged();
	if (mComplete) restore();
}

void WindowGeometry::setKey(const QString &key) {
	if (mKey == key) return;
	mKey = key;
	emit keyChanged();
	if (mComplete) restore();
}

QString WindowGeometry::group() const {
	return QStringLiteral("windows/") + mKey;
}

void WindowGeometry::componentComplete() {
	mComplete = true;
	restore();
}

void WindowGeometry::restore() {
	// The last condition makes this a one-time step: a later change of window or key does not move
	// anything again.
	if (!mWindow || mKey.isEmpty() || mRestored) return;
	QSettings settings;
	settings.beginGroup(group());
	const QRect saved = settings.value("geometry").toRect();
	const QString screenName = settings.value("screen").toString();
	const bool maximized = settings.value("maximized", false).toBool();
	settings.endGroup();
	// Set even when nothing was stored, or a first start would never begin saving.
	mRestored = true;
	if (saved.isValid()) {
		const QRect placed = place(saved, screenName, currentScreens(), mWindow->minimumSize());
		if (placed.isValid()) {
			mApplying = true;
			for (QScreen *screen : QGuiApplication::screens())
				if (screen->geometry().intersects(placed)) {
					mWindow->setScreen(screen);
					break;
				}
			mWindow->setGeometry(placed);
			mApplying = false;
			qCInfo(lcUi).noquote() << QStringLiteral("Window \"%1\" placed at %2,%3 %4x%5")
			                              .arg(mKey)
			                              .arg(placed.x())
			                              .arg(placed.y())
			                              .arg(placed.width())
			                              .arg(placed.height());
		}
		// Comes after setGeometry, so the window has a normal place to return to when it is no
		// longer maximized.
		if (maximized) mWindow->setWindowStates(Qt::WindowMaximized);
	}
	emit restoredChanged();
}

void WindowGeometry::scheduleSave() {
	// Nothing is written before the stored place has been applied: the first sizes are the defaults.
	if (!mRestored || mApplying) return;
	mSaveTimer.start();
}

void WindowGeometry::save() {
	mSaveTimer.stop();
	if (!mWindow || mKey.isEmpty() || !mRestored) return;
	const auto visibility = mWindow->visibility();
	// Writing now would store "maximized" as false for a window that was maximized before it was
	// minimized or hidden.
	if (visibility == QWindow::Hidden || visibility == QWindow::Minimized) return;
	QSettings settings;
	settings.beginGroup(group());
	settings.setValue("maximized", visibility == QWindow::Maximized);
	// A maximised or full-screen window keeps the place it will come back to.
	if (visibility == QWindow::Windowed) {
		settings.setValue("geometry", mWindow->geometry());
		if (mWindow->screen()) settings.setValue("screen", mWindow->screen()->name());
	}
	settings.endGroup();
}
