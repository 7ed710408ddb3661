#pragma once

#include <functional>
#include <memory>

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class EventQueue;

// Hands what another thread learns to the core's thread, for its next iterate().
// Holds the core weakly: an event that arrives after the core is gone is dropped.
class CoreQueueRelay {
public:
	CoreQueueRelay(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events);

	void post(std::function<void(Core &)> event) const;

private:
	std::weak_ptr<Core> mCore;
	std::shared_ptr<EventQueue> mEvents;
};

} // namespace vantrope::internal
