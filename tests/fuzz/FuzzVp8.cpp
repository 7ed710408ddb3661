// VP8 RTP payloads, read by the reassembler and the decoder.
#include "FuzzTargets.h"
#include "FuzzVideoPackets.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Reassembler.h"

namespace fuzztargets {

std::string vp8(Input input) {
	using vantrope::media::Vp8Reassembler;
	// The reassembler, decoder and picture last for the whole input, so that each packet meets the
	// state earlier ones left.
	Vp8Reassembler reassembler;
	vantrope::media::Vp8Decoder decoder;
	vantrope::media::VideoPicture picture;
	return forEachVideoPacket(
	    input,
	    [&](const uint8_t *payload, size_t size, uint16_t sequence, uint32_t timestamp, bool marker) -> std::string {
		    // The payload goes to a reassembler of the test's own, whose held bytes can be
		    // measured after every packet.
		    reassembler.receive(payload, size, sequence, timestamp, marker);
		    if (reassembler.heldBytes() > Vp8Reassembler::kMaxPictureBytes)
			    return "the reassembler grew past its bound";
		    // The picture is looked at just when the decoder reports one; other results are no
		    // fault.
		    if (decoder.receive(payload, size, sequence, timestamp, marker, picture) ==
		            vantrope::media::VideoDecoder::Result::Picture &&
		        !vantrope::media::PictureConverter::isWhole(picture))
			    return "a decoded picture without its planes";
		    // An empty text lets the packet loop go on.
		    return {};
	    });
}

} // namespace fuzztargets
