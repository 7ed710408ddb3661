/*
 * Reads the default account's rooms in the SIP thread and hands conversations to the ChatList in
 * jobs posted with toCore(). A full load answers reload() through loadChatRooms(). News of a
 * single room goes through tryAddChatRoom(), the list's addRoomUnlessListed() and makeChat(), and
 * ends in addMadeChat(). The list's filter, load number and shown conversations come as arguments,
 * so its members are not read from this thread. The list waits for an answer to each load and each
 * makeChat(), even when there is nothing to show.
 */
#include "core/chat/ChatListBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatList.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"

// Its lines are the list's: they keep the list's name.
QString ChatListBridge::getClassName() const {
	return QStringLiteral("ChatList");
}

ChatListBridge::ChatListBridge(Road road) : Bridge(std::move(road)) {}

ChatListBridge::~ChatListBridge() = default;

void ChatListBridge::loadChatRooms(const QString &filter, bool inPages, int load,
                                   const QHash<QString, Listed> &listed) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<ChatCore>> chats;
	bool firstPagePosted = false;
	auto core = CoreModel::getInstance()->getCore();
	// With no core or no default account the empty resetChats() below still goes out, which clears
	// the list and ends the load.
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (account) {
		for (const auto &room : account->filterChatRooms(StringConversion::qStringToCppString(filter))) {
			const auto state = room->getState();
			QString subject = StringConversion::cppStringToQString(room->getSubject());
			QString kind = "group";
			// Subject and kind serve the log lines alone; a room with neither subject nor peer is
			// logged as EMPTY.
			if (subject.isEmpty()) {
				kind = "1-1";
				const auto peer = room->getPeerAddress();
				subject = peer ? StringConversion::cppStringToQString(peer->asStringUriOnly()) : QString("EMPTY");
			}
			const int number = static_cast<int>(state);
			// States 1, 2, 4 and 5 are passed over; 0, 3 and those above 5 go on to the list.
			if (number >= 1 && number <= 5 && number != 3) {
				qCWarning(lcChat).noquote()
				    << log(QStringLiteral("Chatroom %1 is in state %2, ignore it.").arg(subject).arg(number));
				continue;
			}
			qCInfo(lcChat).noquote() << log(QStringLiteral("Add %1 chatroom to list : %2").arg(kind, subject));
			// Only the model is read here, which lives in this thread; a room deleted and made again
			// under the same identifier gets a new conversation.
			const auto kept = listed.value(StringConversion::cppStringToQString(room->getIdentifier()));
			// An identifier not in `listed` gives an empty Listed, hence the test of the model
			// before it is asked for its room.
			chats << (kept.model && kept.model->getMonitor() == room ? kept.chat : ChatCore::create(room));
			// The rooms come newest first: a first page is all the view needs to draw.
			if (inPages && !firstPagePosted && chats.size() == kFirstPage) {
				// The job holds its own copy of the page, so clear() leaves it whole. Rooms passed
				// over do not count: of 100 accepted, 40 go to resetChats() and 60 to
				// appendChats().
				toCore([chats](ChatList &list) { list.resetChats(chats); });
				chats.clear();
				firstPagePosted = true;
			}
		}
	}
	// One resetChats() is posted on either path, as it alone ends the list's updating state. With
	// 39 rooms it carries them all; with exactly 40, appendChats() gets an empty list and adds
	// nothing.
	if (firstPagePosted)
		toCore([chats, load](ChatList &list) { list.appendChats(chats, load); });
	else
		toCore([chats](ChatList &list) { list.resetChats(chats); });
}

// Three steps: the room is read here; the list, in its own thread, skips a room it shows or is
// already adding and gives its filter; the conversation is made here and listed in the list's.
void ChatListBridge::tryAddChatRoom(const std::shared_ptr<vantrope::Core> &core,
                                    const std::shared_ptr<vantrope::ChatRoom> &room, bool announce) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (!account || !room) return;
	// A room of another account is left to the load that follows a change of default account.
	if (room->getAccount() != account) {
		qCInfo(lcChat).noquote() << log("Chat room to add does not refer to current account, return");
		return;
	}
	// The same test by which onConferenceInfoReceived() takes rooms out, so a later message does
	// not bring a meeting's room back.
	if (room->getConferenceInfo()) {
		qCWarning(lcChat).noquote() << log("Chatroom to add is a conference, return");
		return;
	}
	// Read here so that the list compares strings and merely carries the room along, without
	// calling it from the GUI thread.
	const QString identifier = StringConversion::cppStringToQString(room->getIdentifier());
	toCore([account, room, identifier, announce](ChatList &list) {
		list.addRoomUnlessListed(account, room, identifier, announce);
	});
}

void ChatListBridge::makeChat(const std::shared_ptr<vantrope::Account> &account,
                              const std::shared_ptr<vantrope::ChatRoom> &room, const QString &identifier,
                              const QString &filter, bool announce) {
	QSharedPointer<ChatCore> chat;
	const std::string wanted = room->getIdentifier();
	// The library's filter is run again with the list's current text to learn whether the room
	// passes; without a match `chat` stays null.
	for (const auto &found : account->filterChatRooms(StringConversion::qStringToCppString(filter)))
		if (found && found->getIdentifier() == wanted) {
			chat = ChatCore::create(room);
			break;
		}
	if (!chat) qCInfo(lcChat).noquote() << log("Chat room to add does not match the current filter, return");
	// Sent with a null conversation too: the identifier, passed separately, lets addMadeChat()
	// clear its mark in mAdding.
	toCore([chat, identifier, announce](ChatList &list) { list.addMadeChat(chat, identifier, announce); });
}

//--------------------------------------------------------------------------------------------------
// The core's news.

void ChatListBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &,
                                             const std::shared_ptr<vantrope::Account> &) {
	// Goes through lUpdate so that reload() can merge it with a load under way and supply the
	// filter and the rows to keep.
	toCore([](ChatList &list) { emit list.lUpdate(); });
}

// Each incoming message comes one by one and again in a batch: the batch is enough.
void ChatListBridge::onMessagesReceived(const std::shared_ptr<vantrope::Core> &core,
                                        const std::shared_ptr<vantrope::ChatRoom> &room,
                                        const std::list<std::shared_ptr<vantrope::ChatMessage>> &) {
	tryAddChatRoom(core, room, false);
}

void ChatListBridge::onMessageSent(const std::shared_ptr<vantrope::Core> &core,
                                   const std::shared_ptr<vantrope::ChatRoom> &room,
                                   const std::shared_ptr<const vantrope::EventLog> &) {
	// Announced: if the room is new to the list, chatAdded is emitted, which a received message or
	// a reaction does not cause.
	tryAddChatRoom(core, room, true);
}

void ChatListBridge::onNewMessageReaction(const std::shared_ptr<vantrope::Core> &core,
                                          const std::shared_ptr<vantrope::ChatRoom> &room,
                                          const std::shared_ptr<vantrope::ChatMessage> &,
                                          const std::shared_ptr<const vantrope::ChatMessageReaction> &) {
	tryAddChatRoom(core, room, false);
}

void ChatListBridge::onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &core,
                                              const std::shared_ptr<const vantrope::ConferenceInfo> &) {
	QStringList meetings;
	// Goes through the rooms of the whole core, whatever their account, without looking at the
	// info received; leaveOut() ignores identifiers it does not list. A null core gives no rooms.
	for (const auto &room : core ? core->getChatRooms() : std::list<std::shared_ptr<vantrope::ChatRoom>>())
		if (room->getConferenceInfo()) meetings << StringConversion::cppStringToQString(room->getIdentifier());
	if (!meetings.isEmpty()) toCore([meetings](ChatList &list) { list.leaveOut(meetings); });
}

void ChatListBridge::onChatRoomStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                            const std::shared_ptr<vantrope::ChatRoom> &room,
                                            vantrope::ChatRoom::State state) {
	if (state != vantrope::ChatRoom::State::Created) return;
	// Announced when it is the pendingChatRoom, which addChatInList() clears once the room is
	// listed. Two null pointers would compare equal, but tryAddChatRoom() stops at a null room.
	tryAddChatRoom(core, room, room == CoreModel::getInstance()->pendingChatRoom);
}
