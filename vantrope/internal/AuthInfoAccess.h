#pragma once

#include <string>

#include "vantrope/AuthInfo.h"

namespace vantrope::internal {

// The library's own way to the password, which has no public getter.
struct AuthInfoAccess {
	static const std::string &password(const AuthInfo &info) { return info.mPassword; }
};

} // namespace vantrope::internal
