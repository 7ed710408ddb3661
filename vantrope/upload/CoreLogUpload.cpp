#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/upload/LogUploader.h"

namespace vantrope {

void Core::uploadLogCollection() {
	if (!mLogUploader) mLogUploader = std::make_unique<internal::LogUploader>();
	std::weak_ptr<internal::EventQueue> events = mEvents;
	auto report = [this, events](LogCollectionUploadState state, const std::string &info) {
		auto queue = events.lock();
		if (!queue) return;
		queue->post([this, state, info]() {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onLogCollectionUploadStateChanged(self, state, info);
			});
		});
	};
	report(LogCollectionUploadState::InProgress, "");
	mLogUploader->upload(
	    getLogCollectionUploadServerUrl(), getLogCollectionPath(), getLogCollectionPrefix(),
	    [report](bool delivered, const std::string &info) {
		    if (!delivered) internal::logWarning("Core: the logs were not uploaded: " + info);
		    report(delivered ? LogCollectionUploadState::Delivered : LogCollectionUploadState::NotDelivered, info);
	    },
	    [this, events](size_t sent, size_t total) {
		    if (auto queue = events.lock())
			    queue->post([this, sent, total]() {
				    notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
					    listener.onLogCollectionUploadProgressIndication(self, sent, total);
				    });
			    });
	    });
}

} // namespace vantrope
