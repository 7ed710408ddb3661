/*
 * Turns queued digits into telephone-event packets, one call of next() per audio frame. The phases
 * run Idle, Tone, Ending, Pause and back to Idle, with mLeft counting down in the last two. The
 * event's code, start and duration live in members, from which packet() builds each payload.
 */
#include "vantrope/media/TelephoneEventSender.h"

#include <algorithm>

#include "vantrope/media/Dtmf.h"

namespace vantrope::media {

namespace {
// -10 dBm0, the level of a usual key tone.
constexpr uint8_t kVolume = 10;
constexpr int kFrameMs = 20;
} // namespace

void TelephoneEventSender::queue(char digit) {
	if (isDtmfCharacter(digit)) mQueue.push_back(digit);
}

TelephoneEventPacket TelephoneEventSender::packet(bool end, bool marker) const {
	TelephoneEventPacket out;
	out.payload = {static_cast<uint8_t>(mEvent), static_cast<uint8_t>((end ? kTelephoneEventEndBit : 0) | kVolume),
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
		// At 8000 Hz this is 800 samples: with frames of 160 the durations go 160, 320, 480, 640,
		// and the fifth packet, at 800, is already the first end packet.
		mToneSamples = static_cast<uint32_t>(clockRate / 1000 * kToneMs);
		mPhase = Phase::Tone;
		return packet(false, true);
	case Phase::Tone:
		// The duration field holds 16 bits: no tone of ours comes near.
		mDuration = std::min<uint32_t>(mDuration + frameSamples, 0xffff);
		if (mDuration < mToneSamples) return packet(false, false);
		mPhase = Phase::Ending;
		mLeft = kEndPackets - 1;
		return packet(true, false);
	case Phase::Ending:
		if (--mLeft <= 0) {
			mPhase = Phase::Pause;
			// Two silent frames; a waiting digit starts on the third call.
			mLeft = kPauseMs / kFrameMs;
		}
		return packet(true, false);
	case Phase::Pause:
		if (--mLeft <= 0) mPhase = Phase::Idle;
		return std::nullopt;
	}
	return std::nullopt;
}

} // namespace vantrope::media
