// A room's history: the stored events, handed out as the same objects while they are held.
#include "vantrope/ChatRoom.h"

#include "vantrope/Address.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/EventLogAccess.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

namespace {
// rfind with position 0 can only match at the start, so it works as a prefix test: "image/png"
// passes and "application/pdf" does not.
bool isMediaType(const std::string &type) {
	return type.rfind("image/", 0) == 0 || type.rfind("video/", 0) == 0 || type.rfind("audio/", 0) == 0;
}
} // namespace

// Maps an event type to the one filter bit it belongs to. Types not named here, such as changes of
// subject, members or administrators, fall under FilterInfo, and so will a new type until it gets
// a case.
unsigned EventLog::filterOf(Type type) {
	switch (type) {
	case Type::ConferenceChatMessage:
		return FilterChatMessage;
	case Type::ConferenceCallStarted:
	case Type::ConferenceCallEnded:
		return FilterCall;
	case Type::ConferenceSecurityEvent:
		return FilterSecurity;
	case Type::ConferenceParticipantDeviceAdded:
	case Type::ConferenceParticipantDeviceRemoved:
	case Type::ConferenceParticipantDeviceMediaAvailabilityChanged:
		return FilterDevice;
	default:
		return FilterInfo;
	}
}

// Gives the message object for a row, and the same one for as long as somebody holds it, so that
// state changes and listeners meet in one place. The map keeps weak pointers and does not extend a
// message's life.
std::shared_ptr<ChatMessage> ChatRoom::messageOf(const internal::Store::Message &row) {
	if (const auto alive = mMessages[row.id].lock()) return alive;
	auto message = std::make_shared<ChatMessage>(shared_from_this(), row.outgoing);
	auto from = historyAddress(row.from);
	auto to = historyAddress(row.to);
	// A row whose address does not parse falls back on the direction: an outgoing message goes
	// from us to the peer, an incoming one the other way. Clones keep the message's address apart
	// from the room's own.
	if (!from) from = row.outgoing ? mLocal->clone() : mPeer->clone();
	if (!to) to = row.outgoing ? mPeer->clone() : mLocal->clone();
	std::vector<internal::Store::ContentFile> files;
	const auto core = mCore.lock();
	if (auto *store = core ? core->store() : nullptr) files = store->contentFiles(row.id);
	internal::ChatMessageAccess::restore(*message, row, std::move(from), std::move(to), files);
	mMessages[row.id] = message;
	return message;
}

// Keeps a few recently parsed addresses, as the same ones recur throughout a history. The
// comparison is on the exact text, and messages with the same text share one Address object.
std::shared_ptr<Address> ChatRoom::historyAddress(const std::string &text) {
	for (const auto &[kept, address] : mHistoryAddresses)
		if (address && kept == text) return address;
	auto address = Address::create(text);
	// The slots are filled in turn, so the oldest entry is overwritten: with four slots, a counter
	// of 4 gives slot 0 again. Text that does not parse is not kept and is tried anew each time.
	if (address) mHistoryAddresses[mNextHistoryAddress++ % mHistoryAddresses.size()] = {text, address};
	return address;
}

// Works like messageOf, with the same row id as key. Only chat messages bring a message object;
// other events are restored with null. The room is passed as a weak pointer.
std::shared_ptr<EventLog> ChatRoom::eventOf(const internal::Store::Message &row) {
	if (const auto alive = mEvents[row.id].lock()) return alive;
	const bool ofMessage = row.type == static_cast<int>(EventLog::Type::ConferenceChatMessage);
	auto event = internal::EventLogAccess::restored(row, weak_from_this(), ofMessage ? messageOf(row) : nullptr);
	mEvents[row.id] = event;
	return event;
}

// Keeps the order of the rows. The clean-up comes after the loop, when the list already holds its
// events, so the entries just handed out are not expired.
std::list<std::shared_ptr<EventLog>> ChatRoom::eventsOf(const std::vector<internal::Store::Message> &rows) {
	std::list<std::shared_ptr<EventLog>> events;
	for (const auto &row : rows)
		events.push_back(eventOf(row));
	// Entries of objects nobody holds any more go.
	std::erase_if(mMessages, [](const auto &entry) { return entry.second.expired(); });
	std::erase_if(mEvents, [](const auto &entry) { return entry.second.expired(); });
	return events;
}

// count() comes first because operator[] would leave an empty entry for each id asked about. An
// object still held is returned without touching the store.
std::shared_ptr<ChatMessage> ChatRoom::messageOfRow(int64_t id) {
	if (const auto alive = mMessages.count(id) ? mMessages[id].lock() : nullptr) return alive;
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	internal::Store::Message row;
	// Ids are looked up across the whole store, so the room is compared as well: a message of
	// another room is not handed out as ours.
	if (!store || !id || !store->message(id, row) || row.room != mRow.id) return nullptr;
	return row.type == static_cast<int>(EventLog::Type::ConferenceChatMessage) ? messageOf(row) : nullptr;
}

// Gives 0 for no event and for an event of another room, so a foreign id does not get into this
// room's queries.
int64_t ChatRoom::storeIdOf(const std::shared_ptr<const EventLog> &event) const {
	return event && event->getChatRoom().get() == this ? internal::EventLogAccess::storeId(*event) : 0;
}

// Declares core and store in the calling method and returns the fallback when there is no store.
// core has to stay in scope: it keeps the owner of the raw store pointer alive while the method
// runs. Methods returning void pass nothing.
#define VANTROPE_ROOM_STORE(fallback)                                                                                  \
	const auto core = mCore.lock();                                                                                    \
	auto *store = core ? core->store() : nullptr;                                                                      \
	if (!store) return fallback;

// Zero and negative counts both ask for the whole history.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistory(int count, int filters) {
	VANTROPE_ROOM_STORE({})
	if (count <= 0) count = -1; // no limit
	return eventsOf(store->newestEvents(mRow.id, filters, 0, count));
}

std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryEvents(int count) {
	return getHistory(count, EventLog::FilterAll);
}

// begin is included and end is not: 10 and 30 skip ten events and ask for twenty. A negative begin
// counts as 0, so -5 and 3 ask for three, and an empty or reversed range gives an empty list.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryRangeEvents(int begin, int end) {
	VANTROPE_ROOM_STORE({})
	begin = std::max(0, begin);
	if (end <= begin) return {};
	return eventsOf(store->newestEvents(mRow.id, EventLog::FilterAll, begin, end - begin));
}

std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryRangeBetween(const std::shared_ptr<const EventLog> &first,
                                                                      const std::shared_ptr<const EventLog> &last,
                                                                      unsigned filters) {
	VANTROPE_ROOM_STORE({})
	return eventsOf(store->eventsBetween(mRow.id, static_cast<int>(filters), storeIdOf(first), storeIdOf(last)));
}

// Asks for up to before events, the event itself, and up to after events, in that order: 2 and 3
// give six at most. An event that is not from this room, or is no longer stored, gives an empty
// list.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryRangeNear(unsigned before, unsigned after,
                                                                   const std::shared_ptr<const EventLog> &event,
                                                                   unsigned filters) {
	VANTROPE_ROOM_STORE({})
	const int64_t id = storeIdOf(event);
	internal::Store::Message row;
	if (!id || !store->message(id, row)) return {};
	auto rows = store->eventsBefore(mRow.id, static_cast<int>(filters), id, static_cast<int>(before));
	// The event in the middle is added whatever the filters say; they apply only to its
	// neighbours.
	rows.push_back(row);
	for (auto &newer : store->eventsAfter(mRow.id, static_cast<int>(filters), id, static_cast<int>(after)))
		rows.push_back(std::move(newer));
	return eventsOf(rows);
}

int ChatRoom::getHistoryEventsSize() {
	VANTROPE_ROOM_STORE(0)
	return store->countEvents(mRow.id, EventLog::FilterAll);
}

int ChatRoom::getHistorySize() {
	VANTROPE_ROOM_STORE(0)
	return store->countEvents(mRow.id, EventLog::FilterChatMessage);
}

std::shared_ptr<ChatMessage> ChatRoom::getLastMessageInHistory() {
	VANTROPE_ROOM_STORE(nullptr)
	return messageOfRow(store->lastMessage(mRow.id));
}

// The search starts from the id of the given event, or from 0 when there is none or it belongs to
// another room. Empty text finds nothing and does not reach the store.
std::shared_ptr<EventLog> ChatRoom::searchChatMessageByText(const std::string &text,
                                                            const std::shared_ptr<const EventLog> &from,
                                                            SearchDirection direction) {
	VANTROPE_ROOM_STORE(nullptr)
	if (text.empty()) return nullptr;
	const int64_t id = store->searchText(mRow.id, text, storeIdOf(from), direction == SearchDirection::Newer);
	internal::Store::Message row;
	return id && store->message(id, row) ? eventOf(row) : nullptr;
}

std::shared_ptr<ChatMessage> ChatRoom::findMessage(const std::string &messageId) {
	VANTROPE_ROOM_STORE(nullptr)
	return messageOfRow(store->findMessage(mRow.id, messageId));
}

// Collects the file contents of one kind. Each file is either media or not, so getMediaContents
// and getDocumentContents divide them between them without overlap.
void ChatRoom::contentsOfFiles(bool media, std::list<std::shared_ptr<Content>> &out) {
	VANTROPE_ROOM_STORE()
	for (const auto &row : store->messagesWithFiles(mRow.id)) {
		if (row.retracted) continue;
		for (const auto &content : messageOf(row)->getContents()) {
			if (!content->isFile() && !content->isFileTransfer()) continue;
			// A file transfer gives the type of the file it stands for through getFileContentType;
			// its own type and subtype are used only when it is a plain file.
			const std::string type = content->isFileTransfer() ? content->getFileContentType()
			                                                   : content->getType() + "/" + content->getSubtype();
			if (isMediaType(type) == media) out.push_back(content);
		}
	}
}

std::list<std::shared_ptr<Content>> ChatRoom::getMediaContents() {
	std::list<std::shared_ptr<Content>> contents;
	contentsOfFiles(true, contents);
	return contents;
}

std::list<std::shared_ptr<Content>> ChatRoom::getDocumentContents() {
	std::list<std::shared_ptr<Content>> contents;
	contentsOfFiles(false, contents);
	return contents;
}

int ChatRoom::getUnreadMessagesCount() {
	VANTROPE_ROOM_STORE(0)
	return store->unreadCount(mRow.id);
}

// The store marks the rows first and returns them. Without any, nobody is told, so calling this
// again on a read room stays silent.
void ChatRoom::markAsRead() {
	VANTROPE_ROOM_STORE()
	const auto rows = store->markRoomRead(mRow.id);
	if (rows.empty()) return;
	for (const auto &row : rows) {
		auto message = messageOf(row);
		internal::ChatMessageAccess::markedRead(*message);
		// Sends the display notification if one was asked for and starts the ephemeral countdown.
		core->chat().sender().messageRead(message);
	}
	core->chat().chatRoomRead(shared_from_this());
	announce([](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) { listener.onChatRoomRead(room); });
}

void ChatRoom::deleteMessage(const std::shared_ptr<ChatMessage> &message) {
	VANTROPE_ROOM_STORE()
	const int64_t id = message ? internal::ChatMessageAccess::row(*message).id : 0;
	// A message that is not stored has id 0. One from another room is refused, since its id would
	// not belong in this room's maps.
	if (!id || message->getChatRoom().get() != this) return;
	core->chat().files().deleteWithFiles({internal::ChatMessageAccess::row(*message)},
	                                     [store, id]() { store->deleteMessage(id); });
	// Both maps drop the id, so a later lookup cannot return the deleted message. The caller may
	// still hold the object, and it is therefore told that it is no longer stored.
	mEvents.erase(id);
	mMessages.erase(id);
	internal::ChatMessageAccess::unstored(*message);
}

void ChatRoom::deleteHistory() {
	VANTROPE_ROOM_STORE()
	core->chat().files().deleteWithFiles(store->messagesWithFiles(mRow.id),
	                                     [store, room = mRow.id]() { store->deleteMessages(room); });
	// Messages still held outside outlive the history, so each is told before the maps are
	// emptied; afterwards the room could not find them.
	for (const auto &[id, weak] : mMessages)
		if (const auto message = weak.lock()) internal::ChatMessageAccess::unstored(*message);
	mMessages.clear();
	mEvents.clear();
}

// Does nothing unless the message is of this room and may still be retracted. The sender relies on
// this check, as it uses the message's room without testing it.
void ChatRoom::retractMessage(const std::shared_ptr<ChatMessage> &message) {
	const auto core = mCore.lock();
	if (core && message && message->getChatRoom().get() == this && message->isRetractable())
		core->chat().sender().retract(message);
}

#undef VANTROPE_ROOM_STORE

} // namespace vantrope
