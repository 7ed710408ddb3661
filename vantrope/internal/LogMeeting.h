#pragma once

#include <memory>

namespace vantrope {
class Address;
class ConferenceInfo;
class Core;
} // namespace vantrope

namespace vantrope::internal {

// The meeting a call's log was of: its address, the meeting the core kept there when the log was
// made or read (null once no longer kept), and the core whose conversations hold the meeting's.
struct LogMeeting {
	std::weak_ptr<Core> core;
	std::shared_ptr<const Address> address;
	std::shared_ptr<ConferenceInfo> info;
};

} // namespace vantrope::internal
