#include "vantrope/conference/ICalendar.h"

#include <libical/ical.h>

#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"

namespace vantrope::internal {

namespace {
std::string textOf(const char *value) {
	return value ? std::string(value) : std::string();
}

// ORGANIZER and ATTENDEE name a calendar user by URI; only SIP ones mean something here.
std::shared_ptr<const Address> sipAddressOf(const char *uri, icalproperty *property) {
	auto address = uri ? Address::create(uri) : nullptr;
	if (!address) return nullptr;
	if (icalparameter *name = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER))
		address->setDisplayName(textOf(icalparameter_get_cn(name)));
	return address;
}

std::shared_ptr<const Address> meetingAddressOf(icalcomponent *event) {
	for (auto kind : {ICAL_CONFERENCE_PROPERTY, ICAL_URL_PROPERTY})
		for (icalproperty *property = icalcomponent_get_first_property(event, kind); property;
		     property = icalcomponent_get_next_property(event, kind)) {
			const char *value = kind == ICAL_CONFERENCE_PROPERTY ? icalproperty_get_conference(property)
			                                                     : icalproperty_get_url(property);
			if (auto address = value ? Address::create(value) : nullptr) return address;
		}
	return nullptr;
}

std::shared_ptr<ConferenceInfo> readEvent(icalcomponent *event, icalproperty_method method) {
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject(textOf(icalcomponent_get_summary(event)));
	info->setDescription(textOf(icalcomponent_get_description(event)));
	info->setUri(meetingAddressOf(event));
	if (icalproperty *organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))
		info->setOrganizer(sipAddressOf(icalproperty_get_organizer(organizer), organizer));
	std::list<std::shared_ptr<const Address>> participants;
	for (icalproperty *attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
	     attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
		if (auto address = sipAddressOf(icalproperty_get_attendee(attendee), attendee)) participants.push_back(address);
	info->setParticipants(participants);
	const icaltimetype start = icalcomponent_get_dtstart(event);
	if (!icaltime_is_null_time(start)) {
		// A floating time has no zone: it is read as UTC.
		const icaltimezone *zone = start.zone ? start.zone : icaltimezone_get_utc_timezone();
		info->setDateTime(icaltime_as_timet_with_zone(start, zone));
	}
	const int seconds = icaldurationtype_as_int(icalcomponent_get_duration(event));
	info->setDuration(seconds > 0 ? static_cast<unsigned int>(seconds / 60) : 0);
	const int sequence = icalcomponent_get_sequence(event);
	info->setIcsSequence(sequence > 0 ? static_cast<unsigned int>(sequence) : 0);
	if (method == ICAL_METHOD_CANCEL || icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
		info->setState(ConferenceInfo::State::Cancelled);
	else
		info->setState(sequence > 0 ? ConferenceInfo::State::Updated : ConferenceInfo::State::New);
	return info;
}
} // namespace

std::shared_ptr<ConferenceInfo> conferenceInfoFromICalendar(const std::string &text) {
	icalcomponent *root = icalparser_parse_string(text.c_str());
	if (!root) return nullptr;
	std::shared_ptr<ConferenceInfo> info;
	icalcomponent *event = icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT
	                           ? root
	                           : icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
	if (event) info = readEvent(event, icalcomponent_get_method(root));
	icalcomponent_free(root);
	return info;
}

} // namespace vantrope::internal
