#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace vantrope::media {

// DTMF characters and their telephone-event codes (RFC 4733 §3.2): "0"-"9" are
// 0-9, "*" 10, "#" 11, "A"-"D" 12-15.
bool isDtmfCharacter(char digit);
// -1 when `digit` is no DTMF character.
int dtmfEventCode(char digit);
// 0 when `code` is no DTMF event.
char dtmfCharacter(int code);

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
