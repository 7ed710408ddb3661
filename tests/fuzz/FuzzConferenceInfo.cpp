// Conference-state notifications (RFC 4575) and resource lists of group chats.
#include "FuzzTargets.h"
#include "vantrope/chat/ConferenceWire.h"

namespace fuzztargets {

std::string conferenceInfo(Input input) {
	using namespace vantrope::internal::wire;
	const std::string xml = text(input);
	ConferenceState state;
	// Only input that parses has to survive being written; refused input is no fault. The
	// comparison covers the number of users and the subject.
	if (parseConferenceInfo(xml, state)) {
		ConferenceState again;
		if (!parseConferenceInfo(buildConferenceInfo(state), again)) return "written state does not read back";
		if (again.users.size() != state.users.size() || again.subject != state.subject)
			return "written state reads back otherwise";
	}
	// The same bytes also go through the resource list parser, only to exercise it: its result is
	// ignored.
	std::vector<std::string> uris;
	(void)parseResourceList(xml, uris);
	return {};
}

} // namespace fuzztargets
