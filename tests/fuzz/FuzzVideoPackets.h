#pragma once

#include <algorithm>
#include <string>

#include "FuzzTargets.h"

namespace fuzztargets {

// Video RTP payloads as a call's video stream hands them over: each record of the input
// is one packet (a byte of flags, a byte of length, the payload). `handle` takes each
// (payload, size, sequence, timestamp, marker) and returns what it found wrong, or nothing.
template <typename Handle> std::string forEachVideoPacket(Input input, Handle &&handle) {
	uint16_t sequence = 0;
	uint32_t timestamp = 0;
	size_t at = 0;
	while (at + 2 <= input.size()) {
		// Flags: the marker; how far the sequence number moves (back by one to forward by six);
		// whether the timestamp stays, moves forward or moves back.
		const uint8_t flags = input[at];
		// Lengths to the byte up to 127, then in steps of 16.
		const size_t length = input[at + 1] < 128 ? input[at + 1] : 128 + (input[at + 1] - 128) * size_t(16);
		const size_t size = std::min(length, input.size() - at - 2);
		const uint8_t *payload = input.data() + at + 2;
		at += 2 + size;
		sequence = uint16_t(sequence + (flags >> 1 & 7) - 1);
		const int step = flags >> 4 & 3;
		timestamp += step == 1 ? 3000 : step == 2 ? uint32_t(-3000) : 0;
		if (auto fault = handle(payload, size, sequence, timestamp, bool(flags & 1)); !fault.empty()) return fault;
	}
	return {};
}

} // namespace fuzztargets
