#pragma once

#include <string>
#include <vector>

namespace vantrope::internal {

// The largest document accepted: profiles and provisioning files are a few
// kilobytes; anything near this is not one of them.
constexpr long long kMaxXmlConfigSize = 1 << 20;

struct XmlEntry {
	std::string section;
	std::string key;
	std::string value;
	// False: the entry only fills a key that has no value yet.
	bool overwrite = false;
};

// Reads the XML configuration format: <config> holding <section name="…">
// elements, each holding <entry name="…" overwrite="true|false">value</entry>.
// Returns an empty text and the entries, or the error and no entry. A document
// larger than kMaxXmlConfigSize, or one with a document type declaration (where
// entities would be declared), is refused.
std::string parseXmlConfig(const std::string &data, std::vector<XmlEntry> &entries);

} // namespace vantrope::internal
