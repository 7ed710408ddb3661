#include "vantrope/directory/DirectoryService.h"

#include <algorithm>
#include <numeric>

#include "vantrope/Core.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/DirectoryStore.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
unsigned revisionOf(const std::list<std::shared_ptr<RemoteContactDirectory>> &directories) {
	return std::accumulate(directories.begin(), directories.end(), 0U,
	                       [](unsigned sum, const auto &directory) { return sum + directory->revision(); });
}
} // namespace

DirectoryService::DirectoryService(Core &core) : mCore(core) {}

int DirectoryService::add(const std::shared_ptr<RemoteContactDirectory> &directory) {
	if (!directory || std::find(mDirectories.begin(), mDirectories.end(), directory) != mDirectories.end()) return -1;
	mDirectories.push_back(directory);
	logMessage("Core: LDAP directory added: " + directory->getServerUrl());
	save();
	return 0;
}

int DirectoryService::remove(const std::shared_ptr<RemoteContactDirectory> &directory) {
	const auto found = std::find(mDirectories.begin(), mDirectories.end(), directory);
	if (found == mDirectories.end()) return -1;
	mDirectories.erase(found);
	logMessage("Core: LDAP directory removed: " + directory->getServerUrl());
	save();
	return 0;
}

void DirectoryService::load() {
	mDirectories = directory::DirectoryStore::read(*mCore.getConfig());
	mSavedRevision = revisionOf(mDirectories);
}

void DirectoryService::save() {
	directory::DirectoryStore::write(*mCore.getConfig(), mDirectories);
	mSavedRevision = revisionOf(mDirectories);
}

bool DirectoryService::changed() const {
	return revisionOf(mDirectories) != mSavedRevision;
}

void DirectoryService::saveIfChanged() {
	if (changed()) save();
}

} // namespace vantrope::internal
