// The account-manager service objects of a core.
#include "vantrope/AccountManagerServices.h"
#include "vantrope/Core.h"
#include "vantrope/ams/ServiceContext.h"
#include "vantrope/ams/ServiceSession.h"
#include "vantrope/internal/AccountRegistry.h"

namespace vantrope {

std::shared_ptr<AccountManagerServices> Core::createAccountManagerServices() {
	auto context = std::make_shared<internal::ServiceContext>();
	const std::weak_ptr<Core> weak = shared_from_this();
	context->core = weak;
	context->events = mEvents;
	context->session = [weak]() -> std::shared_ptr<internal::ServiceSession> {
		const auto core = weak.lock();
		if (!core) return nullptr;
		if (!core->mServiceSession) core->mServiceSession = std::make_shared<internal::ServiceSession>();
		return core->mServiceSession;
	};
	context->credentials = [weak] {
		const auto core = weak.lock();
		return core ? core->mRegistry->credentials() : std::vector<internal::Credential>();
	};
	return std::make_shared<AccountManagerServices>(context);
}

} // namespace vantrope
