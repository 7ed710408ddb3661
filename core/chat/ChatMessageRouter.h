#pragma once

#include "base/abstract/AbstractObject.h"

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <functional>
#include <memory>
#include <unordered_map>

namespace vantrope {
class ChatMessage;
}
class ChatMessageCore;
class ChatMessageCoreBridge;
class ChatModel;

// SIP thread: what the library reports on the messages of one room, handed to the bridges of the
// message objects a timeline built from it (ChatMessageCore::Wiring::ByList). One set of links for
// the list, where each message had a listener and nine links of its own.
class ChatMessageRouter : public AbstractObject {
public:
	// What the list hears of its rows, where each row had four links of its own.
	enum class Change { Read, Retracted, Edited, Deleted };
	// SIP thread; `message`, the message's bridge, is null for the room read as a whole.
	using Notify = std::function<void(const ChatMessageCoreBridge *message, Change change)>;

	// SIP thread; the router may be let go in any thread.
	static std::shared_ptr<ChatMessageRouter> create(const std::shared_ptr<ChatModel> &room, Notify notify = {});
	~ChatMessageRouter();
	ChatMessageRouter(const ChatMessageRouter &) = delete;
	ChatMessageRouter &operator=(const ChatMessageRouter &) = delete;

	const std::shared_ptr<ChatModel> &getRoom() const { return mRoom; }
	// SIP thread, while `message` is built: the room's news of its library object go to its bridge
	// from now on, while it lives.
	void add(const QSharedPointer<ChatMessageCore> &message);
	void clear();
	// SIP thread: the message of `message` changed in a way its list follows.
	void changed(const ChatMessageCoreBridge *message, Change change) const;

private:
	explicit ChatMessageRouter(std::shared_ptr<ChatModel> room);
	void connectRoom(const std::weak_ptr<ChatMessageRouter> &self);
	// The living bridge of `message`, forgotten once it has gone.
	std::shared_ptr<ChatMessageCoreBridge> find(const std::shared_ptr<vantrope::ChatMessage> &message);
	void roomRead();

	std::shared_ptr<ChatModel> mRoom;
	Notify mNotify;
	std::weak_ptr<ChatMessageRouter> mSelf;
	std::unordered_map<const vantrope::ChatMessage *, std::weak_ptr<ChatMessageCoreBridge>> mMessages;
	// The size after the last sweep of bridges that have gone.
	size_t mSwept = 0;
	QList<QMetaObject::Connection> mLinks;

	DECLARE_ABSTRACT_OBJECT
};
