#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vantrope/directory/DirectoryContact.h"

namespace vantrope {
struct LdapSettings;
}

namespace vantrope::directory {

// Turns the attributes of an LDAP entry into a contact. What a server sends is
// outside input: a value that is not text where text is expected, or too long to
// be a name, an address or a number, is dropped (a name is shortened) with a log
// line; a photo is kept only when it is a small image that decodes.
class LdapEntryReader {
public:
	// Attribute names in lower case, each with its raw values.
	using Attributes = std::map<std::string, std::vector<std::string>>;

	static constexpr size_t kMaxNameBytes = 256;
	static constexpr size_t kMaxAddressBytes = 256;
	static constexpr size_t kMaxValuesPerAttribute = 16;
	static constexpr size_t kMaxPhotoBytes = 256 * 1024;
	static constexpr int kMaxPhotoSide = 2048;
	// The attributes of phone numbers and photos, besides those the settings name.
	static constexpr const char *kPhoneAttributes[] = {"telephonenumber", "mobile"};
	static constexpr const char *kPhotoAttribute = "jpegphoto";

	explicit LdapEntryReader(const LdapSettings &settings);

	// Every attribute a search must ask for.
	std::vector<std::string> requestedAttributes() const;
	// Empty when nothing in the entry can be shown or called.
	std::optional<DirectoryContact> read(const std::string &dn, const Attributes &attributes) const;

	// "a, b ,c" → {"a", "b", "c"}, lower case.
	static std::vector<std::string> splitAttributes(const std::string &list);

private:
	std::string sipAddressOf(const std::string &value) const;

	std::vector<std::string> mNameAttributes;
	std::vector<std::string> mSipAttributes;
	std::string mSipDomain;
};

} // namespace vantrope::directory
