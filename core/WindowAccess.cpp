/*
 * Passes window requests to the WindowHost and does nothing, or returns null, when none is set.
 * Opening a call's window runs from getOrCreateCallsWindow() through showCallsWindow() to
 * smartShowWindow(), unless the settings keep it in the background.
 */
#include "core/WindowAccess.h"

#include "base/LogCategories.h"
#include "core/WindowHost.h"
#include "core/call/CallGui.h"
#include "core/setting/SettingsCore.h"

#include <QQuickWindow>

QQuickWindow *WindowAccess::getMainWindow() {
	auto windows = WindowHost::getInstance();
	return windows ? windows->getMainWindow() : nullptr;
}

QQuickWindow *WindowAccess::getLastActiveWindow() {
	auto windows = WindowHost::getInstance();
	return windows ? windows->getLastActiveWindow() : nullptr;
}

void WindowAccess::setLastActiveWindow(QQuickWindow *window) {
	if (auto windows = WindowHost::getInstance()) windows->setLastActiveWindow(window);
}

void WindowAccess::closeCallsWindow() {
	if (auto windows = WindowHost::getInstance()) windows->closeCallsWindow();
}

void WindowAccess::smartShowWindow(QQuickWindow *window) {
	if (!window) return;
	// A hidden window reports neither of these states, so it takes the default branch and show()
	// alone brings it up.
	switch (window->visibility()) {
	case QWindow::Maximized:
		window->showMaximized();
		break;
	case QWindow::FullScreen:
		window->showFullScreen();
		break;
	case QWindow::Minimized:
		window->showNormal();
		break;
	default:
		break;
	}
	window->show();
	window->raise();
	// Recorded before activation is requested, so the host already names this window when focus
	// arrives.
	setLastActiveWindow(window);
	qCInfo(lcUi) << "[Utils] : raise window" << window;
	window->raise();
	qCInfo(lcUi) << "[Utils] : request activate";
	window->requestActivate();
}

void WindowAccess::showCallsWindow(QQuickWindow *window) {
	if (!window) return;
	auto settings = SettingsCore::getCurrent();
	// The saved value counts, not an edit of the settings page that is not saved yet.
	if (settings && settings->getKeepCallViewInBackgroundActive()) {
		qCInfo(lcUi) << "[Utils] : keep calls window in background" << window;
		// A window already visible is left as it is; only a hidden one is put in the task bar.
		if (!window->isVisible()) window->showMinimized();
		return;
	}
	smartShowWindow(window);
}

QQuickWindow *WindowAccess::getOrCreateCallsWindow(CallGui *call) {
	auto windows = WindowHost::getInstance();
	// Without a call the host gets an invalid QVariant, which leaves the window's call unset by
	// this request.
	return windows ? windows->getOrCreateCallsWindow(call ? QVariant::fromValue(call) : QVariant()) : nullptr;
}

void WindowAccess::openCallsWindow(CallGui *call) {
	if (!call) return;
	// Incoming and answered calls open it too: the background setting holds for them as well.
	showCallsWindow(getOrCreateCallsWindow(call));
}
