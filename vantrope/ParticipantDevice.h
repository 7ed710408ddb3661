#pragma once

#include <memory>

namespace vantrope {

class Address;

// One device of a conference participant.
class ParticipantDevice {
public:
	enum class State {
		Joining = 0,
		Present = 1,
		Leaving = 2,
		Left = 3,
		ScheduledForJoining = 4,
		ScheduledForLeaving = 5,
		OnHold = 6,
		Alerting = 7,
		MutedByFocus = 8
	};

	explicit ParticipantDevice(std::shared_ptr<const Address> address = nullptr) : mAddress(std::move(address)) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }

private:
	std::shared_ptr<const Address> mAddress;
};

} // namespace vantrope
