#pragma once

#include <string>

namespace vantrope {

// The library's own version text, fixed at build time.
std::string version();

} // namespace vantrope
