#include "model/core/SipJobs.h"

#include "base/thread/ObjectJobs.h"
#include "model/core/CoreModel.h"

bool SipJobs::post(std::function<void()> work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The handle is released here: a queued job does not keep the core model alive.
	return ObjectJobs::post(coreModel.get(), std::move(work));
}
