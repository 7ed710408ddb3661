#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/EnumLists.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

class Address;
class Buffer;
class ChatMessageListener;
class ChatMessageReaction;
class ChatRoom;
class Content;
class EventLog;
class Participant;
class ParticipantImdnState;

namespace internal {
struct ChatMessageAccess;
}

// One message of a chat room, sent or received. Asked twice while someone holds it, a message is
// the same object; what it says and how far it went are kept in the core's store.
class ChatMessage : public std::enable_shared_from_this<ChatMessage> {
public:
	enum class State { VANTROPE_ENUM_CHAT_MESSAGE_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	ChatMessage(const std::shared_ptr<ChatRoom> &room, bool outgoing);

	std::shared_ptr<ChatRoom> getChatRoom() const { return mRoom.lock(); }
	std::shared_ptr<EventLog> getEventLog() const;
	bool isOutgoing() const { return mRow.outgoing; }
	bool isRead() const { return mRow.read; }
	State getState() const { return static_cast<State>(mRow.state); }
	time_t getTime() const { return static_cast<time_t>(mRow.time); }
	std::string getMessageId() const { return mRow.messageId; }
	std::shared_ptr<const Address> getFromAddress() const { return mFrom; }
	std::shared_ptr<const Address> getToAddress() const { return mTo; }
	std::shared_ptr<const Address> getLocalAddress() const { return isOutgoing() ? mFrom : mTo; }
	std::shared_ptr<const Address> getPeerAddress() const { return isOutgoing() ? mTo : mFrom; }

	std::list<std::shared_ptr<Content>> getContents() const { return mContents; }
	void addContent(const std::shared_ptr<Content> &content);
	void addUtf8TextContent(const std::string &text);
	void addFileContent(const std::shared_ptr<Content> &content) { addContent(content); }
	// The text of the first text content, or empty.
	std::string getUtf8Text() const;
	// The first file of the message (sent through the file-sharing server or attached), or null.
	std::shared_ptr<Content> getFileTransferInformation() const;
	// Whether it carries a meeting invitation (an iCalendar content).
	bool hasConferenceInvitationContent() const;
	// Kept in the history when sent (a message that is not only travels).
	void setToBeStored(bool stored) { mToBeStored = stored; }

	// Sends an outgoing message once: InProgress, then Delivered or NotDelivered, then
	// DeliveredToUser and Displayed as the peer's notifications come.
	void send();
	// Marks a received message read; the sender is told when it asked.
	void markAsRead();

	// Replies, forwards, edits and retraction.
	bool isReply() const { return !mRow.replyTo.empty(); }
	std::string getReplyMessageId() const { return mRow.replyTo; }
	std::shared_ptr<const Address> getReplyMessageSenderAddress() const;
	// The message replied to, when this room still has it.
	std::shared_ptr<ChatMessage> getReplyMessage() const;
	bool isForward() const { return !mRow.forwardFrom.empty(); }
	std::string getForwardInfo() const { return mRow.forwardFrom; }
	bool isEdited() const { return mRow.edited; }
	bool isEditable() const;
	bool isRetracted() const { return mRow.retracted; }
	bool isRetractable() const;

	// Reactions: one per participant, ours among them.
	std::shared_ptr<ChatMessageReaction> createReaction(const std::string &body);
	std::list<std::shared_ptr<const ChatMessageReaction>> getReactions() const;
	std::shared_ptr<const ChatMessageReaction> getOwnReaction() const;

	// Delivery, per participant of the room.
	std::list<std::shared_ptr<ParticipantImdnState>> getParticipantsByImdnState(State state) const;

	// Ephemeral messages: gone `getEphemeralLifetime()` seconds after they were read.
	bool isEphemeral() const { return mRow.ephemeralLifetime > 0; }
	long getEphemeralLifetime() const { return static_cast<long>(mRow.ephemeralLifetime); }
	// When it goes, in seconds since the epoch; 0 until its countdown starts.
	int64_t getEphemeralExpireTime() const { return mRow.ephemeralExpire; }

	// Files through the file-sharing server. false when the content is no file of this message
	// or the message cannot download now.
	bool downloadContent(const std::shared_ptr<Content> &content);
	void cancelFileTransfer();
	bool isFileTransferInProgress() const;

	void addListener(const std::shared_ptr<ChatMessageListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ChatMessageListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::ChatMessageAccess;
	void setState(State state);
	// The body and its type, as sent: one content as it is, several as a multipart.
	std::pair<std::string, std::string> body() const;
	// What a text search finds it by: its texts and file names.
	std::string searchText() const { return searchTextOf(mContents); }
	static std::string searchTextOf(const std::list<std::shared_ptr<Content>> &contents);
	static int filesOf(const std::list<std::shared_ptr<Content>> &contents);
	static void describe(internal::Store::Message &row, const std::list<std::shared_ptr<Content>> &contents);
	// A row of its room's history read back, with its addresses and the files kept of its contents.
	void restore(const internal::Store::Message &row, std::shared_ptr<Address> from, std::shared_ptr<Address> to,
	             const std::vector<internal::Store::ContentFile> &files);
	// The store of its room's core, null when there is none.
	internal::Store *store() const;
	State prepareSending(bool wantsNotifications);
	void fillContentColumns();
	// A row read from the history whose one text content says what its body says: the text is kept
	// there alone, where the row held it twice more (body and search text).
	void keepTextInContent();
	// The row as the store keeps it, its body and search text whole.
	internal::Store::Message stored() const;
	void saveContents();
	void edit(std::list<std::shared_ptr<Content>> contents, const std::string &contentType, const std::string &body);
	void retract();
	int64_t startEphemeralCountdown();
	void uploadStarted(int transfer) { mTransfer = transfer; }
	void downloadStarted(int transfer);
	void transferEnded() { mTransfer = 0; }
	void downloadCancelled() { setState(mStateBeforeTransfer); }
	// Tells its listeners, inside iterate().
	void announce(std::function<void(ChatMessageListener &, const std::shared_ptr<ChatMessage> &)> callback);

	std::weak_ptr<ChatRoom> mRoom;
	internal::Store::Message mRow;
	bool mToBeStored = true;
	// For an edit: the message whose text it replaces.
	std::shared_ptr<ChatMessage> mReplaces;
	// The file transfer under way (0: none), and the state a download started from.
	int mTransfer = 0;
	State mStateBeforeTransfer = State::Idle;
	std::shared_ptr<Address> mFrom;
	std::shared_ptr<Address> mTo;
	std::list<std::shared_ptr<Content>> mContents;
	// The row's body is its one content's text, and its search text the same (keepTextInContent).
	bool mBodyInContent = false;
	bool mTextIsBody = false;
	internal::ListenerList<ChatMessageListener> mListeners;
};

// A participant's reaction to a message: an emoji, or nothing to take one back.
class ChatMessageReaction : public std::enable_shared_from_this<ChatMessageReaction> {
public:
	ChatMessageReaction(std::weak_ptr<ChatMessage> message, std::string body, std::shared_ptr<const Address> from) :
	    mMessage(std::move(message)), mBody(std::move(body)), mFrom(std::move(from)) {}
	std::string getBody() const { return mBody; }
	std::shared_ptr<const Address> getFromAddress() const { return mFrom; }
	std::string getMessageId() const;
	// Sends it to the room; ours replaces the one we gave before.
	void send();

private:
	std::weak_ptr<ChatMessage> mMessage;
	std::string mBody;
	std::shared_ptr<const Address> mFrom;
};

// How far a message went for one participant.
class ParticipantImdnState {
public:
	ParticipantImdnState(std::shared_ptr<Participant> participant, ChatMessage::State state, time_t time) :
	    mParticipant(std::move(participant)), mState(state), mTime(time) {}
	std::shared_ptr<Participant> getParticipant() const { return mParticipant; }
	ChatMessage::State getState() const { return mState; }
	time_t getStateChangeTime() const { return mTime; }

private:
	std::shared_ptr<Participant> mParticipant;
	ChatMessage::State mState;
	time_t mTime;
};

// Bytes of a file transfer, for the listeners that watch them.
class Buffer {
public:
	Buffer() = default;
	explicit Buffer(std::string data) : mData(std::move(data)) {}
	const std::string &getContent() const { return mData; }
	size_t getSize() const { return mData.size(); }

private:
	std::string mData;
};

class ChatMessageListener {
public:
	using Message = std::shared_ptr<ChatMessage>;
	virtual ~ChatMessageListener() = default;
	virtual void onMsgStateChanged(const Message &message, ChatMessage::State state) {}
	virtual void onNewMessageReaction(const Message &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {}
	virtual void onReactionRemoved(const Message &message, const std::shared_ptr<const Address> &address) {}
	virtual void onContentEdited(const Message &message) {}
	virtual void onRetracted(const Message &message) {}
	virtual void onFileTransferTerminated(const Message &message, const std::shared_ptr<Content> &content) {}
	virtual void onFileTransferRecv(const Message &message, const std::shared_ptr<Content> &content,
	                                const std::shared_ptr<const Buffer> &buffer) {}
	// The listener may give the bytes to send; null lets the library read the content's file.
	virtual std::shared_ptr<Buffer> onFileTransferSend(const Message &message, const std::shared_ptr<Content> &content,
	                                                   size_t offset, size_t size) {
		return nullptr;
	}
	virtual void onFileTransferSendChunk(const Message &message, const std::shared_ptr<Content> &content, size_t offset,
	                                     size_t size, const std::shared_ptr<Buffer> &buffer) {}
	virtual void onFileTransferProgressIndication(const Message &message, const std::shared_ptr<Content> &content,
	                                              size_t offset, size_t total) {}
	virtual void onParticipantImdnStateChanged(const Message &message,
	                                           const std::shared_ptr<const ParticipantImdnState> &state) {}
	virtual void onEphemeralMessageTimerStarted(const Message &message) {}
	virtual void onEphemeralMessageDeleted(const Message &message) {}
};

} // namespace vantrope
