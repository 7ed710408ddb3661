#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantrope::media {

// Reads telephone-event packets and tells each DTMF event once: its repeated
// and late packets (all share the event's timestamp) are recognised in any order.
class TelephoneEventReceiver {
public:
	// The DTMF character of a new event; 0 for a packet of an event already told and
	// for one that cannot be (not a DTMF code, too short, an end without duration).
	char receive(uint32_t timestamp, const uint8_t *payload, size_t size);

private:
	bool seen(uint32_t timestamp) const;

	std::array<uint32_t, 16> mRecent{};
	size_t mCount = 0;
	size_t mNext = 0;
};

} // namespace vantrope::media
