/*
 * Keeps the rows of a conversation list in the GUI thread and leaves the reading of rooms to
 * ChatListBridge, in the SIP thread. A load starts at lUpdate, goes through reload() and
 * loadChatRooms(), and comes back in resetChats(), followed by appendChats() when a first load is
 * split. A single room goes from addRoomUnlessListed() to makeChat() and back to addMadeChat().
 * mIsUpdating, mLoad and mAdding keep these round trips from overlapping. Lists are made with
 * create(), since setSelf() sets up the connection and the bridge that the jobs travel by.
 */
#include "core/chat/ChatList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/TopLevelLists.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatListBridge.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"

#include <QJSEngine>
#include <QTimer>

DEFINE_ABSTRACT_OBJECT(ChatList)

QSharedPointer<ChatList> ChatList::create(bool load) {
	QSharedPointer<ChatList> list(new ChatList(), &ThreadSanitizer::deleteLater);
	// The move comes before setSelf(), which wires the list and may emit the first lUpdate. That
	// wiring needs the shared pointer, which does not exist yet in the constructor.
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list, load);
	return list;
}

namespace {
// GUI thread.
QList<ChatList *> &liveLists() {
	// Raw pointers, not owned: the constructor appends and the destructor removes, both after
	// checkMainThread(), so there is no lock.
	static QList<ChatList *> lists;
	return lists;
}
} // namespace

ChatList::ChatList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	// Otherwise the QML engine could take the list for its own and collect it while shared
	// pointers still hold it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
	liveLists().append(this);
}

ChatList::~ChatList() {
	Thread::checkMainThread("~" + getClassName());
	liveLists().removeOne(this);
	if (mModelConnection) mModelConnection->invalidate();
	mModelConnection.reset();
}

void ChatList::setSelf(QSharedPointer<ChatList> me, bool load) {
	// The bridge gets a weak reference and so does not keep the connection alive. Both must exist
	// before the signals below are wired to them.
	mModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	mBridge = makeBridge<ChatListBridge>(mModelConnection.toWeakRef());
	auto list = this;
	mModelConnection->connectCoreSignal(&ChatList::lUpdate, [list]() { list->reload(); });
	if (CoreModel::getInstance()) {
		mModelConnection->connectModelSignal(&CoreModel::defaultAccountChanged,
		                                     onBridge(mBridge, &ChatListBridge::onDefaultAccountChanged));
		mModelConnection->connectModelSignal(&CoreModel::messagesReceived,
		                                     onBridge(mBridge, &ChatListBridge::onMessagesReceived));
		mModelConnection->connectModelSignal(&CoreModel::messageSent,
		                                     onBridge(mBridge, &ChatListBridge::onMessageSent));
		mModelConnection->connectModelSignal(&CoreModel::newMessageReaction,
		                                     onBridge(mBridge, &ChatListBridge::onNewMessageReaction));
		mModelConnection->connectModelSignal(&CoreModel::chatRoomStateChanged,
		                                     onBridge(mBridge, &ChatListBridge::onChatRoomStateChanged));
		mModelConnection->connectModelSignal(&CoreModel::conferenceInfoReceived,
		                                     onBridge(mBridge, &ChatListBridge::onConferenceInfoReceived));
	}
	// A filter set during a load is not lost: reload() copies mFilter when it starts. With "a" and
	// then "ab" set while rows are awaited, one further load runs, with "ab".
	connect(this, &ChatList::filterChanged, this, [this](QString filter) {
		mFilter = filter;
		emit lUpdate();
	});
	// Comes last: lUpdate has no effect until the connection above listens to it.
	if (load) emit lUpdate();
}

QVariant ChatList::data(const QModelIndex &index, int role) const {
	// Role 0 is Qt::DisplayRole; other roles, and indexes of another model or out of range, give
	// an empty QVariant.
	if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 ||
	    index.row() >= rowCount() || role != 0)
		return QVariant();
	auto chat = qSharedPointerObjectCast<ChatCore>(mList.at(index.row()));
	if (!chat) return QVariant();
	return QVariant::fromValue(static_cast<QObject *>(mHandles.get(chat)));
}

// Any number of requests during a load give one more load, once its rows are in.
void ChatList::reload() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Each request made during a load adds a connection. Once resetChats() has cleared
	// mIsUpdating, the first slot called drops them all, itself included, and emits one lUpdate:
	// three requests give one load.
	if (mIsUpdating) {
		connect(this, &ListProxy::isUpdatingChanged, this, [this]() {
			if (mIsUpdating) return;
			disconnect(this, &ListProxy::isUpdatingChanged, this, nullptr);
			emit lUpdate();
		});
		return;
	}
	mIsUpdating = true;
	emit isUpdatingChanged();
	const QString filter = mFilter;
	// Pages are for an empty list: with rows already showing, a first page of 40 would push the
	// others out until the rest came.
	const bool inPages = mList.isEmpty();
	// Makes this load the current one: a remainder still on its way as load 1 is dropped by
	// appendChats() when mLoad is 2.
	const int load = ++mLoad;
	// A reload keeps the conversations it finds again: they follow their rooms already, and making
	// them anew is most of a reload's time.
	QHash<QString, ChatListBridge::Listed> listed;
	for (const auto &item : std::as_const(mList))
		if (auto chat = qSharedPointerObjectCast<ChatCore>(item))
			listed.insert(chat->getIdentifier(), {chat, chat->getModel()});
	toBridge(mModelConnection, mBridge, [filter, inPages, load, listed](ChatListBridge &bridge) {
		bridge.loadChatRooms(filter, inPages, load, listed);
	});
}

// The rest of a first load, unless a later load has replaced it; a room added meanwhile stays once.
void ChatList::appendChats(const QList<QSharedPointer<ChatCore>> &chats, int load) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (load != mLoad) return;
	QSet<QString> listed;
	for (const auto &item : std::as_const(mList))
		if (auto *chat = qobject_cast<ChatCore *>(item.get())) listed.insert(chat->getIdentifier());
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(chats.size());
	for (const auto &chat : chats) {
		if (listed.contains(chat->getIdentifier())) continue;
		connectChat(chat);
		rows << QSharedPointer<QObject>(chat);
	}
	if (!rows.isEmpty()) appendItems(rows);
}

void ChatList::resetChats(const QList<QSharedPointer<ChatCore>> &chats) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(chats.size());
	for (const auto &chat : chats) {
		// Asked before reloadItems() takes the rows in: a kept conversation is already connected,
		// and a second connectChat() would run its slots twice.
		if (!findItem(chat.get())) connectChat(chat);
		rows << QSharedPointer<QObject>(chat);
	}
	// The conversations that left may live on elsewhere, so their signals are cut from this list
	// and their handles dropped.
	for (const auto &left : reloadItems(rows, &ChatCore::getIdentifier)) {
		auto *chat = qobject_cast<ChatCore *>(left.get());
		disconnectChat(chat);
		mHandles.remove(chat);
	}
	// Done once the rows are in: the signal can start the load that waited in reload(), which then
	// finds them in mList to keep.
	if (mIsUpdating) {
		mIsUpdating = false;
		emit isUpdatingChanged();
	}
}

// To be called once per listed conversation and undone by disconnectChat(). The slots hold a raw
// pointer, since a shared one stored in the chat's own connections would keep it alive.
void ChatList::connectChat(const QSharedPointer<ChatCore> &chat) {
	ChatCore *core = chat.get();
	connect(
	    core, &ChatCore::deleted, this,
	    [this, core]() {
		    disconnectChat(core);
		    remove(core);
	    },
	    Qt::SingleShotConnection);
	connect(core, &ChatCore::unreadMessagesCountChanged, this, [this, core]() {
		refreshChatRow(core);
		// The row is refreshed in any case; the account is asked only when it exists and is
		// registered.
		auto lists = TopLevelLists::getInstance();
		auto accounts = lists ? lists->getAccountList() : nullptr;
		auto account = accounts ? accounts->getDefaultAccountCore() : nullptr;
		if (account && account->getRegistrationState() == VantropeEnums::RegistrationState::Ok)
			emit account->lRefreshNotifications();
	});
	connect(core, &ChatCore::lastUpdatedTimeChanged, this, [this, core]() { refreshChatRow(core); });
	connect(core, &ChatCore::lastMessageChanged, this, [this, core]() { refreshChatRow(core); });
}

// The slots are lambdas, which disconnect() cannot name, so whatever this list receives from each
// signal is dropped.
void ChatList::disconnectChat(ChatCore *chat) {
	if (!chat) return;
	disconnect(chat, &ChatCore::deleted, this, nullptr);
	disconnect(chat, &ChatCore::unreadMessagesCountChanged, this, nullptr);
	disconnect(chat, &ChatCore::lastUpdatedTimeChanged, this, nullptr);
	disconnect(chat, &ChatCore::lastMessageChanged, this, nullptr);
}

void ChatList::refreshChatRow(ChatCore *chat) {
	// The row is looked up when the timer fires, as rows can move or leave before then. The empty
	// role list means that any role may have changed.
	QTimer::singleShot(0, this, [this, chat]() {
		int row = -1;
		if (!findItem(chat, &row)) return;
		const QModelIndex changed = index(row, 0);
		emit dataChanged(changed, changed, {});
	});
}

void ChatList::addRoomUnlessListed(const std::shared_ptr<vantrope::Account> &account,
                                   const std::shared_ptr<vantrope::ChatRoom> &room, const QString &identifier,
                                   bool announce) {
	if (mAdding.contains(identifier) || findChatByIdentifier(identifier)) return;
	// Marked before the job is posted, so a second event for the same room stops above.
	// addMadeChat() takes the mark off, also for a null conversation, or the room could not be
	// asked for again.
	mAdding.insert(identifier);
	toBridge(mModelConnection, mBridge,
	         [account, room, identifier, filter = mFilter, announce](ChatListBridge &bridge) {
		         bridge.makeChat(account, room, identifier, filter, announce);
	         });
}

void ChatList::leaveOut(const QStringList &identifiers) {
	for (const auto &identifier : identifiers)
		if (auto chat = findChatByIdentifier(identifier)) {
			disconnectChat(chat.get());
			remove(chat);
		}
}

void ChatList::addMadeChat(const QSharedPointer<ChatCore> &chat, const QString &identifier, bool announce) {
	mAdding.remove(identifier);
	if (chat) addChatInList(chat, announce);
}

bool ChatList::addChatInList(QSharedPointer<ChatCore> chat, bool announce) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!chat) return false;
	if (chat->getIdentifier().isEmpty()) {
		qCWarning(lcChat).noquote() << "ChatRoom with invalid identifier cannot be added to the list, return";
		return false;
	}
	// Checked again here because a load may have listed the room while its conversation was being
	// made.
	if (findChatByIdentifier(chat->getIdentifier())) return false;
	connectChat(chat);
	qCInfo(lcChat).noquote() << "Add ChatRoom" << chat->getTitle();
	appendItem(QSharedPointer<QObject>(chat));
	if (announce) {
		// onChatRoomStateChanged() compares pendingChatRoom in the SIP thread, so it is cleared
		// there too.
		mModelConnection->postToModel([](CoreModel &model) { model.pendingChatRoom.reset(); });
		emit chatAdded(chat);
	}
	return true;
}

QSharedPointer<ChatCore> ChatList::findChatByIdentifier(const QString &identifier) const {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	for (const auto &item : std::as_const(mList))
		if (auto chat = qSharedPointerObjectCast<ChatCore>(item); chat && chat->getIdentifier() == identifier)
			return chat;
	return nullptr;
}

QList<QSharedPointer<ChatCore>> ChatList::findChatsEverywhere(const QString &identifier) {
	Thread::checkMainThread("ChatList::findChatsEverywhere");
	QList<QSharedPointer<ChatCore>> found;
	// Lists can hold separate conversations for one room, and each is returned; one shared by two
	// lists is returned once.
	for (const auto *list : std::as_const(liveLists()))
		if (auto chat = list->findChatByIdentifier(identifier); chat && !found.contains(chat)) found << chat;
	return found;
}

int ChatList::findChatIndex(ChatGui *chat) const {
	if (!chat || !chat->getCore()) return -1;
	// Compared by identifier, not by address, so a handle from another list finds the same room's
	// row here.
	const QString identifier = chat->getCore()->getIdentifier();
	for (int row = 0; row < mList.size(); ++row) {
		auto core = qobject_cast<ChatCore *>(mList.at(row).get());
		if (core && core->getIdentifier() == identifier) return row;
	}
	return -1;
}
