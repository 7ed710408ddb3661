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
#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

// The network side of a core: libre's loop on its own thread, the SIP stack
// and the accounts' registrations. Its methods are called from the core's
// thread; what happens reaches the observer from the network thread.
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

	explicit Engine(std::shared_ptr<Observer> observer);
	~Engine();

	// False when the SIP stack cannot be set up (no thread is left running then).
	bool start(const SipStack::Settings &settings);
	// Unregisters what is registered, waits for the answers at most `timeoutMs`, then ends the thread.
	void stop(int timeoutMs);
	bool isRunning() const { return mRunning; }

	// Registers the account `id`, or registers it again with changed parameters.
	void registerAccount(int id, RegistrationRequest request);
	void refresh(int id);
	void unregisterAccount(int id);
	void setCredentials(std::vector<Credential> credentials);

	// For the core's other network services (calls, messages): runs `task` in the network thread.
	void post(NetworkThread::Task task) { mThread.post(std::move(task)); }
	// Network thread only.
	SipStack &stack() { return mStack; }

private:
	Registration::Events eventsFor(int id);
	void updateTlsHosts();
	void collectFinished();

	std::shared_ptr<Observer> mObserver;
	NetworkThread mThread;
	bool mRunning = false;

	// Network thread only.
	SipStack mStack;
	std::map<int, std::unique_ptr<Registration>> mRegistrations;
	// Old bindings on their way out after an account moved to another registrar.
	std::vector<std::unique_ptr<Registration>> mLeaving;
	std::vector<Credential> mCredentials;
	bool mCollectPosted = false;
};

} // namespace vantrope::internal
