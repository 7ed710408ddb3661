#pragma once

#include "vantrope/EnumLists.h"

namespace vantrope {

class ConferenceScheduler {
public:
	enum class State { VANTROPE_ENUM_CONFERENCE_SCHEDULER_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
};

} // namespace vantrope
