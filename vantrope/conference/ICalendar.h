#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace vantrope {
class ConferenceInfo;
class Content;
} // namespace vantrope

namespace vantrope::internal {

// The meeting an iCalendar text (RFC 5545) invites to: its first event. Null
// when the text cannot be parsed or holds no event.
std::shared_ptr<ConferenceInfo> conferenceInfoFromICalendar(const std::string &text);

enum class ICalendarMethod { Publish, Request, Cancel };
// The meeting as an iCalendar 2.0 text with one event, stamped `now`. Texts are escaped and
// lines folded by libical, so no field can add a property of its own.
std::string iCalendarOf(const ConferenceInfo &info, ICalendarMethod method, time_t now);
// A text/calendar content holding `text`, as invitations carry it.
std::shared_ptr<Content> iCalendarContent(const std::string &text);

} // namespace vantrope::internal
