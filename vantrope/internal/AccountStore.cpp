#include "vantrope/internal/AccountStore.h"

#include <algorithm>
#include <cctype>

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
std::list<std::shared_ptr<Address>> routes(const Config &config, const std::string &section) {
	std::list<std::shared_ptr<Address>> list;
	const std::string value = config.getString(section, "reg_route", "");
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
			logWarning("Config: [" + section + "] reg_route holds a bad address: " + item);
	}
	return list;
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
} // namespace

bool AccountStore::isIndexedSection(const std::string &name, const std::string &prefix) {
	return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
	       std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), ::isdigit);
}

std::shared_ptr<AccountParams> AccountStore::readParams(const Config &config, const std::string &section) {
	auto params = std::make_shared<AccountParams>();
	auto identity = address(config, section, "reg_identity");
	if (!identity || identity->getDomain().empty()) identity = Address::create(kPlaceholderIdentity);
	params->setIdentityAddress(identity);
	params->setServerAddress(address(config, section, "reg_proxy"));
	params->setRoutesAddresses(routes(config, section));
	params->enableOutboundProxy(config.getBool(section, "outbound_proxy", true));
	params->setExpires(config.getInt(section, "reg_expires", 3600));
	params->enableRegister(config.getBool(section, "reg_sendregister", true));
	params->setRealm(config.getString(section, "realm", ""));
	params->setContactParameters(config.getString(section, "contact_parameters", ""));
	params->enablePublish(config.getBool(section, "publish", false));
	params->setPublishExpires(config.getInt(section, "publish_expires", -1));
	const int avpf = config.getInt(section, "avpf", -1);
	params->setAvpfMode(avpf == 1 ? AVPFMode::Enabled : avpf == 0 ? AVPFMode::Disabled : AVPFMode::Default);
	params->enableRtpBundle(config.getBool(section, "rtp_bundle", false));
	params->enableCpimInBasicChatRoom(config.getBool(section, "cpim_in_basic_chat_rooms_enabled", false));
	params->setInstantMessagingEncryptionMandatory(config.getBool(section, "im_encryption_mandatory", false));
	params->setConferenceFactoryAddress(address(config, section, "conference_factory_uri"));
	params->setAudioVideoConferenceFactoryAddress(address(config, section, "audio_video_conference_factory_uri"));
	params->setVoicemailAddress(address(config, section, "voicemail_uri"));
	params->setMwiServerAddress(address(config, section, "mwi_server_uri"));
	params->setVexaServerUrl(config.getString(section, "vexa_server_url", ""));
	params->setVexaAlgo(config.getString(section, "vexa_algo", ""));
	params->setCcmpServerUrl(config.getString(section, "ccmp_server_url", ""));
	params->setPictureUri(config.getString(section, "picture_uri", ""));
	params->setInternationalPrefix(config.getString(section, "international_prefix", ""));
	params->setInternationalPrefixIsoCountryCode(
	    config.getString(section, "international_prefix_iso_country_code", ""));
	params->setNatPolicy(natPolicy(config, config.getString(section, "nat_policy_ref", "")));
	params->setIdkey(config.getString(section, "idkey", ""));
	return params;
}

void AccountStore::writeParams(Config &config, const std::string &section, const std::string &natPolicySection,
                               const AccountParams &params) {
	config.setString(section, "reg_identity", text(params.getIdentityAddress()));
	config.setString(section, "reg_proxy", text(params.getServerAddress()));
	std::string routeText;
	for (const auto &route : params.getRoutesAddresses())
		routeText += (routeText.empty() ? "" : ",") + route->asString();
	config.setString(section, "reg_route", routeText);
	config.setBool(section, "outbound_proxy", params.outboundProxyEnabled());
	config.setInt(section, "reg_expires", params.getExpires());
	config.setBool(section, "reg_sendregister", params.registerEnabled());
	config.setString(section, "realm", params.getRealm());
	config.setString(section, "contact_parameters", params.getContactParameters());
	config.setBool(section, "publish", params.publishEnabled());
	config.setInt(section, "publish_expires", params.getPublishExpires());
	config.setInt(section, "avpf", static_cast<int>(params.getAvpfMode()));
	config.setBool(section, "rtp_bundle", params.rtpBundleEnabled());
	config.setBool(section, "cpim_in_basic_chat_rooms_enabled", params.cpimInBasicChatRoomEnabled());
	config.setBool(section, "im_encryption_mandatory", params.getInstantMessagingEncryptionMandatory());
	config.setString(section, "conference_factory_uri", text(params.getConferenceFactoryAddress()));
	config.setString(section, "audio_video_conference_factory_uri",
	                 text(params.getAudioVideoConferenceFactoryAddress()));
	config.setString(section, "voicemail_uri", text(params.getVoicemailAddress()));
	config.setString(section, "mwi_server_uri", text(params.getMwiServerAddress()));
	config.setString(section, "vexa_server_url", params.getVexaServerUrl());
	config.setString(section, "vexa_algo", params.getVexaAlgo());
	config.setString(section, "ccmp_server_url", params.getCcmpServerUrl());
	config.setString(section, "picture_uri", params.getPictureUri());
	config.setString(section, "international_prefix", params.getInternationalPrefix());
	config.setString(section, "international_prefix_iso_country_code", params.getInternationalPrefixIsoCountryCode());
	config.setString(section, "idkey", params.getIdkey());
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
