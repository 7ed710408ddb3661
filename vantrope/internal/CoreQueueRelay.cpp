#include "vantrope/internal/CoreQueueRelay.h"

#include "vantrope/internal/EventQueue.h"

namespace vantrope::internal {

CoreQueueRelay::CoreQueueRelay(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events) :
    mCore(std::move(core)), mEvents(std::move(events)) {}

void CoreQueueRelay::post(std::function<void(Core &)> event) const {
	mEvents->post([core = mCore, event = std::move(event)] {
		if (auto strong = core.lock()) event(*strong);
	});
}

} // namespace vantrope::internal
