#pragma once

#include <QString>
#include <Qt>

class QObject;

// What the views' inputs need of the GUI: a text field's direction, the mouse cursor over the whole
// program, the clipboard. GUI thread.
class InputTools {
public:
	static void forceInputLeftToRight(QObject *input);
	static void setGlobalCursor(Qt::CursorShape cursor);
	static void restoreGlobalCursor();
	static bool copyToClipboard(const QString &text);
	static QString getClipboardText();
};
