#pragma once

#include <functional>

class QObject;

// The application's thread, where every object QML sees lives.
class GuiThread {
public:
	// Moves `object` there; nothing happens without an application.
	static void moveToGuiThread(QObject *object);
	// Hands `work` to it: run at once when called there, queued from another thread; false
	// without an application.
	static bool post(std::function<void()> work);
};
