#pragma once

class QQmlEngine;

// The QML engine set up last, while it lives: the one the views of the moment run in (the
// program's, or a QML test's, which has no application object).
class ViewEngine {
public:
	static QQmlEngine *getLast();
	static void setLast(QQmlEngine *engine);
};
