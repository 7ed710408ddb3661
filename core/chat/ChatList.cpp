#include "core/chat/ChatList.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

#include <QJSEngine>
#include <QTimer>

DEFINE_ABSTRACT_OBJECT(ChatList)

QSharedPointer<ChatList> ChatList::create() {
	QSharedPointer<ChatList> list(new ChatList(), &ThreadSanitizer::deleteLater);
	if (auto app = App::getInstance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

ChatList::ChatList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ChatList::~ChatList() {
	Thread::checkMainThread("~" + getClassName());
	if (mModelConnection) mModelConnection->invalidate();
	mModelConnection.reset();
}

void ChatList::setSelf(QSharedPointer<ChatList> me) {
	mModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	auto list = this;
	// Handlers in the SIP thread hold the connection weakly: the list may be going away meanwhile.
	const QWeakPointer<CoreConnection> weak = mModelConnection;
	mModelConnection->connectCoreSignal(&ChatList::lUpdate, [list]() { list->reload(); });
	if (CoreModel::getInstance()) {
		using Core = std::shared_ptr<vantrope::Core>;
		using Room = std::shared_ptr<vantrope::ChatRoom>;
		using Message = std::shared_ptr<vantrope::ChatMessage>;
		mModelConnection->connectModelSignal(&CoreModel::defaultAccountChanged,
		                                     [list, weak](const Core &, const std::shared_ptr<vantrope::Account> &) {
			                                     if (auto connection = weak.toStrongRef())
				                                     connection->postToCore([list]() { emit list->lUpdate(); });
		                                     });
		mModelConnection->connectModelSignal(
		    &CoreModel::messageReceived,
		    [list](const Core &core, const Room &room, const Message &) { list->tryAddChatRoom(core, room, false); });
		mModelConnection->connectModelSignal(&CoreModel::messagesReceived,
		                                     [list](const Core &core, const Room &room, const std::list<Message> &) {
			                                     list->tryAddChatRoom(core, room, false);
		                                     });
		mModelConnection->connectModelSignal(
		    &CoreModel::messageSent,
		    [list](const Core &core, const Room &room, const std::shared_ptr<const vantrope::EventLog> &) {
			    list->tryAddChatRoom(core, room, true);
		    });
		mModelConnection->connectModelSignal(&CoreModel::newMessageReaction,
		                                     [list](const Core &core, const Room &room, const Message &,
		                                            const std::shared_ptr<const vantrope::ChatMessageReaction> &) {
			                                     list->tryAddChatRoom(core, room, false);
		                                     });
		mModelConnection->connectModelSignal(
		    &CoreModel::chatRoomStateChanged,
		    [list](const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &room,
		           vantrope::ChatRoom::State state) {
			    if (state != vantrope::ChatRoom::State::Created) return;
			    list->tryAddChatRoom(core, room, room == CoreModel::getInstance()->pendingChatRoom);
		    });
	}
	connect(this, &ChatList::filterChanged, this, [this](QString filter) {
		mFilter = filter;
		publish();
		emit lUpdate();
	});
	emit lUpdate();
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
	mModelConnection->postToModel([this, filter]() { loadChatRooms(filter); });
}

void ChatList::loadChatRooms(const QString &filter) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<ChatCore>> chats;
	auto core = CoreModel::getInstance()->getCore();
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (account) {
		for (const auto &room : account->filterChatRooms(Utils::qStringToCppString(filter))) {
			const auto state = room->getState();
			QString subject = Utils::cppStringToQString(room->getSubject());
			QString kind = "group";
			if (subject.isEmpty()) {
				kind = "1-1";
				const auto peer = room->getPeerAddress();
				subject = peer ? Utils::cppStringToQString(peer->asStringUriOnly()) : QString("EMPTY");
			}
			const int number = static_cast<int>(state);
			if (number >= 1 && number <= 5 && number != 3) {
				qCWarning(lcChat).noquote()
				    << log(QStringLiteral("Chatroom %1 is in state %2, ignore it.").arg(subject).arg(number));
				continue;
			}
			qCInfo(lcChat).noquote() << log(QStringLiteral("Add %1 chatroom to list : %2").arg(kind, subject));
			chats << ChatCore::create(room);
		}
	}
	mModelConnection->postToCore([this, chats]() { resetChats(chats); });
}

void ChatList::resetChats(const QList<QSharedPointer<ChatCore>> &chats) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	for (const auto &item : std::as_const(mList))
		disconnectChat(qobject_cast<ChatCore *>(item.get()));
	beginResetModel();
	mList.clear();
	mHandles.clear();
	for (const auto &chat : chats) {
		connectChat(chat);
		mList << QSharedPointer<QObject>(chat);
	}
	endResetModel();
	publish();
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
		auto app = App::getInstance();
		auto accounts = app ? app->getAccountList() : nullptr;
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

void ChatList::tryAddChatRoom(const std::shared_ptr<vantrope::Core> &core,
                              const std::shared_ptr<vantrope::ChatRoom> &room, bool announce) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (!account || !room) return;
	if (room->getAccount() != account) {
		qCInfo(lcChat).noquote() << log("Chat room to add does not refer to current account, return");
		return;
	}
	if (room->getConferenceInfo()) {
		qCWarning(lcChat).noquote() << log("Chatroom to add is a conference, return");
		return;
	}
	QString filter;
	{
		QMutexLocker locker(&mPublishedMutex);
		filter = mPublishedFilter;
	}
	const std::string identifier = room->getIdentifier();
	bool matches = false;
	for (const auto &found : account->filterChatRooms(Utils::qStringToCppString(filter)))
		if (found && found->getIdentifier() == identifier) {
			matches = true;
			break;
		}
	if (!matches) {
		qCInfo(lcChat).noquote() << log("Chat room to add does not match the current filter, return");
		return;
	}
	if (findChatByIdentifier(Utils::cppStringToQString(identifier))) return;
	auto chat = ChatCore::create(room);
	mModelConnection->postToCore([this, chat, announce]() { addChatInList(chat, announce); });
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
	publish();
	if (announce) {
		mModelConnection->postToModel([]() { CoreModel::getInstance()->pendingChatRoom.reset(); });
		emit chatAdded(chat);
	}
	return true;
}

void ChatList::resetData() {
	ListProxy::resetData();
	mHandles.clear();
	publish();
}

bool ChatList::remove(QObject *item) {
	const bool removed = ListProxy::remove(item);
	if (removed) {
		mHandles.remove(qobject_cast<ChatCore *>(item));
		publish();
	}
	return removed;
}

void ChatList::publish() {
	QList<QSharedPointer<ChatCore>> chats;
	for (const auto &item : std::as_const(mList))
		if (auto chat = qSharedPointerObjectCast<ChatCore>(item)) chats << chat;
	QMutexLocker locker(&mPublishedMutex);
	mPublishedChats.swap(chats);
	mPublishedFilter = mFilter;
}

QSharedPointer<ChatCore> ChatList::findChatByIdentifier(const QString &identifier) const {
	QMutexLocker locker(&mPublishedMutex);
	for (const auto &chat : mPublishedChats)
		if (chat->getIdentifier() == identifier) return chat;
	return nullptr;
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
