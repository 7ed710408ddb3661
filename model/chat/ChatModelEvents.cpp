// The room's callbacks, relayed as signals of the same name; nothing else happens here.

#include "model/chat/ChatModel.h"

// With a direct connection the slots run inside emit, before the callback returns, so a slow slot
// holds up the caller. remoteAddress is a shared pointer to const: a slot may copy the pointer to
// keep the address, but cannot change it through it.
void ChatModel::onIsComposingReceived(const Room &chatRoom,
                                      const std::shared_ptr<const vantrope::Address> &remoteAddress, bool isComposing) {
	emit isComposingReceived(chatRoom, remoteAddress, isComposing);
}

void ChatModel::onMessageReceived(const Room &chatRoom, const Message &message) {
	emit messageReceived(chatRoom, message);
}

// The list is passed on whole and not split into messageReceived signals, so a listener on that
// signal gets nothing from here. The list comes by reference: a directly connected slot that needs
// it later must copy it, while a queued connection copies the arguments itself and needs their
// types known to Qt's meta-type system.
void ChatModel::onMessagesReceived(const Room &chatRoom, const std::list<Message> &chatMessages) {
	emit messagesReceived(chatRoom, chatMessages);
}

void ChatModel::onNewEvent(const Room &chatRoom, const Event &eventLog) {
	emit newEvent(chatRoom, eventLog);
}

void ChatModel::onNewEvents(const Room &chatRoom, const Events &eventLogs) {
	emit newEvents(chatRoom, eventLogs);
}

// Carries the event, not the message as messageReceived does, so a slot has to get the message out
// of eventLog.
void ChatModel::onChatMessageReceived(const Room &chatRoom, const Event &eventLog) {
	emit chatMessageReceived(chatRoom, eventLog);
}

void ChatModel::onChatMessagesReceived(const Room &chatRoom, const Events &eventLogs) {
	emit chatMessagesReceived(chatRoom, eventLogs);
}

void ChatModel::onChatMessageSending(const Room &chatRoom, const Event &eventLog) {
	emit chatMessageSending(chatRoom, eventLog);
}

void ChatModel::onChatMessageSent(const Room &chatRoom, const Event &eventLog) {
	emit chatMessageSent(chatRoom, eventLog);
}

void ChatModel::onParticipantAdded(const Room &chatRoom, const Event &eventLog) {
	emit participantAdded(chatRoom, eventLog);
}

void ChatModel::onParticipantRemoved(const Room &chatRoom, const Event &eventLog) {
	emit participantRemoved(chatRoom, eventLog);
}

void ChatModel::onParticipantAdminStatusChanged(const Room &chatRoom, const Event &eventLog) {
	emit participantAdminStatusChanged(chatRoom, eventLog);
}

// The new state travels only as the argument; no copy is kept in this method.
void ChatModel::onStateChanged(const Room &chatRoom, vantrope::ChatRoom::State newState) {
	emit stateChanged(chatRoom, newState);
}

void ChatModel::onSecurityEvent(const Room &chatRoom, const Event &eventLog) {
	emit securityEvent(chatRoom, eventLog);
}

void ChatModel::onSubjectChanged(const Room &chatRoom, const Event &eventLog) {
	emit subjectChanged(chatRoom, eventLog);
}

void ChatModel::onUndecryptableMessageReceived(const Room &chatRoom, const Message &message) {
	emit undecryptableMessageReceived(chatRoom, message);
}

void ChatModel::onParticipantDeviceAdded(const Room &chatRoom, const Event &eventLog) {
	emit participantDeviceAdded(chatRoom, eventLog);
}

void ChatModel::onParticipantDeviceRemoved(const Room &chatRoom, const Event &eventLog) {
	emit participantDeviceRemoved(chatRoom, eventLog);
}

// state is a plain int here, unlike the enum in stateChanged, and is forwarded without a range
// check. A slot that converts it must allow for unknown values.
void ChatModel::onParticipantDeviceStateChanged(const Room &chatRoom, const Event &eventLog, int state) {
	emit participantDeviceStateChanged(chatRoom, eventLog, state);
}

void ChatModel::onParticipantDeviceMediaAvailabilityChanged(const Room &chatRoom, const Event &eventLog) {
	emit participantDeviceMediaAvailabilityChanged(chatRoom, eventLog);
}

void ChatModel::onConferenceJoined(const Room &chatRoom, const Event &eventLog) {
	emit conferenceJoined(chatRoom, eventLog);
}

void ChatModel::onConferenceLeft(const Room &chatRoom, const Event &eventLog) {
	emit conferenceLeft(chatRoom, eventLog);
}

void ChatModel::onEphemeralEvent(const Room &chatRoom, const Event &eventLog) {
	emit ephemeralEvent(chatRoom, eventLog);
}

void ChatModel::onEphemeralMessageTimerStarted(const Room &chatRoom, const Event &eventLog) {
	emit ephemeralMessageTimerStarted(chatRoom, eventLog);
}

void ChatModel::onEphemeralMessageDeleted(const Room &chatRoom, const Event &eventLog) {
	emit ephemeralMessageDeleted(chatRoom, eventLog);
}

// Nothing but the room is handed over and nothing comes back, so a slot that has to act on this
// can do so only through chatRoom.
void ChatModel::onConferenceAddressGeneration(const Room &chatRoom) {
	emit conferenceAddressGeneration(chatRoom);
}

// No answer is given here. If no slot is connected, emit does nothing and the request ends without
// a log line.
void ChatModel::onParticipantRegistrationSubscriptionRequested(
    const Room &chatRoom, const std::shared_ptr<const vantrope::Address> &address) {
	emit participantRegistrationSubscriptionRequested(chatRoom, address);
}

void ChatModel::onParticipantRegistrationUnsubscriptionRequested(
    const Room &chatRoom, const std::shared_ptr<const vantrope::Address> &address) {
	emit participantRegistrationUnsubscriptionRequested(chatRoom, address);
}

// This does not store the message. A slot that must act before the callback returns needs a direct
// connection, since a queued one runs later.
void ChatModel::onChatMessageShouldBeStored(const Room &chatRoom, const Message &message) {
	emit chatMessageShouldBeStored(chatRoom, message);
}

void ChatModel::onChatMessageParticipantImdnStateChanged(
    const Room &chatRoom, const Message &message, const std::shared_ptr<const vantrope::ParticipantImdnState> &state) {
	emit chatMessageParticipantImdnStateChanged(chatRoom, message, state);
}

// Has no message or count with it, so listeners must ask the room for what changed.
void ChatModel::onChatRoomRead(const Room &chatRoom) {
	emit chatRoomRead(chatRoom);
}

// As with the device state, the value is an unchecked int.
void ChatModel::onChatMessageStateChanged(const Room &chatRoom, const Message &message, int state) {
	emit chatMessageStateChanged(chatRoom, message, state);
}

void ChatModel::onMessageContentEdited(const Room &chatRoom, const Message &message) {
	emit messageContentEdited(chatRoom, message);
}

void ChatModel::onMessageRetracted(const Room &chatRoom, const Message &message) {
	emit messageRetracted(chatRoom, message);
}
