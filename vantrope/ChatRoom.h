#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class Address;
class ChatMessage;
class ChatRoomListener;
class Core;
class Participant;

// A one-to-one conversation between a local address and a peer, kept in the
// core's store. Group rooms need a conference server and are not made here.
class ChatRoom : public std::enable_shared_from_this<ChatRoom> {
public:
	enum class State { VANTROPE_ENUM_CHAT_ROOM_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	ChatRoom(const std::shared_ptr<Core> &core, int64_t storeId, std::shared_ptr<Address> local,
	         std::shared_ptr<Address> peer, std::string subject);

	std::shared_ptr<Core> getCore() const { return mCore.lock(); }
	State getState() const { return mState; }
	std::shared_ptr<const Address> getLocalAddress() const { return mLocal; }
	std::shared_ptr<const Address> getPeerAddress() const { return mPeer; }
	std::string getIdentifier() const;
	std::string getSubject() const { return mSubject; }
	bool isGroup() const { return false; }
	std::list<std::shared_ptr<Participant>> getParticipants() const;

	std::shared_ptr<ChatMessage> createMessageFromUtf8(const std::string &text);
	std::shared_ptr<ChatMessage> createEmptyMessage();
	// Oldest first; `count` 0 gives everything, else the latest `count`.
	std::list<std::shared_ptr<ChatMessage>> getHistory(int count = 0) const;
	int getHistorySize() const { return static_cast<int>(mHistory.size()); }
	std::shared_ptr<ChatMessage> getLastMessageInHistory() const;
	int getUnreadMessagesCount() const;
	void markAsRead();

	void addListener(const std::shared_ptr<ChatRoomListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ChatRoomListener> &listener) { mListeners.remove(listener); }

private:
	friend class ChatMessage;
	friend class Core;
	void setState(State state);

	std::weak_ptr<Core> mCore;
	int64_t mStoreId;
	std::shared_ptr<Address> mLocal;
	std::shared_ptr<Address> mPeer;
	std::string mSubject;
	State mState = State::Instantiated;
	std::list<std::shared_ptr<ChatMessage>> mHistory;
	internal::ListenerList<ChatRoomListener> mListeners;
};

class ChatRoomListener {
public:
	virtual ~ChatRoomListener() = default;
	virtual void onStateChanged(const std::shared_ptr<ChatRoom> &room, ChatRoom::State state) {}
	virtual void onMessageReceived(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<ChatMessage> &message) {
	}
	virtual void onChatMessageStateChanged(const std::shared_ptr<ChatRoom> &room,
	                                       const std::shared_ptr<ChatMessage> &message, int state) {}
};

} // namespace vantrope
