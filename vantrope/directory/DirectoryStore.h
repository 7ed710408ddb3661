#pragma once

#include <list>
#include <memory>

namespace vantrope {
class Config;
class RemoteContactDirectory;
} // namespace vantrope

namespace vantrope::directory {

// The LDAP directories of a core in the configuration: one "ldap_N" section
// each, in the core's order. The bind password is kept there as the account
// passwords without a digest are: in the user's file, which only they can read.
class DirectoryStore {
public:
	static std::list<std::shared_ptr<RemoteContactDirectory>> read(const Config &config);
	// Replaces every "ldap_N" section.
	static void write(Config &config, const std::list<std::shared_ptr<RemoteContactDirectory>> &directories);
};

} // namespace vantrope::directory
