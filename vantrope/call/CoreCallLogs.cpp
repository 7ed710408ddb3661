// The call logs of a core and of its accounts: read, looked up by address and deleted.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallLogService.h"

namespace vantrope {

// Gives Account's methods below the service itself; the core goes on owning it, so the reference
// must not be kept beyond the core.
internal::CallLogService &Core::callLogs() {
	return *mCallLogService;
}

std::list<std::shared_ptr<CallLog>> Core::getCallLogs() {
	return mCallLogService->all();
}

std::list<std::shared_ptr<CallLog>> Core::getCallHistory(const std::shared_ptr<const Address> &peer,
                                                         const std::shared_ptr<const Address> &local) {
	// With either address missing the answer is an empty list, not the logs of every peer.
	if (!peer || !local) return {};
	return mCallLogService->between(*peer, *local);
}

void Core::removeCallLog(const std::shared_ptr<CallLog> &log) {
	if (log) mCallLogService->remove(*log);
}

void Core::clearCallLogs() {
	mCallLogService->clear();
}

std::list<std::shared_ptr<CallLog>> Account::getCallLogs() const {
	const auto core = getCore();
	// An account may have no parameters, no identity or no core: each case gives an empty list, as
	// there is no local address to select by.
	const auto identity = mParams ? mParams->getIdentityAddress() : nullptr;
	if (!core || !identity) return {};
	return core->callLogs().withLocal(*identity);
}

void Account::clearCallLogs() {
	const auto core = getCore();
	// Selects by the same identity address as getCallLogs(), and deletes nothing when it is
	// missing.
	const auto identity = mParams ? mParams->getIdentityAddress() : nullptr;
	if (core && identity) core->callLogs().removeWithLocal(*identity);
}

} // namespace vantrope
