#pragma once

#include <ctime>
#include <list>
#include <memory>

#include "vantrope/EnumLists.h"
#include "vantrope/Enums.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

class Address;
class ParticipantDevice;

namespace internal {
struct ParticipantAccess;
}

// A member of a chat room or conference.
class Participant {
public:
	enum class Role { VANTROPE_ENUM_PARTICIPANT_ROLE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit Participant(std::shared_ptr<const Address> address, bool admin = false, Role role = Role::Unknown) :
	    mAddress(std::move(address)), mAdmin(admin), mRole(role), mCreated(internal::wallClockNow()) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	bool isAdmin() const { return mAdmin; }
	Role getRole() const { return mRole; }
	// A participant of ours is never the focus of a server's conference.
	bool isFocus() const { return false; }
	time_t getCreationTime() const { return mCreated; }
	std::list<std::shared_ptr<ParticipantDevice>> getDevices() const { return mDevices; }
	// How the media with this participant is protected; None until known.
	SecurityLevel getSecurityLevel() const { return mSecurity; }

private:
	friend struct internal::ParticipantAccess;
	std::shared_ptr<const Address> mAddress;
	bool mAdmin;
	Role mRole;
	time_t mCreated;
	std::list<std::shared_ptr<ParticipantDevice>> mDevices;
	SecurityLevel mSecurity = SecurityLevel::None;
};

} // namespace vantrope
