// Addresses as headers and command lines carry them: what we read, we print in
// a form that reads back as the same address.
#include "FuzzTargets.h"
#include "vantrope/Address.h"

namespace fuzztargets {

std::string address(Input input) {
	const auto address = vantrope::Address::create(text(input));
	if (!address) return {};
	const std::string printed = address->asString();
	const auto again = vantrope::Address::create(printed);
	if (!again) return "printed address does not read back: " + printed;
	if (again->asString() != printed) return "printed address reads back otherwise: " + printed;
	if (again->getDisplayName() != address->getDisplayName()) return "display name changed: " + printed;
	if (!again->equal(address)) return "printed address is another address: " + printed;
	return {};
}

} // namespace fuzztargets
