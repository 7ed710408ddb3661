#include "vantrope/ams/AccountManagerService.h"

#include "vantrope/AccountManagerServices.h"
#include "vantrope/Core.h"
#include "vantrope/ams/ServiceContext.h"
#include "vantrope/ams/ServiceSession.h"
#include "vantrope/internal/AccountRegistry.h"

namespace vantrope::internal {

AccountManagerService::AccountManagerService(Core &core, AccountRegistry &registry) :
    mCore(core), mRegistry(registry) {}

AccountManagerService::~AccountManagerService() = default;

std::shared_ptr<AccountManagerServices> AccountManagerService::create() {
	auto context = std::make_shared<ServiceContext>();
	const std::weak_ptr<Core> weak = mCore.shared_from_this();
	context->core = weak;
	context->events = mCore.getEventQueue();
	// This service lives as long as its core.
	context->session = [this, weak]() -> std::shared_ptr<ServiceSession> {
		if (!weak.lock()) return nullptr;
		if (!mSession) mSession = std::make_shared<ServiceSession>();
		return mSession;
	};
	context->credentials = [this, weak] { return weak.lock() ? mRegistry.credentials() : std::vector<Credential>(); };
	return std::make_shared<AccountManagerServices>(context);
}

void AccountManagerService::stop() {
	mSession.reset();
}

} // namespace vantrope::internal
