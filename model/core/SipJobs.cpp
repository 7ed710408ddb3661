#include "model/core/SipJobs.h"

#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"

bool SipJobs::post(std::function<void()> work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The handle is released here: a queued job does not keep the core model alive.
	QObject *target = coreModel.get();
	return QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, std::move(work)), Qt::AutoConnection);
}
