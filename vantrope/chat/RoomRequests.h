#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrope {
class ChatRoom;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class SipServices;
struct SipRoute;

// Requests to a room's peer or focus and their final answers: each request has an id the
// network thread answers with, and its callback runs once with the status.
class RoomRequests {
public:
	// Each request goes as the account of `accounts` whose identity is the room's local address.
	RoomRequests(Core &core, AccountRegistry &accounts);

	// A request made in the network thread by `send` with its id and route; `done` gets the final
	// SIP status, -1 when nothing went.
	void request(const std::shared_ptr<ChatRoom> &room, std::function<void(int)> done,
	             std::function<void(SipServices &, int, const SipRoute &)> send);
	// A REFER to the room's focus.
	void refer(const std::shared_ptr<ChatRoom> &room, const std::string &referTo, std::function<void(int)> done);
	// An INVITE to a focus: one that makes a room, or changes its subject. `done` gets the status and the
	// conference address.
	void inviteFocus(const std::shared_ptr<ChatRoom> &room, const std::string &target, const std::string &subject,
	                 const std::vector<std::string> &members, std::function<void(int, const std::string &)> done);

	void onAnswered(int id, int status);
	void onFocusAnswered(int id, int status, const std::string &conference);
	// At stop: requests in flight go unanswered, they count as failed.
	void abandon();

private:
	Core &mCore;
	AccountRegistry &mAccounts;
	std::map<int, std::function<void(int)>> mInFlight;
	std::map<int, std::function<void(int, const std::string &)>> mFocusInvites;
	int mNextId = 1;
};

} // namespace vantrope::internal
