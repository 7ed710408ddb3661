// iCalendar bodies of meeting invitations, as a chat message and as a
// MESSAGE's body carries them.
#include "FuzzTargets.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/chat/SipMessaging.h"
#include "vantrope/conference/ICalendar.h"

namespace fuzztargets {

std::string icalendar(Input input) {
	const std::string body = text(input);
	(void)vantrope::internal::SipMessaging::checkMessageBody("text/calendar", body);
	if (const auto info = vantrope::internal::conferenceInfoFromICalendar(body)) {
		(void)info->getSubject();
		(void)info->getDescription();
		(void)info->getParticipants();
	}
	return {};
}

} // namespace fuzztargets
