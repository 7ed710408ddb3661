#include "core/GuiThread.h"

#include "base/thread/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QThread>

void GuiThread::moveToGuiThread(QObject *object) {
	if (auto app = QCoreApplication::instance()) object->moveToThread(app->thread());
}

bool GuiThread::post(std::function<void()> work) {
	QCoreApplication *app = QCoreApplication::instance();
	if (!app) return false;
	return QMetaObject::invokeMethod(app, ThreadSanitizer::handOver(app, std::move(work)), Qt::AutoConnection);
}
