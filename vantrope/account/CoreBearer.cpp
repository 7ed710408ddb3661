// Bearer tokens of the accounts: kept in the secret service, refreshed with
// their refresh token, or asked of the application (a sign-in in the browser).
#include <ctime>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/BearerSecrets.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/TokenRefresh.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

void Core::loadBearerTokens() {
	mBearerSecrets = std::make_unique<internal::BearerSecrets>(mConfig->getPath());
	std::weak_ptr<Core> weak = shared_from_this();
	mBearerSecrets->load(mRegistry->storedAuthInfos(), [weak] {
		// A registration that waited for them tries again.
		if (auto core = weak.lock(); core && core->mEngine) core->mEngine->setCredentials(core->mRegistry->credentials());
	});
}

void Core::onBearerNeeded(int id, const std::string &realm, const std::string &authorizationServer, bool refused) {
	const auto account = mRegistry->byId(id);
	if (!account || !account->mAdded) return;
	// The last session's tokens are still on their way: the registration asks again once they are here.
	if (mBearerSecrets && mBearerSecrets->isLoading()) return;
	const auto identity = account->getParams()->getIdentityAddress();
	if (!refused) {
		const auto stored = mRegistry->findBearerAuthInfo(authorizationServer, identity->getUsername());
		const auto refresh = stored ? stored->getRefreshToken() : nullptr;
		if (refresh && !refresh->isExpired(internal::wallClockNow()) && !stored->getTokenEndpointUri().empty()) {
			refreshBearerToken(stored, account, realm);
			return;
		}
	}
	askForBearerSignIn(account, realm, authorizationServer);
}

void Core::refreshBearerToken(const std::shared_ptr<const AuthInfo> &stored, const std::shared_ptr<Account> &account,
                              const std::string &realm) {
	const std::string key = stored->getAuthorizationServer() + ' ' + stored->getUsername();
	if (mTokenRefreshes.count(key)) return;
	auto refresh = std::make_unique<internal::TokenRefresh>(getRootCa());
	auto *raw = refresh.get();
	mTokenRefreshes[key] = std::move(refresh);
	internal::logMessage("Core: refreshing the sign-in token of " + stored->getUsername() + " at " +
	                     stored->getAuthorizationServer());
	std::weak_ptr<Core> weak = shared_from_this();
	std::weak_ptr<Account> weakAccount = account;
	raw->refresh(stored->getTokenEndpointUri(), stored->getClientId(), stored->getClientSecret(),
	             stored->getRefreshToken()->getToken(),
	             [weak, weakAccount, key, realm, stored](const internal::TokenRefresh::Result &result) {
		             const auto core = weak.lock();
		             if (!core) return;
		             // We are inside its callback: it goes at the next turn of the loop.
		             if (auto found = core->mTokenRefreshes.find(key); found != core->mTokenRefreshes.end()) {
			             found->second.release()->deleteLater();
			             core->mTokenRefreshes.erase(found);
		             }
		             const auto account = weakAccount.lock();
		             if (!result.ok) {
			             internal::logWarning("Core: the sign-in token could not be refreshed: " + result.error);
			             if (account && account->mAdded)
				             core->askForBearerSignIn(account, realm, stored->getAuthorizationServer());
			             return;
		             }
		             auto updated = stored->clone();
		             updated->setAccessToken(std::make_shared<BearerToken>(result.accessToken, result.accessTokenExpiry));
		             if (!result.refreshToken.empty())
			             updated->setRefreshToken(
			                 std::make_shared<BearerToken>(result.refreshToken, result.refreshTokenExpiry));
		             core->addAuthInfo(updated);
	             });
}

void Core::askForBearerSignIn(const std::shared_ptr<Account> &account, const std::string &realm,
                              const std::string &authorizationServer) {
	const auto identity = account->getParams()->getIdentityAddress();
	auto info = std::make_shared<AuthInfo>(identity->getUsername(), "", "", "", realm, identity->getDomain());
	info->setAuthorizationServer(authorizationServer);
	internal::logMessage("Core: a sign-in at " + authorizationServer + " is needed for " +
	                     identity->asStringUriOnly());
	// Listeners hear of it from iterate(), also when a failed refresh is what leads here.
	post([this, info] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAuthenticationRequested(self, info, AuthMethod::Bearer);
		});
	});
}

} // namespace vantrope
