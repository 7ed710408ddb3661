#pragma once

#include <memory>
#include <string>

#include "vantrope/Account.h"

namespace vantrope::internal {

// What the library's account services ask of an account; the account does each itself.
struct AccountAccess {
	// Its place in the core: added under `id`, the registration's key in the network engine.
	static bool added(const Account &account) { return account.mAdded; }
	static int id(const Account &account) { return account.mId; }
	static void joined(Account &account, int id) { account.joined(id); }
	static void left(Account &account) { account.left(); }
	// The configuration section it was last stored in.
	static const std::string &section(const Account &account) { return account.mSection; }
	static void storedIn(Account &account, const std::string &section) { account.storedIn(section); }
	// Parameters read again from a merged configuration: nothing registers again for them.
	static void reloaded(Account &account, std::shared_ptr<const AccountParams> params) {
		account.reloaded(std::move(params));
	}

	// Registration: false when the state is no news (a refresh that keeps it registered).
	static bool enterState(Account &account, RegistrationState state, Reason reason) {
		return account.enterState(state, reason);
	}
	static void registeredAt(Account &account, const std::string &contact) { account.registeredAt(contact); }
	// Its listeners hear of the registration's state, inside iterate().
	static void tellRegistration(const std::shared_ptr<Account> &account, RegistrationState state,
	                             const std::string &message) {
		account->tellRegistration(state, message);
	}

	// Voicemail: where its subscription went, empty when none did.
	static const std::string &mwiTarget(const Account &account) { return account.mMwiTarget; }
	// false when the subscription already goes there, or nowhere can.
	static bool followMwi(Account &account, const std::string &target) { return account.followMwi(target); }
	// false when there was no subscription.
	static bool unfollowMwi(Account &account) { return account.unfollowMwi(); }
	static void receiveMwi(const std::shared_ptr<Account> &account,
	                       const std::shared_ptr<const MessageWaitingIndication> &indication) {
		account->receiveMwi(indication);
	}

	static void countMissedCall(Account &account) { account.countMissedCall(); }
};

} // namespace vantrope::internal
