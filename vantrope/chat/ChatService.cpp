/*
 * Holds the chat rooms in memory and finds, makes and deletes them, keeping the store in step when
 * there is one. Lookups walk the list from the front, so the first match wins. loadRooms fills the
 * list from the stored rows; findOrCreateRoom and addRoom append to it later. Group rooms are
 * handed to GroupChats and the removal of message files to ChatFiles. State changes reach the
 * core's listeners through tellState, which has to follow enterState because it reads the state
 * from the room.
 */
#include "vantrope/chat/ChatService.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatReceiver.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatTimers.h"
#include "vantrope/chat/GroupChats.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

// Members are built in the order the header declares them, and the parts take *this while it is
// still being built. A part's constructor may keep the reference but must not reach for a part
// declared after its own, whose pointer is still empty.
ChatService::ChatService(Core &core, AccountRegistry &accounts, MeetingBook &meetings) :
    mCore(core), mAccounts(accounts), mRequests(std::make_unique<RoomRequests>(core, accounts)),
    mSender(std::make_unique<ChatSender>(core, *this, accounts)),
    mReceiver(std::make_unique<ChatReceiver>(core, *this, meetings)), mFiles(std::make_unique<ChatFiles>(core, *this)),
    mTimers(std::make_unique<ChatTimers>(core, *this)), mGroups(std::make_unique<GroupChats>(core, *this, accounts)),
    mMeetings(meetings) {
	// Meetings and their calls' logs find their conversations here.
	meetings.setConversations([this](const std::shared_ptr<const Address> &uri,
	                                 const std::shared_ptr<const Address> &local) { return meetingRoom(uri, local); });
}

ChatService::~ChatService() {
	// The function set in the constructor captures this, so it is replaced by an empty one before
	// the service goes.
	mMeetings.setConversations({});
}

void ChatService::loadRooms() {
	// Starting from an empty list makes a second call reload the rooms instead of doubling them.
	// Without a store the list stays empty.
	mRooms.clear();
	auto *store = mCore.store();
	if (!store) return;
	for (const auto &row : store->rooms()) {
		auto local = Address::create(row.local);
		auto peer = Address::create(row.peer);
		// A row with an address that does not parse gets no room but stays in the store, and
		// roomOfRow returns null for it.
		if (!local || !peer) continue;
		auto room = std::make_shared<ChatRoom>(mCore.shared_from_this(), row, local, peer);
		ChatRoomAccess::restored(*room);
		mRooms.push_back(room);
		// A group room we are in follows its focus again.
		if (row.group && room->getState() != ChatRoom::State::Terminated) mGroups->subscribe(room);
	}
	// A message in flight when the program stopped never got its answer.
	for (const auto &room : mRooms)
		for (const auto &event : room->getHistory(0, EventLog::FilterChatMessage)) {
			const auto message = event->getChatMessage();
			if (message->isOutgoing() && (message->getState() == ChatMessage::State::InProgress ||
			                              message->getState() == ChatMessage::State::FileTransferInProgress))
				store->setMessageState(ChatMessageAccess::row(*message).id,
				                       static_cast<int>(ChatMessage::State::NotDelivered));
		}
	// The timers stand still until they hold a due time, so the earliest one in the store is
	// picked up here for messages left from the last run.
	mTimers->ephemeralAdded();
}

void ChatService::closeRooms() {
	// Empties just the list: no room changes state, no listener is told, and the stored rows
	// remain for the next loadRooms.
	mRooms.clear();
}

void ChatService::addRoom(const std::shared_ptr<ChatRoom> &room) {
	mRooms.push_back(room);
}

std::shared_ptr<ChatRoom> ChatService::roomOfRow(int64_t roomId) const {
	for (const auto &room : mRooms)
		if (ChatRoomAccess::storeId(*room) == roomId) return room;
	return nullptr;
}

void ChatService::tellState(const std::shared_ptr<ChatRoom> &room) {
	// The state is copied at the call, so listeners get that one even if the room has moved on
	// when the function runs. The captured pointer keeps the room alive until then.
	mCore.tell([core = &mCore, room, state = room->getState()] {
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onChatRoomStateChanged(c, room, state);
		});
	});
}

std::shared_ptr<ChatRoom> ChatService::findRoom(const std::shared_ptr<const Address> &local,
                                                const std::shared_ptr<const Address> &peer) const {
	for (const auto &room : mRooms)
		if (room->getLocalAddress()->weakEqual(local) && room->getPeerAddress()->weakEqual(peer)) return room;
	return nullptr;
}

std::shared_ptr<ChatRoom> ChatService::meetingRoom(const std::shared_ptr<const Address> &meeting,
                                                   const std::shared_ptr<const Address> &local) const {
	if (!meeting) return nullptr;
	// The first read-only match is kept as a fallback while the walk goes on. With two read-only
	// rooms followed by a writable one, the writable one is returned; without it, the first
	// read-only one is.
	std::shared_ptr<ChatRoom> left;
	for (const auto &room : mRooms) {
		const std::string &address = ChatRoomAccess::meetingAddress(*room);
		if (address.empty() || (local && !room->getLocalAddress()->weakEqual(local)) ||
		    !meeting->weakEqual(Address::create(address)))
			continue;
		if (!room->isReadOnly()) return room;
		if (!left) left = room;
	}
	return left;
}

std::shared_ptr<ChatRoom> ChatService::findOrCreateRoom(const std::shared_ptr<Address> &local,
                                                        const std::shared_ptr<Address> &peer) {
	if (auto room = findRoom(local, peer)) return room;
	Store::Room row;
	row.local = local->asString();
	row.peer = peer->asString();
	row.created = wallClockNow();
	// The row is inserted before the room is built, so that the room carries its row id from the
	// start; deleteChatRoom relies on that id to find what to remove.
	if (auto *store = mCore.store()) row.id = store->insertRoom(row);
	auto room = std::make_shared<ChatRoom>(mCore.shared_from_this(), row, local, peer);
	mRooms.push_back(room);
	ChatRoomAccess::enterState(*room, ChatRoom::State::Created);
	tellState(room);
	return room;
}

std::shared_ptr<ChatRoom> ChatService::createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                                      const std::list<std::shared_ptr<Address>> &participants) {
	// The encryption check comes before the group check, so an encrypted group is refused too.
	// What is left must use the basic backend and have exactly one participant, who is not null.
	const auto chat = params ? params->getChatParams() : nullptr;
	// No end-to-end encryption of messages here: such a room is refused rather than made in the clear.
	if (params && chat && params->getSecurityLevel() == Conference::SecurityLevel::EndToEnd) {
		logWarning("Core: end-to-end encrypted chat rooms are not available; the room is not created");
		return nullptr;
	}
	if (params && chat && params->isGroupEnabled()) return mGroups->create(params, participants);
	// A one-to-one room that would live on a conference server needs one.
	if (!params || !chat || chat->getBackend() != ChatParams::Backend::Basic || participants.size() != 1 ||
	    !participants.front()) {
		logWarning("Core: this chat room needs a conference server; it cannot be created");
		return nullptr;
	}
	// Our side of the room is the account in the parameters, else the default account, else the
	// contact from the configuration when no identity address is to be had.
	const auto account = params->getAccount() ? params->getAccount() : mAccounts.defaultAccount();
	std::shared_ptr<Address> local;
	if (account && account->getParams() && account->getParams()->getIdentityAddress())
		local = bareAddress(account->getParams()->getIdentityAddress());
	else
		local = bareAddress(
		    Address::create(mCore.getConfig()->getString("sip", "contact", "sip:anonymous@anonymous.invalid")));
	auto peer = bareAddress(participants.front());
	if (!local || !peer) return nullptr;
	auto room = findOrCreateRoom(local, peer);
	// findOrCreateRoom may have returned an older room, and a subject that room already has is
	// kept.
	if (room->getSubject().empty() && !params->getSubject().empty())
		ChatRoomAccess::nameAtCreation(*room, params->getSubject());
	return room;
}

std::shared_ptr<ChatRoom> ChatService::searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                                      const std::shared_ptr<const Address> &localAddress,
                                                      const std::shared_ptr<const Address> &remoteAddress,
                                                      const std::list<std::shared_ptr<Address>> &participants) const {
	if (params && params->isGroupEnabled()) return nullptr;
	// An explicit remote address wins over the participants. With no remote address and two
	// participants there is no single peer to look for, so the result is null. A null local
	// address matches a room of whichever account comes first.
	std::shared_ptr<const Address> peer = remoteAddress;
	if (!peer && participants.size() == 1) peer = participants.front();
	if (!peer) return nullptr;
	for (const auto &room : mRooms)
		if (room->getPeerAddress()->weakEqual(peer) &&
		    (!localAddress || room->getLocalAddress()->weakEqual(localAddress)))
			return room;
	return nullptr;
}

void ChatService::deleteChatRoom(const std::shared_ptr<ChatRoom> &room) {
	if (!room) return;
	// A group room is left first: the focus stops telling us of it and the others hear we went.
	if (room->isGroup()) room->leave();
	mGroups->unsubscribe(*room);
	mRooms.remove(room);
	if (auto *store = mCore.store(); store && ChatRoomAccess::storeId(*room)) {
		const int64_t id = ChatRoomAccess::storeId(*room);
		// The id is copied and the room's row is deleted from the callback, not here, so that
		// deleteWithFiles still has the messages' rows to work from.
		mFiles->deleteWithFiles(store->messagesWithFiles(id), [store, id]() { store->deleteRoom(id); });
	}
	ChatRoomAccess::enterState(*room, ChatRoom::State::Deleted);
	tellState(room);
}

void ChatService::chatRoomRead(const std::shared_ptr<ChatRoom> &room) {
	mCore.tell([core = &mCore, room] {
		core->notifyListeners(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onChatRoomRead(c, room); });
	});
}

} // namespace vantrope::internal
