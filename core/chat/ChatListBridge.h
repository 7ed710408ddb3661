#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "vantrope/ChatRoom.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Account;
class ChatMessage;
class ChatMessageReaction;
class ConferenceInfo;
class Core;
class EventLog;
} // namespace vantrope
class ChatCore;
class ChatList;
class ChatModel;
class CoreModel;

// The conversation list's SIP-thread half: it reads the account's rooms, makes their conversations
// there and follows the core's news of rooms the list does not show yet.
class ChatListBridge : public Bridge<ChatList, CoreModel>, public AbstractObject {
public:
	// A conversation the list shows, with its model, which this side may read.
	struct Listed {
		QSharedPointer<ChatCore> chat;
		std::shared_ptr<ChatModel> model;
	};

	explicit ChatListBridge(Road road);
	~ChatListBridge() override;

	// The rooms of the default account through `filter`; `listed`, by identifier, are taken again for
	// their rooms. `inPages`: the first page is handed over alone.
	void loadChatRooms(const QString &filter, bool inPages, int load, const QHash<QString, Listed> &listed);
	// The conversation of `room` when it passes `filter`, for the list to add.
	void makeChat(const std::shared_ptr<vantrope::Account> &account, const std::shared_ptr<vantrope::ChatRoom> &room,
	              const QString &identifier, const QString &filter, bool announce);

	// The core's news, each with the room the list may lack.
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account);
	void onMessagesReceived(const std::shared_ptr<vantrope::Core> &core,
	                        const std::shared_ptr<vantrope::ChatRoom> &room,
	                        const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages);
	void onMessageSent(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &room,
	                   const std::shared_ptr<const vantrope::EventLog> &event);
	void onNewMessageReaction(const std::shared_ptr<vantrope::Core> &core,
	                          const std::shared_ptr<vantrope::ChatRoom> &room,
	                          const std::shared_ptr<vantrope::ChatMessage> &message,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction);
	void onChatRoomStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::ChatRoom> &room, vantrope::ChatRoom::State state);

	// A meeting now kept: its conversation, listed while it was not, is reached from the meeting.
	void onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &core,
	                              const std::shared_ptr<const vantrope::ConferenceInfo> &info);

private:
	static constexpr int kFirstPage = 40;
	// The room is read here; the list, in its own thread, skips a room it shows or is already adding.
	void tryAddChatRoom(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &room,
	                    bool announce);

	DECLARE_ABSTRACT_OBJECT
};
