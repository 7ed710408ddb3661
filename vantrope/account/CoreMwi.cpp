// The voicemail indication of the accounts: each registered account subscribes
// to its message summary, and each summary reaches the account's listeners.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/account/MwiSubscriber.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/CoreEventRelay.h"
#include "vantrope/internal/Log.h"

namespace vantrope {

namespace {
// The server's voicemail, else the user's own address (RFC 3842 lets the registrar answer for it).
std::string mwiTarget(const AccountParams &params) {
	if (const auto server = params.getMwiServerAddress()) return server->asString();
	return params.getIdentityAddress() ? params.getIdentityAddress()->asStringUriOnly() : std::string();
}

constexpr uint32_t kMwiExpires = 3600;
} // namespace

void Core::subscribeMwi(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account || !account->mAdded || !account->getParams()) return;
	const std::string target = mwiTarget(*account->getParams());
	if (target.empty() || target == account->mMwiTarget) return;
	account->mMwiTarget = target;
	const auto route = routeFor(account, target);
	const int key = account->mId;
	internal::CoreEventRelay relay(weak_from_this(), mEvents);
	runInNetwork([key, route, relay](internal::SipServices &services) {
		services.mwi().subscribe(key, route, kMwiExpires, [key, relay](const std::string &body) {
			relay.post([key, body](Core &core) { core.onMwiNotify(key, body); });
		});
	});
}

void Core::unsubscribeMwi(const std::shared_ptr<Account> &account) {
	if (!account || account->mMwiTarget.empty()) return;
	account->mMwiTarget.clear();
	const int key = account->mId;
	runInNetwork([key](internal::SipServices &services) { services.mwi().unsubscribe(key); });
}

void Core::onMwiNotify(int id, const std::string &body) {
	const auto account = mRegistry->byId(id);
	if (!account || !account->mAdded) return;
	auto indication = MessageWaitingIndication::parse(body);
	if (!indication) {
		internal::logWarning("Voicemail: a NOTIFY for " + account->mMwiTarget + " holds no message summary");
		return;
	}
	account->mMwi = indication;
	std::shared_ptr<const MessageWaitingIndication> shared = indication;
	account->mListeners.notify(
	    [&](AccountListener &listener) { listener.onMessageWaitingIndicationChanged(account, shared); });
}

} // namespace vantrope
