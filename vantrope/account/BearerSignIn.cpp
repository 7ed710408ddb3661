#include "vantrope/account/BearerSignIn.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/account/AccountService.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/BearerSecrets.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/TokenRefresh.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

BearerSignIn::BearerSignIn(Core &core, AccountRegistry &registry, AccountService &accounts) :
    mCore(core), mRegistry(registry), mAccounts(accounts) {}

BearerSignIn::~BearerSignIn() = default;

void BearerSignIn::load() {
	mSecrets = std::make_unique<BearerSecrets>(mCore.getConfig()->getPath());
	std::weak_ptr<Core> weak = mCore.shared_from_this();
	// This service lives as long as its core.
	mSecrets->load(mRegistry.storedAuthInfos(), [this, weak] {
		// A registration that waited for them tries again.
		if (auto core = weak.lock(); core && core->engine()) core->engine()->setCredentials(mRegistry.credentials());
	});
}

void BearerSignIn::save() {
	if (mSecrets) mSecrets->save(mRegistry.authInfos());
}

void BearerSignIn::onBearerNeeded(int id, const std::string &realm, const std::string &authorizationServer,
                                  bool refused) {
	const auto account = mRegistry.byId(id);
	if (!account || !AccountAccess::added(*account)) return;
	// The last session's tokens are still on their way: the registration asks again once they are here.
	if (mSecrets && mSecrets->isLoading()) return;
	const auto identity = account->getParams()->getIdentityAddress();
	if (!refused) {
		const auto stored = mRegistry.findBearerAuthInfo(authorizationServer, identity->getUsername());
		const auto token = stored ? stored->getRefreshToken() : nullptr;
		if (token && !token->isExpired(wallClockNow()) && !stored->getTokenEndpointUri().empty()) {
			refresh(stored, account, realm);
			return;
		}
	}
	askForSignIn(account, realm, authorizationServer);
}

void BearerSignIn::refresh(const std::shared_ptr<const AuthInfo> &stored, const std::shared_ptr<Account> &account,
                           const std::string &realm) {
	const std::string key = stored->getAuthorizationServer() + ' ' + stored->getUsername();
	if (mRefreshes.count(key)) return;
	auto grant = std::make_unique<TokenRefresh>(mCore.getRootCa());
	auto *raw = grant.get();
	mRefreshes[key] = std::move(grant);
	logMessage("Core: refreshing the sign-in token of " + stored->getUsername() + " at " +
	           stored->getAuthorizationServer());
	std::weak_ptr<Core> weak = mCore.shared_from_this();
	std::weak_ptr<Account> weakAccount = account;
	raw->refresh(
	    stored->getTokenEndpointUri(), stored->getClientId(), stored->getClientSecret(),
	    stored->getRefreshToken()->getToken(),
	    [this, weak, weakAccount, key, realm, stored](const TokenRefresh::Result &result) {
		    // This service lives as long as its core.
		    const auto core = weak.lock();
		    if (!core) return;
		    // We are inside its callback: it goes at the next turn of the loop.
		    if (auto found = mRefreshes.find(key); found != mRefreshes.end()) {
			    found->second.release()->deleteLater();
			    mRefreshes.erase(found);
		    }
		    const auto account = weakAccount.lock();
		    if (!result.ok) {
			    logWarning("Core: the sign-in token could not be refreshed: " + result.error);
			    if (account && AccountAccess::added(*account))
				    askForSignIn(account, realm, stored->getAuthorizationServer());
			    return;
		    }
		    auto updated = stored->clone();
		    updated->setAccessToken(std::make_shared<BearerToken>(result.accessToken, result.accessTokenExpiry));
		    if (!result.refreshToken.empty())
			    updated->setRefreshToken(std::make_shared<BearerToken>(result.refreshToken, result.refreshTokenExpiry));
		    mAccounts.addAuthInfo(updated);
	    });
}

void BearerSignIn::askForSignIn(const std::shared_ptr<Account> &account, const std::string &realm,
                                const std::string &authorizationServer) {
	const auto identity = account->getParams()->getIdentityAddress();
	auto info = std::make_shared<AuthInfo>(identity->getUsername(), "", "", "", realm, identity->getDomain());
	info->setAuthorizationServer(authorizationServer);
	logMessage("Core: a sign-in at " + authorizationServer + " is needed for " + identity->asStringUriOnly());
	// Listeners hear of it from iterate(), also when a failed refresh is what leads here.
	mCore.post([this, info] {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAuthenticationRequested(self, info, AuthMethod::Bearer);
		});
	});
}

} // namespace vantrope::internal
