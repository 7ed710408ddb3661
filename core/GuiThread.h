#pragma once

class QObject;

// The application's thread, where every object QML sees lives.
class GuiThread {
public:
	// Moves `object` there; nothing happens without an application.
	static void moveToGuiThread(QObject *object);
};
