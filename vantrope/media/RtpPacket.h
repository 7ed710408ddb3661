#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrope::media {

// One video RTP packet as a forwarder passes it from a sender's stream to another call's: its
// payload untouched, its codec by name (each leg numbers its payload types its own way).
struct RtpPacket {
	std::string codec;
	bool marker = false;
	uint32_t timestamp = 0;
	const uint8_t *payload = nullptr;
	size_t size = 0;
	// Whose picture it is, named as the contributing source where it is sent on (0: unnamed).
	uint32_t source = 0;
};

// Where a receiver can start decoding a stream passed on from another sender: the first packet of
// a VP8 key frame (RFC 7741 §4.3, its P bit clear). Other codecs are passed on at once, and their
// receivers ask for a key frame.
bool startsKeyFrame(const RtpPacket &packet);

} // namespace vantrope::media
