// What peers and servers put in SIP headers and small bodies: Refer-To and
// Replaces, sipfrag, authentication challenges, voicemail summaries, presence
// documents, and the multipart bodies of MESSAGE. The first byte picks the reader.
#include "FuzzTargets.h"
#include "vantrope/Content.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/Presence.h"
#include "vantrope/call/ReferTo.h"
#include "vantrope/internal/BearerAuth.h"
#include "vantrope/internal/DigestAuth.h"

namespace fuzztargets {

std::string signalling(Input input) {
	using namespace vantrope::internal;
	if (input.empty()) return {};
	const std::string value = text(input.subspan(1));
	switch (input[0] % 8) {
	case 0: {
		const ReferTarget target = ReferTarget::fromHeader(value);
		// What we would follow is written again as a header: it must hold nothing else.
		if (target.status == 0 && !target.replaces.empty()) {
			Replaces again;
			if (!Replaces::parse(target.replaces.headerValue(), again) || again.callId != target.replaces.callId)
				return "the Replaces we would send does not read back";
		}
		break;
	}
	case 1: {
		Replaces replaces;
		if (Replaces::parse(value, replaces)) {
			Replaces again;
			if (!Replaces::parse(replaces.headerValue(), again) || again.callId != replaces.callId ||
			    again.toTag != replaces.toTag || again.fromTag != replaces.fromTag)
				return "a Replaces does not read back as written";
		}
		break;
	}
	case 2:
		(void)sipfragStatus(value);
		break;
	case 3: {
		for (const auto &one : splitAuthChallenges(value)) {
			std::string scheme;
			std::vector<std::pair<std::string, std::string>> parameters;
			(void)parseAuthChallenge(one, scheme, parameters);
			DigestChallenge digest;
			(void)parseDigestChallenge(one, digest);
			BearerChallenge bearer;
			(void)parseBearerChallenge(one, bearer);
		}
		break;
	}
	case 4:
		(void)vantrope::MessageWaitingIndication::parse(value);
		break;
	case 5:
		(void)vantrope::PresenceModel::fromPidf(value);
		break;
	case 6:
		(void)vantrope::Content::parse("multipart/mixed;boundary=b", value);
		break;
	case 7:
		(void)vantrope::Content::parse("multipart/related;boundary=\"b\"", value);
		break;
	}
	return {};
}

} // namespace fuzztargets
