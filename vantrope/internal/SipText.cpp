#include "vantrope/internal/SipText.h"

#include <algorithm>
#include <cctype>
#include <re.h>

namespace vantrope::internal {

std::string text(const struct pl &value) {
	return value.p ? std::string(value.p, value.l) : std::string();
}

std::string lower(std::string value) {
	std::transform(value.begin(), value.end(), value.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return value;
}

} // namespace vantrope::internal
