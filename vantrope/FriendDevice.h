#pragma once

#include <memory>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {

class Address;

// One device of a contact, with how far its keys are trusted.
class FriendDevice {
public:
	FriendDevice(std::shared_ptr<const Address> address, std::string displayName, SecurityLevel level) :
	    mAddress(std::move(address)), mDisplayName(std::move(displayName)), mSecurityLevel(level) {}

	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	std::string getDisplayName() const { return mDisplayName; }
	SecurityLevel getSecurityLevel() const { return mSecurityLevel; }

private:
	std::shared_ptr<const Address> mAddress;
	std::string mDisplayName;
	SecurityLevel mSecurityLevel;
};

} // namespace vantrope
