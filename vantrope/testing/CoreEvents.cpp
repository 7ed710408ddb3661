/*
 * Queues an event for a core's listeners through tell(); the queued closure shares ownership of
 * the core until it has run.
 */
#include "vantrope/testing/CoreEvents.h"

#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"

namespace vantrope::testing {

void raiseCoreEvent(const std::shared_ptr<Core> &core,
                    std::function<void(CoreListener &, const std::shared_ptr<Core> &)> event) {
	if (!core) return;
	core->tell([core, event = std::move(event)]() { core->notifyListeners(event); });
}

} // namespace vantrope::testing
