#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vantrope/CallLog.h"
#include "vantrope/internal/LogMeeting.h"

namespace vantrope::internal {

// What the library's own code asks of a call's log; CallLog does it.
struct CallLogAccess {
	static std::shared_ptr<CallLog> start(Call::Dir dir, std::shared_ptr<Address> local,
	                                      std::shared_ptr<Address> remote) {
		auto log = std::make_shared<CallLog>();
		log->start(dir, std::move(local), std::move(remote));
		return log;
	}
	static void setCallId(CallLog &log, const std::string &callId) { log.setCallId(callId); }
	// Before the log is handed out: the meeting whose address the call is to or from.
	static void setMeeting(CallLog &log, std::shared_ptr<const LogMeeting> meeting) {
		log.setMeeting(std::move(meeting));
	}
	static void finish(CallLog &log, Call::Status status, int duration, Reason reason) {
		log.finish(status, duration, reason);
	}
	static Store::CallRecord record(const CallLog &log) { return log.record(); }
	static std::shared_ptr<CallLog> fromRecord(const Store::CallRecord &record, std::shared_ptr<const Address> local,
	                                           std::shared_ptr<const Address> remote,
	                                           std::shared_ptr<const LogMeeting> meeting) {
		return CallLog::fromRecord(record, std::move(local), std::move(remote), std::move(meeting));
	}
	// The row in the store; 0 while none keeps the log.
	static int64_t storeId(const CallLog &log) { return log.mStoreId; }
	static void setStoreId(CallLog &log, int64_t id) { log.mStoreId = id; }
};

} // namespace vantrope::internal
