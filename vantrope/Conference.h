#pragma once

#include <list>
#include <memory>

namespace vantrope {

class Address;
class CallParams;
class ChatRoom;
class Participant;

// A conference lives on a conference server. None is reachable yet, so the
// core never makes one; callers that hold none get the failures below.
class Conference {
public:
	enum class Layout { Grid = 0, ActiveSpeaker = 1 };
	enum class SecurityLevel { None = 0, PointToPoint = 1, EndToEnd = 2 };
	enum class State {
		None = 0,
		Instantiated = 1,
		CreationPending = 2,
		Created = 3,
		CreationFailed = 4,
		TerminationPending = 5,
		Terminated = 6,
		TerminationFailed = 7,
		Deleted = 8
	};

	// `me`: this user's own participant.
	explicit Conference(std::shared_ptr<Participant> me = nullptr) : mMe(std::move(me)) {}

	std::shared_ptr<Participant> getMe() const { return mMe; }
	std::list<std::shared_ptr<Participant>> getParticipantList() const { return {}; }
	std::shared_ptr<ChatRoom> getChatRoom() const { return nullptr; }
	// 0 when every address was invited; -1: no server to invite them through.
	int inviteParticipants(const std::list<std::shared_ptr<Address>> &, const std::shared_ptr<const CallParams> &) {
		return -1;
	}

private:
	std::shared_ptr<Participant> mMe;
};

} // namespace vantrope
