// The core's remote contact directories.
#include <algorithm>
#include <numeric>

#include "vantrope/Core.h"
#include "vantrope/LdapParams.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/DirectoryStore.h"
#include "vantrope/internal/Log.h"

namespace vantrope {

namespace {
unsigned revisionOf(const std::list<std::shared_ptr<RemoteContactDirectory>> &directories) {
	return std::accumulate(directories.begin(), directories.end(), 0U,
	                       [](unsigned sum, const auto &directory) { return sum + directory->revision(); });
}
} // namespace

std::shared_ptr<LdapParams> Core::createLdapParams() const {
	return std::make_shared<LdapParams>();
}

std::shared_ptr<RemoteContactDirectory>
Core::createLdapRemoteContactDirectory(const std::shared_ptr<LdapParams> &params) const {
	if (!params) return nullptr;
	return std::make_shared<RemoteContactDirectory>(params);
}

int Core::addRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	if (!directory || std::find(mDirectories.begin(), mDirectories.end(), directory) != mDirectories.end()) return -1;
	mDirectories.push_back(directory);
	internal::logMessage("Core: LDAP directory added: " + directory->getServerUrl());
	saveDirectories();
	return 0;
}

int Core::removeRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	const auto found = std::find(mDirectories.begin(), mDirectories.end(), directory);
	if (found == mDirectories.end()) return -1;
	mDirectories.erase(found);
	internal::logMessage("Core: LDAP directory removed: " + directory->getServerUrl());
	saveDirectories();
	return 0;
}

void Core::loadDirectories() {
	mDirectories = directory::DirectoryStore::read(*mConfig);
	mSavedDirectoriesRevision = revisionOf(mDirectories);
}

void Core::saveDirectories() {
	directory::DirectoryStore::write(*mConfig, mDirectories);
	mSavedDirectoriesRevision = revisionOf(mDirectories);
}

void Core::saveDirectoriesIfChanged() {
	// Settings changed on a held directory or its parameters since the last write.
	if (revisionOf(mDirectories) != mSavedDirectoriesRevision) saveDirectories();
}

} // namespace vantrope
