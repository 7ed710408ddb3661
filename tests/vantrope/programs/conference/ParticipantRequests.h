#pragma once

#include <functional>
#include <string>

#include "vantrope/call/FocusRequestHost.h"

class ConferenceRoster;
namespace vantrope::internal {
class SipStack;
}

// The participants' requests to the conferences the server holds, inside their calls to it
// (RFC 4579 §5.5): a REFER whose Refer-To names whom to call in, whose call to end ("method=BYE"),
// or whose admin right to change ("admin=1" or "admin=0"). Only an admin of that conference may
// ask, known as the peer of the call the REFER came in: anyone else gets 403 and nothing changes.
// Judged and answered in the host's network thread; a change of rights is made here, the rest is
// handed to `act`.
class ParticipantRequests : public vantrope::internal::FocusRequestHost {
public:
	struct Request {
		enum class Kind { Add, Remove, Rights };
		Kind kind = Kind::Add;
		// The conference's user part, and whom the request is about.
		std::string conference;
		std::string target;
	};
	using Act = std::function<void(const Request &request)>;

	ParticipantRequests(vantrope::internal::SipStack &stack, ConferenceRoster &roster, Act act);

	bool take(int callId, const struct sip_msg *refer) override;

private:
	vantrope::internal::SipStack &mStack;
	ConferenceRoster &mRoster;
	Act mAct;
};
