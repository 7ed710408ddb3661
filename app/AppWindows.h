#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class App;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class QUrl;

// The program's windows: the QML engine they run in, the main window (read ahead while the core
// starts, made once the core runs, shown unless the program starts minimised), the calls window
// (made on first use) and the window last active. GUI thread.
class AppWindows : public QObject {
	Q_OBJECT
public:
	explicit AppWindows(App &app);

	QQmlApplicationEngine *getEngine() const { return mEngine; }
	void ensureEngine();
	// The file selector and, once per start, the C++ interfaces of the views.
	void setUpEngine();
	// Reads and compiles the main window's views while the SIP thread starts the core.
	void prepareMainWindow();
	// Loads the main window, when there is none yet.
	void loadMainWindow();
	// Ends the views still loading, then the engine.
	void destroyEngine();
	// Qt 6.4 drops a component, or deletes its engine, without stopping the loader thread's work
	// on it: a view still loading in the background (the main window's page stack) is finished here.
	void finishLoadingViews();
	// Hands the memory start-up freed back to the system once the page stack shows.
	void releaseMemoryOnceShown();

	QQuickWindow *getMainWindow() const;
	void setMainWindow(QQuickWindow *window);
	QQuickWindow *getCallsWindow() const;
	// The calls window, made on first use (null when it cannot be); a valid `callGui` becomes its call.
	QQuickWindow *getOrCreateCallsWindow(QVariant callGui = QVariant());
	void closeCallsWindow();
	QQuickWindow *getLastActiveWindow() const { return mLastActiveWindow; }
	void setLastActiveWindow(QQuickWindow *window) { mLastActiveWindow = window; }
	// An automatically answered call gets its window once the call list has it; one more look-up
	// is made when `retry` is set.
	void openAutoAnsweredCall(const QString &callId, bool retry);

private:
	void onMainWindowCreated(QObject *object, const QUrl &url, const QUrl &expectedUrl);

	App &mApp;
	QQmlApplicationEngine *mEngine = nullptr;
	QPointer<QQmlComponent> mMainWindowComponent;
	bool mInterfacesReady = false;
	QPointer<QQuickWindow> mMainWindow; // the engine owns it
	// A child of the engine, which deletes it with itself.
	QPointer<QQuickWindow> mCallsWindow;
	QQuickWindow *mLastActiveWindow = nullptr;
	bool mFirstShowing = true;
};
