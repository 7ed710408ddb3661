#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace vantrope::media {

// One RTP packet of a telephone-event: its payload, marker bit and timestamp.
struct TelephoneEventPacket {
	std::array<uint8_t, 4> payload{};
	bool marker = false;
	uint32_t timestamp = 0;
};

// Sends queued DTMF digits as telephone-events on the audio clock of a stream.
// Each digit is a new event: a first packet with the marker bit, updates that
// stretch its duration, then three end packets; every packet of an event keeps
// its first timestamp. A pause follows before the next digit.
class TelephoneEventSender {
public:
	static constexpr int kToneMs = 100;
	static constexpr int kPauseMs = 40;
	static constexpr int kEndPackets = 3;

	// Takes DTMF characters only (isDtmfCharacter).
	void queue(char digit);
	// Called once a frame, with the timestamp that frame's audio would carry: the packet
	// to send in place of audio, or nothing (audio goes out).
	std::optional<TelephoneEventPacket> next(uint32_t frameTimestamp, uint32_t frameSamples, int clockRate);
	bool idle() const { return mPhase == Phase::Idle && mQueue.empty(); }

private:
	enum class Phase { Idle, Tone, Ending, Pause };
	TelephoneEventPacket packet(bool end, bool marker) const;

	std::deque<char> mQueue;
	Phase mPhase = Phase::Idle;
	int mEvent = 0;
	uint32_t mStart = 0;
	uint32_t mDuration = 0;
	uint32_t mToneSamples = 0;
	int mLeft = 0; // end packets, or pause frames, still to go
};

} // namespace vantrope::media
