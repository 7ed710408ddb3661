/*
 * Shares ownership of one event; constructor and destructor both check for the SIP thread, so the
 * last owner must release it there.
 */
#include "model/chat/EventLogModel.h"

#include "base/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(EventLogModel)

EventLogModel::EventLogModel(std::shared_ptr<const vantrope::EventLog> eventLog) : mEventLog(std::move(eventLog)) {
	Thread::checkSipThread(getClassName());
}

EventLogModel::~EventLogModel() {
	Thread::checkSipThread("~" + getClassName());
}
