/*
 * Decides whether an account's presence goes out or is withdrawn, and hands the work to the
 * network side through runInNetwork. Everything is read from the account beforehand, so the
 * lambdas carry captured values and not the account. Both methods use the account's id as key,
 * which is how a withdrawal finds its publication.
 */
#include "vantrope/presence/PresenceService.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Presence.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

PresenceService::PresenceService(Core &core, AccountRegistry &accounts) :
    mCore(core), mAccounts(accounts), mModel(std::make_shared<PresenceModel>()) {}

void PresenceService::publish(const std::shared_ptr<Account> &account) {
	if (mCore.getGlobalState() != GlobalState::On || !account || !AccountAccess::added(*account)) return;
	const auto params = account->getParams();
	const auto presence = account->getPresenceModel();
	// These cases withdraw what may be out already, whereas an account that is merely unregistered
	// returns further down and withdraws nothing.
	if (!params || !params->getIdentityAddress() || !params->publishEnabled() || !presence) {
		unpublish(account);
		return;
	}
	// Published once registered: the server then knows where we are.
	if (account->getState() != RegistrationState::Ok && account->getState() != RegistrationState::Refreshing) return;
	const std::string entity = params->getIdentityAddress()->asStringUriOnly();
	const auto route = mAccounts.routeFor(account, entity);
	const std::string pidf = presence->toPidf(entity);
	// Without a period of its own, a publication lasts as long as the registration.
	const int expires = params->getPublishExpires() > 0 ? params->getPublishExpires()
	                    : params->getExpires() > 0      ? params->getExpires()
	                                                    : 3600;
	// The period is above zero by now, so the unsigned cast below keeps its value: 0 and 600 give
	// 600, 0 and 0 give 3600.
	const int key = AccountAccess::id(*account);
	mCore.runInNetwork([key, route, pidf, expires](SipServices &services) {
		services.presence().publish(key, route, pidf, static_cast<uint32_t>(expires));
	});
}

void PresenceService::unpublish(const std::shared_ptr<Account> &account) {
	if (!account) return;
	const int key = AccountAccess::id(*account);
	mCore.runInNetwork([key](SipServices &services) { services.presence().unpublish(key); });
}

} // namespace vantrope::internal
