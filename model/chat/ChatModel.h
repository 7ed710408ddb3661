/*
 * Presents one chat room as a Qt object with two directions of traffic. Requests enter through the
 * public methods and act on the room, while the private overrides receive its callbacks, which
 * have counterparts among the signals. Some signals are raised by the model itself rather than by
 * the room, such as those for muting and for the ephemeral lifetimes. Work on the room belongs to
 * the SIP thread, which construction and destruction both check, so an owner in another thread has
 * to hand the creation and the release over to it.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/ChatRoom.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <list>
#include <memory>

namespace vantrope {
class Recorder;
class ParticipantDevice;
} // namespace vantrope
class ChatMessageContentModel;

// One chat room in the SIP thread: carries out what the rest of the program asks of the room
// and relays the room's listener callbacks as signals. Keeps no state beyond the room.
class ChatModel : public Listener<vantrope::ChatRoom, vantrope::ChatRoomListener>,
                  public vantrope::ChatRoomListener,
                  public AbstractObject {
	Q_OBJECT
public:
	// Subscribes to the core model's room-read notice and, when the room already has ephemeral
	// messages on, applies the configured not-read lifetime. A missing core model only leaves out
	// the subscription.
	explicit ChatModel(std::shared_ptr<vantrope::ChatRoom> chatRoom);
	// Checks for the SIP thread, so the last owner has to let go there.
	~ChatModel() override;

	// New unsent messages; the caller sends them. Only the first two are marked to be stored.
	std::shared_ptr<vantrope::ChatMessage> createTextMessage(const QString &text);
	// File contents first, in list order, then the text when there is one.
	std::shared_ptr<vantrope::ChatMessage>
	createMessage(const QString &text, const QList<std::shared_ptr<ChatMessageContentModel>> &filesContent);
	// This and the three factories after it hand their argument to the room and return its result
	// as is, so a null from the room reaches the caller. ChatMessageModel::send marks the message
	// to be stored when it is sent that way.
	std::shared_ptr<vantrope::ChatMessage> createForwardMessage(const std::shared_ptr<vantrope::ChatMessage> &message);
	std::shared_ptr<vantrope::ChatMessage> createReplyMessage(const std::shared_ptr<vantrope::ChatMessage> &message);
	std::shared_ptr<vantrope::ChatMessage> createReplacesMessage(const std::shared_ptr<vantrope::ChatMessage> &message);
	std::shared_ptr<vantrope::ChatMessage>
	createVoiceRecordingMessage(const std::shared_ptr<vantrope::Recorder> &recorder);

	// History and contents, passed through to the room.
	std::list<std::shared_ptr<vantrope::ChatMessage>> getHistory() const;
	// Returned as the room gives them, without getHistory's dropping of events that carry no
	// message.
	std::list<std::shared_ptr<vantrope::EventLog>> getHistoryEvents() const;
	// `begin` and `end` are neither checked nor clamped here; their meaning is the room's.
	std::list<std::shared_ptr<vantrope::EventLog>> getHistoryRangeEvents(int begin, int end) const;
	std::list<std::shared_ptr<vantrope::EventLog>>
	getHistoryRangeBetween(const std::shared_ptr<vantrope::EventLog> &firstEvent,
	                       const std::shared_ptr<vantrope::EventLog> &lastEvent, unsigned filters) const;
	std::list<std::shared_ptr<vantrope::EventLog>> getHistoryRangeNear(unsigned before, unsigned after,
	                                                                   const std::shared_ptr<vantrope::EventLog> &event,
	                                                                   unsigned filters) const;
	int getHistoryEventsSize() const;
	std::shared_ptr<vantrope::ChatMessage> getLastMessageInHistory() const;
	// The result is an event, not a message; the message is reached through getChatMessage, as
	// getHistory does.
	std::shared_ptr<vantrope::EventLog> searchChatMessageByText(const QString &text,
	                                                            const std::shared_ptr<const vantrope::EventLog> &from,
	                                                            vantrope::SearchDirection direction) const;
	std::list<std::shared_ptr<vantrope::Content>> getDocumentContents() const;
	std::list<std::shared_ptr<vantrope::Content>> getMediaContents() const;

	// Room information, asked of the room each time.
	QString getTitle() const;
	unsigned getCapabilities() const;
	bool hasCapability(int capability) const;
	int getUnreadMessagesCount() const;
	// Built from whole seconds since the epoch and expressed in local time.
	QDateTime getLastUpdateTime() const;
	QString getIdentifier() const;
	// The address as URI only; a null string when the room gives none.
	QString getPeerAddress() const;
	vantrope::ChatRoom::State getState() const;
	long getEphemeralLifetime() const;
	// The room's value, not the configured one; setEphemeralLifetime falls back on it when the
	// setting is -1.
	long getEphemeralNotReadLifetime() const;

	// Actions.
	void compose();
	void markAsRead();
	void leave();
	// Goes through the core, so it does nothing when the core model or its core is gone.
	void deleteChatRoom();
	// Emits historyDeleted after the room has been told to delete.
	void deleteHistory();
	// Emits nothing itself; a caller that needs messageDeleted uses
	// ChatMessageModel::deleteMessageFromChatRoom.
	void deleteMessage(const std::shared_ptr<vantrope::ChatMessage> &message);
	// mutedChanged carries the value asked for and is sent even if it equals the current one.
	void setMuted(bool muted);
	void setSubject(const QString &subject);
	// Seconds; 0 turns ephemeral messages off.
	void setEphemeralLifetime(int time);
	// Does nothing for 0 or less, or in a room whose ephemeral messages are off. A room with a
	// lifetime of 60, called with 120, is activated with 60 and 120, followed by
	// ephemeralNotReadLifetimeChanged(120).
	void setEphemeralNotReadLifetime(int time);
	// Finds the participant by exact URI; an unknown address is ignored.
	void removeParticipant(const QString &address);
	// Reads the status and asks for its opposite, so a second call undoes the first only if the
	// first has taken effect by then. An unknown address changes nothing.
	void toggleParticipantAdminStatus(const QString &address);
	// Makes the room's participants equal `addresses` (the user's own address aside).
	void setParticipantAddresses(const QStringList &addresses);

signals:
	void historyDeleted();
	// Raised by markAsRead and by the core model's notice for this room, so receivers must bear
	// hearing it twice for one reading.
	void messagesRead();
	void deleted();
	void mutedChanged(bool muted);
	// Follows ephemeralLifetimeChanged on each setEphemeralLifetime call: 0 sends false, 60 sends
	// true.
	void ephemeralEnableChanged(bool enable);
	void ephemeralLifetimeChanged(int time);
	// Stays silent when setEphemeralNotReadLifetime turns the value down.
	void ephemeralNotReadLifetimeChanged(int time);
	// Sent once for a setParticipantAddresses call that removed or tried to add somebody.
	// `success` is false when at least one addition was refused; removals don't affect it.
	void participantAddressesChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom, bool success);

	// Relays of the room's callbacks, same names without "on".
	void isComposingReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                         std::shared_ptr<const vantrope::Address> remoteAddress, bool isComposing);
	// Carries the message itself, while chatMessageReceived below carries an event.
	void messageReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom, std::shared_ptr<vantrope::ChatMessage> message);
	// Lists and pointers travel by value: a queued receiver in another thread gets its own copy of
	// the list and keeps the objects alive through the shared pointers.
	void messagesReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                      std::list<std::shared_ptr<vantrope::ChatMessage>> chatMessages);
	void newEvent(std::shared_ptr<vantrope::ChatRoom> chatRoom, std::shared_ptr<const vantrope::EventLog> eventLog);
	void newEvents(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	               std::list<std::shared_ptr<vantrope::EventLog>> eventLogs);
	void chatMessageReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                         std::shared_ptr<const vantrope::EventLog> eventLog);
	void chatMessagesReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                          std::list<std::shared_ptr<vantrope::EventLog>> eventLogs);
	void chatMessageSending(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                        std::shared_ptr<const vantrope::EventLog> eventLog);
	void chatMessageSent(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                     std::shared_ptr<const vantrope::EventLog> eventLog);
	void participantAdded(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                      std::shared_ptr<const vantrope::EventLog> eventLog);
	void participantRemoved(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                        std::shared_ptr<const vantrope::EventLog> eventLog);
	void participantAdminStatusChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                   std::shared_ptr<const vantrope::EventLog> eventLog);
	// The room's state as an enum value, while participantDeviceStateChanged and
	// chatMessageStateChanged carry a plain int, just as their callbacks receive it.
	void stateChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom, vantrope::ChatRoom::State newState);
	void securityEvent(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                   std::shared_ptr<const vantrope::EventLog> eventLog);
	void subjectChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                    std::shared_ptr<const vantrope::EventLog> eventLog);
	void undecryptableMessageReceived(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                  std::shared_ptr<vantrope::ChatMessage> message);
	void participantDeviceAdded(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                            std::shared_ptr<const vantrope::EventLog> eventLog);
	void participantDeviceRemoved(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                              std::shared_ptr<const vantrope::EventLog> eventLog);
	void participantDeviceStateChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                   std::shared_ptr<const vantrope::EventLog> eventLog, int state);
	void participantDeviceMediaAvailabilityChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                               std::shared_ptr<const vantrope::EventLog> eventLog);
	void conferenceJoined(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                      std::shared_ptr<const vantrope::EventLog> eventLog);
	void conferenceLeft(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                    std::shared_ptr<const vantrope::EventLog> eventLog);
	void ephemeralEvent(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                    std::shared_ptr<const vantrope::EventLog> eventLog);
	// Room-level counterpart of ChatMessageModel's signal of the same name: it brings the room and
	// an event, not the message.
	void ephemeralMessageTimerStarted(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                  std::shared_ptr<const vantrope::EventLog> eventLog);
	void ephemeralMessageDeleted(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                             std::shared_ptr<const vantrope::EventLog> eventLog);
	void conferenceAddressGeneration(std::shared_ptr<vantrope::ChatRoom> chatRoom);
	void participantRegistrationSubscriptionRequested(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                                  std::shared_ptr<const vantrope::Address> participantAddress);
	void participantRegistrationUnsubscriptionRequested(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                                    std::shared_ptr<const vantrope::Address> participantAddress);
	void chatMessageShouldBeStored(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                               std::shared_ptr<vantrope::ChatMessage> message);
	// Names the message as an argument, so a receiver can watch the whole room without one
	// ChatMessageModel per message.
	void chatMessageParticipantImdnStateChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                                            std::shared_ptr<vantrope::ChatMessage> message,
	                                            std::shared_ptr<const vantrope::ParticipantImdnState> state);
	// Relay of the room's own callback; messagesRead is the one raised by markAsRead and by the
	// core model's notice.
	void chatRoomRead(std::shared_ptr<vantrope::ChatRoom> chatRoom);
	void chatMessageStateChanged(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                             std::shared_ptr<vantrope::ChatMessage> message, int state);
	void messageContentEdited(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                          std::shared_ptr<vantrope::ChatMessage> message);
	void messageRetracted(std::shared_ptr<vantrope::ChatRoom> chatRoom, std::shared_ptr<vantrope::ChatMessage> message);
	void newMessageReaction(std::shared_ptr<vantrope::ChatRoom> chatRoom,
	                        std::shared_ptr<vantrope::ChatMessage> message,
	                        std::shared_ptr<const vantrope::ChatMessageReaction> reaction);

private:
	// The room's callbacks (ChatModelEvents.cpp).
	void onIsComposingReceived(const Room &chatRoom, const std::shared_ptr<const vantrope::Address> &remoteAddress,
	                           bool isComposing) override;
	// The overrides are private because the room reaches them through the ChatRoomListener
	// interface; other code has no need to call them on the model.
	void onMessageReceived(const Room &chatRoom, const Message &message) override;
	void onMessagesReceived(const Room &chatRoom, const std::list<Message> &chatMessages) override;
	void onNewEvent(const Room &chatRoom, const Event &eventLog) override;
	void onNewEvents(const Room &chatRoom, const Events &eventLogs) override;
	void onChatMessageReceived(const Room &chatRoom, const Event &eventLog) override;
	void onChatMessagesReceived(const Room &chatRoom, const Events &eventLogs) override;
	void onChatMessageSending(const Room &chatRoom, const Event &eventLog) override;
	void onChatMessageSent(const Room &chatRoom, const Event &eventLog) override;
	void onParticipantAdded(const Room &chatRoom, const Event &eventLog) override;
	void onParticipantRemoved(const Room &chatRoom, const Event &eventLog) override;
	void onParticipantAdminStatusChanged(const Room &chatRoom, const Event &eventLog) override;
	void onStateChanged(const Room &chatRoom, vantrope::ChatRoom::State newState) override;
	void onSecurityEvent(const Room &chatRoom, const Event &eventLog) override;
	void onSubjectChanged(const Room &chatRoom, const Event &eventLog) override;
	void onUndecryptableMessageReceived(const Room &chatRoom, const Message &message) override;
	void onParticipantDeviceAdded(const Room &chatRoom, const Event &eventLog) override;
	void onParticipantDeviceRemoved(const Room &chatRoom, const Event &eventLog) override;
	void onParticipantDeviceStateChanged(const Room &chatRoom, const Event &eventLog, int state) override;
	void onParticipantDeviceMediaAvailabilityChanged(const Room &chatRoom, const Event &eventLog) override;
	void onConferenceJoined(const Room &chatRoom, const Event &eventLog) override;
	void onConferenceLeft(const Room &chatRoom, const Event &eventLog) override;
	void onEphemeralEvent(const Room &chatRoom, const Event &eventLog) override;
	void onEphemeralMessageTimerStarted(const Room &chatRoom, const Event &eventLog) override;
	void onEphemeralMessageDeleted(const Room &chatRoom, const Event &eventLog) override;
	void onConferenceAddressGeneration(const Room &chatRoom) override;
	void
	onParticipantRegistrationSubscriptionRequested(const Room &chatRoom,
	                                               const std::shared_ptr<const vantrope::Address> &address) override;
	void
	onParticipantRegistrationUnsubscriptionRequested(const Room &chatRoom,
	                                                 const std::shared_ptr<const vantrope::Address> &address) override;
	void onChatMessageShouldBeStored(const Room &chatRoom, const Message &message) override;
	void onChatMessageParticipantImdnStateChanged(
	    const Room &chatRoom, const Message &message,
	    const std::shared_ptr<const vantrope::ParticipantImdnState> &state) override;
	// Comes from this model's own room, unlike the core model's signal, whose room has to be
	// compared with `mMonitor`.
	void onChatRoomRead(const Room &chatRoom) override;
	void onChatMessageStateChanged(const Room &chatRoom, const Message &message, int state) override;
	void onMessageContentEdited(const Room &chatRoom, const Message &message) override;
	void onMessageRetracted(const Room &chatRoom, const Message &message) override;
	// Reactions reach the program through each message's own listener.
	void onNewMessageReaction(const Room &, const Message &,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &) override {}

	// The participant whose URI-only address is exactly `address`, or null.
	std::shared_ptr<vantrope::Participant> findParticipant(const QString &address) const;

	DECLARE_ABSTRACT_OBJECT
};
