#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// The NAL units of one H.264 picture as RTP payloads in packetization mode 1
// (RFC 6184, sections 5.6 to 5.8): a unit that fits goes alone, small neighbours
// share one STAP-A, a unit too large is cut into FU-A fragments of even sizes.
class H264Packetizer {
public:
	// Payload types of the NAL unit header that mode 1 uses for packets.
	static constexpr uint8_t kStapA = 24;
	static constexpr uint8_t kFuA = 28;
	// Room for a fragment's two header bytes and some of the unit.
	static constexpr size_t kMinPayloadBytes = 16;

	explicit H264Packetizer(size_t maxPayloadBytes);
	// The units without their start codes, in decoding order; the last payload carries the marker.
	std::vector<VideoEncoder::Packet> packetize(const std::vector<std::span<const uint8_t>> &units) const;
	// The units of an Annex B byte stream (start codes of three or four bytes), without them.
	static std::vector<std::span<const uint8_t>> splitAnnexB(const uint8_t *bytes, size_t size);

private:
	void fragment(std::span<const uint8_t> unit, std::vector<VideoEncoder::Packet> &packets) const;

	size_t mMaxPayloadBytes;
};

} // namespace vantrope::media
