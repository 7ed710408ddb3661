#pragma once

namespace vantrope {

class Call {
public:
	enum class Dir { Outgoing = 0, Incoming = 1 };
	enum class State {
		Idle = 0,
		IncomingReceived = 1,
		PushIncomingReceived = 2,
		OutgoingInit = 3,
		OutgoingProgress = 4,
		OutgoingRinging = 5,
		OutgoingEarlyMedia = 6,
		Connected = 7,
		StreamsRunning = 8,
		Pausing = 9,
		Paused = 10,
		Resuming = 11,
		Referred = 12,
		Error = 13,
		End = 14,
		PausedByRemote = 15,
		UpdatedByRemote = 16,
		IncomingEarlyMedia = 17,
		Updating = 18,
		Released = 19,
		EarlyUpdatedByRemote = 20,
		EarlyUpdating = 21
	};
	enum class Status {
		Success = 0,
		Aborted = 1,
		Missed = 2,
		Declined = 3,
		EarlyAborted = 4,
		AcceptedElsewhere = 5,
		DeclinedElsewhere = 6
	};
};

} // namespace vantrope
