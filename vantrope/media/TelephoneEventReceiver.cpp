/*
 * Turns telephone-event packets into single key presses by remembering the timestamps of the last
 * 16 events told, so that whichever packet of an event arrives first is enough to report it.
 */
#include "vantrope/media/TelephoneEventReceiver.h"

#include <algorithm>

#include "vantrope/media/Dtmf.h"

namespace vantrope::media {

char TelephoneEventReceiver::receive(uint32_t timestamp, const uint8_t *payload, size_t size) {
	if (!payload || size < 4) return 0;
	const char digit = dtmfCharacter(payload[0]);
	const bool end = (payload[1] & kTelephoneEventEndBit) != 0;
	const uint16_t duration = static_cast<uint16_t>(payload[2] << 8 | payload[3]);
	// An event that ends without having lasted at all cannot have been pressed.
	if (!digit || (end && duration == 0)) return 0;
	if (seen(timestamp)) return 0;
	mRecent[mNext] = timestamp;
	mNext = (mNext + 1) % mRecent.size();
	// Stops at 16 while mNext goes on overwriting the oldest entry; until then seen() searches the
	// filled slots only, so the array's initial zeros do not match a real timestamp of 0.
	mCount = std::min(mCount + 1, mRecent.size());
	return digit;
}

bool TelephoneEventReceiver::seen(uint32_t timestamp) const {
	return std::find(mRecent.begin(), mRecent.begin() + static_cast<std::ptrdiff_t>(mCount), timestamp) !=
	       mRecent.begin() + static_cast<std::ptrdiff_t>(mCount);
}

} // namespace vantrope::media
