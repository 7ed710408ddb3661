#pragma once

#include "vantrope/EnumLists.h"

namespace vantrope {

class Recorder {
public:
	enum class State { VANTROPE_ENUM_RECORDER_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
};

} // namespace vantrope
