#pragma once

#include <QVariant>

class QQmlApplicationEngine;
class QQuickWindow;
class QSystemTrayIcon;

// What the classes QML sees, and the helpers of the views, need of the program's windows, their
// engine and its tray icon: given by the layer that owns them. GUI thread.
class WindowHost {
public:
	virtual ~WindowHost() = default;

	// The one the program set; null when it has no windows (tests of a layer alone).
	static WindowHost *getInstance();
	static void setInstance(WindowHost *host);

	virtual QQuickWindow *getMainWindow() const = 0;
	virtual QQuickWindow *getCallsWindow() const = 0;
	virtual QQuickWindow *getLastActiveWindow() const = 0;
	virtual void setLastActiveWindow(QQuickWindow *window) = 0;
	// The calls window, made on first use (null when it cannot be); a valid `callGui` becomes its call.
	virtual QQuickWindow *getOrCreateCallsWindow(QVariant callGui = QVariant()) = 0;
	virtual void closeCallsWindow() = 0;
	// Null before the views are set up and after they go.
	virtual QQmlApplicationEngine *getEngine() const = 0;
	// Null where the desktop has no tray.
	virtual QSystemTrayIcon *getSystemTrayIcon() const = 0;
};
