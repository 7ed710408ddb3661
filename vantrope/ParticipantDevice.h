#pragma once

#include <memory>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;

// One device of a conference participant.
class ParticipantDevice {
public:
	enum class State { VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit ParticipantDevice(std::shared_ptr<const Address> address = nullptr) : mAddress(std::move(address)) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }

private:
	std::shared_ptr<const Address> mAddress;
};

} // namespace vantrope
