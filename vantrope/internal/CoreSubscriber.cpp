#include "vantrope/internal/CoreSubscriber.h"

#include "vantrope/Core.h"
#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

CoreSubscriber::CoreSubscriber(Core &core, Which which) : mCore(core), mWhich(which) {}

void CoreSubscriber::subscribe(int key, const SipRoute &route, uint32_t expires, OnNotify onNotify) {
	CoreQueueRelay relay(mCore.weak_from_this(), mCore.getEventQueue());
	mCore.runInNetwork(
	    [which = mWhich, key, route, expires, relay, onNotify = std::move(onNotify)](SipServices &services) {
		    (services.*which)().subscribe(key, route, expires, [relay, onNotify](const std::string &body) {
			    relay.post([onNotify, body](Core &) { onNotify(body); });
		    });
	    });
}

void CoreSubscriber::unsubscribe(int key) {
	mCore.runInNetwork([which = mWhich, key](SipServices &services) { (services.*which)().unsubscribe(key); });
}

} // namespace vantrope::internal
