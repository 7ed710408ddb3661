#pragma once

class CallGui;
class QQuickWindow;

// The program's windows as the classes QML sees reach them, through the WindowHost the program
// set (none under tests of a layer alone: nothing is shown then). GUI thread: other threads hand
// their work for a window to it first.
class WindowAccess {
public:
	static QQuickWindow *getMainWindow();
	static QQuickWindow *getLastActiveWindow();
	static void setLastActiveWindow(QQuickWindow *window);
	static void closeCallsWindow();
	// Shown in the state it had (maximised, full screen; a minimised one comes back), raised and active.
	static void smartShowWindow(QQuickWindow *window);
	// Shown, or only minimised when the saved settings keep the calls window in the background.
	static void showCallsWindow(QQuickWindow *window);
	// The calls window (made on first use), on `call` when given.
	static QQuickWindow *getOrCreateCallsWindow(CallGui *call = nullptr);
	// The calls window on `call`, shown.
	static void openCallsWindow(CallGui *call);
};
