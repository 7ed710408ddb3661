#pragma once

#include <QString>

class QQuickWindow;

// The short notice a window of the views shows (its QML function showInformationPopup).
class InformationPopup {
public:
	// On `window`, or on the main window; nothing without one. Any thread: from another than the
	// GUI thread the notice is handed to it, where the window is looked up and shown.
	static void show(const QString &title, const QString &description, bool isSuccess = true,
	                 QQuickWindow *window = nullptr);
};
