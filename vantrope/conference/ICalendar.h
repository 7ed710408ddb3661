#pragma once

#include <memory>
#include <string>

namespace vantrope {
class ConferenceInfo;
}

namespace vantrope::internal {

// The meeting an iCalendar text (RFC 5545) invites to: its first event. Null
// when the text cannot be parsed or holds no event.
std::shared_ptr<ConferenceInfo> conferenceInfoFromICalendar(const std::string &text);

} // namespace vantrope::internal
