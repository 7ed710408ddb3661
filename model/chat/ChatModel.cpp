/*
 * Carries out requests on one chat room by translating Qt types to the library's and calling the
 * room held in `mMonitor`. Message factories return unsent messages, history calls go to the room,
 * and several actions emit a signal after the room has been changed. The parts with more to them
 * are the choice of a title, the ephemeral lifetimes merged from the settings and the room, and
 * the participant list brought in line with a wanted one.
 */
#include "model/chat/ChatModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Participant.h"

#include <QSet>

DEFINE_ABSTRACT_OBJECT(ChatModel)

namespace {
QString uriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// Gives -1 without a settings model; setEphemeralLifetime then falls back on the room's value, and
// setEphemeralNotReadLifetime leaves the room as it is.
int configuredNotReadLifetime() {
	auto settings = SettingsModel::getInstance();
	return settings ? settings->getEphemeralNotReadLifetime() : -1;
}
} // namespace

ChatModel::ChatModel(std::shared_ptr<vantrope::ChatRoom> chatRoom) : Listener(std::move(chatRoom)) {
	Thread::checkSipThread(getClassName());
	if (auto coreModel = CoreModel::getInstance()) {
		connect(coreModel.get(), &CoreModel::chatRoomRead, this,
		        [this](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::ChatRoom> &room) {
			        // The core model's notice can be about another room, so those are filtered out
			        // by pointer.
			        if (room == mMonitor) emit messagesRead();
		        });
	}
	// Brings a room that already has ephemeral messages on up to the current setting as soon as it
	// is wrapped.
	if (mMonitor && mMonitor->ephemeralEnabled()) setEphemeralNotReadLifetime(configuredNotReadLifetime());
}

ChatModel::~ChatModel() {
	// The read notice's connection goes with this object, through its own list of senders: asking
	// the core model to drop it walks every conversation's connection, once per conversation.
	Thread::checkSipThread("~" + getClassName());
}

std::shared_ptr<vantrope::ChatMessage> ChatModel::createTextMessage(const QString &text) {
	auto message = mMonitor->createMessageFromUtf8(StringConversion::qStringToCppString(text));
	if (message) message->setToBeStored(true);
	return message;
}

std::shared_ptr<vantrope::ChatMessage>
ChatModel::createMessage(const QString &text, const QList<std::shared_ptr<ChatMessageContentModel>> &filesContent) {
	// A null from the room goes back to the caller as it is. Empty text adds no text part, so
	// files alone give a message of file contents only, and neither files nor text gives an empty
	// message.
	auto message = mMonitor->createEmptyMessage();
	if (!message) return message;
	message->setToBeStored(true);
	for (const auto &content : filesContent)
		if (content && content->getContent()) message->addFileContent(content->getContent());
	if (!text.isEmpty()) message->addUtf8TextContent(StringConversion::qStringToCppString(text));
	return message;
}

std::shared_ptr<vantrope::ChatMessage>
ChatModel::createForwardMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	return mMonitor->createForwardMessage(message);
}

std::shared_ptr<vantrope::ChatMessage>
ChatModel::createReplyMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	return mMonitor->createReplyMessage(message);
}

std::shared_ptr<vantrope::ChatMessage>
ChatModel::createReplacesMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	return mMonitor->createReplacesMessage(message);
}

std::shared_ptr<vantrope::ChatMessage>
ChatModel::createVoiceRecordingMessage(const std::shared_ptr<vantrope::Recorder> &recorder) {
	return mMonitor->createVoiceRecordingMessage(recorder);
}

std::list<std::shared_ptr<vantrope::ChatMessage>> ChatModel::getHistory() const {
	std::list<std::shared_ptr<vantrope::ChatMessage>> messages;
	// An event may carry no message, so the list can be shorter than the number of events; the
	// order stays that of the room.
	for (const auto &event : mMonitor->getHistory(0, 2))
		if (auto message = event ? event->getChatMessage() : nullptr) messages.push_back(message);
	return messages;
}

std::list<std::shared_ptr<vantrope::EventLog>> ChatModel::getHistoryEvents() const {
	return mMonitor->getHistoryEvents(0);
}

std::list<std::shared_ptr<vantrope::EventLog>> ChatModel::getHistoryRangeEvents(int begin, int end) const {
	return mMonitor->getHistoryRangeEvents(begin, end);
}

std::list<std::shared_ptr<vantrope::EventLog>>
ChatModel::getHistoryRangeBetween(const std::shared_ptr<vantrope::EventLog> &firstEvent,
                                  const std::shared_ptr<vantrope::EventLog> &lastEvent, unsigned filters) const {
	return mMonitor->getHistoryRangeBetween(firstEvent, lastEvent, filters);
}

std::list<std::shared_ptr<vantrope::EventLog>>
ChatModel::getHistoryRangeNear(unsigned before, unsigned after, const std::shared_ptr<vantrope::EventLog> &event,
                               unsigned filters) const {
	return mMonitor->getHistoryRangeNear(before, after, event, filters);
}

int ChatModel::getHistoryEventsSize() const {
	return mMonitor->getHistoryEventsSize();
}

std::shared_ptr<vantrope::ChatMessage> ChatModel::getLastMessageInHistory() const {
	return mMonitor->getLastMessageInHistory();
}

std::shared_ptr<vantrope::EventLog>
ChatModel::searchChatMessageByText(const QString &text, const std::shared_ptr<const vantrope::EventLog> &from,
                                   vantrope::SearchDirection direction) const {
	return mMonitor->searchChatMessageByText(StringConversion::qStringToCppString(text), from, direction);
}

std::list<std::shared_ptr<vantrope::Content>> ChatModel::getDocumentContents() const {
	return mMonitor->getDocumentContents();
}

std::list<std::shared_ptr<vantrope::Content>> ChatModel::getMediaContents() const {
	return mMonitor->getMediaContents();
}

QString ChatModel::getTitle() const {
	// The first matching capability decides, so the order counts: a one-to-one room that is also a
	// conference gets its participant's name, and the subject is used only for a conference that
	// is neither basic nor one-to-one.
	if (mMonitor->hasCapability(vantrope::ChatRoom::CapabilityBasic))
		return ToolModel::getDisplayNameOfAddress(mMonitor->getPeerAddress());
	if (mMonitor->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) {
		const auto participants = mMonitor->getParticipants();
		// front() on an empty list is undefined, so emptiness is tested first; the title is then
		// an empty string.
		if (participants.empty() || !participants.front()) return {};
		return ToolModel::getDisplayNameOfAddress(participants.front()->getAddress());
	}
	if (mMonitor->hasCapability(vantrope::ChatRoom::CapabilityConference))
		return StringConversion::cppStringToQString(mMonitor->getSubject());
	return {};
}

unsigned ChatModel::getCapabilities() const {
	return mMonitor->getCapabilities();
}

bool ChatModel::hasCapability(int capability) const {
	return mMonitor->hasCapability(capability);
}

int ChatModel::getUnreadMessagesCount() const {
	return mMonitor->getUnreadMessagesCount();
}

QDateTime ChatModel::getLastUpdateTime() const {
	return QDateTime::fromSecsSinceEpoch(mMonitor->getLastUpdateTime());
}

QString ChatModel::getIdentifier() const {
	return StringConversion::cppStringToQString(mMonitor->getIdentifier());
}

QString ChatModel::getPeerAddress() const {
	return uriOf(mMonitor->getPeerAddress());
}

vantrope::ChatRoom::State ChatModel::getState() const {
	return mMonitor->getState();
}

long ChatModel::getEphemeralLifetime() const {
	return mMonitor->getEphemeralLifetime();
}

long ChatModel::getEphemeralNotReadLifetime() const {
	return mMonitor->getEphemeralNotReadLifetime();
}

void ChatModel::compose() {
	mMonitor->composeTextMessage();
}

void ChatModel::markAsRead() {
	mMonitor->markAsRead();
	// Sent directly instead of waiting for the core model's notice; when that comes too, receivers
	// get the signal again.
	emit messagesRead();
}

void ChatModel::leave() {
	mMonitor->leave();
}

void ChatModel::deleteChatRoom() {
	auto coreModel = CoreModel::getInstance();
	// The room is deleted through the core; without one nothing happens, and no signal tells of
	// it.
	if (auto core = coreModel ? coreModel->getCore() : nullptr) core->deleteChatRoom(mMonitor);
}

void ChatModel::deleteHistory() {
	mMonitor->deleteHistory();
	emit historyDeleted();
}

void ChatModel::deleteMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// Unlike ChatMessageModel's own deletion, no messageDeleted signal follows.
	mMonitor->deleteMessage(message);
}

void ChatModel::setMuted(bool muted) {
	mMonitor->setMuted(muted);
	emit mutedChanged(muted);
}

void ChatModel::setSubject(const QString &subject) {
	// No signal is emitted here: subjectChanged belongs to the room's callback.
	mMonitor->setSubject(StringConversion::qStringToCppString(subject));
}

void ChatModel::setEphemeralLifetime(int time) {
	if (time != 0) {
		int notRead = configuredNotReadLifetime();
		// The setting wins over the room's value, which is used only when the setting is -1. With
		// a call of 60, a setting of -1 and a room value of 300, the room is activated with 60 and
		// 300; with a setting of 120 it gets 60 and 120.
		if (notRead == -1) notRead = static_cast<int>(mMonitor->getEphemeralNotReadLifetime());
		mMonitor->activateEphemeral(static_cast<unsigned>(time), static_cast<unsigned>(notRead));
	} else {
		mMonitor->deactivateEphemeral();
	}
	// Both signals go out on each call, even when the value is what it was.
	emit ephemeralLifetimeChanged(time);
	emit ephemeralEnableChanged(time != 0);
}

void ChatModel::setEphemeralNotReadLifetime(int time) {
	// A negative setting ("not set") keeps the room's own value instead of becoming a huge unsigned one,
	// and a room whose ephemeral messages are off is not turned on by it.
	if (time <= 0 || !mMonitor->ephemeralEnabled() || mMonitor->getEphemeralLifetime() == 0) return;
	// The room takes both lifetimes in one call, so the current one is passed again to keep it.
	mMonitor->activateEphemeral(static_cast<unsigned>(mMonitor->getEphemeralLifetime()), static_cast<unsigned>(time));
	emit ephemeralNotReadLifetimeChanged(time);
}

std::shared_ptr<vantrope::Participant> ChatModel::findParticipant(const QString &address) const {
	if (!mMonitor) return nullptr;
	// Matching is by the exact text of the URI, so another spelling of the same address finds
	// nobody.
	const std::string wanted = StringConversion::qStringToCppString(address);
	for (const auto &participant : mMonitor->getParticipants()) {
		if (!participant) continue;
		auto participantAddress = participant->getAddress();
		if (participantAddress && participantAddress->asStringUriOnly() == wanted) return participant;
	}
	return nullptr;
}

void ChatModel::removeParticipant(const QString &address) {
	if (auto participant = findParticipant(address)) mMonitor->removeParticipant(participant);
}

void ChatModel::toggleParticipantAdminStatus(const QString &address) {
	if (auto participant = findParticipant(address))
		mMonitor->setParticipantAdminStatus(participant, !participant->isAdmin());
}

void ChatModel::setParticipantAddresses(const QStringList &addresses) {
	// As a set, duplicates in the list collapse to one, and the order of additions need not be
	// that of the list.
	QSet<QString> wanted(addresses.begin(), addresses.end());
	bool changed = false;
	bool success = true;
	for (const auto &participant : mMonitor->getParticipants()) {
		if (!participant) continue;
		const QString uri = uriOf(participant->getAddress());
		// Taking a match out of the set does two jobs: the participant stays, and what is left at
		// the end is who must be added. With A and B in the room and B and C wanted, A is removed,
		// B is taken out of the set and C is added.
		if (wanted.remove(uri)) continue;
		mMonitor->removeParticipants({participant});
		changed = true;
	}
	// The user's own address could otherwise be left in the set and be added as a new participant.
	if (auto me = mMonitor->getMe()) wanted.remove(uriOf(me->getAddress()));
	for (const auto &text : std::as_const(wanted)) {
		auto address = vantrope::Factory::get()->createAddress(StringConversion::qStringToCppString(text));
		if (!address) continue;
		// `changed` is set even when adding fails, so that the failure reaches the listeners as
		// `success` false.
		if (!mMonitor->addParticipants({address})) success = false;
		changed = true;
	}
	if (changed) emit participantAddressesChanged(mMonitor, success);
}
