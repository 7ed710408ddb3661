#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <memory>

class ChatCore;
class ChatGui;
class ChatListBridge;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class Account;
class ChatRoom;
} // namespace vantrope

// The conversations of the default account, in the order the library's filter gives them, read in
// the SIP thread by ChatListBridge. A load takes its new conversations in row by row, by identifier; a room that
// becomes active later is appended. The first load of an empty list ends with its newest page, the other rooms appended
// after it.
class ChatList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// Without `load`, the list stays empty until its first `lUpdate`.
	static QSharedPointer<ChatList> create(bool load = true);
	explicit ChatList(QObject *parent = nullptr);
	~ChatList() override;
	void setSelf(QSharedPointer<ChatList> me, bool load = true);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// GUI thread. False for an empty or listed conversation.
	bool addChatInList(QSharedPointer<ChatCore> chat, bool announce);
	// True from a reload request until its rows are in.
	bool isUpdating() const { return mIsUpdating; }
	bool wasLoaded() const { return mLoad > 0; }
	// GUI thread, like every read of the rows: the SIP thread asks for a look-up in a posted job.
	QSharedPointer<ChatCore> findChatByIdentifier(const QString &identifier) const;
	// GUI thread. The conversations of that room in every list alive, the application's and each
	// proxy's own: a view shows its proxy's, which the application's list does not hold.
	static QList<QSharedPointer<ChatCore>> findChatsEverywhere(const QString &identifier);
	int findChatIndex(ChatGui *chat) const;

	// What the bridge's jobs hand over, in this thread.
	// A load's conversations in place of the rows.
	void resetChats(const QList<QSharedPointer<ChatCore>> &chats);
	// The rest of a first load, unless a later load has replaced it.
	void appendChats(const QList<QSharedPointer<ChatCore>> &chats, int load);
	// A room the list may lack: its conversation is asked for unless it is listed or being made.
	void addRoomUnlessListed(const std::shared_ptr<vantrope::Account> &account,
	                         const std::shared_ptr<vantrope::ChatRoom> &room, const QString &identifier, bool announce);
	// The conversation asked for (null: the room does not pass the filter).
	void addMadeChat(const QSharedPointer<ChatCore> &chat, const QString &identifier, bool announce);
	// Conversations that are now a kept meeting's: they leave the list, as a load leaves them out.
	void leaveOut(const QStringList &identifiers);

signals:
	void lUpdate();
	void filterChanged(QString filter);
	void chatAdded(QSharedPointer<ChatCore> chatCore);

private:
	using CoreConnection = SafeConnection<ChatList, CoreModel>;
	void reload();
	void connectChat(const QSharedPointer<ChatCore> &chat);
	void disconnectChat(ChatCore *chat);
	void refreshChatRow(ChatCore *chat);

	QString mFilter;
	// Rooms whose conversation the SIP thread is making: asked again meanwhile, they are skipped.
	QSet<QString> mAdding;
	// Counts the loads asked for: the rest of a first load is dropped once another is asked.
	int mLoad = 0;
	QSharedPointer<CoreConnection> mModelConnection;
	std::shared_ptr<ChatListBridge> mBridge;
	// The handle data() gave for each row, while the QML engine keeps it; rows that leave forget theirs.
	HandleCache<ChatCore, ChatGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
