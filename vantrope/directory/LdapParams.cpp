#include "vantrope/LdapParams.h"

namespace vantrope {

Ldap::DebugLevel LdapParams::getDebugLevel() const {
	// A level written into the configuration by hand may be anything.
	return mSettings.debugLevel == Ldap::DebugLevel::Verbose ? Ldap::DebugLevel::Verbose : Ldap::DebugLevel::Off;
}

void LdapParams::setSettings(const LdapSettings &settings) {
	if (mSettings == settings) return;
	mSettings = settings;
	++mRevision;
}

} // namespace vantrope
