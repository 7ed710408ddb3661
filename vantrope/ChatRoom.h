#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/ChatMessage.h"
#include "vantrope/EnumLists.h"
#include "vantrope/EventLog.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

class Account;
class Address;
class ChatRoomListener;
class ConferenceInfo;
class Content;
class Core;
class Participant;
class Recorder;

namespace internal {
struct ChatRoomAccess;
}

// Which way a text search goes from its start: towards older or newer messages.
enum class SearchDirection { Older = 0, Newer = 1 };

// A conversation kept in the core's store: one-to-one between a local address and a peer, or a
// group room at a conference focus, whose address is then the peer's. Its history lives in the
// store; the objects handed out for it are the same while held.
class ChatRoom : public std::enable_shared_from_this<ChatRoom> {
public:
	enum class State { VANTROPE_ENUM_CHAT_ROOM_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
	enum Capabilities : int {
		CapabilityBasic = 1,
		CapabilityConference = 4,
		CapabilityOneToOne = 32,
		CapabilityEncrypted = 64,
		CapabilityEphemeral = 128,
	};

	ChatRoom(const std::shared_ptr<Core> &core, const internal::Store::Room &row, std::shared_ptr<Address> local,
	         std::shared_ptr<Address> peer);

	std::shared_ptr<Core> getCore() const { return mCore.lock(); }
	State getState() const { return mState; }
	std::shared_ptr<const Address> getLocalAddress() const { return mLocal; }
	std::shared_ptr<const Address> getPeerAddress() const { return mPeer; }
	std::string getIdentifier() const;
	std::string getSubject() const { return mRow.subject; }
	void setSubject(const std::string &subject);
	bool isGroup() const { return mRow.group; }
	// A group room we left, or were removed from, keeps its history but takes no more messages.
	bool isReadOnly() const { return mRow.group && mState != State::Created; }
	unsigned getCapabilities() const {
		// A group is no basic room: it lives at a conference focus.
		return mRow.group ? CapabilityConference : CapabilityBasic | CapabilityOneToOne | CapabilityEphemeral;
	}
	bool hasCapability(int mask) const { return (getCapabilities() & static_cast<unsigned>(mask)) != 0; }
	std::shared_ptr<Account> getAccount() const;
	// A meeting's conversation: the meeting the core keeps at the address the server tied the room
	// to; null for any other room, and for one of a meeting (or ad-hoc conference) this core does not
	// keep, which is reached as any group room.
	std::shared_ptr<ConferenceInfo> getConferenceInfo() const;
	std::shared_ptr<Participant> getMe() const;
	std::list<std::shared_ptr<Participant>> getParticipants() const;
	time_t getLastUpdateTime() const;

	// New unsent messages.
	std::shared_ptr<ChatMessage> createEmptyMessage();
	std::shared_ptr<ChatMessage> createMessageFromUtf8(const std::string &text);
	std::shared_ptr<ChatMessage> createReplyMessage(const std::shared_ptr<ChatMessage> &message);
	std::shared_ptr<ChatMessage> createForwardMessage(const std::shared_ptr<ChatMessage> &message);
	// The edit of a message we sent: its text replaces the message's on both sides.
	std::shared_ptr<ChatMessage> createReplacesMessage(const std::shared_ptr<ChatMessage> &message);
	std::shared_ptr<ChatMessage> createVoiceRecordingMessage(const std::shared_ptr<Recorder> &recorder);

	// History (chat/ChatRoomHistory.cpp). Positions count from the newest event (0); every list
	// comes oldest first. `filters` is a mask of EventLog::Filter bits.
	std::list<std::shared_ptr<EventLog>> getHistory(int count = 0, int filters = EventLog::FilterChatMessage);
	std::list<std::shared_ptr<EventLog>> getHistoryEvents(int count = 0);
	std::list<std::shared_ptr<EventLog>> getHistoryRangeEvents(int begin, int end);
	// The events strictly between `first` and `last` (null: up to the newest).
	std::list<std::shared_ptr<EventLog>> getHistoryRangeBetween(const std::shared_ptr<const EventLog> &first,
	                                                            const std::shared_ptr<const EventLog> &last,
	                                                            unsigned filters);
	// Up to `before` older events, the event itself, and up to `after` newer ones.
	std::list<std::shared_ptr<EventLog>> getHistoryRangeNear(unsigned before, unsigned after,
	                                                         const std::shared_ptr<const EventLog> &event,
	                                                         unsigned filters);
	int getHistoryEventsSize();
	int getHistorySize();
	std::shared_ptr<ChatMessage> getLastMessageInHistory();
	// The nearest message from `from` (excluded; null: from the newest or the oldest end) whose text
	// holds `text`, ASCII letter case aside.
	std::shared_ptr<EventLog> searchChatMessageByText(const std::string &text,
	                                                  const std::shared_ptr<const EventLog> &from,
	                                                  SearchDirection direction);
	std::shared_ptr<ChatMessage> findMessage(const std::string &messageId);
	// Files of the room's messages: pictures, sound and video, then the others.
	std::list<std::shared_ptr<Content>> getMediaContents();
	std::list<std::shared_ptr<Content>> getDocumentContents();
	int getUnreadMessagesCount();
	void markAsRead();
	void deleteMessage(const std::shared_ptr<ChatMessage> &message);
	void deleteHistory();
	// Takes a message we sent back, on both sides.
	void retractMessage(const std::shared_ptr<ChatMessage> &message);

	// Tells the peer the user is typing; an idle notice follows when the typing stops.
	void composeTextMessage();
	bool isRemoteComposing() const { return mRemoteComposingUntil != 0; }

	// Muted rooms keep their messages; the application raises no notification for them.
	bool getMuted() const { return mRow.muted; }
	void setMuted(bool muted);

	// Ephemeral messages: those we send from now on go `lifetime` seconds after they are read;
	// received ones that stay unread start their countdown after `notReadLifetime` (0: never).
	int activateEphemeral(unsigned lifetime, unsigned notReadLifetime);
	int deactivateEphemeral();
	bool ephemeralEnabled() const { return mRow.ephemeralEnabled; }
	long getEphemeralLifetime() const { return static_cast<long>(mRow.ephemeralLifetime); }
	long getEphemeralNotReadLifetime() const { return static_cast<long>(mRow.ephemeralNotReadLifetime); }

	// Group rooms (chat/ChatRoomGroup.cpp): asked of the focus, whose notifications tell every member
	// what changed. Only an administrator adds, removes and promotes; a one-to-one room has no
	// participants to add or remove and no one to leave. false when the request cannot go.
	bool addParticipants(const std::list<std::shared_ptr<Address>> &addresses);
	void removeParticipant(const std::shared_ptr<Participant> &participant);
	void removeParticipants(const std::list<std::shared_ptr<Participant>> &participants);
	void setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin);
	void leave();
	// The participant of this address, us included; null when none.
	std::shared_ptr<Participant> findParticipant(const std::shared_ptr<const Address> &address) const;

	void addListener(const std::shared_ptr<ChatRoomListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ChatRoomListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::ChatRoomAccess;
	void setState(State state);
	// Tells its listeners, inside iterate().
	void announce(std::function<void(ChatRoomListener &, const std::shared_ptr<ChatRoom> &)> callback);
	// The live object of a stored row, made when nobody holds one.
	std::shared_ptr<ChatMessage> messageOf(const internal::Store::Message &row);
	std::shared_ptr<EventLog> eventOf(const internal::Store::Message &row);
	// The address `text` reads as, one object for the few addresses a room's history repeats: a
	// message hands out its addresses as constant.
	std::shared_ptr<Address> historyAddress(const std::string &text);
	std::list<std::shared_ptr<EventLog>> eventsOf(const std::vector<internal::Store::Message> &rows);
	std::shared_ptr<ChatMessage> messageOfRow(int64_t id);
	// A message kept in the store, handed out as this object while it is held.
	void holdMessage(int64_t id, const std::shared_ptr<ChatMessage> &message) { mMessages[id] = message; }
	int64_t storeIdOf(const std::shared_ptr<const EventLog> &event) const;
	// A notice kept in the history and told to listeners.
	void addNotice(EventLog::Type type, const std::string &notice, int64_t lifetime);
	void saveRow();
	void restored();
	void nameAtCreation(const std::string &subject);
	void endTyping() { mComposingToldAt = 0; }
	bool typingWentIdle(time_t now, int idleSeconds);
	bool takeRemoteComposing(const std::shared_ptr<const Address> &sender, time_t until);
	bool endRemoteComposing();
	void expireRemoteComposing(time_t now);
	void followConference(int key);
	int unfollowConference();
	void createdAt(const std::shared_ptr<Address> &address);
	void rejoin();
	// Group rooms: the members kept in the store, the state the focus notified, and leaving.
	void loadParticipants();
	void applyConferenceState(const internal::wire::ConferenceState &state);
	void applyUsers(const std::vector<internal::wire::ConferenceUser> &users, bool full, bool quiet);
	void setParticipantRow(const std::shared_ptr<Participant> &participant);
	void terminate();
	void addParticipantNotice(EventLog::Type type, const std::shared_ptr<const Address> &address);
	bool referToFocus(const std::string &referTo);
	// The address of a member as the focus names it and as we compare it.
	static std::string memberKey(const std::shared_ptr<const Address> &address);
	void contentsOfFiles(bool media, std::list<std::shared_ptr<Content>> &out);

	std::weak_ptr<Core> mCore;
	internal::Store::Room mRow;
	std::shared_ptr<Address> mLocal;
	std::shared_ptr<Address> mPeer;
	State mState = State::Instantiated;
	std::map<int64_t, std::weak_ptr<ChatMessage>> mMessages;
	std::map<int64_t, std::weak_ptr<EventLog>> mEvents;
	std::array<std::pair<std::string, std::shared_ptr<Address>>, 4> mHistoryAddresses;
	size_t mNextHistoryAddress = 0;
	// Composing, both ways: when we last typed and told, and until when the peer counts as typing.
	time_t mComposingSince = 0;
	time_t mComposingToldAt = 0;
	time_t mRemoteComposingUntil = 0;
	std::shared_ptr<const Address> mRemoteComposer;
	internal::ListenerList<ChatRoomListener> mListeners;
	// Group rooms: the other members and us, the conference subscription, the last state version.
	std::list<std::shared_ptr<Participant>> mParticipants;
	std::shared_ptr<Participant> mMe;
	int mSubscription = 0;
	int64_t mConferenceVersion = -1;
};

class ChatRoomListener {
public:
	using Room = std::shared_ptr<ChatRoom>;
	using Event = std::shared_ptr<const EventLog>;
	using Events = std::list<std::shared_ptr<EventLog>>;
	using Message = std::shared_ptr<ChatMessage>;
	virtual ~ChatRoomListener() = default;
	virtual void onIsComposingReceived(const Room &room, const std::shared_ptr<const Address> &remoteAddress,
	                                   bool isComposing) {}
	virtual void onMessageReceived(const Room &room, const Message &message) {}
	virtual void onMessagesReceived(const Room &room, const std::list<Message> &messages) {}
	virtual void onNewEvent(const Room &room, const Event &event) {}
	virtual void onNewEvents(const Room &room, const Events &events) {}
	virtual void onChatMessageReceived(const Room &room, const Event &event) {}
	virtual void onChatMessagesReceived(const Room &room, const Events &events) {}
	virtual void onChatMessageSending(const Room &room, const Event &event) {}
	virtual void onChatMessageSent(const Room &room, const Event &event) {}
	virtual void onParticipantAdded(const Room &room, const Event &event) {}
	virtual void onParticipantRemoved(const Room &room, const Event &event) {}
	virtual void onParticipantAdminStatusChanged(const Room &room, const Event &event) {}
	virtual void onOperationFailed(const Room &room) {}
	virtual void onStateChanged(const Room &room, ChatRoom::State state) {}
	virtual void onSecurityEvent(const Room &room, const Event &event) {}
	virtual void onSubjectChanged(const Room &room, const Event &event) {}
	virtual void onMessageEarlyFailure(const Room &room, const Event &event) {}
	virtual void onUndecryptableMessageReceived(const Room &room, const Message &message) {}
	virtual void onParticipantDeviceAdded(const Room &room, const Event &event) {}
	virtual void onParticipantDeviceRemoved(const Room &room, const Event &event) {}
	virtual void onParticipantDeviceStateChanged(const Room &room, const Event &event, int state) {}
	virtual void onParticipantDeviceMediaAvailabilityChanged(const Room &room, const Event &event) {}
	virtual void onConferenceJoined(const Room &room, const Event &event) {}
	virtual void onConferenceLeft(const Room &room, const Event &event) {}
	virtual void onEphemeralEvent(const Room &room, const Event &event) {}
	virtual void onEphemeralMessageTimerStarted(const Room &room, const Event &event) {}
	virtual void onEphemeralMessageDeleted(const Room &room, const Event &event) {}
	virtual void onConferenceAddressGeneration(const Room &room) {}
	virtual void onParticipantRegistrationSubscriptionRequested(const Room &room,
	                                                            const std::shared_ptr<const Address> &address) {}
	virtual void onParticipantRegistrationUnsubscriptionRequested(const Room &room,
	                                                              const std::shared_ptr<const Address> &address) {}
	virtual void onChatMessageShouldBeStored(const Room &room, const Message &message) {}
	virtual void onChatMessageParticipantImdnStateChanged(const Room &room, const Message &message,
	                                                      const std::shared_ptr<const ParticipantImdnState> &state) {}
	virtual void onChatRoomRead(const Room &room) {}
	virtual void onNewMessageReaction(const Room &room, const Message &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {}
	virtual void onMessageContentEdited(const Room &room, const Message &message) {}
	virtual void onMessageRetracted(const Room &room, const Message &message) {}
	virtual void onFullStateReceived(const Room &room) {}
	// Kept for the callers that followed each message's state through its room.
	virtual void onChatMessageStateChanged(const Room &room, const Message &message, int state) {}
};

} // namespace vantrope
