#pragma once

#include <memory>
#include <string>

#include "vantrope/LdapParams.h"

struct ldap;

namespace vantrope::directory {

// One connection to an LDAP server, TLS and bind included, used by one thread.
// Opening blocks for up to the time-out: never call it from the core's thread.
class LdapConnection {
public:
	struct Settings {
		LdapSettings ldap;
		// Seconds for the connection, the TLS handshake and the bind each.
		unsigned timeout = 5;
		// PEM file of the authorities to trust; empty for the system's.
		std::string rootCa;
		bool operator==(const Settings &) const = default;
	};

	// Ready to search with these settings: empty, or why not. An open connection
	// made with the same settings is kept.
	std::string open(const Settings &settings);
	void close();
	ldap *handle() const { return mLdap.get(); }

private:
	struct Unbind {
		void operator()(ldap *handle) const;
	};
	std::string connect(const Settings &settings);

	std::unique_ptr<ldap, Unbind> mLdap;
	Settings mSettings;
};

} // namespace vantrope::directory
