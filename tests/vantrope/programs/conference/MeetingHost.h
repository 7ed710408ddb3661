#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrope/Call.h"
#include "vantrope/CoreListener.h"

class ConferenceRoster;
class FocusDialler;
class MeetingRegistry;
namespace vantrope {
class Conference;
}

// Hosts the calls to scheduled meetings on a core of our library: a call to a meeting's
// address is answered and mixed with the others of that meeting (each hears all the others, and
// gets each other one's video as a stream of its own); a call to any other address is refused.
// The server's own user stays out of every conference. Runs where the core is iterated.
class MeetingHost : public vantrope::CoreListener, public std::enable_shared_from_this<MeetingHost> {
public:
	struct Present {
		std::string uri;
		std::string displayName;
		// Its device (the Contact of its call), how it is in ("connected", "on-hold", …), and
		// the direction of its video, empty without.
		std::string endpoint;
		std::string status;
		std::string video;
		// What its pictures are marked with when the server sends them on to the others.
		uint32_t source = 0;
		// One of the meeting's admins.
		bool admin = false;
		bool operator==(const Present &other) const = default;
	};
	// Who is in a meeting now, each time that changes.
	using Changed = std::function<void(const std::string &user, const std::vector<Present> &present)>;

	// `elsewhere`: calls another host takes care of, left alone here.
	using Elsewhere = std::function<bool(const vantrope::Call &call)>;

	MeetingHost(const MeetingRegistry &registry, ConferenceRoster &roster, FocusDialler &dialler, Changed changed,
	            Elsewhere elsewhere = {});

	// How a call of a conference shows who is in: none for a call not (or no longer) in.
	static std::optional<Present> presentOf(const vantrope::Call &call);

	// Hangs up the calls of meetings no longer scheduled.
	void sweep(const std::shared_ptr<vantrope::Core> &core);
	// Calls `uri` in to meeting `user`, as an admin of it asked.
	void callIn(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri);
	// Tells who is in meeting `user`, and their rights, when that changed.
	void publish(const std::shared_ptr<vantrope::Core> &core, const std::string &user);

	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &message) override;

private:
	// The meeting a call is for: the one it was called in to, else the user part of the address it called.
	std::string meetingOf(const vantrope::Call &call) const;
	void join(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call);

	const MeetingRegistry &mRegistry;
	ConferenceRoster &mRoster;
	FocusDialler &mDialler;
	Changed mChanged;
	Elsewhere mElsewhere;
	std::map<std::string, std::shared_ptr<vantrope::Conference>> mConferences;
	std::map<std::string, std::vector<Present>> mPublished;
};
