#pragma once

#include <memory>
#include <string>

#include "vantrope/Ldap.h"

namespace vantrope {

// Everything an LDAP directory is configured with, in one plain value: the
// configuration reads and writes it through one table of its fields.
struct LdapSettings {
	// One address or several separated by blanks: "ldap://host", "ldaps://host:636".
	std::string serverUrl;
	std::string bindDn;
	// A secret: never logged.
	std::string password;
	Ldap::AuthMethod authMethod = Ldap::AuthMethod::Simple;
	// With an "ldap://" address: StartTLS before the bind, never a plain fallback.
	// An "ldaps://" address always uses TLS.
	bool tls = true;
	Ldap::CertVerificationMode verification = Ldap::CertVerificationMode::Default;
	std::string baseObject;
	// "%s" stands for the user's text, escaped.
	std::string filter = "(|(cn=*%s*)(sn=*%s*))";
	// Attributes, separated by commas: the name joins the values of those present;
	// every value of the SIP attributes is a SIP address or a user of the SIP domain.
	std::string nameAttribute = "cn";
	std::string sipAttribute = "telephoneNumber";
	std::string sipDomain;
	Ldap::DebugLevel debugLevel = Ldap::DebugLevel::Off;
	// Milliseconds between the last keystroke and the request.
	int delay = 500;
	bool enabled = true;

	bool operator==(const LdapSettings &) const = default;
};

// The parameters a directory is built from. A directory built again on the same
// parameters keeps the server address, delay and enabled flag they hold.
class LdapParams {
public:
	std::shared_ptr<LdapParams> clone() const { return std::make_shared<LdapParams>(*this); }

	std::string getServerUrl() const { return mSettings.serverUrl; }
	void setServerUrl(const std::string &url) { set(&LdapSettings::serverUrl, url); }
	std::string getBindDn() const { return mSettings.bindDn; }
	void setBindDn(const std::string &dn) { set(&LdapSettings::bindDn, dn); }
	std::string getPassword() const { return mSettings.password; }
	void setPassword(const std::string &password) { set(&LdapSettings::password, password); }
	Ldap::AuthMethod getAuthMethod() const { return mSettings.authMethod; }
	void setAuthMethod(Ldap::AuthMethod method) { set(&LdapSettings::authMethod, method); }
	bool tlsEnabled() const { return mSettings.tls; }
	void enableTls(bool enable) { set(&LdapSettings::tls, enable); }
	Ldap::CertVerificationMode getServerCertificatesVerificationMode() const { return mSettings.verification; }
	void setServerCertificatesVerificationMode(Ldap::CertVerificationMode mode) {
		set(&LdapSettings::verification, mode);
	}
	std::string getBaseObject() const { return mSettings.baseObject; }
	void setBaseObject(const std::string &base) { set(&LdapSettings::baseObject, base); }
	std::string getFilter() const { return mSettings.filter; }
	void setFilter(const std::string &filter) { set(&LdapSettings::filter, filter); }
	std::string getNameAttribute() const { return mSettings.nameAttribute; }
	void setNameAttribute(const std::string &attribute) { set(&LdapSettings::nameAttribute, attribute); }
	std::string getSipAttribute() const { return mSettings.sipAttribute; }
	void setSipAttribute(const std::string &attribute) { set(&LdapSettings::sipAttribute, attribute); }
	std::string getSipDomain() const { return mSettings.sipDomain; }
	void setSipDomain(const std::string &domain) { set(&LdapSettings::sipDomain, domain); }
	Ldap::DebugLevel getDebugLevel() const;
	void setDebugLevel(Ldap::DebugLevel level) { set(&LdapSettings::debugLevel, level); }
	int getDelay() const { return mSettings.delay; }
	void setDelay(int delay) { set(&LdapSettings::delay, delay); }
	bool enabled() const { return mSettings.enabled; }
	void enable(bool enable) { set(&LdapSettings::enabled, enable); }

	const LdapSettings &settings() const { return mSettings; }
	void setSettings(const LdapSettings &settings);
	// Counts the changes, so that the core knows when to write them.
	unsigned revision() const { return mRevision; }

private:
	template <class Value> void set(Value LdapSettings::*field, const Value &value) {
		if (mSettings.*field == value) return;
		mSettings.*field = value;
		++mRevision;
	}

	LdapSettings mSettings;
	unsigned mRevision = 0;
};

} // namespace vantrope
