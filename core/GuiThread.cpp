/*
 * Reaches the GUI thread through the application object.
 */
#include "core/GuiThread.h"

#include "base/thread/ObjectJobs.h"

#include <QCoreApplication>
#include <QThread>

void GuiThread::moveToGuiThread(QObject *object) {
	// Qt wants this called from the object's present thread, and refuses an object with a parent.
	if (auto app = QCoreApplication::instance()) object->moveToThread(app->thread());
}

bool GuiThread::post(std::function<void()> work) {
	return ObjectJobs::post(QCoreApplication::instance(), std::move(work));
}
