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
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"

#include <QFileInfo>

namespace vantrope {

namespace {
std::shared_ptr<Address> roomAddress(const std::shared_ptr<const Address> &address) {
	if (!address) return nullptr;
	auto copy = address->clone();
	copy->clean();
	copy->setDisplayName("");
	return copy;
}

// The row a message is kept as; what we send counts as read.
internal::Store::Message storedRow(int64_t room, const ChatMessage &message, bool outgoing, ChatMessage::State state,
                                   const std::string &contentType, const std::string &body) {
	internal::Store::Message row;
	row.room = room;
	row.outgoing = outgoing;
	row.state = static_cast<int>(state);
	row.time = message.getTime();
	row.from = message.getFromAddress()->asString();
	row.to = message.getToAddress()->asString();
	row.contentType = contentType;
	row.body = body;
	row.read = outgoing;
	return row;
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
		auto room = std::make_shared<ChatRoom>(shared_from_this(), row.id, local, peer, row.subject);
		room->mState = ChatRoom::State::Created;
		for (const auto &stored : mStore->messages(row.id)) {
			auto message = std::make_shared<ChatMessage>(room, stored.outgoing);
			message->mStoreId = stored.id;
			message->mState = static_cast<ChatMessage::State>(stored.state);
			// A message in flight when the program stopped never got its answer.
			if (message->mState == ChatMessage::State::InProgress) message->mState = ChatMessage::State::NotDelivered;
			message->mTime = static_cast<time_t>(stored.time);
			message->mFrom = Address::create(stored.from);
			message->mTo = Address::create(stored.to);
			message->mMessageId = stored.messageId;
			message->mRead = stored.read;
			if (auto content = Content::parse(stored.contentType, stored.body)) message->mContents.push_back(content);
			room->mHistory.push_back(message);
		}
		mChatRooms.push_back(room);
	}
}

std::shared_ptr<ChatRoom> Core::findOrCreateRoom(const std::shared_ptr<Address> &local,
                                                 const std::shared_ptr<Address> &peer) {
	for (const auto &room : mChatRooms)
		if (room->mLocal->weakEqual(local) && room->mPeer->weakEqual(peer)) return room;
	const int64_t id =
	    mStore ? mStore->insertRoom({0, local->asString(), peer->asString(), "", std::time(nullptr)}) : 0;
	auto room = std::make_shared<ChatRoom>(shared_from_this(), id, local, peer, "");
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
	// Group rooms and end-to-end encrypted rooms live on a conference server, which nobody has configured.
	const auto chat = params ? params->getChatParams() : nullptr;
	if (!params || !chat || params->isGroupEnabled() || chat->getBackend() != ChatParams::Backend::Basic ||
	    params->getSecurityLevel() == Conference::SecurityLevel::EndToEnd || participants.size() != 1 ||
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
	if (room->mSubject.empty() && !params->getSubject().empty()) room->mSubject = params->getSubject();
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
	mChatRooms.remove(room);
	if (mStore && room->mStoreId) mStore->deleteRoom(room->mStoreId);
	room->setState(ChatRoom::State::Deleted);
	tell([this, room] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
			listener.onChatRoomStateChanged(c, room, ChatRoom::State::Deleted);
		});
	});
}

void Core::sendChatMessage(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	if (!room || message->mContents.empty()) return;
	const auto [contentType, body] = message->body();
	room->mHistory.push_back(message);
	if (mStore)
		message->mStoreId = mStore->insertMessage(
		    storedRow(room->mStoreId, *message, true, ChatMessage::State::InProgress, contentType, body));
	message->setState(ChatMessage::State::InProgress);
	if (!mEngine) {
		onMessageSent(0, -1);
		message->setState(ChatMessage::State::NotDelivered);
		if (mStore) mStore->setMessageState(message->mStoreId, static_cast<int>(ChatMessage::State::NotDelivered));
		return;
	}
	const int id = mNextMessageId++;
	mMessagesInFlight[id] = message;
	const auto route = routeFor(accountFor(room->mLocal), room->mPeer->asString());
	runInNetwork([id, route, contentType = contentType, body = body](internal::SipServices &services) {
		services.messages().send(id, route, contentType, body);
	});
}

void Core::onMessageSent(int id, int status) {
	const auto found = mMessagesInFlight.find(id);
	if (found == mMessagesInFlight.end()) return;
	auto message = found->second;
	mMessagesInFlight.erase(found);
	const auto state = status >= 200 && status < 300 ? ChatMessage::State::Delivered : ChatMessage::State::NotDelivered;
	if (mStore) mStore->setMessageState(message->mStoreId, static_cast<int>(state));
	message->setState(state);
}

void Core::onMessageReceived(const std::string &from, const std::string &to, const std::string &contentType,
                             const std::string &body) {
	auto peer = roomAddress(Address::create(from));
	auto local = roomAddress(Address::create(to));
	auto content = Content::parse(contentType, body);
	if (!peer || !local || !content) {
		internal::logWarning("Core: a received message cannot be read; dropped");
		return;
	}
	auto room = findOrCreateRoom(local, peer);
	auto message = std::make_shared<ChatMessage>(room, false);
	message->mFrom = Address::create(from);
	message->mTo = Address::create(to);
	message->mContents.push_back(content);
	message->mState = ChatMessage::State::Delivered;
	if (mStore)
		message->mStoreId =
		    mStore->insertMessage(storedRow(room->mStoreId, *message, false, message->mState, contentType, body));
	room->mHistory.push_back(message);
	room->mListeners.notify([&](ChatRoomListener &listener) { listener.onMessageReceived(room, message); });
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
		listener.onMessageReceived(c, room, message);
		listener.onMessagesReceived(c, room, {message});
	});
}

void Core::chatRoomRead(const std::shared_ptr<ChatRoom> &room) {
	if (mStore && room->mStoreId) mStore->markRoomRead(room->mStoreId);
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
