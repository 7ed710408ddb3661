#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <memory>

class ChatCore;
class ChatGui;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class ChatRoom;
class Core;
} // namespace vantrope

// The conversations of the default account, in the order the library's filter gives them.
// A load takes its new conversations in row by row, by identifier; a room that becomes
// active later is appended. The first load of an empty list ends with its newest page,
// the other rooms appended after it.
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

signals:
	void lUpdate();
	void filterChanged(QString filter);
	void chatAdded(QSharedPointer<ChatCore> chatCore);

private:
	using CoreConnection = SafeConnection<ChatList, CoreModel>;
	// SIP thread.
	static constexpr int kFirstPage = 40;
	// `listed`: the conversations the list holds, by identifier, taken again for their rooms.
	void loadChatRooms(const QString &filter, bool inPages, int load,
	                   const QHash<QString, QSharedPointer<ChatCore>> &listed);
	// Reads the room only; reaches `list` through posts on `connection`.
	static void tryAddChatRoom(ChatList *list, const QWeakPointer<CoreConnection> &connection,
	                           const std::shared_ptr<vantrope::Core> &core,
	                           const std::shared_ptr<vantrope::ChatRoom> &room, bool announce);
	// GUI thread.
	void reload();
	void resetChats(const QList<QSharedPointer<ChatCore>> &chats);
	void appendChats(const QList<QSharedPointer<ChatCore>> &chats, int load);
	void connectChat(const QSharedPointer<ChatCore> &chat);
	void disconnectChat(ChatCore *chat);
	void refreshChatRow(ChatCore *chat);

	QString mFilter;
	// Rooms whose conversation the SIP thread is making: asked again meanwhile, they are skipped.
	QSet<QString> mAdding;
	// Counts the loads asked for: the rest of a first load is dropped once another is asked.
	int mLoad = 0;
	QSharedPointer<CoreConnection> mModelConnection;
	// The handle data() gave for each row, while the QML engine keeps it; rows that leave forget theirs.
	HandleCache<ChatCore, ChatGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
