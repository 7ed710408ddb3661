#pragma once

#include <memory>

namespace vantrope {

class Address;

// A member of a chat room or conference.
class Participant {
public:
	enum class Role { Speaker = 0, Listener = 1, Unknown = 2 };

	explicit Participant(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	bool isAdmin() const { return false; }
	Role getRole() const { return Role::Unknown; }

private:
	std::shared_ptr<const Address> mAddress;
};

} // namespace vantrope
