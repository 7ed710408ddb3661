#pragma once

#include <list>
#include <memory>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;
class CallParams;
class ChatRoom;
class Participant;

// A conference lives on a conference server. None is reachable yet, so the
// core never makes one; callers that hold none get the failures below.
class Conference {
public:
	enum class Layout { VANTROPE_ENUM_CONFERENCE_LAYOUT(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class SecurityLevel { VANTROPE_ENUM_CONFERENCE_SECURITY_LEVEL(VANTROPE_LIBRARY_ENUMERATOR) };
	enum class State { VANTROPE_ENUM_CHAT_ROOM_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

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
