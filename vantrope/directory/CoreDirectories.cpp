// The core's remote contact directories (directory/DirectoryService.h).
#include "vantrope/Core.h"
#include "vantrope/LdapParams.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/DirectoryService.h"

namespace vantrope {

std::shared_ptr<LdapParams> Core::createLdapParams() const {
	return std::make_shared<LdapParams>();
}

std::shared_ptr<RemoteContactDirectory>
Core::createLdapRemoteContactDirectory(const std::shared_ptr<LdapParams> &params) const {
	if (!params) return nullptr;
	return std::make_shared<RemoteContactDirectory>(params);
}

int Core::addRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	return mDirectories->add(directory);
}

int Core::removeRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	return mDirectories->remove(directory);
}

std::list<std::shared_ptr<RemoteContactDirectory>> Core::getRemoteContactDirectories() const {
	return mDirectories->directories();
}

} // namespace vantrope
