#pragma once

#include <memory>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/call/ForwardRule.h"

namespace vantrope {
class Address;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;

// Where the core's incoming calls go instead of ringing: nowhere (they ring), one
// address, or the voicemail of the account called. Kept in the core's thread; the
// network answers the INVITEs from the rules it is handed.
class CallForwarding {
public:
	// The voicemail of each account `accounts` holds.
	CallForwarding(Core &core, AccountRegistry &accounts) : mCore(core), mAccounts(accounts) {}

	void set(CallForwardingMode mode, const std::shared_ptr<const Address> &address);
	CallForwardingMode mode() const { return mMode; }
	// Hands the network the rules of now; again whenever the accounts change.
	void push();

private:
	std::vector<ForwardRule> rules() const;

	Core &mCore;
	AccountRegistry &mAccounts;
	CallForwardingMode mMode = CallForwardingMode::Off;
	std::shared_ptr<const Address> mAddress;
};

} // namespace vantrope::internal
