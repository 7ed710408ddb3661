// The calls of a core, as its public face gives them: the work is the call services'.
#include <algorithm>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/conference/ConferenceService.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope {

internal::CallService &Core::calls() {
	return *mCallService;
}

// Without an engine nothing here runs, not even the refresh of the incoming media. With one, the
// media and the forwarding rules are brought up to date before the timeout is handed to the
// network side.
void Core::startSignalling() {
	if (!mEngine) return;
	mCallService->refreshIncomingMedia();
	mCallService->forwarding().push();
	// Milliseconds a MESSAGE or PUBLISH waits for its final answer.
	const auto timeout = static_cast<uint32_t>(std::max(
	    1, mConfig->getInt("sip", "transaction_timeout", static_cast<int>(internal::kDefaultTransactionTimeoutMs))));
	// The timeout is at least 1 here: a configured -5 would otherwise become 4294967291 in the
	// unsigned cast. It is captured by value, so the task does not depend on this function's
	// locals.
	runInNetwork([timeout](internal::SipServices &services) { services.setTransactionTimeout(timeout); });
}

// Ends the calls first, then the conferences. Unlike startSignalling(), it does not ask for an
// engine, so both services are told in any case.
void Core::stopSignalling() {
	mCallService->endAtStop();
	mConferenceService->endAtStop();
}

void Core::setCallForwarding(CallForwardingMode mode, const std::shared_ptr<const Address> &address) {
	mCallService->forwarding().set(mode, address);
}

CallForwardingMode Core::getCallForwardingMode() const {
	return mCallService->forwarding().mode();
}

// Without an engine the task is dropped and the caller is not told, so nothing may rely on it
// having run.
void Core::runInNetwork(std::function<void(internal::SipServices &)> task) {
	if (mEngine) mEngine->withServices(std::move(task));
}

// The session is looked up by id when the task runs, not when it is handed over: a call whose
// session is gone by then is skipped. Callers therefore pass an id and never hold a session
// pointer, and the task must own whatever it captures.
void Core::runInSession(int id, std::function<void(internal::CallSession &)> task) {
	runInNetwork([id, task = std::move(task)](internal::SipServices &services) {
		if (auto *session = services.calls().find(id)) task(*session);
	});
}

// A null `call` is a normal argument: transfers and replaced calls use it to get parameters for a
// call about to be placed or accepted.
std::shared_ptr<CallParams> Core::createCallParams(const std::shared_ptr<Call> &call) {
	return mCallService->createParams(call);
}

std::shared_ptr<Account> Core::accountFor(const std::shared_ptr<const Address> &local) const {
	return mRegistry->accountFor(local);
}

internal::SipRoute Core::routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const {
	return mRegistry->routeFor(account, toUri);
}

// Takes the same path as inviteAddressWithParams(), with null standing for no parameters given.
std::shared_ptr<Call> Core::inviteAddress(const std::shared_ptr<const Address> &address) {
	return mCallService->invite(address, nullptr);
}

std::shared_ptr<Call> Core::inviteAddressWithParams(const std::shared_ptr<const Address> &address,
                                                    const std::shared_ptr<const CallParams> &params) {
	return mCallService->invite(address, params);
}

std::list<std::shared_ptr<Call>> Core::getCalls() const {
	return mCallService->list();
}

int Core::getCallsNb() const {
	return mCallService->count();
}

std::shared_ptr<Call> Core::getCurrentCall() const {
	return mCallService->current();
}

std::shared_ptr<Call> Core::getCallByRemoteAddress2(const std::shared_ptr<const Address> &address) const {
	return mCallService->byRemoteAddress(address);
}

void Core::terminateAllCalls() {
	mCallService->terminateAll();
}

std::list<std::shared_ptr<PayloadType>> Core::getAudioPayloadTypes() {
	return mCallService->audioPayloadTypes();
}

std::list<std::shared_ptr<PayloadType>> Core::getVideoPayloadTypes() {
	return mCallService->videoPayloadTypes();
}

// The argument plays no part: any string leads to the same reload of the codecs.
void Core::reloadFwPlugins(const std::string &) {
	mCallService->reloadCodecs();
}

int Core::getMissedCallsCount() const {
	return mCallService->missedCount();
}

void Core::resetMissedCallsCount() {
	mCallService->resetMissedCount();
}

// Added up anew at each call, so no total has to be kept in step: accounts with 2 and 3 unread
// messages give 5, and no accounts give 0.
int Core::getUnreadChatMessageCountFromActiveLocals() const {
	int count = 0;
	for (const auto &account : getAccountList())
		count += account->getUnreadChatMessageCount();
	return count;
}

} // namespace vantrope
