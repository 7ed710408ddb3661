// H.264 RTP payloads of packetization mode 1, read by the reassembler. The decoder
// behind it is the downloaded library's, which is not ours to fuzz.
#include "FuzzTargets.h"
#include "FuzzVideoPackets.h"
#include "vantrope/media/H264Reassembler.h"

namespace fuzztargets {

std::string h264(Input input) {
	using vantrope::media::H264Reassembler;
	H264Reassembler reassembler;
	return forEachVideoPacket(
	    input,
	    [&](const uint8_t *payload, size_t size, uint16_t sequence, uint32_t timestamp, bool marker) -> std::string {
		    const auto result = reassembler.receive(payload, size, sequence, timestamp, marker);
		    if (reassembler.heldBytes() > H264Reassembler::kMaxPictureBytes)
			    return "the reassembler grew past its bound";
		    if (result != H264Reassembler::Result::Picture) return {};
		    const auto &picture = reassembler.picture();
		    // Each unit gains a start code of four bytes, and a unit takes at least three of the payload.
		    if (picture.size() > H264Reassembler::kMaxPictureBytes * 3) return "a picture larger than its packets";
		    if (picture.size() < 5 || picture[0] != 0 || picture[1] != 0 || picture[2] != 0 || picture[3] != 1)
			    return "a picture that does not start with a unit";
		    return {};
	    });
}

} // namespace fuzztargets
