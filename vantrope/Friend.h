#pragma once

#include <list>
#include <memory>
#include <string>

namespace vantrope {

class Address;

// A contact: a name and the SIP addresses under which it is reached.
class Friend {
public:
	std::string getName() const { return mName; }
	int setName(const std::string &name);
	// The first address, null when it has none.
	std::shared_ptr<const Address> getAddress() const;
	std::list<std::shared_ptr<const Address>> getAddresses() const { return mAddresses; }
	void addAddress(const std::shared_ptr<const Address> &address);
	// Whether one of its addresses denotes the same user.
	bool hasAddress(const std::shared_ptr<const Address> &address) const;

private:
	std::string mName;
	std::list<std::shared_ptr<const Address>> mAddresses;
};

} // namespace vantrope
