#pragma once

#include <string>
#include <vector>

namespace vantrope::directory {

// One contact found in a remote directory, as a search hands it over.
struct DirectoryContact {
	// Where the directory keeps it (the entry's DN for LDAP).
	std::string id;
	std::string displayName;
	// "sip:user@domain", each checked as an address.
	std::vector<std::string> sipAddresses;
	std::vector<std::string> phoneNumbers;
	// A "data:image/…;base64," address of an image that decodes; empty when none.
	std::string photo;

	bool operator==(const DirectoryContact &) const = default;
};

} // namespace vantrope::directory
