#include "vantrope/CallParams.h"

#include <strings.h>

namespace vantrope {

namespace {
// A header name or value may not break the request into further lines.
bool isSafeHeaderText(const std::string &text) {
	return text.find_first_of("\r\n") == std::string::npos;
}
} // namespace

void CallParams::addCustomHeader(const std::string &name, const std::string &value) {
	if (name.empty() || name.find_first_of(": \t") != std::string::npos || !isSafeHeaderText(name) ||
	    !isSafeHeaderText(value))
		return;
	mHeaders.emplace_back(name, value);
}

std::string CallParams::getCustomHeader(const std::string &name) const {
	for (const auto &[key, value] : mHeaders)
		if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
	return {};
}

} // namespace vantrope
