/*
 * Decides from one packet alone whether a receiver can begin there.
 */
#include "vantrope/media/RtpPacket.h"

#include <strings.h>

#include "vantrope/media/Vp8PayloadDescriptor.h"

namespace vantrope::media {

bool startsKeyFrame(const RtpPacket &packet) {
	if (strcasecmp(packet.codec.c_str(), "VP8") != 0) return true;
	const auto descriptor = Vp8PayloadDescriptor::read(packet.payload, packet.size);
	// Order matters: the payload byte is read only behind a parsed descriptor.
	return descriptor && descriptor->startsPicture() && (packet.payload[descriptor->size] & 0x01) == 0;
}

} // namespace vantrope::media
