#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrope::internal {

struct IniSection {
	std::string name;
	std::vector<std::pair<std::string, std::string>> entries;
};

struct IniParseResult {
	std::vector<IniSection> sections;
	// One text per line that could not be read ("line 12: …").
	std::vector<std::string> errors;
};

// Reads as much as is valid: a malformed line is reported and skipped, and
// entries before the first section header have nowhere to go.
IniParseResult parseIni(const std::string &data);
// Values holding newlines, carriage returns or backslashes are escaped, so
// parseIni(writeIni(s)) gives s back.
std::string writeIni(const std::vector<IniSection> &sections);

} // namespace vantrope::internal
