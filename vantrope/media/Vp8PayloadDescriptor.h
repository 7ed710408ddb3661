#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vantrope::media {

// The header in front of each VP8 RTP payload (RFC 7741, section 4.2). We write
// the extension byte, the start flag, partition 0 and a 15-bit picture id; we read
// every optional field a sender may add.
struct Vp8PayloadDescriptor {
	bool nonReference = false;
	bool startOfPartition = false;
	int partitionId = 0;
	// -1 when absent; 7 or 15 bits as the sender wrote it.
	int pictureId = -1;
	bool longPictureId = false;
	int tl0PicIndex = -1;
	int temporalLayer = -1;
	bool layerSync = false;
	int keyIndex = -1;
	// Bytes the descriptor takes at the start of the payload.
	size_t size = 0;

	// The first packet of a picture: its payload starts with the picture's own header.
	bool startsPicture() const { return startOfPartition && partitionId == 0; }

	// Empty for a payload too short for its descriptor, or one that leaves no picture bytes.
	static std::optional<Vp8PayloadDescriptor> read(const uint8_t *payload, size_t size);
	// The descriptor we send: 4 bytes.
	static constexpr size_t kWrittenSize = 4;
	static void write(uint8_t *out, bool start, bool nonReference, uint16_t pictureId);
};

} // namespace vantrope::media
