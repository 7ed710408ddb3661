#pragma once

#include <cstdint>
#include <re.h>

#include "FuzzTargets.h"
#include "vantrope/internal/ReHandle.h"

namespace fuzztargets {

// The input in a libre buffer, read from its start, as the network hands it over.
inline vantrope::internal::ReHandle<struct mbuf> bufferOf(Input input) {
	vantrope::internal::ReHandle<struct mbuf> mb(mbuf_alloc(input.size() + 1));
	mbuf_write_mem(mb.get(), input.data(), input.size());
	mb.get()->pos = 0;
	return mb;
}

} // namespace fuzztargets
