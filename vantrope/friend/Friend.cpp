#include "vantrope/Friend.h"

#include "vantrope/Address.h"

#include <algorithm>

namespace vantrope {

int Friend::setName(const std::string &name) {
	mName = name;
	return 0;
}

std::shared_ptr<const Address> Friend::getAddress() const {
	return mAddresses.empty() ? nullptr : mAddresses.front();
}

void Friend::addAddress(const std::shared_ptr<const Address> &address) {
	if (address && !hasAddress(address)) mAddresses.push_back(address);
}

bool Friend::hasAddress(const std::shared_ptr<const Address> &address) const {
	return address &&
	       std::any_of(mAddresses.begin(), mAddresses.end(), [&](const auto &own) { return own->weakEqual(address); });
}

} // namespace vantrope
