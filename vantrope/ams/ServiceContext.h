#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "vantrope/internal/Credentials.h"

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class EventQueue;
class ServiceSession;

// What the account-manager service objects need of their core, which they outlive safely.
struct ServiceContext {
	std::weak_ptr<Core> core;
	// Where outcomes wait for the core's iterate().
	std::weak_ptr<EventQueue> events;
	// The running core's session, made when first needed; null once the core is gone.
	std::function<std::shared_ptr<ServiceSession>()> session;
	// The core's credentials, passwords included.
	std::function<std::vector<Credential>()> credentials;
};

} // namespace vantrope::internal
