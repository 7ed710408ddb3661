#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "vantrope/ChatRoom.h"

#include <QList>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class ChatMessage;
class EventLog;
class Friend;
} // namespace vantrope
class ChatCore;
class ChatMessageContentModel;
class ChatMessageModel;
class ChatModel;

// The conversation's SIP-thread half: it hears the room's model and the contacts, reads the room
// there and hands the conversation finished values; it does the requests that bring something back.
class ChatCoreBridge : public Bridge<ChatCore, ChatModel>, public AbstractObject {
public:
	using Room = std::shared_ptr<vantrope::ChatRoom>;
	using Event = std::shared_ptr<const vantrope::EventLog>;

	// `printable`: the conversation's address, for log lines only.
	ChatCoreBridge(Road road, std::shared_ptr<ChatModel> model, const void *printable);
	~ChatCoreBridge() override;

	// Requests that bring something back.
	void updateUnreadCount();
	void updateLastUpdatedTime();
	// The newest message of the history, unless it is the one `held` stands for.
	void updateLastMessage(const std::shared_ptr<ChatMessageModel> &held);
	// Each sends a new message and hands its history event to the timeline.
	void sendTextMessage(const QString &text);
	void sendMessage(const QString &text, const QList<std::shared_ptr<ChatMessageContentModel>> &files);
	// The history event of a message of the room sent by another road (a reply): to the timeline.
	void insertSent(const std::shared_ptr<vantrope::EventLog> &event);

	// A contact changed: the title and avatar follow when it is the peer's.
	void updateInfo(const std::shared_ptr<vantrope::Friend> &contact, bool removed);
	void onFriendChanged(const std::shared_ptr<vantrope::Friend> &contact);
	void onFriendRemoved(const std::shared_ptr<vantrope::Friend> &contact);

	// The room's news.
	void onHistoryDeleted();
	void onStateChanged(const Room &room, vantrope::ChatRoom::State newState);
	void onConferenceJoined(const Room &room, const Event &event);
	void onNewEvent(const Room &room, const Event &event);
	void onChatMessagesReceived(const Room &room, const std::list<std::shared_ptr<vantrope::EventLog>> &eventLogs);
	void onChatMessageSent(const Room &room, const Event &event);
	void onMessagesRead();
	void onComposingReceived(const Room &room, const std::shared_ptr<const vantrope::Address> &remoteAddress,
	                         bool isComposing);
	void onMutedChanged(bool muted);
	void onEphemeralEnableChanged(bool enable);
	void onEphemeralLifetimeChanged(int time);
	void onSubjectChanged(const Room &room, const Event &event);
	void onParticipantsChanged(const Room &room, const Event &event);
	void onParticipantAdminStatusChanged(const Room &room, const Event &event);
	void onParticipantAddressesChanged(const Room &room, bool success);

private:
	bool isOwnRoom(const Room &room) const;
	void sendAndInsert(const std::shared_ptr<vantrope::ChatMessage> &message);

	std::shared_ptr<ChatModel> mModel;
	const void *mPrintable;

	DECLARE_ABSTRACT_OBJECT
};
