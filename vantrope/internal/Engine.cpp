#include "vantrope/internal/Engine.h"

#include <chrono>
#include <cstring>

#include "vantrope/internal/Log.h"

namespace vantrope::internal {

Engine::Engine(std::shared_ptr<Observer> observer, SipServices::Events serviceEvents) :
    mObserver(std::move(observer)), mServiceEvents(std::move(serviceEvents)) {}

Engine::~Engine() {
	stop(0);
}

bool Engine::start(const SipStack::Settings &settings) {
	if (mRunning) return true;
	mRunning = mThread.start([this, settings] {
		const int error = mStack.open(settings);
		if (error) {
			logError(std::string("SIP stack: cannot open the transports: ") + strerror(error));
			mStack.close();
			return false;
		}
		mServices = std::make_unique<SipServices>(mStack, mServiceEvents);
		if (const int listening = mServices->listen())
			logError("Core: calls and messages cannot be received: " + std::string(strerror(listening)));
		return true;
	});
	return mRunning;
}

void Engine::stop(int timeoutMs) {
	if (!mRunning) return;
	struct Latch {
		std::mutex mutex;
		std::condition_variable done;
		size_t pending = 0;
		bool counted = false;
	};
	auto latch = std::make_shared<Latch>();
	mThread.post([this, latch] {
		// The calls end first: their BYE and CANCEL go out while the stack still runs.
		if (mServices) mServices->close();
		std::vector<std::pair<Registration *, Registration::Events>> targets;
		for (auto &[id, registration] : mRegistrations)
			if (registration->isBound()) targets.emplace_back(registration.get(), eventsFor(id));
		for (auto &registration : mLeaving)
			if (!registration->isFinished()) targets.emplace_back(registration.get(), Registration::Events{});
		{
			std::lock_guard<std::mutex> lock(latch->mutex);
			latch->pending = targets.size();
			latch->counted = true;
		}
		for (auto &[registration, events] : targets) {
			// Besides the account, the latch hears when the registrar answered.
			events.state = [state = events.state, latch](RegistrationState s, Reason r, const std::string &m,
			                                             const std::string &c) {
				if (state) state(s, r, m, c);
				if (s != RegistrationState::Cleared) return;
				std::lock_guard<std::mutex> lock(latch->mutex);
				--latch->pending;
				latch->done.notify_all();
			};
			registration->setEvents(events);
			registration->unregister();
		}
		std::lock_guard<std::mutex> lock(latch->mutex);
		latch->done.notify_all();
	});
	{
		std::unique_lock<std::mutex> lock(latch->mutex);
		latch->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
		                     [&] { return latch->counted && latch->pending == 0; });
	}
	mThread.stop([this] {
		mServices.reset();
		mLeaving.clear();
		mRegistrations.clear();
		mStack.close();
	});
	mRunning = false;
}

Registration::Events Engine::eventsFor(int id) {
	const auto observer = mObserver;
	Registration::Events events;
	events.state = [observer, id](RegistrationState state, Reason reason, const std::string &message,
	                              const std::string &contact) {
		observer->registrationStateChanged(id, state, reason, message, contact);
	};
	events.authenticationNeeded = [observer, id](const std::string &realm, const std::string &algorithm, bool refused) {
		observer->authenticationNeeded(id, realm, algorithm, refused);
	};
	events.credentialLearned = [observer](int credentialId, const std::string &realm, const std::string &algorithm,
	                                      const std::string &ha1) {
		observer->credentialLearned(credentialId, realm, algorithm, ha1);
	};
	events.bearerNeeded = [observer, id](const std::string &realm, const std::string &server, bool refused) {
		observer->bearerNeeded(id, realm, server, refused);
	};
	return events;
}

void Engine::registerAccount(int id, RegistrationRequest request) {
	mThread.post([this, id, request = std::move(request)]() mutable {
		if (request.needsTls) {
			if (const int error = mStack.ensureTls()) {
				mObserver->registrationStateChanged(id, RegistrationState::Failed, Reason::IOError,
				                                    std::string("TLS is not available: ") + strerror(error), "");
				return;
			}
		}
		auto found = mRegistrations.find(id);
		if (found != mRegistrations.end() && found->second->request().sameBinding(request)) {
			found->second->setRequest(std::move(request));
			found->second->registerNow();
			updateTlsHosts();
			return;
		}
		if (found != mRegistrations.end()) {
			// The registrar keeps the old binding until told otherwise; nobody listens to that any more.
			auto old = std::move(found->second);
			mRegistrations.erase(found);
			old->setEvents(leaving({}));
			mLeaving.push_back(std::move(old));
			mLeaving.back()->unregister();
		}
		auto registration = std::make_unique<Registration>(mStack, std::move(request), mCredentials, eventsFor(id));
		auto *raw = registration.get();
		mRegistrations[id] = std::move(registration);
		updateTlsHosts();
		raw->registerNow();
	});
}

void Engine::refresh(int id) {
	mThread.post([this, id] {
		auto found = mRegistrations.find(id);
		if (found != mRegistrations.end()) found->second->registerNow();
	});
}

void Engine::unregisterAccount(int id) {
	mThread.post([this, id] {
		auto found = mRegistrations.find(id);
		if (found == mRegistrations.end()) return;
		auto registration = std::move(found->second);
		mRegistrations.erase(found);
		registration->setEvents(leaving(eventsFor(id)));
		mLeaving.push_back(std::move(registration));
		mLeaving.back()->unregister();
	});
}

void Engine::setCredentials(std::vector<Credential> credentials) {
	mThread.post([this, credentials = std::move(credentials)]() mutable {
		mCredentials = std::move(credentials);
		if (mServices) mServices->calls().setCredentials(mCredentials);
		for (auto &[id, registration] : mRegistrations)
			registration->credentialsChanged();
	});
}

void Engine::updateTlsHosts() {
	std::vector<std::string> hosts;
	for (const auto &[id, registration] : mRegistrations)
		for (const auto &host : registration->request().tlsHosts)
			hosts.push_back(host);
	for (const auto &registration : mLeaving)
		for (const auto &host : registration->request().tlsHosts)
			hosts.push_back(host);
	mStack.setTlsHosts(std::move(hosts));
}

Registration::Events Engine::leaving(Registration::Events events) {
	events.state = [this, state = std::move(events.state)](RegistrationState s, Reason r, const std::string &m,
	                                                       const std::string &c) {
		if (state) state(s, r, m, c);
		if (s == RegistrationState::Cleared) collectFinished();
	};
	return events;
}

void Engine::collectFinished() {
	// Never inside a registration's own callback: the deletion waits for a task of its own.
	if (mCollectPosted) return;
	mCollectPosted = true;
	mThread.post([this] {
		mCollectPosted = false;
		std::erase_if(mLeaving, [](const auto &registration) { return registration->isFinished(); });
	});
}

void Engine::withServices(std::function<void(SipServices &)> task) {
	mThread.post([this, task = std::move(task)] {
		if (mServices) task(*mServices);
	});
}

} // namespace vantrope::internal
