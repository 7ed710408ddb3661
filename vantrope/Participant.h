#pragma once

#include <memory>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;

// A member of a chat room or conference.
class Participant {
public:
	enum class Role { VANTROPE_ENUM_PARTICIPANT_ROLE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit Participant(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	bool isAdmin() const { return false; }
	Role getRole() const { return Role::Unknown; }

private:
	std::shared_ptr<const Address> mAddress;
};

} // namespace vantrope
