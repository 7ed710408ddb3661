// The one-to-one chat of a core: rooms, messages sent and received, their store.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/Presence.h"
#include "vantrope/PrivateFiles.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

#include <QFileInfo>

namespace vantrope {

namespace {
std::shared_ptr<Address> roomAddress(const std::shared_ptr<const Address> &address) {
	return internal::bareAddress(address);
}

} // namespace

void Core::openStore() {
	if (mStore) return;
	// Beside the configuration unless the application named a data folder.
	std::string folder = Factory::get()->getDataDir();
	if (folder.empty() && !mConfig->getPath().empty())
		folder = QFileInfo(QString::fromStdString(mConfig->getPath())).absolutePath().toStdString();
	const std::string file = mConfig->getString("storage", "uri", folder.empty() ? "" : folder + "/vantrope.db");
	if (!file.empty()) makePrivateDir(QFileInfo(QString::fromStdString(file)).absolutePath().toStdString());
	mStore = std::make_unique<internal::Store>();
	if (!mStore->open(file)) mStore->open(""); // still usable, only not kept
}

void Core::loadChatRooms() {
	mChatRooms.clear();
	if (!mStore) return;
	for (const auto &row : mStore->rooms()) {
		auto local = Address::create(row.local);
		auto peer = Address::create(row.peer);
		if (!local || !peer) continue;
		auto room = std::make_shared<ChatRoom>(shared_from_this(), row, local, peer);
		room->mState = row.group ? static_cast<ChatRoom::State>(row.state) : ChatRoom::State::Created;
		mChatRooms.push_back(room);
		// A group room we are in follows its focus again.
		if (row.group && room->mState != ChatRoom::State::Terminated) subscribeToRoom(room);
	}
	// A message in flight when the program stopped never got its answer.
	for (const auto &room : mChatRooms)
		for (const auto &event : room->getHistory(0, EventLog::FilterChatMessage)) {
			const auto message = event->getChatMessage();
			if (message->isOutgoing() && (message->getState() == ChatMessage::State::InProgress ||
			                              message->getState() == ChatMessage::State::FileTransferInProgress))
				mStore->setMessageState(message->mRow.id, static_cast<int>(ChatMessage::State::NotDelivered));
		}
	mNextEphemeral = mStore->nextEphemeralTime();
}

std::shared_ptr<ChatRoom> Core::roomOfRow(int64_t roomId) const {
	for (const auto &room : mChatRooms)
		if (room->mRow.id == roomId) return room;
	return nullptr;
}

std::shared_ptr<ChatRoom> Core::findOrCreateRoom(const std::shared_ptr<Address> &local,
                                                 const std::shared_ptr<Address> &peer) {
	for (const auto &room : mChatRooms)
		if (room->mLocal->weakEqual(local) && room->mPeer->weakEqual(peer)) return room;
	internal::Store::Room row;
	row.local = local->asString();
	row.peer = peer->asString();
	row.created = internal::wallClockNow();
	if (mStore) row.id = mStore->insertRoom(row);
	auto room = std::make_shared<ChatRoom>(shared_from_this(), row, local, peer);
	mChatRooms.push_back(room);
	room->setState(ChatRoom::State::Created);
	tell([this, room] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onChatRoomStateChanged(c, room, ChatRoom::State::Created);
		});
	});
	return room;
}

std::shared_ptr<ChatRoom> Core::createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::list<std::shared_ptr<Address>> &participants) {
	const auto chat = params ? params->getChatParams() : nullptr;
	// No end-to-end encryption of messages here: such a room is refused rather than made in the clear.
	if (params && chat && params->getSecurityLevel() == Conference::SecurityLevel::EndToEnd) {
		internal::logWarning("Core: end-to-end encrypted chat rooms are not available; the room is not created");
		return nullptr;
	}
	if (params && chat && params->isGroupEnabled()) return createGroupChatRoom(params, participants);
	// A one-to-one room that would live on a conference server needs one.
	if (!params || !chat || chat->getBackend() != ChatParams::Backend::Basic || participants.size() != 1 ||
	    !participants.front()) {
		internal::logWarning("Core: this chat room needs a conference server; it cannot be created");
		return nullptr;
	}
	const auto account = params->getAccount() ? params->getAccount() : getDefaultAccount();
	std::shared_ptr<Address> local;
	if (account && account->getParams() && account->getParams()->getIdentityAddress())
		local = roomAddress(account->getParams()->getIdentityAddress());
	else
		local = roomAddress(Address::create(mConfig->getString("sip", "contact", "sip:anonymous@anonymous.invalid")));
	auto peer = roomAddress(participants.front());
	if (!local || !peer) return nullptr;
	auto room = findOrCreateRoom(local, peer);
	if (room->getSubject().empty() && !params->getSubject().empty()) {
		room->mRow.subject = params->getSubject();
		room->saveRow();
	}
	return room;
}

std::shared_ptr<ChatRoom> Core::searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::shared_ptr<const Address> &localAddress,
                                               const std::shared_ptr<const Address> &remoteAddress,
                                               const std::list<std::shared_ptr<Address>> &participants) const {
	if (params && params->isGroupEnabled()) return nullptr;
	std::shared_ptr<const Address> peer = remoteAddress;
	if (!peer && participants.size() == 1) peer = participants.front();
	if (!peer) return nullptr;
	for (const auto &room : mChatRooms)
		if (room->mPeer->weakEqual(peer) && (!localAddress || room->mLocal->weakEqual(localAddress))) return room;
	return nullptr;
}

void Core::deleteChatRoom(const std::shared_ptr<ChatRoom> &room) {
	if (!room) return;
	// A group room is left first: the focus stops telling us of it and the others hear we went.
	if (room->isGroup()) room->leave();
	unsubscribeFromRoom(*room);
	mChatRooms.remove(room);
	if (mStore && room->mRow.id) mStore->deleteRoom(room->mRow.id);
	room->setState(ChatRoom::State::Deleted);
	tell([this, room] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onChatRoomStateChanged(c, room, ChatRoom::State::Deleted);
		});
	});
}

void Core::chatRoomRead(const std::shared_ptr<ChatRoom> &room) {
	tell([this, room] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) { listener.onChatRoomRead(c, room); });
	});
}

std::shared_ptr<PresenceModel> Core::createPresenceModel() const {
	return std::make_shared<PresenceModel>();
}

std::shared_ptr<PresenceNote> Core::createPresenceNote(const std::string &content, const std::string &lang) const {
	return std::make_shared<PresenceNote>(content, lang);
}

} // namespace vantrope
