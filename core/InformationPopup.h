#pragma once

#include <QString>

class QQuickWindow;

// The short notice a window of the views shows (its QML function showInformationPopup).
class InformationPopup {
public:
	// On `window`, or on the main window; nothing without one. Any thread: the call is queued to
	// the window's thread when made from another.
	static void show(const QString &title, const QString &description, bool isSuccess = true,
	                 QQuickWindow *window = nullptr);
};
