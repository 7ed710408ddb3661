#include "core/GuiThread.h"

#include <QCoreApplication>
#include <QThread>

void GuiThread::moveToGuiThread(QObject *object) {
	if (auto app = QCoreApplication::instance()) object->moveToThread(app->thread());
}
