#pragma once

#include <string>
#include <vector>

namespace vantrope::internal {

struct XmlEntry {
	std::string section;
	std::string key;
	std::string value;
	// False: the entry only fills a key that has no value yet.
	bool overwrite = false;
};

// Reads the XML configuration format: <config> holding <section name="…">
// elements, each holding <entry name="…" overwrite="true|false">value</entry>.
// Returns an empty text and the entries, or the error and no entry.
std::string parseXmlConfig(const std::string &data, std::vector<XmlEntry> &entries);

} // namespace vantrope::internal
