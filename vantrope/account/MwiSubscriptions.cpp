#include "vantrope/account/MwiSubscriptions.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

namespace {
// The server's voicemail, else the user's own address (RFC 3842 lets the registrar answer for it).
std::string mwiTarget(const AccountParams &params) {
	if (const auto server = params.getMwiServerAddress()) return server->asString();
	return params.getIdentityAddress() ? params.getIdentityAddress()->asStringUriOnly() : std::string();
}

constexpr uint32_t kMwiExpires = 3600;
} // namespace

MwiSubscriptions::MwiSubscriptions(Core &core, AccountRegistry &registry) :
    mCore(core), mRegistry(registry), mSubscriber(core, &SipServices::mwi) {}

void MwiSubscriptions::subscribe(const std::shared_ptr<Account> &account) {
	if (mCore.getGlobalState() != GlobalState::On || !account || !AccountAccess::added(*account) ||
	    !account->getParams())
		return;
	const std::string target = mwiTarget(*account->getParams());
	if (!AccountAccess::followMwi(*account, target)) return;
	const auto route = mRegistry.routeFor(account, target);
	const int key = AccountAccess::id(*account);
	mSubscriber.subscribe(key, route, kMwiExpires, [this, key](const std::string &body) { onNotify(key, body); });
}

void MwiSubscriptions::unsubscribe(const std::shared_ptr<Account> &account) {
	if (!account || !AccountAccess::unfollowMwi(*account)) return;
	mSubscriber.unsubscribe(AccountAccess::id(*account));
}

void MwiSubscriptions::onNotify(int id, const std::string &body) {
	const auto account = mRegistry.byId(id);
	if (!account || !AccountAccess::added(*account)) return;
	auto indication = MessageWaitingIndication::parse(body);
	if (!indication) {
		logWarning("Voicemail: a NOTIFY for " + AccountAccess::mwiTarget(*account) + " holds no message summary");
		return;
	}
	AccountAccess::receiveMwi(account, indication);
}

} // namespace vantrope::internal
