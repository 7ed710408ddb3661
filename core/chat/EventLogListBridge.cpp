#include "core/chat/EventLogListBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageRouter.h"
#include "core/chat/EventLogCore.h"
#include "core/chat/EventLogList.h"
#include "model/chat/ChatModel.h"
#include "model/chat/EventLogModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"

// Its lines are the timeline's: they keep the list's name.
QString EventLogListBridge::getClassName() const {
	return QStringLiteral("EventLogList");
}

EventLogListBridge::EventLogListBridge(Road road) : Bridge(std::move(road)) {}

EventLogListBridge::~EventLogListBridge() = default;

EventLogListBridge::Batch EventLogListBridge::buildBatch(const std::list<std::shared_ptr<vantrope::EventLog>> &events,
                                                         const std::shared_ptr<ChatModel> &chatModel, Batch into) {
	const auto room = chatModel->getMonitor();
	auto &router = routerOf(chatModel);
	for (const auto &event : events) {
		auto core = EventLogCore::create(event, room, true);
		if (!event->getChatMessage() && !core->isHandled()) continue;
		router.add(core->getChatMessageCore());
		into.prepend(core);
	}
	return into;
}

ChatMessageRouter &EventLogListBridge::routerOf(const std::shared_ptr<ChatModel> &chatModel) {
	Thread::checkSipThread(log("routerOf"));
	if (mRouter && mRouter->getRoom() == chatModel) return *mRouter;
	mRouter = ChatMessageRouter::create(chatModel, [road = road()](const ChatMessageCoreBridge *message, auto change) {
		road.post([message, change](EventLogList &list) { list.onRoutedChange(message, int(change)); });
	});
	return *mRouter;
}

void EventLogListBridge::firstPage(const std::shared_ptr<ChatModel> &chatModel, int step) {
	Thread::checkSipThread(log("firstPage"));
	// The rows that were there go with the reset.
	routerOf(chatModel).clear();
	const Batch batch = buildBatch(chatModel->getHistoryRangeEvents(0, step), chatModel);
	toCore([batch](EventLogList &list) { list.showFirstPage(batch); });
}

void EventLogListBridge::nextPage(const std::shared_ptr<ChatModel> &chatModel, int loaded, int step) {
	Thread::checkSipThread(log("nextPage"));
	const int end = std::min(chatModel->getHistoryEventsSize(), loaded + step);
	if (end <= loaded) return;
	const Batch batch = buildBatch(chatModel->getHistoryRangeEvents(loaded, end), chatModel);
	toCore([batch](EventLogList &list) { list.appendPage(batch); });
}

void EventLogListBridge::loadMessagesUpTo(const std::shared_ptr<ChatModel> &chatModel,
                                          const std::shared_ptr<vantrope::EventLog> &target,
                                          const std::shared_ptr<vantrope::EventLog> &oldestLoaded) {
	Thread::checkSipThread(log("loadMessagesUpTo"));
	if (!chatModel) {
		toCore([](EventLogList &list) { list.appendPageUpTo({}, nullptr); });
		return;
	}
	Batch batch = buildBatch(chatModel->getHistoryRangeNear(kContextCount, 0, target, kRangeFilters), chatModel);
	batch = buildBatch(chatModel->getHistoryRangeBetween(target, oldestLoaded, kRangeFilters), chatModel, batch);
	toCore([batch, target](EventLogList &list) { list.appendPageUpTo(batch, target); });
}

void EventLogListBridge::rebuild(const std::shared_ptr<ChatModel> &chatModel,
                                 const std::shared_ptr<EventLogModel> &eventModel,
                                 const QSharedPointer<EventLogCore> &row) {
	const auto library = std::const_pointer_cast<vantrope::EventLog>(eventModel->getEventLog());
	auto fresh = EventLogCore::create(library, chatModel->getMonitor());
	const auto lastMessage = chatModel->getLastMessageInHistory();
	const bool isLast = lastMessage && lastMessage == library->getChatMessage();
	toCore([fresh, row, isLast](EventLogList &list) { list.applyRebuilt(row, fresh, isLast); });
}

void EventLogListBridge::search(const std::shared_ptr<ChatModel> &chatModel,
                                const std::shared_ptr<EventLogModel> &startModel, const QString &filter, bool forward,
                                bool isFirstResearch) {
	if (!chatModel) return;
	const auto from = startModel ? startModel->getEventLog() : nullptr;
	auto direction = [](bool ahead) {
		return ahead ? vantrope::SearchDirection::Newer : vantrope::SearchDirection::Older;
	};
	auto found = chatModel->searchChatMessageByText(filter, from, direction(forward));
	if (!found && isFirstResearch) {
		qCInfo(lcChat).noquote() << log("not found, search backward");
		found = chatModel->searchChatMessageByText(filter, from, direction(!forward));
	}
	if (!found && isFirstResearch) {
		qCInfo(lcChat).noquote() << log("not found, search in entire history");
		found = chatModel->searchChatMessageByText(filter, nullptr, direction(forward));
	}
	if (!found)
		qCInfo(lcChat).noquote() << log("event not found at all in history");
	else
		qCInfo(lcChat).noquote() << log("event with filter found") << found.get();
	toCore([found](EventLogList &list) { list.reportSearchResult(found); });
}

void EventLogListBridge::findById(const std::shared_ptr<ChatModel> &chatModel, const QString &messageId,
                                  const std::shared_ptr<vantrope::EventLog> &oldestLoaded) {
	if (!chatModel) return;
	const std::string id = StringConversion::qStringToCppString(messageId);
	std::shared_ptr<vantrope::EventLog> found;
	for (const auto &event : chatModel->getHistoryEvents()) {
		const auto message = event->getChatMessage();
		if (message && message->getMessageId() == id) {
			found = event;
			break;
		}
	}
	if (!found) {
		qCInfo(lcChat).noquote() << log("Not found in entire history, event must have been deleted");
		toCore([](EventLogList &list) { emit list.foundMessagById(-1); });
		return;
	}
	qCInfo(lcChat).noquote() << log("Found in entire history, load messages up to it");
	// Posted before the load, whose rows come after it in the GUI thread.
	toCore([found](EventLogList &list) { list.reportFoundById(found); });
	loadMessagesUpTo(chatModel, found, oldestLoaded);
}
