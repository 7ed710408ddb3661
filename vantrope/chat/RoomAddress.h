#pragma once

#include <memory>

#include "vantrope/Address.h"

namespace vantrope::internal {

// An address as rooms and their members are known by: no display name, password or header.
inline std::shared_ptr<Address> bareAddress(const std::shared_ptr<const Address> &address) {
	if (!address) return nullptr;
	auto copy = address->clone();
	copy->clean();
	copy->setDisplayName("");
	return copy;
}

} // namespace vantrope::internal
