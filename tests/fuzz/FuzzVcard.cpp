// vCards from CardDAV servers, LDAP and files: a card we read, we write in a
// form that reads back as the same card.
#include "FuzzTargets.h"
#include "vantrope/Vcard.h"

namespace fuzztargets {

std::string vcard(Input input) {
	const auto card = vantrope::Vcard::parse(text(input));
	if (!card) return {};
	(void)card->getPhoneNumbers();
	(void)card->getLabelledPhoneNumbers();
	(void)card->getSipAddresses();
	(void)card->getEmails();
	(void)card->getGivenName();
	(void)card->getFamilyName();
	(void)card->getOrganization();
	const std::string written = card->asVcard4String();
	std::string why;
	const auto again = vantrope::Vcard::parse(written, &why);
	if (!again) return "written card does not read back (" + why + "): " + written;
	if (again->asVcard4String() != written) return "written card reads back otherwise: " + written;
	return {};
}

} // namespace fuzztargets
