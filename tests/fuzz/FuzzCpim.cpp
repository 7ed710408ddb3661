// CPIM envelopes of chat messages, and the MESSAGE body check that reads them
// (and what they carry) before anything is stored.
#include "FuzzTargets.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/chat/SipMessaging.h"

namespace fuzztargets {

std::string cpim(Input input) {
	const std::string body = text(input);
	vantrope::internal::wire::Envelope envelope;
	if (vantrope::internal::wire::parseEnvelope(body, envelope)) {
		// What we read, we write as an envelope that reads back the same.
		vantrope::internal::wire::Envelope again;
		const std::string written = vantrope::internal::wire::buildEnvelope(envelope);
		if (!vantrope::internal::wire::parseEnvelope(written, again)) return "written envelope does not read back";
		if (again.body != envelope.body || again.contentType != envelope.contentType ||
		    again.messageId != envelope.messageId || again.from != envelope.from)
			return "written envelope reads back otherwise";
	}
	(void)vantrope::internal::SipMessaging::checkMessageBody("message/cpim", body);
	(void)vantrope::internal::SipMessaging::checkMessageBody("multipart/mixed;boundary=b", body);
	return {};
}

} // namespace fuzztargets
