#pragma once

#include <memory>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;

// Someone invited to a meeting, and what they take part as.
class ParticipantInfo {
public:
	enum class Role { VANTROPE_ENUM_PARTICIPANT_ROLE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit ParticipantInfo(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {}

	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	Role getRole() const { return mRole; }
	void setRole(Role role) { mRole = role; }

private:
	std::shared_ptr<const Address> mAddress;
	Role mRole = Role::Unknown;
};

} // namespace vantrope
