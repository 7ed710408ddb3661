#pragma once

#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/internal/Engine.h"

namespace vantrope::internal {

class AccountService;

// Hands what the network thread learns about registrations to the core's thread, to its accounts'
// service (which lives as long as the core, which the relay checks).
class CoreEngineEvents : public Engine::Observer {
public:
	CoreEngineEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events, AccountService &accounts);

	void registrationStateChanged(int id, RegistrationState state, Reason reason, const std::string &message,
	                              const std::string &contact) override;
	void authenticationNeeded(int id, const std::string &realm, const std::string &algorithm, bool refused) override;
	void credentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
	                       const std::string &ha1) override;
	void bearerNeeded(int id, const std::string &realm, const std::string &authorizationServer, bool refused) override;

private:
	CoreQueueRelay mRelay;
	AccountService &mAccounts;
};

} // namespace vantrope::internal
