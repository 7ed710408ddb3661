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

std::string requestUriOf(const struct mbuf *request) {
	const std::string line(reinterpret_cast<const char *>(request->buf), std::min<size_t>(request->end, 4096));
	const size_t start = line.find(' ');
	const size_t end = start == std::string::npos ? start : line.find(' ', start + 1);
	const size_t lineEnd = line.find('\r');
	if (end == std::string::npos || (lineEnd != std::string::npos && end > lineEnd)) return {};
	return line.substr(start + 1, end - start - 1);
}

} // namespace vantrope::internal
