// The presence an account publishes.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Presence.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/presence/PresencePublisher.h"

namespace vantrope {

void Core::publishPresence(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account || !account->mAdded) return;
	const auto params = account->getParams();
	if (!params || !params->getIdentityAddress() || !params->publishEnabled() || !account->mPresence) {
		unpublishPresence(account);
		return;
	}
	// Published once registered: the server then knows where we are.
	if (account->mState != RegistrationState::Ok && account->mState != RegistrationState::Refreshing) return;
	const std::string entity = params->getIdentityAddress()->asStringUriOnly();
	const auto route = routeFor(account, entity);
	const std::string pidf = account->mPresence->toPidf(entity);
	// Without a period of its own, a publication lasts as long as the registration.
	const int expires = params->getPublishExpires() > 0 ? params->getPublishExpires()
	                    : params->getExpires() > 0      ? params->getExpires()
	                                                    : 3600;
	const int key = account->mId;
	runInNetwork([key, route, pidf, expires](internal::SipServices &services) {
		services.presence().publish(key, route, pidf, static_cast<uint32_t>(expires));
	});
}

void Core::unpublishPresence(const std::shared_ptr<Account> &account) {
	if (!account) return;
	const int key = account->mId;
	runInNetwork([key](internal::SipServices &services) { services.presence().unpublish(key); });
}

} // namespace vantrope
