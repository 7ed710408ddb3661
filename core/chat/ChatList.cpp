#include "core/chat/ChatList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/TopLevelLists.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

#include <QJSEngine>
#include <QTimer>

DEFINE_ABSTRACT_OBJECT(ChatList)

namespace {
// The log prefix of the list in the SIP thread, where the list itself is not to be read.
QString sipLog(const QString &text) {
	return QStringLiteral("[ChatList]: %1").arg(text);
}
} // namespace

QSharedPointer<ChatList> ChatList::create(bool load) {
	QSharedPointer<ChatList> list(new ChatList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list, load);
	return list;
}

namespace {
// GUI thread.
QList<ChatList *> &liveLists() {
	static QList<ChatList *> lists;
	return lists;
}
} // namespace

ChatList::ChatList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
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
	mModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	auto list = this;
	// Handlers in the SIP thread hold the connection weakly and touch the list only inside what they
	// post: the list may be going away meanwhile.
	const QWeakPointer<CoreConnection> weak = mModelConnection;
	mModelConnection->connectCoreSignal(&ChatList::lUpdate, [list]() { list->reload(); });
	if (CoreModel::getInstance()) {
		using Core = std::shared_ptr<vantrope::Core>;
		using Room = std::shared_ptr<vantrope::ChatRoom>;
		using Message = std::shared_ptr<vantrope::ChatMessage>;
		mModelConnection->connectModelSignal(
		    &CoreModel::defaultAccountChanged, [list, weak](const Core &, const std::shared_ptr<vantrope::Account> &) {
			    CoreConnection::postToCoreIfAlive(weak, [list]() { emit list->lUpdate(); });
		    });
		// Each incoming message comes one by one and again in a batch: the batch is enough.
		mModelConnection->connectModelSignal(
		    &CoreModel::messagesReceived, [list, weak](const Core &core, const Room &room, const std::list<Message> &) {
			    tryAddChatRoom(list, weak, core, room, false);
		    });
		mModelConnection->connectModelSignal(
		    &CoreModel::messageSent,
		    [list, weak](const Core &core, const Room &room, const std::shared_ptr<const vantrope::EventLog> &) {
			    tryAddChatRoom(list, weak, core, room, true);
		    });
		mModelConnection->connectModelSignal(
		    &CoreModel::newMessageReaction, [list, weak](const Core &core, const Room &room, const Message &,
		                                                 const std::shared_ptr<const vantrope::ChatMessageReaction> &) {
			    tryAddChatRoom(list, weak, core, room, false);
		    });
		mModelConnection->connectModelSignal(
		    &CoreModel::chatRoomStateChanged,
		    [list, weak](const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &room,
		                 vantrope::ChatRoom::State state) {
			    if (state != vantrope::ChatRoom::State::Created) return;
			    tryAddChatRoom(list, weak, core, room, room == CoreModel::getInstance()->pendingChatRoom);
		    });
	}
	connect(this, &ChatList::filterChanged, this, [this](QString filter) {
		mFilter = filter;
		emit lUpdate();
	});
	if (load) emit lUpdate();
}

QVariant ChatList::data(const QModelIndex &index, int role) const {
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
	const bool inPages = mList.isEmpty();
	const int load = ++mLoad;
	// A reload keeps the conversations it finds again: they follow their rooms already, and making
	// them anew is most of a reload's time.
	QHash<QString, QSharedPointer<ChatCore>> listed;
	for (const auto &item : std::as_const(mList))
		if (auto chat = qSharedPointerObjectCast<ChatCore>(item)) listed.insert(chat->getIdentifier(), chat);
	mModelConnection->postToModel(
	    [this, filter, inPages, load, listed]() { loadChatRooms(filter, inPages, load, listed); });
}

void ChatList::loadChatRooms(const QString &filter, bool inPages, int load,
                             const QHash<QString, QSharedPointer<ChatCore>> &listed) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<ChatCore>> chats;
	bool firstPagePosted = false;
	auto core = CoreModel::getInstance()->getCore();
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (account) {
		for (const auto &room : account->filterChatRooms(StringConversion::qStringToCppString(filter))) {
			const auto state = room->getState();
			QString subject = StringConversion::cppStringToQString(room->getSubject());
			QString kind = "group";
			if (subject.isEmpty()) {
				kind = "1-1";
				const auto peer = room->getPeerAddress();
				subject = peer ? StringConversion::cppStringToQString(peer->asStringUriOnly()) : QString("EMPTY");
			}
			const int number = static_cast<int>(state);
			if (number >= 1 && number <= 5 && number != 3) {
				qCWarning(lcChat).noquote()
				    << log(QStringLiteral("Chatroom %1 is in state %2, ignore it.").arg(subject).arg(number));
				continue;
			}
			qCInfo(lcChat).noquote() << log(QStringLiteral("Add %1 chatroom to list : %2").arg(kind, subject));
			// Only the model is read here, which lives in this thread; a room deleted and made again
			// under the same identifier gets a new conversation.
			const auto kept = listed.value(StringConversion::cppStringToQString(room->getIdentifier()));
			const auto model = kept ? kept->getModel() : nullptr;
			chats << (model && model->getMonitor() == room ? kept : ChatCore::create(room));
			// The rooms come newest first: a first page is all the view needs to draw.
			if (inPages && !firstPagePosted && chats.size() == kFirstPage) {
				mModelConnection->postToCore([this, chats]() { resetChats(chats); });
				chats.clear();
				firstPagePosted = true;
			}
		}
	}
	if (firstPagePosted)
		mModelConnection->postToCore([this, chats, load]() { appendChats(chats, load); });
	else
		mModelConnection->postToCore([this, chats]() { resetChats(chats); });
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
		if (!findItem(chat.get())) connectChat(chat);
		rows << QSharedPointer<QObject>(chat);
	}
	for (const auto &left : reloadItems(rows, &ChatCore::getIdentifier)) {
		auto *chat = qobject_cast<ChatCore *>(left.get());
		disconnectChat(chat);
		mHandles.remove(chat);
	}
	if (mIsUpdating) {
		mIsUpdating = false;
		emit isUpdatingChanged();
	}
}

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
		auto lists = TopLevelLists::getInstance();
		auto accounts = lists ? lists->getAccountList() : nullptr;
		auto account = accounts ? accounts->getDefaultAccountCore() : nullptr;
		if (account && account->getRegistrationState() == VantropeEnums::RegistrationState::Ok)
			emit account->lRefreshNotifications();
	});
	connect(core, &ChatCore::lastUpdatedTimeChanged, this, [this, core]() { refreshChatRow(core); });
	connect(core, &ChatCore::lastMessageChanged, this, [this, core]() { refreshChatRow(core); });
}

void ChatList::disconnectChat(ChatCore *chat) {
	if (!chat) return;
	disconnect(chat, &ChatCore::deleted, this, nullptr);
	disconnect(chat, &ChatCore::unreadMessagesCountChanged, this, nullptr);
	disconnect(chat, &ChatCore::lastUpdatedTimeChanged, this, nullptr);
	disconnect(chat, &ChatCore::lastMessageChanged, this, nullptr);
}

void ChatList::refreshChatRow(ChatCore *chat) {
	QTimer::singleShot(0, this, [this, chat]() {
		int row = -1;
		if (!findItem(chat, &row)) return;
		const QModelIndex changed = index(row, 0);
		emit dataChanged(changed, changed, {});
	});
}

// Three steps: the room is read in the SIP thread; the list, in its own thread, skips a room it
// shows or is already adding and gives its filter; the conversation is made in the SIP thread and
// listed in the list's.
void ChatList::tryAddChatRoom(ChatList *list, const QWeakPointer<CoreConnection> &connection,
                              const std::shared_ptr<vantrope::Core> &core,
                              const std::shared_ptr<vantrope::ChatRoom> &room, bool announce) {
	Thread::checkSipThread(sipLog(Q_FUNC_INFO));
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (!account || !room) return;
	if (room->getAccount() != account) {
		qCInfo(lcChat).noquote() << sipLog("Chat room to add does not refer to current account, return");
		return;
	}
	if (room->getConferenceInfo()) {
		qCWarning(lcChat).noquote() << sipLog("Chatroom to add is a conference, return");
		return;
	}
	const QString identifier = StringConversion::cppStringToQString(room->getIdentifier());
	CoreConnection::postToCoreIfAlive(connection, [list, account, room, identifier, announce]() {
		if (list->mAdding.contains(identifier) || list->findChatByIdentifier(identifier)) return;
		list->mAdding.insert(identifier);
		const QString filter = list->mFilter;
		list->mModelConnection->postToModel([list, account, room, identifier, filter, announce]() {
			QSharedPointer<ChatCore> chat;
			const std::string wanted = room->getIdentifier();
			for (const auto &found : account->filterChatRooms(StringConversion::qStringToCppString(filter)))
				if (found && found->getIdentifier() == wanted) {
					chat = ChatCore::create(room);
					break;
				}
			if (!chat) qCInfo(lcChat).noquote() << sipLog("Chat room to add does not match the current filter, return");
			list->mModelConnection->postToCore([list, chat, identifier, announce]() {
				list->mAdding.remove(identifier);
				if (chat) list->addChatInList(chat, announce);
			});
		});
	});
}

bool ChatList::addChatInList(QSharedPointer<ChatCore> chat, bool announce) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!chat) return false;
	if (chat->getIdentifier().isEmpty()) {
		qCWarning(lcChat).noquote() << "ChatRoom with invalid identifier cannot be added to the list, return";
		return false;
	}
	if (findChatByIdentifier(chat->getIdentifier())) return false;
	connectChat(chat);
	qCInfo(lcChat).noquote() << "Add ChatRoom" << chat->getTitle();
	appendItem(QSharedPointer<QObject>(chat));
	if (announce) {
		mModelConnection->postToModel([]() { CoreModel::getInstance()->pendingChatRoom.reset(); });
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
	for (const auto *list : std::as_const(liveLists()))
		if (auto chat = list->findChatByIdentifier(identifier); chat && !found.contains(chat)) found << chat;
	return found;
}

int ChatList::findChatIndex(ChatGui *chat) const {
	if (!chat || !chat->getCore()) return -1;
	const QString identifier = chat->getCore()->getIdentifier();
	for (int row = 0; row < mList.size(); ++row) {
		auto core = qobject_cast<ChatCore *>(mList.at(row).get());
		if (core && core->getIdentifier() == identifier) return row;
	}
	return -1;
}
