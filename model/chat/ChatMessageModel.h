/*
 * Joins three roles in one class: it is the message's listener, its holder through the Listener
 * base, and a source of Qt signals. Public methods act on the message or read from it directly,
 * while the private overrides are reached through the listener interface and answer by emitting
 * the signals. The timer pointer and the weak room pointer declared at the end serve the ephemeral
 * countdown and the room-read notice.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/ChatMessage.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class Core;
}
class QTimer;

// One chat message in the SIP thread: what the program does to a message, the message's
// callbacks as signals, and the countdown and removal of an ephemeral message.
class ChatMessageModel : public Listener<vantrope::ChatMessage, vantrope::ChatMessageListener>,
                         public vantrope::ChatMessageListener,
                         public AbstractObject {
	Q_OBJECT
public:
	// Without `followsRoomRead` the reading of the whole room is left to whoever routes the room's news.
	explicit ChatMessageModel(std::shared_ptr<vantrope::ChatMessage> chatMessage, bool followsRoomRead = true);
	// Checks for the SIP thread as the constructor does, so the last reference has to be dropped
	// there.
	~ChatMessageModel() override;

	void send();
	void markAsRead();
	// False when the message has no room left to delete it from.
	bool deleteMessageFromChatRoom(bool deletedByUser);
	// Does nothing when the message no longer has a room.
	void retractMessage();
	void sendReaction(const QString &reaction);
	void removeReaction();

	QString getText() const;
	// Null contents are passed over; a message without a text part gives false.
	bool hasTextContent() const;
	vantrope::ChatMessage::State getState() const;
	bool isRead() const;
	// Built from whole seconds since the epoch and expressed in local time.
	QDateTime getTime() const;
	QString getFromAddress() const;
	QString getToAddress() const;
	QString getPeerAddress() const;
	QString getMessageId() const;
	// Null string when the message holds no own reaction.
	QString getOwnReaction() const;
	QString getSummary() const;

signals:
	// `deletedByUser` is false when an expired ephemeral message is removed.
	void messageDeleted(bool deletedByUser);
	// Has two sources: markAsRead on this model, and the reading of the whole room when the model
	// follows it, so it can come more than once for one message.
	void messageRead(std::shared_ptr<vantrope::ChatMessage> chatMessage);
	void msgStateChanged(std::shared_ptr<vantrope::ChatMessage> message, vantrope::ChatMessage::State state);
	void newMessageReaction(std::shared_ptr<vantrope::ChatMessage> message,
	                        std::shared_ptr<const vantrope::ChatMessageReaction> reaction);
	void reactionRemoved(std::shared_ptr<vantrope::ChatMessage> message,
	                     std::shared_ptr<const vantrope::Address> address);
	void fileTransferTerminated(std::shared_ptr<vantrope::ChatMessage> message,
	                            std::shared_ptr<vantrope::Content> content);
	void fileTransferRecv(std::shared_ptr<vantrope::ChatMessage> message, std::shared_ptr<vantrope::Content> content,
	                      std::shared_ptr<const vantrope::Buffer> buffer);
	// Tells of a request for data; the callback behind it answers with a null buffer whatever the
	// receivers do.
	void fileTransferSend(std::shared_ptr<vantrope::ChatMessage> message, std::shared_ptr<vantrope::Content> content,
	                      size_t offset, size_t size);
	void fileTransferSendChunk(std::shared_ptr<vantrope::ChatMessage> message,
	                           std::shared_ptr<vantrope::Content> content, size_t offset, size_t size,
	                           std::shared_ptr<vantrope::Buffer> buffer);
	void fileTransferProgressIndication(std::shared_ptr<vantrope::ChatMessage> message,
	                                    std::shared_ptr<vantrope::Content> content, size_t offset, size_t total);
	void participantImdnStateChanged(std::shared_ptr<vantrope::ChatMessage> message,
	                                 std::shared_ptr<const vantrope::ParticipantImdnState> state);
	void ephemeralMessageTimerStarted(std::shared_ptr<vantrope::ChatMessage> message);
	void ephemeralMessageDeleted(std::shared_ptr<vantrope::ChatMessage> message);
	// Sent about once a second while the countdown timer runs.
	void ephemeralMessageTimeUpdated(std::shared_ptr<vantrope::ChatMessage> message, int expireTime);
	void retracted(std::shared_ptr<vantrope::ChatMessage> message);
	void contentEdited(std::shared_ptr<vantrope::ChatMessage> message);

private:
	// Private overrides can still be called through the ChatMessageListener interface, while other
	// code is kept from raising them on the model itself.
	void onMsgStateChanged(const Message &message, vantrope::ChatMessage::State state) override;
	void onNewMessageReaction(const Message &message,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) override;
	void onReactionRemoved(const Message &message, const std::shared_ptr<const vantrope::Address> &address) override;
	void onContentEdited(const Message &message) override;
	void onRetracted(const Message &message) override;
	void onFileTransferTerminated(const Message &message, const std::shared_ptr<vantrope::Content> &content) override;
	void onFileTransferRecv(const Message &message, const std::shared_ptr<vantrope::Content> &content,
	                        const std::shared_ptr<const vantrope::Buffer> &buffer) override;
	std::shared_ptr<vantrope::Buffer> onFileTransferSend(const Message &message,
	                                                     const std::shared_ptr<vantrope::Content> &content,
	                                                     size_t offset, size_t size) override;
	void onFileTransferSendChunk(const Message &message, const std::shared_ptr<vantrope::Content> &content,
	                             size_t offset, size_t size, const std::shared_ptr<vantrope::Buffer> &buffer) override;
	void onFileTransferProgressIndication(const Message &message, const std::shared_ptr<vantrope::Content> &content,
	                                      size_t offset, size_t total) override;
	void onParticipantImdnStateChanged(const Message &message,
	                                   const std::shared_ptr<const vantrope::ParticipantImdnState> &state) override;
	void onEphemeralMessageTimerStarted(const Message &message) override;
	void onEphemeralMessageDeleted(const Message &message) override;

	void startEphemeralTimer();
	void onEphemeralTick();
	// Shared end of an ephemeral message: stops the timer, then deletes with `deletedByUser`
	// false.
	void onEphemeralDeleted();
	void onChatRoomRead(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &room);

	// Null until a countdown starts; owned by this object as its Qt parent.
	QTimer *mEphemeralTimer = nullptr;
	// Weak, so that a message model doesn't keep its room alive. It is locked for the comparison
	// in onChatRoomRead, and a room that is gone ends the check.
	std::weak_ptr<vantrope::ChatRoom> mChatRoom;

	DECLARE_ABSTRACT_OBJECT
};
