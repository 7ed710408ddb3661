#include "vantrope/internal/AccountStore.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/NatPolicy.h"
#include "vantrope/internal/AuthInfoAccess.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
// Used when a section names no usable identity, so that nothing is dropped.
constexpr const char *kPlaceholderIdentity = "sip:anonymous@invalid";

std::shared_ptr<const Address> address(const Config &config, const std::string &section, const std::string &key) {
	const std::string text = config.getString(section, key, "");
	if (text.empty()) return nullptr;
	auto parsed = Address::create(text);
	if (!parsed) logWarning("Config: [" + section + "] " + key + " is not a SIP address: " + text);
	return parsed;
}

std::string text(const std::shared_ptr<const Address> &address) {
	return address ? address->asString() : std::string();
}

// "<sip:a;transport=tls>, <sip:b>": commas only ever separate the addresses.
void readRoutes(const Config &config, const std::string &section, const char *key, AccountParams &params) {
	std::list<std::shared_ptr<Address>> list;
	const std::string value = config.getString(section, key, "");
	size_t start = 0;
	while (start < value.size()) {
		size_t end = value.find(',', start);
		if (end == std::string::npos) end = value.size();
		const std::string item = value.substr(start, end - start);
		start = end + 1;
		if (item.find_first_not_of(" \t") == std::string::npos) continue;
		if (auto route = Address::create(item))
			list.push_back(route);
		else
			logWarning("Config: [" + section + "] " + key + " holds a bad address: " + item);
	}
	params.setRoutesAddresses(list);
}

void writeRoutes(Config &config, const std::string &section, const char *key, const AccountParams &params) {
	std::string routeText;
	for (const auto &route : params.getRoutesAddresses())
		routeText += (routeText.empty() ? "" : ",") + route->asString();
	config.setString(section, key, routeText);
}

void readAvpf(const Config &config, const std::string &section, const char *key, AccountParams &params) {
	const int avpf = config.getInt(section, key, -1);
	params.setAvpfMode(avpf == 1 ? AVPFMode::Enabled : avpf == 0 ? AVPFMode::Disabled : AVPFMode::Default);
}

void writeAvpf(Config &config, const std::string &section, const char *key, const AccountParams &params) {
	config.setInt(section, key, static_cast<int>(params.getAvpfMode()));
}

std::shared_ptr<NatPolicy> natPolicy(const Config &config, const std::string &reference) {
	if (reference.empty() || !config.hasSection(reference)) return nullptr;
	auto policy = std::make_shared<NatPolicy>();
	policy->setStunServer(config.getString(reference, "stun_server", ""));
	const std::string protocols = config.getString(reference, "protocols", "");
	policy->enableStun(protocols.find("stun") != std::string::npos);
	policy->enableIce(protocols.find("ice") != std::string::npos);
	return policy;
}

// The keys of an account section, each written once: read and written in this order.
using Params = AccountParams;
struct Flag {
	bool (Params::*get)() const;
	void (Params::*set)(bool);
	bool fallback;
};
struct Number {
	int (Params::*get)() const;
	void (Params::*set)(int);
	int fallback;
};
struct Text {
	std::string (Params::*get)() const;
	void (Params::*set)(const std::string &);
};
template <class Result> struct Link {
	std::shared_ptr<const Address> (Params::*get)() const;
	Result (Params::*set)(const std::shared_ptr<const Address> &);
	// Stands in for a missing address, or one without a domain.
	const char *placeholder = nullptr;
};
// A value that is more than one plain conversion.
struct Custom {
	void (*read)(const Config &, const std::string &, const char *, Params &);
	void (*write)(Config &, const std::string &, const char *, const Params &);
};
struct Key {
	const char *name;
	std::variant<Flag, Number, Text, Link<void>, Link<int>, Custom> kind;
};

const Key kKeys[] = {
    {"reg_identity", Link<int>{&Params::getIdentityAddress, &Params::setIdentityAddress, kPlaceholderIdentity}},
    {"reg_proxy", Link<int>{&Params::getServerAddress, &Params::setServerAddress}},
    {"reg_route", Custom{readRoutes, writeRoutes}},
    {"outbound_proxy", Flag{&Params::outboundProxyEnabled, &Params::enableOutboundProxy, true}},
    {"reg_expires", Number{&Params::getExpires, &Params::setExpires, 3600}},
    {"reg_sendregister", Flag{&Params::registerEnabled, &Params::enableRegister, true}},
    {"realm", Text{&Params::getRealm, &Params::setRealm}},
    {"contact_parameters", Text{&Params::getContactParameters, &Params::setContactParameters}},
    {"publish", Flag{&Params::publishEnabled, &Params::enablePublish, false}},
    {"publish_expires", Number{&Params::getPublishExpires, &Params::setPublishExpires, -1}},
    {"avpf", Custom{readAvpf, writeAvpf}},
    {"rtp_bundle", Flag{&Params::rtpBundleEnabled, &Params::enableRtpBundle, false}},
    {"cpim_in_basic_chat_rooms_enabled",
     Flag{&Params::cpimInBasicChatRoomEnabled, &Params::enableCpimInBasicChatRoom, false}},
    {"im_encryption_mandatory",
     Flag{&Params::getInstantMessagingEncryptionMandatory, &Params::setInstantMessagingEncryptionMandatory, false}},
    {"conference_factory_uri", Link<void>{&Params::getConferenceFactoryAddress, &Params::setConferenceFactoryAddress}},
    {"audio_video_conference_factory_uri",
     Link<void>{&Params::getAudioVideoConferenceFactoryAddress, &Params::setAudioVideoConferenceFactoryAddress}},
    {"voicemail_uri", Link<void>{&Params::getVoicemailAddress, &Params::setVoicemailAddress}},
    {"mwi_server_uri", Link<void>{&Params::getMwiServerAddress, &Params::setMwiServerAddress}},
    {"vexa_server_url", Text{&Params::getVexaServerUrl, &Params::setVexaServerUrl}},
    {"vexa_algo", Text{&Params::getVexaAlgo, &Params::setVexaAlgo}},
    {"ccmp_server_url", Text{&Params::getCcmpServerUrl, &Params::setCcmpServerUrl}},
    {"picture_uri", Text{&Params::getPictureUri, &Params::setPictureUri}},
    {"international_prefix", Text{&Params::getInternationalPrefix, &Params::setInternationalPrefix}},
    {"international_prefix_iso_country_code",
     Text{&Params::getInternationalPrefixIsoCountryCode, &Params::setInternationalPrefixIsoCountryCode}},
    {"idkey", Text{&Params::getIdkey, &Params::setIdkey}},
};

struct KeyReader {
	const Config &config;
	const std::string &section;
	const char *key;
	Params &params;

	void operator()(const Flag &flag) const { (params.*flag.set)(config.getBool(section, key, flag.fallback)); }
	void operator()(const Number &number) const { (params.*number.set)(config.getInt(section, key, number.fallback)); }
	void operator()(const Text &text) const { (params.*text.set)(config.getString(section, key, "")); }
	template <class Result> void operator()(const Link<Result> &link) const {
		auto value = address(config, section, key);
		if (link.placeholder && (!value || value->getDomain().empty())) value = Address::create(link.placeholder);
		(params.*link.set)(value);
	}
	void operator()(const Custom &custom) const { custom.read(config, section, key, params); }
};

struct KeyWriter {
	Config &config;
	const std::string &section;
	const char *key;
	const Params &params;

	void operator()(const Flag &flag) const { config.setBool(section, key, (params.*flag.get)()); }
	void operator()(const Number &number) const { config.setInt(section, key, (params.*number.get)()); }
	void operator()(const Text &text) const { config.setString(section, key, (params.*text.get)()); }
	template <class Result> void operator()(const Link<Result> &link) const {
		config.setString(section, key, text((params.*link.get)()));
	}
	void operator()(const Custom &custom) const { custom.write(config, section, key, params); }
};
} // namespace

bool AccountStore::isIndexedSection(const std::string &name, const std::string &prefix) {
	return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
	       std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), ::isdigit);
}

std::shared_ptr<AccountParams> AccountStore::readParams(const Config &config, const std::string &section) {
	auto params = std::make_shared<AccountParams>();
	for (const auto &key : kKeys)
		std::visit(KeyReader{config, section, key.name, *params}, key.kind);
	params->setNatPolicy(natPolicy(config, config.getString(section, "nat_policy_ref", "")));
	return params;
}

void AccountStore::writeParams(Config &config, const std::string &section, const std::string &natPolicySection,
                               const AccountParams &params) {
	for (const auto &key : kKeys)
		std::visit(KeyWriter{config, section, key.name, params}, key.kind);
	config.cleanSection(natPolicySection);
	if (const auto policy = params.getNatPolicy()) {
		std::string protocols;
		if (policy->stunEnabled()) protocols = "stun";
		if (policy->iceEnabled()) protocols += protocols.empty() ? "ice" : ",ice";
		config.setString(natPolicySection, "stun_server", policy->getStunServer());
		config.setString(natPolicySection, "protocols", protocols);
		config.setString(section, "nat_policy_ref", natPolicySection);
	} else {
		config.cleanEntry(section, "nat_policy_ref");
	}
}

std::shared_ptr<AuthInfo> AccountStore::readAuthInfo(const Config &config, const std::string &section,
                                                     bool &passwordFromFile) {
	const std::string password = config.getString(section, "passwd", "");
	passwordFromFile = !password.empty();
	auto info =
	    std::make_shared<AuthInfo>(config.getString(section, "username", ""), config.getString(section, "userid", ""),
	                               password, config.getString(section, "ha1", ""),
	                               config.getString(section, "realm", ""), config.getString(section, "domain", ""));
	info->setAlgorithm(config.getString(section, "algorithm", info->getAlgorithm()));
	info->setAuthorizationServer(config.getString(section, "authorization_server", ""));
	info->setClientId(config.getString(section, "client_id", ""));
	info->setTokenEndpointUri(config.getString(section, "token_endpoint_uri", ""));
	return info;
}

void AccountStore::writeAuthInfo(Config &config, const std::string &section, const AuthInfo &info, bool keepPassword) {
	config.cleanSection(section);
	config.setString(section, "username", info.getUsername());
	if (!info.getUserid().empty()) config.setString(section, "userid", info.getUserid());
	if (!info.getHa1().empty()) {
		config.setString(section, "ha1", info.getHa1());
		config.setString(section, "algorithm", info.getAlgorithm());
	} else if (keepPassword) {
		config.setString(section, "passwd", AuthInfoAccess::password(info));
	}
	if (!info.getRealm().empty()) config.setString(section, "realm", info.getRealm());
	if (!info.getDomain().empty()) config.setString(section, "domain", info.getDomain());
	if (!info.getAuthorizationServer().empty())
		config.setString(section, "authorization_server", info.getAuthorizationServer());
	if (!info.getClientId().empty()) config.setString(section, "client_id", info.getClientId());
	if (!info.getTokenEndpointUri().empty())
		config.setString(section, "token_endpoint_uri", info.getTokenEndpointUri());
}

} // namespace vantrope::internal
