#pragma once

#include <functional>

// Work handed to the SIP thread, the CoreModel's.
class SipJobs {
public:
	// How long the GUI thread waits for an answer of the SIP thread before it gives up, where a
	// caller must have the answer at once.
	static constexpr int kBlockingWaitMs = 2000;
	// Queues `work` into the SIP thread; false when there is no CoreModel.
	static bool post(std::function<void()> work);
};
