#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/NetworkThread.h"
#include "vantrope/internal/Registration.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

// The network side of a core: libre's loop on its own thread, the SIP stack,
// the accounts' registrations and the other SIP services (calls, messages,
// presence). Its methods are called from the core's thread; what happens
// reaches the observers from the network thread.
class Engine {
public:
	class Observer {
	public:
		virtual ~Observer() = default;
		virtual void registrationStateChanged(int id, RegistrationState state, Reason reason,
		                                      const std::string &message, const std::string &contact) = 0;
		virtual void authenticationNeeded(int id, const std::string &realm, const std::string &algorithm,
		                                  bool refused) = 0;
		virtual void credentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
		                               const std::string &ha1) = 0;
		virtual void bearerNeeded(int id, const std::string &realm, const std::string &authorizationServer,
		                          bool refused) = 0;
	};

	Engine(std::shared_ptr<Observer> observer, SipServices::Events serviceEvents);
	~Engine();

	// False when the SIP stack cannot be set up (no thread is left running then).
	bool start(const SipStack::Settings &settings);
	// Ends the calls, unregisters what is registered, waits for the answers at most `timeoutMs`,
	// then closes the services before the SIP stack and ends the thread.
	void stop(int timeoutMs);
	bool isRunning() const { return mRunning; }

	// Registers the account `id`, or registers it again with changed parameters.
	void registerAccount(int id, RegistrationRequest request);
	void refresh(int id);
	void unregisterAccount(int id);
	void setCredentials(std::vector<Credential> credentials);

	// Runs `task` in the network thread with the services, unless they are closed by then.
	void withServices(std::function<void(SipServices &)> task);
	// Test interface: tasks run by the network thread so far.
	uint64_t networkTasksRun() const { return mThread.tasksRun(); }

private:
	Registration::Events eventsFor(int id);
	// The same events, and the binding is collected once it is cleared.
	Registration::Events leaving(Registration::Events events);
	void updateTlsHosts();
	void collectFinished();

	std::shared_ptr<Observer> mObserver;
	SipServices::Events mServiceEvents;
	NetworkThread mThread;
	bool mRunning = false;

	// Network thread only.
	SipStack mStack;
	std::unique_ptr<SipServices> mServices;
	std::map<int, std::unique_ptr<Registration>> mRegistrations;
	// Old bindings on their way out after an account moved to another registrar.
	std::vector<std::unique_ptr<Registration>> mLeaving;
	std::vector<Credential> mCredentials;
	bool mCollectPosted = false;
};

} // namespace vantrope::internal
