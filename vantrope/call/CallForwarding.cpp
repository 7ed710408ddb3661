/*
 * Turns the chosen forwarding mode into a list of rules for the network side. set() stores the
 * mode and pushes at once; push() rebuilds the list from the accounts as they are then, so it must
 * run again when they change.
 */
#include "vantrope/call/CallForwarding.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallSessions.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

namespace {
// What goes between the Contact's angle brackets: nothing that could end the header or the URI.
std::string contactOf(const std::shared_ptr<const Address> &address) {
	if (!address) return {};
	const std::string uri = address->asStringUriOnly();
	if (uri.empty() || uri.find_first_of("<>\r\n") != std::string::npos) return {};
	return uri;
}
} // namespace

void CallForwarding::set(CallForwardingMode mode, const std::shared_ptr<const Address> &address) {
	// An unusable address turns forwarding off instead of keeping the earlier target.
	if (mode == CallForwardingMode::ToAddress && contactOf(address).empty()) {
		logWarning("Core: call forwarding needs an address; incoming calls ring");
		mode = CallForwardingMode::Off;
	}
	mMode = mode;
	mAddress = mode == CallForwardingMode::ToAddress ? address : nullptr;
	push();
}

std::vector<ForwardRule> CallForwarding::rules() const {
	std::vector<ForwardRule> rules;
	if (mMode == CallForwardingMode::ToAddress) {
		// Username and domain stay empty because this rule is not tied to one account; the
		// voicemail rules below carry the account's identity.
		rules.push_back({"", "", contactOf(mAddress)});
	} else if (mMode == CallForwardingMode::ToVoicemail) {
		// An account without a voicemail keeps ringing: a call is never sent nowhere.
		for (const auto &account : mAccounts.accounts()) {
			const auto params = account->getParams();
			const auto identity = params ? params->getIdentityAddress() : nullptr;
			const std::string contact = params ? contactOf(params->getVoicemailAddress()) : std::string();
			if (identity && !contact.empty())
				rules.push_back({identity->getUsername(), identity->getDomain(), contact});
		}
	}
	return rules;
}

void CallForwarding::push() {
	// Without an engine nothing is sent, but the mode stays stored for a later push().
	if (!mCore.engine()) return;
	// The rules are built here and captured by value, so the network's task does not read the
	// accounts. Off sends an empty list.
	mCore.runInNetwork([rules = rules()](SipServices &services) { services.calls().setForwardRules(rules); });
}

} // namespace vantrope::internal
