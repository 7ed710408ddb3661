#pragma once

#include <string>

struct pl;

namespace vantrope::internal {

// The text a libre pointer-length pair points at; empty when it points nowhere.
std::string text(const struct pl &value);
// ASCII lower case: SIP tokens, schemes and parameter names compare without case.
std::string lower(std::string value);

} // namespace vantrope::internal
