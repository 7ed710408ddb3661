#pragma once

namespace vantrope {

class ConferenceScheduler {
public:
	enum class State { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
};

} // namespace vantrope
