#pragma once

namespace vantrope {

class Conference {
public:
	enum class Layout { Grid = 0, ActiveSpeaker = 1 };
	enum class SecurityLevel { None = 0, PointToPoint = 1, EndToEnd = 2 };
	enum class State {
		None = 0,
		Instantiated = 1,
		CreationPending = 2,
		Created = 3,
		CreationFailed = 4,
		TerminationPending = 5,
		Terminated = 6,
		TerminationFailed = 7,
		Deleted = 8
	};
};

} // namespace vantrope
