#pragma once

#include <list>
#include <memory>

#include "vantrope/internal/CallLogBook.h"

namespace vantrope {
class Address;
class Call;
class CallLog;
class ConferenceInfo;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class MeetingBook;

// The call logs of a core in its store: kept when a call ends, read, looked up
// by address and deleted. Without a store (the core is off) there are none.
// A log of a meeting's call carries the meeting the core keeps at its address.
class CallLogService {
public:
	CallLogService(Core &core, MeetingBook &meetings);

	// SIP thread, before the call is told of: a call to or from a kept meeting's address is that meeting's.
	void noteMeeting(Call &call);
	// Keeps the log of a call that ended.
	void store(const std::shared_ptr<CallLog> &log);
	// Newest first. Asked twice, a log is the same object.
	std::list<std::shared_ptr<CallLog>> all();
	// The logs with `peer` whose local address is `local`, both compared weakly.
	std::list<std::shared_ptr<CallLog>> between(const Address &peer, const Address &local);
	std::list<std::shared_ptr<CallLog>> withLocal(const Address &local);
	// Deleted from the store; the objects stay readable.
	void remove(CallLog &log);
	void removeWithLocal(const Address &local);
	void clear();

private:
	// The meeting at `uri` of a log, with `info` the core keeps there (or null).
	std::shared_ptr<const LogMeeting> meetingAt(const std::shared_ptr<const Address> &uri,
	                                            std::shared_ptr<ConferenceInfo> info);

	Core &mCore;
	MeetingBook &mMeetings;
	CallLogBook mBook;
};

} // namespace vantrope::internal
