#pragma once

#include <QDBusConnection>

class QQmlEngine;

// The C++ side of the views: the types and singletons the style layer and the
// controls use, and what each QML engine needs before it loads a view. The
// program calls it from its engine set-up; QML tests and screenshots too.
class ViewSetup {
public:
	// Once per process; `bus` carries the desktop portal's appearance settings.
	static void registerTypes(const QDBusConnection &bus);
	// Import path, image providers and the focus navigator of one engine.
	static void setUpEngine(QQmlEngine *engine);
	// The engine set up last, while it lives: the one the views of the moment run in.
	static QQmlEngine *lastEngine();
};
