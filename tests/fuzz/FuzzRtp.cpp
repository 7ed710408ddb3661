// RTP and RTCP datagrams: the header and report blocks as the audio stream
// reads them, the payload through each audio decoder, and the telephone events.
#include <vector>

#include "FuzzBuffer.h"
#include "vantrope/media/AudioCodec.h"
#include "vantrope/media/TelephoneEventReceiver.h"

namespace fuzztargets {

namespace {
using vantrope::internal::ReHandle;

// Other packet types leave the pointer null, which ends the loop before it starts. The volatile
// sum forces each block to be read, so a sanitizer can notice a count larger than the blocks
// decoded.
void walkReport(const struct rtcp_msg &msg) {
	const struct rtcp_rr *blocks = nullptr;
	if (msg.hdr.pt == RTCP_SR)
		blocks = msg.r.sr.rrv;
	else if (msg.hdr.pt == RTCP_RR)
		blocks = msg.r.rr.rrv;
	volatile uint32_t sum = 0;
	for (unsigned i = 0; blocks && i < msg.hdr.count; ++i)
		sum = sum + blocks[i].ssrc + blocks[i].lsr + blocks[i].dlsr + blocks[i].jitter;
}
} // namespace

std::string rtp(Input input) {
	// Built once and kept for all later inputs.
	static const auto codecs = vantrope::media::supportedAudioCodecs();
	{
		auto mb = bufferOf(input);
		struct rtp_header header = {};
		if (rtp_hdr_decode(&header, mb.get()) == 0) {
			const uint8_t *payload = mbuf_buf(mb.get());
			const size_t size = mbuf_get_left(mb.get());
			vantrope::media::TelephoneEventReceiver events;
			(void)events.receive(header.ts, payload, size);
			for (const auto &codec : codecs) {
				auto decoder = vantrope::media::createAudioDecoder(codec);
				if (!decoder) continue;
				// Room for six frames of all channels. The decoder is told this size, and a larger
				// returned count is a fault; a negative one passes as a refusal.
				std::vector<int16_t> out(codec.frameSamples() * 6 * static_cast<size_t>(codec.channels));
				const int samples = decoder->decode(payload, size, out.data(), out.size());
				if (samples > static_cast<int>(out.size())) return "decoder wrote past its buffer: " + codec.name;
			}
		}
	}
	// A fresh buffer, since decoding the RTP header moved the first one's position. Each
	// rtcp_decode then advances this one, so a compound datagram is walked packet by packet.
	auto mb = bufferOf(input);
	while (mbuf_get_left(mb.get()) >= 4) {
		ReHandle<struct rtcp_msg> msg;
		if (rtcp_decode(msg.out(), mb.get()) != 0) break;
		walkReport(*msg.get());
	}
	return {};
}

} // namespace fuzztargets
