#pragma once

#include <map>
#include <string>
#include <vector>

// The conversation the server gives each meeting, and each ad-hoc conference whose creator takes
// chat messages: one group room at the focus, tied to the meeting's address, whose members are the
// meeting's: its organizer (who administers it) and those it invites from the start, whoever joins
// its call later. The focus keeps the rooms; this says which room is whose and who belongs in it.
// Runs in the focus's libre loop.
class MeetingChats {
public:
	// Someone, and where requests reach it (empty: at its address).
	struct Person {
		std::string uri;
		std::string contact;
	};
	// What the focus does for it.
	class Rooms {
	public:
		virtual ~Rooms() = default;
		// A new room for the meeting at `meeting`, administered by `organizer`: its user part.
		virtual std::string open(const std::string &subject, const std::string &meeting, const Person &organizer) = 0;
		// Adds and invites `person` unless already a member.
		virtual void add(const std::string &room, const Person &person) = 0;
		virtual void rename(const std::string &room, const std::string &subject) = 0;
	};

	explicit MeetingChats(Rooms &rooms) : mRooms(rooms) {}

	// A meeting (or conference) known by `user`, at `meeting`, scheduled or changed by its organizer.
	void scheduled(const std::string &user, const std::string &meeting, const std::string &subject,
	               const Person &organizer, const std::vector<std::string> &invited);
	// Who is in the meeting's call now: each one belongs in its conversation.
	void present(const std::string &user, const std::vector<Person> &present);
	// Whether the INVITE of a conference's creator with `accept` (its Accept header) takes chat messages.
	static bool takesChat(const std::string &accept);

private:
	Rooms &mRooms;
	std::map<std::string, std::string> mRoomOf;
};
