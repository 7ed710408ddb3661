/*
 * Keeps the meetings in a map by address and in the store, written together. The map is filled
 * from the store on first use, which is why the public calls that use it go through load() first.
 * Invitations pass their checks in takeInvitation and then take the same way in as local changes,
 * through keep().
 */
#include "vantrope/conference/MeetingBook.h"

#include <sstream>

#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/internal/Store.h"

namespace vantrope::internal {

namespace {
// The key of both the map and the store: the URI alone, so a display name makes no difference.
std::string keyOf(const Address &uri) {
	return uri.asStringUriOnly();
}

// `info` must have an address, which keep() checks before calling.
Store::MeetingRecord recordOf(const ConferenceInfo &info) {
	Store::MeetingRecord record;
	record.uri = keyOf(*info.getUri());
	record.organizer = info.getOrganizer() ? info.getOrganizer()->asString() : std::string();
	record.subject = info.getSubject();
	record.description = info.getDescription();
	record.start = info.getDateTime();
	record.duration = static_cast<int>(info.getDuration());
	record.state = static_cast<int>(info.getState());
	record.sequence = static_cast<int>(info.getIcsSequence());
	record.security = static_cast<int>(info.getSecurityLevel());
	// One line for each participant: the role's number, a space, then the full address. infoOf
	// takes this apart again, so the two must change together.
	for (const auto &participant : info.getParticipantInfos())
		if (participant && participant->getAddress())
			record.participants += std::to_string(static_cast<int>(participant->getRole())) + " " +
			                       participant->getAddress()->asString() + "\n";
	return record;
}

std::shared_ptr<ConferenceInfo> infoOf(const Store::MeetingRecord &record) {
	auto info = std::make_shared<ConferenceInfo>();
	info->setUri(Address::create(record.uri));
	info->setOrganizer(record.organizer.empty() ? nullptr : Address::create(record.organizer));
	info->setSubject(record.subject);
	info->setDescription(record.description);
	info->setDateTime(static_cast<time_t>(record.start));
	info->setDuration(record.duration > 0 ? static_cast<unsigned int>(record.duration) : 0);
	info->setState(static_cast<ConferenceInfo::State>(record.state));
	info->setIcsSequence(record.sequence > 0 ? static_cast<unsigned int>(record.sequence) : 0);
	info->setSecurityLevel(static_cast<Conference::SecurityLevel>(record.security));
	std::list<std::shared_ptr<ParticipantInfo>> participants;
	std::istringstream lines(record.participants);
	for (std::string line; std::getline(lines, line);) {
		// Only the first space separates, as a display name in the address may hold more. A line
		// with no space or an unreadable address is skipped.
		const size_t space = line.find(' ');
		auto address = space == std::string::npos ? nullptr : Address::create(line.substr(space + 1));
		if (!address) continue;
		auto participant = std::make_shared<ParticipantInfo>(address);
		const int role = std::atoi(line.substr(0, space).c_str());
		// The cast is made only for 0 to 2: a stored 7 becomes Unknown.
		participant->setRole(role >= 0 && role <= 2 ? static_cast<ParticipantInfo::Role>(role)
		                                            : ParticipantInfo::Role::Unknown);
		participants.push_back(participant);
	}
	info->setParticipantInfos(participants);
	return info;
}
} // namespace

void MeetingBook::load() {
	if (mLoaded) return;
	Store *store = mCore.store();
	// Not marked as loaded while there is no store, so the next call tries again.
	if (!store) return;
	mLoaded = true;
	// A record whose address no longer parses has no key and stays out of the map.
	for (const auto &record : store->meetings())
		if (auto info = infoOf(record); info->getUri()) mLive[keyOf(*info->getUri())] = info;
}

std::list<std::shared_ptr<ConferenceInfo>> MeetingBook::all() {
	load();
	std::list<std::shared_ptr<ConferenceInfo>> infos;
	for (const auto &[key, info] : mLive)
		infos.push_back(info);
	// Earliest first; a negative date, which iCalendarOf takes as no start, comes before them all.
	infos.sort([](const auto &a, const auto &b) { return a->getDateTime() < b->getDateTime(); });
	return infos;
}

std::shared_ptr<ConferenceInfo> MeetingBook::find(const std::shared_ptr<const Address> &uri) {
	if (!uri) return nullptr;
	load();
	const auto found = mLive.find(keyOf(*uri));
	return found == mLive.end() ? nullptr : found->second;
}

std::shared_ptr<ConferenceInfo> MeetingBook::keep(const ConferenceInfo &info) {
	if (!info.getUri()) return nullptr;
	// Loading comes before the map is changed: a later load would put a second object in place of
	// the one given out here.
	load();
	if (Store *store = mCore.store()) store->saveMeeting(recordOf(info));
	auto &live = mLive[keyOf(*info.getUri())];
	// A known meeting is assigned into its object, so that everyone holding it sees the new
	// version; a new key starts as null and gets a clone.
	if (live)
		*live = info;
	else
		live = info.clone();
	return live;
}

void MeetingBook::remove(const ConferenceInfo &info) {
	if (!info.getUri()) return;
	load();
	if (Store *store = mCore.store()) store->deleteMeeting(keyOf(*info.getUri()));
	// Only the book lets go: an object held elsewhere lives on, but is no longer updated.
	mLive.erase(keyOf(*info.getUri()));
}

std::shared_ptr<ConferenceInfo> MeetingBook::takeInvitation(const std::string &calendar, const Address &sender) {
	// Checked first, so that an oversized text never reaches the parser.
	if (calendar.size() > kMaxInvitationSize) return nullptr;
	const auto info = conferenceInfoFromICalendar(calendar);
	if (!info || !info->getUri() || !info->getOrganizer()) return nullptr;
	// Only the organizer speaks for a meeting; nobody changes another's.
	const auto from = sender.clone();
	if (!info->getOrganizer()->weakEqual(from)) return nullptr;
	if (const auto known = find(info->getUri())) {
		// The organizer on record must match too: otherwise a sender could name himself organizer
		// of a meeting already kept and replace it. One kept without an organizer takes no
		// invitation.
		if (!known->getOrganizer() || !known->getOrganizer()->weakEqual(from)) return nullptr;
		// An equal sequence passes: with 3 kept, 2 is refused while 3 and 4 are stored.
		if (info->getIcsSequence() < known->getIcsSequence()) return nullptr;
	}
	return keep(*info);
}

} // namespace vantrope::internal
