#pragma once

#include <memory>
#include <string>

namespace vantrope {
class Address;
}

namespace vantrope::internal {

// What one request sends: see ServiceApi.h for the protocol.
struct ServiceCall {
	std::string method;
	// Under the service's address, starting with "/".
	std::string path;
	// JSON, or empty.
	std::string body;
	// The service asks for the account's digest credentials.
	bool authenticated = false;
	// The account the request is about; needed when authenticated.
	std::shared_ptr<const Address> identity;
	// Why the request cannot be sent (an argument is missing); empty when it can.
	std::string invalid;
};

} // namespace vantrope::internal
