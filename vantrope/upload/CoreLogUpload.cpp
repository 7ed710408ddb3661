// The log collection: where it is written, and its upload.
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/internal/LogCollection.h"
#include "vantrope/upload/LogUploadService.h"

namespace vantrope {

// The path, prefix, size limit and state are held by the one LogCollection instance, not by a
// core, so cores in the same process share them and a change through one shows in the others.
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

// Unlike the settings above, the address belongs to this core's own configuration; it is read
// again for each upload.
std::string Core::getLogCollectionUploadServerUrl() const {
	return mConfig->getString("misc", "log_collection_upload_server_url", "");
}

// Stored unchecked: a malformed address is refused only when an upload is tried.
void Core::setLogCollectionUploadServerUrl(const std::string &serverUrl) {
	mConfig->setString("misc", "log_collection_upload_server_url", serverUrl);
}

// The result comes through the listeners; even an immediate refusal is posted to the event queue.
void Core::uploadLogCollection() {
	mLogUploader->upload();
}

} // namespace vantrope
