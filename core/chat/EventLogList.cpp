/*
 * Keeps the rows of one conversation's timeline in step with its history. Binding a conversation
 * triggers reload(), which asks the bridge for a first page; the answer comes back through
 * showFirstPage, and displayMore adds further pages at the end. mIsUpdating is true from the start
 * of a reload until its rows are in, and whenIdle holds other steps back meanwhile. Changes to a
 * message arrive either from the router or from signals connected per row, and end in a removal, a
 * rebuilt entry or a new unread count.
 */
#include "core/chat/EventLogList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageRouter.h"
#include "core/chat/EventLogCore.h"
#include "core/chat/EventLogGui.h"
#include "core/chat/EventLogListBridge.h"
#include "model/chat/ChatModel.h"
#include "model/chat/EventLogModel.h"
#include "model/core/CoreModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(EventLogList)

QSharedPointer<EventLogList> EventLogList::create() {
	QSharedPointer<EventLogList> list(new EventLogList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

EventLogList::EventLogList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

EventLogList::~EventLogList() {
	Thread::checkMainThread("~" + getClassName());
}

void EventLogList::setSelf(QSharedPointer<EventLogList> me) {
	mConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	// The bridge gets a weak reference, so it does not keep the connection alive.
	mBridge = makeBridge<EventLogListBridge>(mConnection.toWeakRef());
	mConnection->connectCoreSignal(&EventLogList::lUpdate, [this]() { reload(); });
	// The first load is asked for here, after the connection above is in place. Without a
	// conversation it ends at once with an empty list.
	emit lUpdate();
}

QHash<int, QByteArray> EventLogList::roleNames() const {
	return {{0, "modelData"}, {1, "eventType"}};
}

QVariant EventLogList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= mList.size()) return {};
	const auto event = mList.at(index.row()).objectCast<EventLogCore>();
	if (!event) return {};
	if (role == 0) return QVariant::fromValue(mHandles.get(event));
	if (role != 1) return {};
	// The first match decides: a message or a call is told by the object it carries, and what
	// remains is a notice, split by whether it concerns ephemeral messages.
	if (event->getChatMessageCore()) return QStringLiteral("chatMessage");
	if (event->getCallHistoryCore()) return QStringLiteral("callLog");
	if (event->isEphemeralRelated()) return QStringLiteral("ephemeralEvent");
	return QStringLiteral("event");
}

QSharedPointer<EventLogCore> EventLogList::getEventAt(int row) const {
	return getAt(row).objectCast<EventLogCore>();
}

//--------------------------------------------------------------------------------------------------
// Binding and paging.

void EventLogList::setChatGui(ChatGui *chat) {
	setChatCore(chat ? chat->getSharedCore() : nullptr);
}

void EventLogList::setChatCore(QSharedPointer<ChatCore> chat) {
	if (mChat == chat) return;
	// The former conversation may live on elsewhere, and its new events must not enter the
	// timeline of the next one.
	if (mChat) {
		disconnect(mChat.get(), &ChatCore::eventsInserted, this, nullptr);
		disconnect(mChat.get(), &ChatCore::eventListCleared, this, nullptr);
	}
	mChat = std::move(chat);
	if (mChat) {
		connect(mChat.get(), &ChatCore::eventListCleared, this, [this]() {
			// The messages may outlive their rows, so they are cut off before the rows go.
			for (const auto &item : std::as_const(mList))
				disconnectItem(item.objectCast<EventLogCore>());
			resetData();
			mHandles.clear();
		});
		connect(mChat.get(), &ChatCore::eventsInserted, this, &EventLogList::insertEvent);
	}
	emit lUpdate();
	emit chatGuiChanged();
}

EventLogGui *EventLogList::getHandle(const QSharedPointer<EventLogCore> &event) const {
	return mHandles.get(event);
}

void EventLogList::releaseHandles(const QSharedPointer<EventLogCore> &event) {
	if (!event) return;
	mHandles.remove(event.get());
	event->releaseChatMessageGui();
}

ChatGui *EventLogList::getChatGui() const {
	return mChatHandle.current(mChat);
}

std::shared_ptr<ChatModel> EventLogList::currentChatModel() const {
	return mChat ? mChat->getModel() : nullptr;
}

void EventLogList::setDisplayItemsStep(int step) {
	if (mDisplayStep == step) return;
	mDisplayStep = step;
	emit displayItemsStepChanged();
}

void EventLogList::whenIdle(std::function<void()> step) {
	if (!mIsUpdating) {
		step();
		return;
	}
	// The first waiting step runs; the others wait no more and are dropped.
	connect(this, &ListProxy::isUpdatingChanged, this, [this, step]() {
		// The signal marks both the start and the end of a reload, and only the end lets the step
		// run.
		if (mIsUpdating) return;
		// Disconnected before the step runs, because the step may itself start a reload and emit
		// the same signal.
		disconnect(this, &ListProxy::isUpdatingChanged, this, nullptr);
		step();
	});
}

void EventLogList::reload() {
	Thread::checkMainThread(log("reload"));
	// Just one first page is read at a time, so a request that comes in between goes through
	// whenIdle and starts again from lUpdate.
	if (mIsUpdating) {
		whenIdle([this]() { emit lUpdate(); });
		return;
	}
	mIsUpdating = true;
	emit isUpdatingChanged();
	for (const auto &item : std::as_const(mList))
		disconnectItem(item.objectCast<EventLogCore>());
	const auto chatModel = currentChatModel();
	if (chatModel) {
		// The job takes the model and the step by value, so it need not read this list's members
		// from the SIP thread. The old rows stay visible, and mIsUpdating stays true past this
		// return, until showFirstPage puts the new rows in.
		toBridge(mConnection, mBridge,
		         [chatModel, step = mDisplayStep](EventLogListBridge &bridge) { bridge.firstPage(chatModel, step); });
		return;
	}
	// With no conversation there is nothing to wait for, so the reload ends here with the same
	// signals that showFirstPage sends.
	resetData();
	mIsUpdating = false;
	emit isUpdatingChanged();
	emit modelUpdated();
}

void EventLogList::onRoutedChange(const ChatMessageCoreBridge *message, int change) {
	using Change = ChatMessageRouter::Change;
	// These two changes touch no row, so they are dealt with before the look-up; that also covers
	// a null message, which could match none.
	if (Change(change) == Change::Read || Change(change) == Change::Retracted) {
		if (mChat) emit mChat->lUpdateUnreadCount();
		return;
	}
	QSharedPointer<EventLogCore> event;
	for (const auto &item : std::as_const(mList)) {
		auto entry = item.objectCast<EventLogCore>();
		const auto entryMessage = entry ? entry->getChatMessageCore() : nullptr;
		// The router knows a message by its bridge, so the row is found by comparing bridge
		// pointers.
		if (entryMessage && message && entryMessage->getBridge().get() == message) {
			event = entry;
			break;
		}
	}
	// A row that left meanwhile, with a reload or a change of conversation, is no news.
	if (!event) return;
	if (Change(change) == Change::Edited) {
		rebuild(event);
		return;
	}
	// Any change not dealt with above takes the row out, and the conversation is asked to look up
	// its last message again.
	if (mChat) emit mChat->lUpdateLastMessage();
	ListProxy::remove(event.get());
}

void EventLogList::showFirstPage(const Batch &batch) {
	// Removed and inserted rather than reset: a view that reuses its delegates keeps the ones of
	// the rows that go for the rows that come, where a reset would make them all again.
	if (!mList.isEmpty()) {
		beginRemoveRows(QModelIndex(), 0, int(mList.size()) - 1);
		mList.clear();
		endRemoveRows();
	}
	mHandles.clear();
	for (const auto &event : batch)
		connectItem(event);
	// An empty batch would announce a range ending at row -1, so it is skipped; a batch of 20
	// announces rows 0 to 19.
	if (!batch.isEmpty()) {
		beginInsertRows(QModelIndex(), 0, int(batch.size()) - 1);
		for (const auto &event : batch)
			mList.append(event);
		endInsertRows();
	}
	// The flag falls after the rows are in, since a displayMore waiting in whenIdle runs at this
	// signal and takes rowCount() as the number already loaded.
	if (mIsUpdating) {
		mIsUpdating = false;
		emit isUpdatingChanged();
	}
	emit modelUpdated();
}

void EventLogList::displayMore() {
	whenIdle([this]() {
		const auto chatModel = currentChatModel();
		if (!chatModel) return;
		// The count of loaded rows tells the bridge where the next page starts. It is taken when
		// the step runs, so a reload that has just ended is counted.
		toBridge(mConnection, mBridge,
		         [chatModel, loaded = rowCount(), step = mDisplayStep](EventLogListBridge &bridge) {
			         bridge.nextPage(chatModel, loaded, step);
		         });
	});
}

void EventLogList::appendPage(const Batch &batch) {
	for (const auto &event : batch)
		connectItem(event);
	add(batch);
}

void EventLogList::add(const Batch &batch) {
	if (batch.isEmpty()) return;
	// With 20 rows and a batch of 5, rows 20 to 24 are inserted and dataChanged covers 19 to 24.
	// In an empty list the lower end is held at 0.
	const int first = rowCount();
	const int last = first + int(batch.size()) - 1;
	beginInsertRows(QModelIndex(), first, last);
	for (const auto &event : batch)
		mList.append(event);
	endInsertRows();
	// The row that was last may now draw its neighbour differently (day separators).
	emit dataChanged(index(std::max(first - 1, 0), 0), index(last, 0));
}

void EventLogList::appendPageUpTo(const Batch &batch, const std::shared_ptr<vantrope::EventLog> &target) {
	appendPage(batch);
	// Sent after the page is in, so that a listener can already find the target among the rows.
	emit messagesLoadedUpTo(target);
}

//--------------------------------------------------------------------------------------------------
// New events of the room, and what their messages report.

void EventLogList::insertEvent(const Batch &events) {
	const auto rows = mList;
	for (const auto &event : events) {
		qCInfo(lcChat).noquote() << log("Try to insert") << event.get();
		// Entries are compared by pointer, not by event id.
		if (rows.contains(event.objectCast<QObject>())) {
			qCInfo(lcChat).noquote() << log("Event already in list, return");
			continue;
		}
		qCInfo(lcChat).noquote() << log("Not found in current list, insert");
		connectItem(event);
		beginInsertRows(QModelIndex(), 0, 0);
		// Each event goes on top of the one before: A then B, added to a list holding C, gives B,
		// A, C.
		mList.prepend(event);
		endInsertRows();
		int row = -1;
		findItem(event.get(), &row);
		const auto message = event->getChatMessageCore();
		// Reported for messages sent from this side only, with the row looked up after the
		// insertion.
		if (message && !message->isRemoteMessage()) emit eventInsertedByUser(row);
	}
}

void EventLogList::connectItem(const QSharedPointer<EventLogCore> &event) {
	const auto message = event ? event->getChatMessageCore() : nullptr;
	// A row this list built hears of its message through the list's router.
	if (!message || message->isRoutedByList()) return;
	auto updateUnreadCount = [this]() {
		if (mChat) emit mChat->lUpdateUnreadCount();
	};
	connect(message.get(), &ChatMessageCore::isReadChanged, this, updateUnreadCount);
	// The message may outlive its row (a cleared history, the conversation's last message): a row
	// gone meanwhile is not looked for.
	QWeakPointer<EventLogCore> weak = event;
	// The lambdas hold the entry weakly: it owns its message, and a strong pointer kept in the
	// message's connection would make the two keep each other alive.
	connect(message.get(), &ChatMessageCore::deleted, this, [this, weak]() {
		if (mChat) emit mChat->lUpdateLastMessage();
		if (auto event = weak.toStrongRef()) ListProxy::remove(event.get());
	});
	connect(message.get(), &ChatMessageCore::isRetractedChanged, this, updateUnreadCount);
	connect(message.get(), &ChatMessageCore::edited, this, [this, weak]() {
		if (auto event = weak.toStrongRef()) rebuild(event);
	});
}

void EventLogList::disconnectItem(const QSharedPointer<EventLogCore> &event) {
	// Cuts every signal from the message to this list at once, whichever ones connectItem made.
	if (const auto message = event ? event->getChatMessageCore() : nullptr)
		disconnect(message.get(), nullptr, this, nullptr);
}

void EventLogList::rebuild(const QSharedPointer<EventLogCore> &event) {
	const auto chatModel = currentChatModel();
	if (!chatModel) return;
	// The old entry travels with the job, so that applyRebuilt knows which row to replace when the
	// answer comes.
	toBridge(mConnection, mBridge, [chatModel, eventModel = event->getModel(), event](EventLogListBridge &bridge) {
		bridge.rebuild(chatModel, eventModel, event);
	});
}

void EventLogList::applyRebuilt(const QSharedPointer<EventLogCore> &row, const QSharedPointer<EventLogCore> &fresh,
                                bool isLast) {
	connectItem(fresh);
	replace(row, fresh);
	// Entries are replaced rather than changed, so the conversation must be given the new message
	// object when the edited one was its last.
	if (isLast && mChat) mChat->setLastMessage(fresh->getChatMessageCore());
}

void EventLogList::replace(const QSharedPointer<EventLogCore> &oldEvent, const QSharedPointer<EventLogCore> &newEvent) {
	qCInfo(lcChat).noquote() << log("Replacing ") + oldEvent->getClassName() + " : " << oldEvent.get() << " by "
	                         << newEvent.get();
	int row = -1;
	findItem(oldEvent.get(), &row);
	// The row may have gone while the new entry was being built, for instance by a reload; the
	// list is then left as it is.
	if (row < 0) {
		qCWarning(lcChat).noquote() << log("Unable to replace ") + oldEvent->getClassName() + " : " << oldEvent.get()
		                            << " not found in list";
		return;
	}
	// The new entry is in place before dataChanged, because views read the row again at that
	// signal.
	mList[row] = newEvent;
	emit dataChanged(index(row, 0), index(row, 0));
	// The row now hands out the new entry's handle: the old one is left to whoever still holds it.
	disconnectItem(oldEvent);
	mHandles.remove(oldEvent.get());
}
