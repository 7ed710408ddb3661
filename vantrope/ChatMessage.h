#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class Address;
class ChatMessageListener;
class ChatRoom;
class Content;

// One message of a chat room, sent or received.
class ChatMessage : public std::enable_shared_from_this<ChatMessage> {
public:
	enum class State { VANTROPE_ENUM_CHAT_MESSAGE_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	ChatMessage(const std::shared_ptr<ChatRoom> &room, bool outgoing);

	std::shared_ptr<ChatRoom> getChatRoom() const { return mRoom.lock(); }
	bool isOutgoing() const { return mOutgoing; }
	bool isRead() const { return mRead; }
	bool isRetracted() const { return false; }
	State getState() const { return mState; }
	time_t getTime() const { return mTime; }
	std::string getMessageId() const { return mMessageId; }
	std::shared_ptr<const Address> getFromAddress() const { return mFrom; }
	std::shared_ptr<const Address> getToAddress() const { return mTo; }
	std::shared_ptr<const Address> getLocalAddress() const { return mOutgoing ? mFrom : mTo; }
	std::shared_ptr<const Address> getPeerAddress() const { return mOutgoing ? mTo : mFrom; }

	std::list<std::shared_ptr<Content>> getContents() const { return mContents; }
	void addContent(const std::shared_ptr<Content> &content);
	void addUtf8TextContent(const std::string &text);
	void addFileContent(const std::shared_ptr<Content> &content) { addContent(content); }
	// The text of the first text content, or empty.
	std::string getUtf8Text() const;

	// Sends an outgoing message once; its state then goes InProgress and Delivered or NotDelivered.
	void send();

	void addListener(const std::shared_ptr<ChatMessageListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ChatMessageListener> &listener) { mListeners.remove(listener); }

private:
	friend class ChatRoom;
	friend class Core;
	void setState(State state);
	// The body and its type, as sent.
	std::pair<std::string, std::string> body() const;

	std::weak_ptr<ChatRoom> mRoom;
	bool mOutgoing;
	bool mRead = false;
	State mState = State::Idle;
	time_t mTime = 0;
	int64_t mStoreId = 0;
	std::string mMessageId;
	std::shared_ptr<Address> mFrom;
	std::shared_ptr<Address> mTo;
	std::list<std::shared_ptr<Content>> mContents;
	internal::ListenerList<ChatMessageListener> mListeners;
};

class ChatMessageListener {
public:
	virtual ~ChatMessageListener() = default;
	virtual void onMsgStateChanged(const std::shared_ptr<ChatMessage> &message, ChatMessage::State state) {}
};

} // namespace vantrope
