#pragma once

#include "vantrope/Enums.h"

namespace vantrope::internal {

// The reason the library reports for a final SIP status code.
Reason reasonFromStatus(int status);

} // namespace vantrope::internal
