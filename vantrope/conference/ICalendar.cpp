/*
 * Turns a meeting into iCalendar text and back, with libical doing the parsing, escaping and
 * folding. Reading parses the text, picks one event and copies its fields into a new
 * ConferenceInfo; writing builds a component tree, prints it and frees it. The helpers for each
 * direction mirror each other, so address, roles, minutes and sequence written here can be read
 * back here. No libical object outlives the call that made it.
 */
#include "vantrope/conference/ICalendar.h"

#include <libical/ical.h>

#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Content.h"

namespace vantrope::internal {

namespace {
// libical gives null for a property that is absent, and a std::string cannot be made from null.
std::string textOf(const char *value) {
	return value ? std::string(value) : std::string();
}

// ORGANIZER and ATTENDEE name a calendar user by URI; only SIP ones mean something here.
std::shared_ptr<const Address> sipAddressOf(const char *uri, icalproperty *property) {
	// A URI that Address cannot read gives null: as an organizer it leaves the meeting without
	// one, as an attendee it is left out of the list.
	auto address = uri ? Address::create(uri) : nullptr;
	if (!address) return nullptr;
	if (icalparameter *name = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER))
		address->setDisplayName(textOf(icalparameter_get_cn(name)));
	return address;
}

// Folds the iCalendar roles into two: a chair or required participant speaks, an optional or
// non-participant listens. A missing ROLE stays Unknown and is not taken as required, so what
// roleParameter leaves out reads back the same.
ParticipantInfo::Role roleOf(icalproperty *attendee) {
	icalparameter *role = icalproperty_get_first_parameter(attendee, ICAL_ROLE_PARAMETER);
	if (!role) return ParticipantInfo::Role::Unknown;
	switch (icalparameter_get_role(role)) {
	case ICAL_ROLE_CHAIR:
	case ICAL_ROLE_REQPARTICIPANT:
		return ParticipantInfo::Role::Speaker;
	case ICAL_ROLE_OPTPARTICIPANT:
	case ICAL_ROLE_NONPARTICIPANT:
		return ParticipantInfo::Role::Listener;
	default:
		return ParticipantInfo::Role::Unknown;
	}
}

// All CONFERENCE properties are tried before any URL, and the first value that parses as an
// address wins. An event whose only URL is a web page may therefore end with no address, which
// MeetingBook::takeInvitation refuses.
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

// `method` belongs to the calendar around the event, so the caller passes it in. Fields the event
// lacks become empty text, null or zero and do not make the read fail.
std::shared_ptr<ConferenceInfo> readEvent(icalcomponent *event, icalproperty_method method) {
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject(textOf(icalcomponent_get_summary(event)));
	info->setDescription(textOf(icalcomponent_get_description(event)));
	info->setUri(meetingAddressOf(event));
	if (icalproperty *organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))
		info->setOrganizer(sipAddressOf(icalproperty_get_organizer(organizer), organizer));
	std::list<std::shared_ptr<ParticipantInfo>> participants;
	for (icalproperty *attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
	     attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
		if (auto address = sipAddressOf(icalproperty_get_attendee(attendee), attendee)) {
			auto participant = std::make_shared<ParticipantInfo>(address);
			participant->setRole(roleOf(attendee));
			participants.push_back(participant);
		}
	info->setParticipantInfos(participants);
	const icaltimetype start = icalcomponent_get_dtstart(event);
	// Without a DTSTART the date is not touched and stays as a new ConferenceInfo has it.
	if (!icaltime_is_null_time(start)) {
		// A floating time has no zone: it is read as UTC.
		const icaltimezone *zone = start.zone ? start.zone : icaltimezone_get_utc_timezone();
		info->setDateTime(icaltime_as_timet_with_zone(start, zone));
	}
	// libical works the duration out from DTEND when the event has no DURATION. Whole minutes are
	// kept: 5430 seconds give 90, 59 give 0, and a negative span gives 0, as it would wrap round
	// when made unsigned.
	const int seconds = icaldurationtype_as_int(icalcomponent_get_duration(event));
	info->setDuration(seconds > 0 ? static_cast<unsigned int>(seconds / 60) : 0);
	const int sequence = icalcomponent_get_sequence(event);
	info->setIcsSequence(sequence > 0 ? static_cast<unsigned int>(sequence) : 0);
	// Cancellation goes before the sequence: sequence 2 with STATUS CANCELLED is Cancelled,
	// sequence 2 without it is Updated, and sequence 0 is New.
	if (method == ICAL_METHOD_CANCEL || icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
		info->setState(ConferenceInfo::State::Cancelled);
	else
		info->setState(sequence > 0 ? ConferenceInfo::State::Updated : ConferenceInfo::State::New);
	return info;
}
// A text field without carriage returns: libical escapes line feeds but not them.
std::string plainText(const std::string &text) {
	std::string plain;
	for (char c : text)
		if (c != '\r') plain += c;
	return plain;
}

// A common name is a quoted parameter value, which cannot hold quotes or line breaks.
std::string commonName(const std::string &name) {
	std::string plain;
	for (char c : name)
		if (c != '"' && c != '\r' && c != '\n') plain += c;
	return plain;
}

// Gives back the property it was handed, so that the call can stand inside
// icalcomponent_add_property. A name that is empty once cleaned adds no CN.
icalproperty *calendarUser(icalproperty *property, const Address &address) {
	const std::string name = commonName(address.getDisplayName());
	if (!name.empty()) icalproperty_add_parameter(property, icalparameter_new_cn(name.c_str()));
	return property;
}

// The reverse of roleOf, except that a chair comes back as a required participant. ICAL_ROLE_NONE
// tells iCalendarOf to write no ROLE at all.
icalparameter_role roleParameter(ParticipantInfo::Role role) {
	switch (role) {
	case ParticipantInfo::Role::Speaker:
		return ICAL_ROLE_REQPARTICIPANT;
	case ParticipantInfo::Role::Listener:
		return ICAL_ROLE_OPTPARTICIPANT;
	default:
		return ICAL_ROLE_NONE;
	}
}
} // namespace

// Each property added passes to its component, and the event passes to the calendar, so the one
// free of the calendar at the end releases the whole tree.
std::string iCalendarOf(const ConferenceInfo &info, ICalendarMethod method, time_t now) {
	icaltimezone *utc = icaltimezone_get_utc_timezone();
	icalcomponent *calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
	icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
	icalcomponent_add_property(calendar, icalproperty_new_prodid("-//OrviaDesk//Meetings//EN"));
	icalcomponent_add_property(calendar,
	                           icalproperty_new_method(method == ICalendarMethod::Cancel    ? ICAL_METHOD_CANCEL
	                                                   : method == ICalendarMethod::Request ? ICAL_METHOD_REQUEST
	                                                                                        : ICAL_METHOD_PUBLISH));
	icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
	// The meeting's address serves as UID too, so every version of one meeting carries the same
	// UID. A meeting that has no address yet is written with neither property.
	const std::string uri = info.getUri() ? plainText(info.getUri()->asStringUriOnly()) : std::string();
	if (!uri.empty()) {
		icalcomponent_add_property(event, icalproperty_new_uid(uri.c_str()));
		icalcomponent_add_property(event, icalproperty_new_conference(uri.c_str()));
	}
	icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(now, 0, utc)));
	// A negative date means that no start is set; the duration is then left out as well, since it
	// has nothing to count from.
	if (info.getDateTime() >= 0) {
		icalcomponent_add_property(event,
		                           icalproperty_new_dtstart(icaltime_from_timet_with_zone(info.getDateTime(), 0, utc)));
		// Minutes become seconds, the reverse of readEvent: 90 is written as 5400 seconds.
		icalcomponent_add_property(
		    event, icalproperty_new_duration(icaldurationtype_from_int(static_cast<int>(info.getDuration()) * 60)));
	}
	icalcomponent_add_property(event, icalproperty_new_summary(plainText(info.getSubject()).c_str()));
	if (!info.getDescription().empty())
		icalcomponent_add_property(event, icalproperty_new_description(plainText(info.getDescription()).c_str()));
	if (const auto organizer = info.getOrganizer())
		icalcomponent_add_property(
		    event,
		    calendarUser(icalproperty_new_organizer(plainText(organizer->asStringUriOnly()).c_str()), *organizer));
	for (const auto &participant : info.getParticipantInfos()) {
		// An entry without an address is passed over, as ATTENDEE needs a URI for its value.
		if (!participant || !participant->getAddress()) continue;
		const auto &address = *participant->getAddress();
		icalproperty *attendee = icalproperty_new_attendee(plainText(address.asStringUriOnly()).c_str());
		if (roleParameter(participant->getRole()) != ICAL_ROLE_NONE)
			icalproperty_add_parameter(attendee, icalparameter_new_role(roleParameter(participant->getRole())));
		icalcomponent_add_property(event, calendarUser(attendee, address));
	}
	// readEvent tells an update from a new meeting by this number, and MeetingBook refuses one
	// lower than it keeps.
	icalcomponent_add_property(event, icalproperty_new_sequence(static_cast<int>(info.getIcsSequence())));
	// A meeting already cancelled says so under any method, so a published copy of it is still
	// read back as Cancelled.
	if (method == ICalendarMethod::Cancel || info.getState() == ConferenceInfo::State::Cancelled)
		icalcomponent_add_property(event, icalproperty_new_status(ICAL_STATUS_CANCELLED));
	icalcomponent_add_component(calendar, event);
	// The _r form hands over a heap buffer that the caller must free, so the text is copied into
	// `result` first. Null gives an empty string.
	char *text = icalcomponent_as_ical_string_r(calendar);
	std::string result = text ? text : "";
	free(text);
	icalcomponent_free(calendar);
	return result;
}

std::shared_ptr<Content> iCalendarContent(const std::string &text) {
	auto content = std::make_shared<Content>();
	content->setType("text");
	content->setSubtype("calendar");
	content->setUtf8Text(text);
	return content;
}

std::shared_ptr<ConferenceInfo> conferenceInfoFromICalendar(const std::string &text) {
	icalcomponent *root = icalparser_parse_string(text.c_str());
	if (!root) return nullptr;
	std::shared_ptr<ConferenceInfo> info;
	// The text may be a bare VEVENT or a calendar around it; of several events in a calendar only
	// the first is read.
	icalcomponent *event = icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT
	                           ? root
	                           : icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
	if (event) info = readEvent(event, icalcomponent_get_method(root));
	// `event` is part of `root` and goes with it; `info` holds copies and outlives both.
	icalcomponent_free(root);
	return info;
}

} // namespace vantrope::internal
