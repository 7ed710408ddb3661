// DTMF as peers send it: RFC 4733 events (timestamp, then payload, repeated)
// and the body of a SIP INFO.
#include "FuzzTargets.h"
#include "vantrope/call/DtmfRelay.h"
#include "vantrope/media/TelephoneEventReceiver.h"

namespace fuzztargets {

std::string dtmf(Input input) {
	(void)vantrope::internal::parseDtmfRelay(text(input));
	vantrope::media::TelephoneEventReceiver receiver;
	// Records of eight bytes: a timestamp and an event payload.
	for (size_t at = 0; at + 8 <= input.size(); at += 8) {
		const uint32_t timestamp = uint32_t(input[at]) << 24 | input[at + 1] << 16 | input[at + 2] << 8 | input[at + 3];
		(void)receiver.receive(timestamp, input.data() + at + 4, 4);
	}
	return {};
}

} // namespace fuzztargets
