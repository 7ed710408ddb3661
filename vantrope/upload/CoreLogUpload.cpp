// The log collection: where it is written, and its upload.
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/LogCollection.h"
#include "vantrope/upload/LogUploader.h"

namespace vantrope {

void Core::setLogCollectionPath(const std::string &path) {
	internal::LogCollection::instance().setPath(path);
}

std::string Core::getLogCollectionPath() {
	return internal::LogCollection::instance().getPath();
}

void Core::setLogCollectionPrefix(const std::string &prefix) {
	internal::LogCollection::instance().setPrefix(prefix);
}

std::string Core::getLogCollectionPrefix() {
	return internal::LogCollection::instance().getPrefix();
}

void Core::setLogCollectionMaxFileSize(size_t size) {
	internal::LogCollection::instance().setMaxFileSize(size);
}

void Core::enableLogCollection(LogCollectionState state) {
	internal::LogCollection::instance().setState(state);
}

LogCollectionState Core::logCollectionEnabled() {
	return internal::LogCollection::instance().getState();
}

void Core::resetLogCollection() {
	internal::LogCollection::instance().reset();
}

std::string Core::getLogCollectionUploadServerUrl() const {
	return mConfig->getString("misc", "log_collection_upload_server_url", "");
}

void Core::setLogCollectionUploadServerUrl(const std::string &serverUrl) {
	mConfig->setString("misc", "log_collection_upload_server_url", serverUrl);
}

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
