#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>
#include <functional>
#include <memory>

namespace vantrope {
class EventLog;
}
class ChatCore;
class ChatGui;
class ChatMessageCore;
class ChatMessageCoreBridge;
class ChatModel;
class CoreModel;
class EventLogCore;
class EventLogGui;
class EventLogListBridge;
template <class A, class B> class SafeConnection;

// One conversation's timeline, newest first: pages read from the room's history in the
// SIP thread (EventLogListBridge) and appended after the last row, new events of the room
// inserted at row 0. Searching and look-ups are in EventLogListSearch.cpp.
class EventLogList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	using Batch = QList<QSharedPointer<EventLogCore>>;

	static QSharedPointer<EventLogList> create();
	explicit EventLogList(QObject *parent = nullptr);
	~EventLogList() override;
	void setSelf(QSharedPointer<EventLogList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// The conversation whose history is shown, null for none; its new events and the
	// clearing of its history follow at once.
	void setChatGui(ChatGui *chat);
	void setChatCore(QSharedPointer<ChatCore> chat);
	// One handle owned by the script engine while the conversation stays, null without one.
	ChatGui *getChatGui() const;
	QSharedPointer<ChatCore> getChatCore() const { return mChat; }
	void setDisplayItemsStep(int step);
	int getDisplayItemsStep() const { return mDisplayStep; }
	void displayMore();
	QSharedPointer<EventLogCore> getEventAt(int row) const;
	// The row handle of `event`, the one data() gives.
	EventLogGui *getHandle(const QSharedPointer<EventLogCore> &event) const;
	// The handles of `event`'s row are forgotten, made again at the next read: a delegate that lets
	// its row go lets them go too, where thousands of scrolled rows kept theirs while loaded.
	void releaseHandles(const QSharedPointer<EventLogCore> &event);

	// New events of the room, inserted at the top one after the other.
	void insertEvent(const Batch &events);

	// Look-ups; the answers come as signals.
	void findIndexCorrespondingToFilter(const QString &filter, int startIndex, bool forward, bool isFirstResearch);
	void findChatMessageById(const QString &messageId);
	int findFirstUnreadIndex() const;

	// What the bridge's jobs hand over, in this thread.
	// The first page, in place of the rows.
	void showFirstPage(const Batch &batch);
	// A page appended after the last row.
	void appendPage(const Batch &batch);
	// A page appended by a load up to `target` (null: none could be made).
	void appendPageUpTo(const Batch &batch, const std::shared_ptr<vantrope::EventLog> &target);
	// `fresh` in place of `row`, whose message was edited.
	void applyRebuilt(const QSharedPointer<EventLogCore> &row, const QSharedPointer<EventLogCore> &fresh, bool isLast);
	// What the router tells of a row's message, by its bridge (null: the whole room was read).
	void onRoutedChange(const ChatMessageCoreBridge *message, int change);
	void reportSearchResult(const std::shared_ptr<vantrope::EventLog> &found);
	// `found`, beyond the rows, is being loaded: its row is told once it is in.
	void reportFoundById(const std::shared_ptr<vantrope::EventLog> &found);

signals:
	void lUpdate();
	void modelUpdated();
	void eventInsertedByUser(int index);
	void messageWithFilterFound(int index);
	void foundMessagById(int index);
	void chatGuiChanged();
	void displayItemsStepChanged();
	void messagesLoadedUpTo(std::shared_ptr<vantrope::EventLog> event);

private:
	using CoreModelConnection = SafeConnection<EventLogList, CoreModel>;
	void reload();
	// The room's model of the bound conversation, null when none.
	std::shared_ptr<ChatModel> currentChatModel() const;
	// Runs `step` now, or once the reload under way has ended.
	void whenIdle(std::function<void()> step);
	void connectItem(const QSharedPointer<EventLogCore> &event);
	void disconnectItem(const QSharedPointer<EventLogCore> &event);
	void add(const Batch &batch);
	void replace(const QSharedPointer<EventLogCore> &oldEvent, const QSharedPointer<EventLogCore> &newEvent);
	void rebuild(const QSharedPointer<EventLogCore> &event);
	// GUI thread: the row of the entry holding `event`, -1 when none.
	int rowOfEvent(const std::shared_ptr<const vantrope::EventLog> &event) const;
	std::shared_ptr<vantrope::EventLog> oldestLoadedEvent() const;
	// Calls `handler` once, with the first load that brings `target` (or none).
	void onceLoaded(const std::shared_ptr<vantrope::EventLog> &target,
	                std::function<void(const std::shared_ptr<vantrope::EventLog> &)> handler);
	void applySearchRow(int row);

	QSharedPointer<ChatCore> mChat;
	QSharedPointer<CoreModelConnection> mConnection;
	int mDisplayStep = 0;
	QSharedPointer<EventLogCore> mLastSearchResult;
	HandleCache<EventLogCore, EventLogGui> mHandles;
	HandleCache<ChatCore, ChatGui> mChatHandle;
	std::shared_ptr<EventLogListBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
