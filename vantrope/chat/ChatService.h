#pragma once

#include <cstdint>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class ChatRoom;
class ConferenceParams;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class ChatFiles;
class ChatReceiver;
class ChatSender;
class ChatTimers;
class GroupChats;
class MeetingBook;
class RoomRequests;

// The chat rooms of a core, kept in its store, and the parts that send, receive, move files,
// keep time and follow group rooms for them. Each part is handed this service, through which it
// reaches the others, and what it needs of the rest of the core.
class ChatService {
public:
	// The rooms speak for the accounts of `accounts`; meeting invitations they receive go to `meetings`.
	ChatService(Core &core, AccountRegistry &accounts, MeetingBook &meetings);
	~ChatService();

	// Reads the stored rooms; a message in flight when the program stopped never got its answer.
	void loadRooms();
	// At stop: the rooms go with the store.
	void closeRooms();
	const std::list<std::shared_ptr<ChatRoom>> &rooms() const { return mRooms; }
	// A room the focus made, now that it has an address.
	void addRoom(const std::shared_ptr<ChatRoom> &room);
	std::shared_ptr<ChatRoom> roomOfRow(int64_t roomId) const;
	std::shared_ptr<ChatRoom> findRoom(const std::shared_ptr<const Address> &local,
	                                   const std::shared_ptr<const Address> &peer) const;
	// The conversation of the meeting (or server's conference) at `meeting` that `local` takes part
	// in (null: any account's); one still taking part before one left. Null when none.
	std::shared_ptr<ChatRoom> meetingRoom(const std::shared_ptr<const Address> &meeting,
	                                      const std::shared_ptr<const Address> &local) const;
	std::shared_ptr<ChatRoom> findOrCreateRoom(const std::shared_ptr<Address> &local,
	                                           const std::shared_ptr<Address> &peer);

	std::shared_ptr<ChatRoom> createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::list<std::shared_ptr<Address>> &participants);
	std::shared_ptr<ChatRoom> searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::shared_ptr<const Address> &localAddress,
	                                         const std::shared_ptr<const Address> &remoteAddress,
	                                         const std::list<std::shared_ptr<Address>> &participants) const;
	void deleteChatRoom(const std::shared_ptr<ChatRoom> &room);
	void chatRoomRead(const std::shared_ptr<ChatRoom> &room);
	// The core's listeners hear of the state the room is in now.
	void tellState(const std::shared_ptr<ChatRoom> &room);

	ChatSender &sender() { return *mSender; }
	ChatReceiver &receiver() { return *mReceiver; }
	ChatFiles &files() { return *mFiles; }
	ChatTimers &timers() { return *mTimers; }
	GroupChats &groups() { return *mGroups; }
	RoomRequests &requests() { return *mRequests; }

private:
	Core &mCore;
	AccountRegistry &mAccounts;
	std::list<std::shared_ptr<ChatRoom>> mRooms;
	std::unique_ptr<RoomRequests> mRequests;
	std::unique_ptr<ChatSender> mSender;
	std::unique_ptr<ChatReceiver> mReceiver;
	std::unique_ptr<ChatFiles> mFiles;
	std::unique_ptr<ChatTimers> mTimers;
	std::unique_ptr<GroupChats> mGroups;
	MeetingBook &mMeetings;
};

} // namespace vantrope::internal
