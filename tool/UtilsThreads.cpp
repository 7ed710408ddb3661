// The ways Utils hands work between the GUI thread and the SIP thread.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"

#include <QCoreApplication>

bool Utils::postToCoreModel(std::function<void()> work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The handle is released here: a queued job does not keep the core model alive.
	QObject *target = coreModel.get();
	return QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, std::move(work)), Qt::AutoConnection);
}

bool Utils::postToApp(std::function<void()> work) {
	QCoreApplication *app = QCoreApplication::instance();
	if (!app) return false;
	return QMetaObject::invokeMethod(app, ThreadSanitizer::handOver(app, std::move(work)), Qt::AutoConnection);
}
