// Searching the conversation's whole history, and finding a message by its id.
#include "core/chat/EventLogList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/EventLogCore.h"
#include "core/chat/EventLogListBridge.h"
#include "model/chat/ChatModel.h"
#include "model/chat/EventLogModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"

int EventLogList::rowOfEvent(const std::shared_ptr<const vantrope::EventLog> &event) const {
	if (!event) return -1;
	const auto rows = mList;
	for (int row = 0; row < rows.size(); ++row) {
		const auto entry = rows.at(row).objectCast<EventLogCore>();
		if (entry && entry->getModel()->getEventLog() == event) return row;
	}
	return -1;
}

std::shared_ptr<vantrope::EventLog> EventLogList::oldestLoadedEvent() const {
	const auto oldest = mList.isEmpty() ? nullptr : mList.last().objectCast<EventLogCore>();
	return oldest ? std::const_pointer_cast<vantrope::EventLog>(oldest->getModel()->getEventLog()) : nullptr;
}

// A handler waits for the load of its own event: two look-ups whose loads overlap each get theirs.
void EventLogList::onceLoaded(const std::shared_ptr<vantrope::EventLog> &target,
                              std::function<void(const std::shared_ptr<vantrope::EventLog> &)> handler) {
	auto connection = std::make_shared<QMetaObject::Connection>();
	*connection = connect(this, &EventLogList::messagesLoadedUpTo, this,
	                      [connection, target, handler](const std::shared_ptr<vantrope::EventLog> &event) {
		                      if (event && event != target) return;
		                      QObject::disconnect(*connection);
		                      handler(event);
	                      });
}

//--------------------------------------------------------------------------------------------------
// Text search.

void EventLogList::findIndexCorrespondingToFilter(const QString &filter, int startIndex, bool forward,
                                                  bool isFirstResearch) {
	if (!currentChatModel()) return;
	if (isFirstResearch) mLastSearchResult.reset();
	const auto chatModel = currentChatModel();
	const auto start = startIndex >= 0 && startIndex < rowCount() ? getEventAt(startIndex) : nullptr;
	const auto startMessage = start ? start->getChatMessageCore() : nullptr;
	qCInfo(lcChat).noquote() << log("searching event starting from index") << startIndex
	                         << "| event :" << (startMessage ? startMessage->getText() : QStringLiteral("null"))
	                         << "| filter :" << filter << "forward =" << forward;
	toBridge(mConnection, mBridge,
	         [chatModel, startModel = start ? start->getModel() : nullptr, filter, forward,
	          isFirstResearch](EventLogListBridge &bridge) {
		         bridge.search(chatModel, startModel, filter, forward, isFirstResearch);
	         });
}

void EventLogList::applySearchRow(int row) {
	const auto entry = getEventAt(row);
	const int index = mLastSearchResult && mLastSearchResult == entry ? -1 : row;
	mLastSearchResult = entry;
	emit messageWithFilterFound(index);
}

void EventLogList::reportSearchResult(const std::shared_ptr<vantrope::EventLog> &found) {
	if (!found) {
		emit messageWithFilterFound(-1);
		return;
	}
	const int row = rowOfEvent(found);
	if (row >= 0) {
		applySearchRow(row);
		return;
	}
	onceLoaded(found, [this](const std::shared_ptr<vantrope::EventLog> &event) {
		const int row = event ? rowOfEvent(event) : -1;
		if (row >= 0)
			applySearchRow(row);
		else
			emit messageWithFilterFound(-1);
	});
	toBridge(mConnection, mBridge,
	         [chatModel = currentChatModel(), found, oldest = oldestLoadedEvent()](EventLogListBridge &bridge) {
		         bridge.loadMessagesUpTo(chatModel, found, oldest);
	         });
}

//--------------------------------------------------------------------------------------------------
// Message by id (the quoted message of a reply).

void EventLogList::findChatMessageById(const QString &messageId) {
	qCInfo(lcChat).noquote() << log("Try to find message by id :") << messageId;
	const auto rows = mList;
	for (int row = 0; row < rows.size(); ++row) {
		const auto entry = rows.at(row).objectCast<EventLogCore>();
		const auto message = entry ? entry->getChatMessageCore() : nullptr;
		if (message && message->getMessageId() == messageId) {
			emit foundMessagById(row);
			return;
		}
	}
	qCInfo(lcChat).noquote() << log("Not found in displayed messages, search in entire history");
	const auto chatModel = currentChatModel();
	if (!chatModel) return;
	toBridge(mConnection, mBridge, [chatModel, messageId, oldest = oldestLoadedEvent()](EventLogListBridge &bridge) {
		bridge.findById(chatModel, messageId, oldest);
	});
}

void EventLogList::reportFoundById(const std::shared_ptr<vantrope::EventLog> &found) {
	onceLoaded(found, [this](const std::shared_ptr<vantrope::EventLog> &event) {
		if (!event) return;
		const int row = rowOfEvent(event);
		qCInfo(lcChat).noquote() << log("Index corresponding to chat message id :") << row;
		emit foundMessagById(row);
	});
}

int EventLogList::findFirstUnreadIndex() const {
	const auto rows = mList;
	for (int row = int(rows.size()) - 1; row >= 0; --row) {
		const auto entry = rows.at(row).objectCast<EventLogCore>();
		const auto message = entry ? entry->getChatMessageCore() : nullptr;
		if (message && !message->isRead()) return row;
	}
	return -1;
}
