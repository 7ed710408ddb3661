#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class EventLog;
}
class ChatMessageRouter;
class ChatModel;
class CoreModel;
class EventLogCore;
class EventLogList;
class EventLogModel;

// The timeline's SIP-thread half: it reads the room's history pages, builds their rows there and
// keeps the router through which the rows' messages hear the room's news.
class EventLogListBridge : public Bridge<EventLogList, CoreModel>, public AbstractObject {
public:
	using Batch = QList<QSharedPointer<EventLogCore>>;
	explicit EventLogListBridge(Road road);
	~EventLogListBridge() override;

	// The newest `step` events, replacing the rows.
	void firstPage(const std::shared_ptr<ChatModel> &chatModel, int step);
	// The next `step` events after the `loaded` ones.
	void nextPage(const std::shared_ptr<ChatModel> &chatModel, int loaded, int step);
	// Appends the history down to `target` (and a few older events) after `oldestLoaded`.
	void loadMessagesUpTo(const std::shared_ptr<ChatModel> &chatModel,
	                      const std::shared_ptr<vantrope::EventLog> &target,
	                      const std::shared_ptr<vantrope::EventLog> &oldestLoaded);
	// A new row for the event of `row`, whose message was edited.
	void rebuild(const std::shared_ptr<ChatModel> &chatModel, const std::shared_ptr<EventLogModel> &eventModel,
	             const QSharedPointer<EventLogCore> &row);
	// The message holding `filter` from the event of `startModel` on (or anywhere, on a first search).
	void search(const std::shared_ptr<ChatModel> &chatModel, const std::shared_ptr<EventLogModel> &startModel,
	            const QString &filter, bool forward, bool isFirstResearch);
	// The message of id `messageId` anywhere in the history, loaded up to when it is not shown.
	void findById(const std::shared_ptr<ChatModel> &chatModel, const QString &messageId,
	              const std::shared_ptr<vantrope::EventLog> &oldestLoaded);

private:
	// New entries of `events`, newest first; neither messages nor shown notices are dropped. Their
	// messages hear the room's news through the router.
	Batch buildBatch(const std::list<std::shared_ptr<vantrope::EventLog>> &events,
	                 const std::shared_ptr<ChatModel> &chatModel, Batch into = {});
	// The router of `chatModel`'s room, made anew when the room changed.
	ChatMessageRouter &routerOf(const std::shared_ptr<ChatModel> &chatModel);

	std::shared_ptr<ChatMessageRouter> mRouter;
	static constexpr int kContextCount = 3;
	static constexpr unsigned kRangeFilters = 18;

	DECLARE_ABSTRACT_OBJECT
};
