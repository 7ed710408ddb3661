#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class EventSubscriber;
class SipServices;
struct SipRoute;

// Subscriptions made in the network thread through one of its event subscribers, whose NOTIFY
// bodies come to the core's thread, for its next iterate().
class CoreSubscriber {
public:
	using Which = EventSubscriber &(SipServices::*)();
	// Runs in the core's thread; not at all once the core is gone (so a service of the core may
	// capture itself).
	using OnNotify = std::function<void(const std::string &body)>;

	CoreSubscriber(Core &core, Which which);

	void subscribe(int key, const SipRoute &route, uint32_t expires, OnNotify onNotify);
	void unsubscribe(int key);

private:
	Core &mCore;
	Which mWhich;
};

} // namespace vantrope::internal
