/*
 * Starts an upload of the logs and turns its callbacks into listener events. Each state or
 * progress report is posted to the core's event queue, so listeners run when the queue does, not
 * inside upload(). The callbacks hold the queue weakly and drop a report once it is gone.
 */
#include "vantrope/upload/LogUploadService.h"

#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/upload/LogUploader.h"

namespace vantrope::internal {

LogUploadService::LogUploadService(Core &core) : mCore(core) {}

// Defined here, where LogUploader is a complete type, as the unique_ptr needs to delete it.
LogUploadService::~LogUploadService() = default;

void LogUploadService::upload() {
	using State = Core::LogCollectionUploadState;
	// Kept between uploads: its busy flag is what refuses a second one while the first runs.
	if (!mUploader) mUploader = std::make_unique<LogUploader>();
	std::weak_ptr<EventQueue> events = mCore.getEventQueue();
	Core *core = &mCore;
	auto report = [core, events](State state, const std::string &info) {
		auto queue = events.lock();
		if (!queue) return;
		queue->post([core, state, info]() {
			core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onLogCollectionUploadStateChanged(self, state, info);
			});
		});
	};
	// Posted before the uploader is called, because a refusal calls the finished callback before
	// upload() returns.
	report(State::InProgress, "");
	mUploader->upload(
	    mCore.getLogCollectionUploadServerUrl(), Core::getLogCollectionPath(), Core::getLogCollectionPrefix(),
	    [report](bool delivered, const std::string &info) {
		    if (!delivered) logWarning("Core: the logs were not uploaded: " + info);
		    report(delivered ? State::Delivered : State::NotDelivered, info);
	    },
	    [core, events](size_t sent, size_t total) {
		    if (auto queue = events.lock())
			    queue->post([core, sent, total]() {
				    core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
					    listener.onLogCollectionUploadProgressIndication(self, sent, total);
				    });
			    });
	    });
}

} // namespace vantrope::internal
