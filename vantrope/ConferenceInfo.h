#pragma once

namespace vantrope {

class ConferenceInfo {
public:
	enum class State { New = 0, Updated = 1, Cancelled = 2 };
};

} // namespace vantrope
