#pragma once

#include "vantrope/Account.h"

namespace vantrope::internal {

// What the library's services ask of an account; Account does it.
struct AccountAccess {
	static void noteMissedCall(Account &account) { account.noteMissedCall(); }
};

} // namespace vantrope::internal
