#pragma once

#include "vantrope/EnumLists.h"

namespace vantrope {

class MagicSearch {
public:
	enum class Aggregation { VANTROPE_ENUM_MAGIC_SEARCH_AGGREGATION(VANTROPE_LIBRARY_ENUMERATOR) };
	// Source flags, combined as bits.
	enum class Source { VANTROPE_ENUM_MAGIC_SEARCH_SOURCE(VANTROPE_LIBRARY_ENUMERATOR) };
};

} // namespace vantrope
