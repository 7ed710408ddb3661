#include "vantrope/directory/LdapConnection.h"

#include <ldap.h>
#include <sstream>
#include <strings.h>
#include <unistd.h>

namespace vantrope::directory {

namespace {
// The server's own words, when it gave some.
std::string reason(LDAP *handle, int code) {
	std::string text = ldap_err2string(code);
	char *diagnostic = nullptr;
	if (ldap_get_option(handle, LDAP_OPT_DIAGNOSTIC_MESSAGE, &diagnostic) == LDAP_OPT_SUCCESS && diagnostic) {
		if (*diagnostic) text += std::string(" (") + diagnostic + ")";
		ldap_memfree(diagnostic);
	}
	return text;
}

// Every address of the list is "ldaps://".
bool allSecure(const std::string &urls) {
	std::istringstream stream(urls);
	std::string url;
	bool any = false;
	while (stream >> url) {
		if (strncasecmp(url.c_str(), "ldaps://", 8) != 0) return false;
		any = true;
	}
	return any;
}
} // namespace

void LdapConnection::Unbind::operator()(LDAP *handle) const {
	ldap_unbind_ext_s(handle, nullptr, nullptr);
}

void LdapConnection::close() {
	mLdap.reset();
}

std::string LdapConnection::open(const Settings &settings) {
	if (mLdap && settings == mSettings) return {};
	close();
	std::string error = connect(settings);
	if (!error.empty()) {
		close();
		return error;
	}
	mSettings = settings;
	return {};
}

std::string LdapConnection::connect(const Settings &settings) {
	const LdapSettings &ldapSettings = settings.ldap;
	if (ldapSettings.serverUrl.empty()) return "no server address";
	LDAP *raw = nullptr;
	if (ldap_initialize(&raw, ldapSettings.serverUrl.c_str()) != LDAP_SUCCESS || !raw)
		return "not a server address: " + ldapSettings.serverUrl;
	mLdap.reset(raw);

	const int version = LDAP_VERSION3;
	ldap_set_option(raw, LDAP_OPT_PROTOCOL_VERSION, &version);
	ldap_set_option(raw, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
	const timeval timeout{static_cast<time_t>(settings.timeout ? settings.timeout : 30), 0};
	ldap_set_option(raw, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
	ldap_set_option(raw, LDAP_OPT_TIMEOUT, &timeout);
	const int require = ldapSettings.verification == Ldap::CertVerificationMode::Disabled ? LDAP_OPT_X_TLS_NEVER
	                                                                                      : LDAP_OPT_X_TLS_DEMAND;
	ldap_set_option(raw, LDAP_OPT_X_TLS_REQUIRE_CERT, &require);
	// A missing file would fail the context below, and with it plain connections that need no
	// authority: the system's authorities are trusted then, as by the program's other TLS clients.
	if (!settings.rootCa.empty() && access(settings.rootCa.c_str(), R_OK) == 0)
		ldap_set_option(raw, LDAP_OPT_X_TLS_CACERTFILE, settings.rootCa.c_str());
	// The options above apply to this connection alone.
	const int server = 0;
	if (ldap_set_option(raw, LDAP_OPT_X_TLS_NEWCTX, &server) != LDAP_OPT_SUCCESS) return "TLS is not available";

	if (ldapSettings.tls && !allSecure(ldapSettings.serverUrl)) {
		// No plain fallback: a refused StartTLS ends here.
		const int code = ldap_start_tls_s(raw, nullptr, nullptr);
		if (code != LDAP_SUCCESS) return "StartTLS failed: " + reason(raw, code);
	}

	berval credentials{0, nullptr};
	std::string dn;
	if (ldapSettings.authMethod == Ldap::AuthMethod::Simple && !ldapSettings.bindDn.empty()) {
		// A DN without password would be an unauthenticated bind that some servers take as anonymous.
		if (ldapSettings.password.empty()) return "the bind DN has no password";
		dn = ldapSettings.bindDn;
		credentials.bv_val = const_cast<char *>(ldapSettings.password.data());
		credentials.bv_len = ldapSettings.password.size();
	}
	const int code = ldap_sasl_bind_s(raw, dn.c_str(), LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr, nullptr);
	if (code == LDAP_INVALID_CREDENTIALS) return "the directory refused the bind DN or its password";
	if (code == LDAP_SERVER_DOWN || code == LDAP_CONNECT_ERROR || code == LDAP_TIMEOUT)
		return "cannot reach " + ldapSettings.serverUrl + ": " + reason(raw, code);
	if (code != LDAP_SUCCESS) return "bind failed: " + reason(raw, code);
	return {};
}

} // namespace vantrope::directory
