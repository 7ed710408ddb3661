#include "vantrope/account/CoreEngineEvents.h"

#include "vantrope/account/AccountService.h"
#include "vantrope/account/BearerSignIn.h"

namespace vantrope::internal {

CoreEngineEvents::CoreEngineEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events,
                                   AccountService &accounts) :
    mRelay(std::move(core), std::move(events)),
    mAccounts(accounts) {}

void CoreEngineEvents::registrationStateChanged(int id, RegistrationState state, Reason reason,
                                                const std::string &message, const std::string &contact) {
	mRelay.post(
	    [=, &accounts = mAccounts](Core &) { accounts.onRegistrationState(id, state, reason, message, contact); });
}

void CoreEngineEvents::authenticationNeeded(int id, const std::string &realm, const std::string &algorithm,
                                            bool refused) {
	mRelay.post([=, &accounts = mAccounts](Core &) { accounts.onAuthenticationNeeded(id, realm, algorithm, refused); });
}

void CoreEngineEvents::credentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
                                         const std::string &ha1) {
	mRelay.post(
	    [=, &accounts = mAccounts](Core &) { accounts.onCredentialLearned(credentialId, realm, algorithm, ha1); });
}

void CoreEngineEvents::bearerNeeded(int id, const std::string &realm, const std::string &authorizationServer,
                                    bool refused) {
	mRelay.post([=, &accounts = mAccounts](Core &) {
		accounts.bearer().onBearerNeeded(id, realm, authorizationServer, refused);
	});
}

} // namespace vantrope::internal
