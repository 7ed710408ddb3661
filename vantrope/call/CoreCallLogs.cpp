// The call logs of a core and of its accounts: read, looked up by address and deleted.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallLogBook.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

internal::CallLogBook &Core::callLogBook() {
	if (!mCallLogBook) mCallLogBook = std::make_unique<internal::CallLogBook>();
	return *mCallLogBook;
}

std::list<std::shared_ptr<CallLog>> Core::getCallLogs() {
	return callLogBook().all(mStore.get());
}

std::list<std::shared_ptr<CallLog>> Core::getCallHistory(const std::shared_ptr<const Address> &peer,
                                                         const std::shared_ptr<const Address> &local) {
	if (!peer || !local) return {};
	return callLogBook().between(mStore.get(), *peer, *local);
}

void Core::removeCallLog(const std::shared_ptr<CallLog> &log) {
	if (log) callLogBook().remove(mStore.get(), *log);
}

void Core::clearCallLogs() {
	callLogBook().clear(mStore.get());
}

std::list<std::shared_ptr<CallLog>> Account::getCallLogs() const {
	const auto core = getCore();
	const auto identity = mParams ? mParams->getIdentityAddress() : nullptr;
	if (!core || !identity) return {};
	return core->callLogBook().withLocal(core->store(), *identity);
}

void Account::clearCallLogs() {
	const auto core = getCore();
	const auto identity = mParams ? mParams->getIdentityAddress() : nullptr;
	if (core && identity) core->callLogBook().removeWithLocal(core->store(), *identity);
}

} // namespace vantrope
