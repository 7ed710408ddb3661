#pragma once

#include "vantrope/EnumLists.h"

namespace vantrope {

class EventLog {
public:
	enum class Type { VANTROPE_ENUM_EVENT_LOG_TYPE(VANTROPE_LIBRARY_ENUMERATOR) };
};

} // namespace vantrope
