/*
 * Returns VANTROPE_VERSION as a fresh std::string on each call.
 */
#include "vantrope/Version.h"

namespace vantrope {

std::string version() {
	return VANTROPE_VERSION;
}

} // namespace vantrope
