/*
 * Keeps one room per meeting: the first scheduling opens it, a later one renames it, and members
 * are added but never taken out.
 */
#include "MeetingChats.h"

#include <QStringList>

void MeetingChats::scheduled(const std::string &user, const std::string &meeting, const std::string &subject,
                             const Person &organizer, const std::vector<std::string> &invited) {
	auto found = mRoomOf.find(user);
	if (found == mRoomOf.end())
		found = mRoomOf.emplace(user, mRooms.open(subject, meeting, organizer)).first;
	else
		mRooms.rename(found->second, subject);
	for (const auto &uri : invited)
		mRooms.add(found->second, {uri, {}});
}

void MeetingChats::present(const std::string &user, const std::vector<Person> &present) {
	const auto found = mRoomOf.find(user);
	// A conference that was never scheduled here has no room, so its participants are ignored.
	if (found == mRoomOf.end()) return;
	for (const auto &person : present)
		mRooms.add(found->second, person);
}

bool MeetingChats::takesChat(const std::string &accept) {
	// Parameters are cut off before comparing: "application/sdp, Message/CPIM;q=0.5" matches.
	for (const auto &type : QString::fromStdString(accept).split(','))
		if (type.section(';', 0, 0).trimmed().compare(QLatin1String("message/cpim"), Qt::CaseInsensitive) == 0)
			return true;
	return false;
}
