#include "vantrope/internal/UrlInterpretation.h"

#include <cstring>
#include <strings.h>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"

namespace vantrope::internal {

std::shared_ptr<Address> interpretUrl(const std::string &url, const std::shared_ptr<Account> &defaultAccount) {
	std::string text = url;
	text.erase(0, text.find_first_not_of(" \t\r\n"));
	text.erase(text.find_last_not_of(" \t\r\n") + 1);
	if (text.empty()) return nullptr;
	const auto hasScheme = [&](const char *scheme) {
		const size_t length = strlen(scheme);
		return text.size() >= length && strncasecmp(text.c_str(), scheme, length) == 0;
	};
	if (hasScheme("sip:") || hasScheme("sips:") || text.find('<') != std::string::npos) return Address::create(text);
	// A web or file address is no SIP address; a telephone number is a user name.
	if (text.find("://") != std::string::npos) return nullptr;
	if (hasScheme("tel:")) text.erase(0, 4);
	if (text.empty()) return nullptr;
	if (text.find('@') != std::string::npos) return Address::create("sip:" + text);
	// A bare user name (or number): the default account's domain completes it.
	if (!defaultAccount) return Address::create("sip:" + text);
	auto address = defaultAccount->getParams()->getIdentityAddress()->clone();
	address->clean();
	address->setDisplayName("");
	address->setPort(0);
	address->setUsername(text);
	return address;
}

} // namespace vantrope::internal
