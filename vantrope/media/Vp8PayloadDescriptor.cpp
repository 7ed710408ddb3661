/*
 * Parses and builds the bytes in front of each VP8 RTP payload. read() walks the buffer with one
 * bounds-checked cursor, so the optional fields must be taken in wire order. write() emits one
 * fixed four-byte layout that read() accepts.
 */
#include "vantrope/media/Vp8PayloadDescriptor.h"

namespace vantrope::media {

std::optional<Vp8PayloadDescriptor> Vp8PayloadDescriptor::read(const uint8_t *payload, size_t size) {
	Vp8PayloadDescriptor d;
	size_t at = 0;
	const auto next = [&](uint8_t &byte) {
		if (at >= size) return false;
		byte = payload[at++];
		return true;
	};
	uint8_t byte = 0;
	if (!next(byte)) return std::nullopt;
	const bool extended = byte & 0x80;
	d.nonReference = byte & 0x20;
	d.startOfPartition = byte & 0x10;
	d.partitionId = byte & 0x0f;
	if (extended) {
		uint8_t flags = 0;
		if (!next(flags)) return std::nullopt;
		if (flags & 0x80) {
			if (!next(byte)) return std::nullopt;
			d.longPictureId = byte & 0x80;
			d.pictureId = byte & 0x7f;
			if (d.longPictureId) {
				uint8_t low = 0;
				if (!next(low)) return std::nullopt;
				// The long form puts seven high bits before eight low ones: 0x81 0x02 gives 1 << 8
				// | 2 = 258.
				d.pictureId = d.pictureId << 8 | low;
			}
		}
		if (flags & 0x40) {
			if (!next(byte)) return std::nullopt;
			d.tl0PicIndex = byte;
		}
		// T and K share one byte.
		if (flags & 0x30) {
			if (!next(byte)) return std::nullopt;
			if (flags & 0x20) {
				d.temporalLayer = byte >> 6;
				d.layerSync = byte & 0x20;
			}
			if (flags & 0x10) d.keyIndex = byte & 0x1f;
		}
	}
	if (at >= size) return std::nullopt;
	d.size = at;
	return d;
}

void Vp8PayloadDescriptor::write(uint8_t *out, bool start, bool nonReference, uint16_t pictureId) {
	out[0] = uint8_t(0x80 | (nonReference ? 0x20 : 0) | (start ? 0x10 : 0));
	out[1] = 0x80;
	// The top bit flags the long form, so only 15 bits of the id go out: 0x8001 is written as 0x80
	// 0x01.
	out[2] = uint8_t(0x80 | (pictureId >> 8 & 0x7f));
	out[3] = uint8_t(pictureId & 0xff);
}

} // namespace vantrope::media
