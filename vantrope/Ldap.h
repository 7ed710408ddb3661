#pragma once

namespace vantrope {

// Values of an LDAP directory's settings.
class Ldap {
public:
	// Anonymous binds without credentials; Simple binds with the bind DN and its password
	// (anonymously when both are empty).
	enum class AuthMethod { Anonymous = 0, Simple = 1 };
	// Default checks the server's certificate, as Enabled does.
	enum class CertVerificationMode { Default = -1, Disabled = 0, Enabled = 1 };
	// Verbose logs each request and its outcome at message level. Other values read as Off.
	enum class DebugLevel { Off = 0, Verbose = 1 };
};

} // namespace vantrope
