#pragma once

#include <memory>
#include <string>

namespace vantrope {
class Account;
class Address;
} // namespace vantrope

namespace vantrope::internal {

// What the user typed as an address: a SIP address as it is, a telephone or bare user name on
// the domain of `defaultAccount` (a sip: address of its own without one); null for a web or file
// address, or nothing.
std::shared_ptr<Address> interpretUrl(const std::string &url, const std::shared_ptr<Account> &defaultAccount);

} // namespace vantrope::internal
