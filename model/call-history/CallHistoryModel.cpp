/*
 * Acts on a single call log, fixed at construction, giving its chat room and asking the core to
 * delete it.
 */
#include "model/call-history/CallHistoryModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"

DEFINE_ABSTRACT_OBJECT(CallHistoryModel)

CallHistoryModel::CallHistoryModel(const std::shared_ptr<vantrope::CallLog> &callLog) : mCallLog(callLog) {
	Thread::checkSipThread(getClassName());
}

CallHistoryModel::~CallHistoryModel() = default;

// Null when there is no log.
std::shared_ptr<vantrope::ChatRoom> CallHistoryModel::getChatRoom() const {
	return mCallLog ? mCallLog->getChatRoom() : nullptr;
}

void CallHistoryModel::removeCallHistory() {
	Thread::checkSipThread(QStringLiteral("CallHistoryModel::removeCallHistory"));
	if (!mCallLog) return;
	qCInfo(lcCallHistory).noquote() << "Removing call log: " +
	                                       StringConversion::cppStringToQString(mCallLog->getCallId());
	// The core is looked up at the time of the request; without one the log stays in the history.
	// This object keeps its own reference to the log after the removal.
	const auto coreModel = CoreModel::getInstance();
	if (const auto core = coreModel ? coreModel->getCore() : nullptr) core->removeCallLog(mCallLog);
}
