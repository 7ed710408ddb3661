#include "vantrope/directory/DirectoryStore.h"

#include <variant>

#include "vantrope/Config.h"
#include "vantrope/LdapParams.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/internal/AccountStore.h"

namespace vantrope::directory {

namespace {
constexpr const char *kPrefix = "ldap_";

std::string section(int index) {
	return kPrefix + std::to_string(index);
}

// The keys of a section, each written once: read and written in this order.
template <class Enum> struct Choice { Enum LdapSettings::*field; };
struct Key {
	const char *name;
	std::variant<std::string LdapSettings::*, int LdapSettings::*, bool LdapSettings::*, Choice<Ldap::AuthMethod>,
	             Choice<Ldap::CertVerificationMode>, Choice<Ldap::DebugLevel>>
	    field;
};
const Key kKeys[] = {
    {"server", &LdapSettings::serverUrl},
    {"bind_dn", &LdapSettings::bindDn},
    {"password", &LdapSettings::password},
    {"auth_method", Choice<Ldap::AuthMethod>{&LdapSettings::authMethod}},
    {"use_tls", &LdapSettings::tls},
    {"verify_server_certificates", Choice<Ldap::CertVerificationMode>{&LdapSettings::verification}},
    {"base_object", &LdapSettings::baseObject},
    {"filter", &LdapSettings::filter},
    {"name_attribute", &LdapSettings::nameAttribute},
    {"sip_attribute", &LdapSettings::sipAttribute},
    {"sip_domain", &LdapSettings::sipDomain},
    {"debug", Choice<Ldap::DebugLevel>{&LdapSettings::debugLevel}},
    {"delay", &LdapSettings::delay},
    {"enabled", &LdapSettings::enabled},
};

struct Reader {
	const Config &config;
	const std::string &section;
	const char *key;
	LdapSettings &settings;
	void operator()(std::string LdapSettings::*field) const {
		settings.*field = config.getString(section, key, settings.*field);
	}
	void operator()(int LdapSettings::*field) const { settings.*field = config.getInt(section, key, settings.*field); }
	void operator()(bool LdapSettings::*field) const {
		settings.*field = config.getBool(section, key, settings.*field);
	}
	template <class Enum> void operator()(Choice<Enum> choice) const {
		settings.*choice.field =
		    static_cast<Enum>(config.getInt(section, key, static_cast<int>(settings.*choice.field)));
	}
};

struct Writer {
	Config &config;
	const std::string &section;
	const char *key;
	const LdapSettings &settings;
	void operator()(std::string LdapSettings::*field) const { config.setString(section, key, settings.*field); }
	void operator()(int LdapSettings::*field) const { config.setInt(section, key, settings.*field); }
	void operator()(bool LdapSettings::*field) const { config.setBool(section, key, settings.*field); }
	template <class Enum> void operator()(Choice<Enum> choice) const {
		config.setInt(section, key, static_cast<int>(settings.*choice.field));
	}
};
} // namespace

std::list<std::shared_ptr<RemoteContactDirectory>> DirectoryStore::read(const Config &config) {
	std::list<std::shared_ptr<RemoteContactDirectory>> directories;
	for (int index = 0; config.hasSection(section(index)); ++index) {
		const std::string name = section(index);
		LdapSettings settings;
		for (const auto &key : kKeys)
			std::visit(Reader{config, name, key.name, settings}, key.field);
		auto params = std::make_shared<LdapParams>();
		params->setSettings(settings);
		auto directory = std::make_shared<RemoteContactDirectory>(params);
		directory->setLimit(static_cast<unsigned>(std::max(0, config.getInt(name, "limit", 50))));
		directory->setTimeout(static_cast<unsigned>(std::max(0, config.getInt(name, "timeout", 5))));
		directory->setMinCharacters(static_cast<unsigned>(std::max(0, config.getInt(name, "min_characters", 0))));
		directories.push_back(directory);
	}
	return directories;
}

void DirectoryStore::write(Config &config, const std::list<std::shared_ptr<RemoteContactDirectory>> &directories) {
	for (const auto &name : config.getSectionsNamesList())
		if (internal::AccountStore::isIndexedSection(name, kPrefix)) config.cleanSection(name);
	int index = 0;
	for (const auto &directory : directories) {
		const std::string name = section(index++);
		const LdapSettings &settings = directory->getLdapRemoteContactDirectory()->settings();
		for (const auto &key : kKeys)
			std::visit(Writer{config, name, key.name, settings}, key.field);
		config.setInt(name, "limit", static_cast<int>(directory->getLimit()));
		config.setInt(name, "timeout", static_cast<int>(directory->getTimeout()));
		config.setInt(name, "min_characters", static_cast<int>(directory->getMinCharacters()));
	}
}

} // namespace vantrope::directory
