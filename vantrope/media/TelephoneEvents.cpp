/*
 * Maps DTMF characters to event codes and back, and holds both directions of telephone-events. The
 * sender is a state machine stepped once per audio frame, which takes a digit from its queue only
 * when Idle. The receiver reports an event at its first usable packet and drops the others by
 * their shared timestamp.
 */
#include "vantrope/media/TelephoneEvents.h"

#include <algorithm>
#include <cstring>

namespace vantrope::media {

namespace {
// A character's position is its event code, so the order must not change: '*' stands at 10 and 'D'
// at 15.
constexpr char kDigits[] = "0123456789*#ABCD";
constexpr uint8_t kEndBit = 0x80;
// -10 dBm0, the level of a usual key tone.
constexpr uint8_t kVolume = 10;
constexpr int kFrameMs = 20;
} // namespace

bool isDtmfCharacter(char digit) {
	return dtmfEventCode(digit) >= 0;
}

int dtmfEventCode(char digit) {
	// strchr also finds the terminating zero, which would give the code 16.
	if (digit == 0) return -1;
	const char *found = std::strchr(kDigits, digit);
	return found ? static_cast<int>(found - kDigits) : -1;
}

char dtmfCharacter(int code) {
	return code >= 0 && code < 16 ? kDigits[code] : 0;
}

void TelephoneEventSender::queue(char digit) {
	if (isDtmfCharacter(digit)) mQueue.push_back(digit);
}

TelephoneEventPacket TelephoneEventSender::packet(bool end, bool marker) const {
	TelephoneEventPacket out;
	out.payload = {static_cast<uint8_t>(mEvent), static_cast<uint8_t>((end ? kEndBit : 0) | kVolume),
	               static_cast<uint8_t>(mDuration >> 8), static_cast<uint8_t>(mDuration & 0xff)};
	out.marker = marker;
	out.timestamp = mStart;
	return out;
}

std::optional<TelephoneEventPacket> TelephoneEventSender::next(uint32_t frameTimestamp, uint32_t frameSamples,
                                                               int clockRate) {
	switch (mPhase) {
	case Phase::Idle:
		if (mQueue.empty()) return std::nullopt;
		mEvent = dtmfEventCode(mQueue.front());
		mQueue.pop_front();
		mStart = frameTimestamp;
		mDuration = frameSamples;
		// The division comes first, so a rate is rounded down to whole kHz: 8000 gives 800
		// samples, 44100 gives 4400.
		mToneSamples = static_cast<uint32_t>(clockRate / 1000 * kToneMs);
		mPhase = Phase::Tone;
		return packet(false, true);
	case Phase::Tone:
		// The duration field holds 16 bits: no tone of ours comes near.
		mDuration = std::min<uint32_t>(mDuration + frameSamples, 0xffff);
		if (mDuration < mToneSamples) return packet(false, false);
		mPhase = Phase::Ending;
		// The packet returned here is the first end packet; Ending sends the other two, with
		// mDuration left unchanged.
		mLeft = kEndPackets - 1;
		return packet(true, false);
	case Phase::Ending:
		if (--mLeft <= 0) {
			mPhase = Phase::Pause;
			mLeft = kPauseMs / kFrameMs;
		}
		return packet(true, false);
	case Phase::Pause:
		// The frame that ends the pause still returns nothing, so the next digit starts one call
		// later.
		if (--mLeft <= 0) mPhase = Phase::Idle;
		return std::nullopt;
	}
	return std::nullopt;
}

char TelephoneEventReceiver::receive(uint32_t timestamp, const uint8_t *payload, size_t size) {
	if (!payload || size < 4) return 0;
	const char digit = dtmfCharacter(payload[0]);
	const bool end = (payload[1] & kEndBit) != 0;
	const uint16_t duration = static_cast<uint16_t>(payload[2] << 8 | payload[3]);
	// An event that ends without having lasted at all cannot have been pressed.
	if (!digit || (end && duration == 0)) return 0;
	// Checked after the packet is found valid, so a rejected packet does not take up one of the 16
	// places.
	if (seen(timestamp)) return 0;
	mRecent[mNext] = timestamp;
	mNext = (mNext + 1) % mRecent.size();
	mCount = std::min(mCount + 1, mRecent.size());
	return digit;
}

bool TelephoneEventReceiver::seen(uint32_t timestamp) const {
	return std::find(mRecent.begin(), mRecent.begin() + static_cast<std::ptrdiff_t>(mCount), timestamp) !=
	       mRecent.begin() + static_cast<std::ptrdiff_t>(mCount);
}

} // namespace vantrope::media
