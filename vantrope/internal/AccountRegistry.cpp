#include "vantrope/internal/AccountRegistry.h"

#include <QRandomGenerator>
#include <algorithm>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Config.h"
#include "vantrope/internal/AccountAccess.h"
#include "vantrope/internal/AccountStore.h"
#include "vantrope/internal/AuthInfoAccess.h"

namespace vantrope::internal {

namespace {
constexpr const char *kDefaults = "proxy_default_values";

std::string newIdkey() {
	char text[17];
	snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(QRandomGenerator::system()->generate64()));
	return text;
}

std::vector<std::pair<std::string, std::string>> entriesOf(const Config &config, const std::string &section) {
	std::vector<std::pair<std::string, std::string>> entries;
	if (section.empty()) return entries;
	for (const auto &key : config.getKeysNamesList(section))
		entries.emplace_back(key, config.getString(section, key, ""));
	return entries;
}

void cleanIndexedSections(Config &config, const std::string &prefix) {
	for (const auto &name : config.getSectionsNamesList())
		if (AccountStore::isIndexedSection(name, prefix)) config.cleanSection(name);
}
} // namespace

AccountRegistry::AccountRegistry(std::shared_ptr<Config> config) : mConfig(std::move(config)) {}

void AccountRegistry::loadAuthInfos() {
	std::vector<StoredAuthInfo> previous;
	previous.swap(mAuthInfos);
	for (int index = 0; mConfig->hasSection(AccountStore::authInfoSection(index)); ++index) {
		StoredAuthInfo stored;
		stored.info = AccountStore::readAuthInfo(*mConfig, AccountStore::authInfoSection(index), stored.passwordOnDisk);
		stored.id = mNextId++;
		// A password given in this session and not yet in the file stays known.
		for (const auto &old : previous) {
			if (!old.info->isEqualButAlgorithms(stored.info)) continue;
			stored.id = old.id;
			const auto &password = AuthInfoAccess::password(*old.info);
			if (stored.info->getHa1().empty() && !stored.passwordOnDisk && !password.empty())
				stored.info->setPassword(password);
			// Tokens are never in the file.
			stored.info->setAccessToken(old.info->getAccessToken());
			stored.info->setRefreshToken(old.info->getRefreshToken());
		}
		mAuthInfos.push_back(std::move(stored));
	}
}

AccountRegistry::MergeResult AccountRegistry::reloadAfterMerge(const std::shared_ptr<Core> &core) {
	MergeResult result;
	for (const auto &account : mAccounts) {
		auto params = AccountStore::readParams(*mConfig, AccountAccess::section(*account));
		if (params->getIdkey().empty()) params->setIdkey(account->getParams()->getIdkey());
		AccountAccess::reloaded(*account, params);
	}
	loadAuthInfos();
	result.added = loadNew(core);
	const auto before = mDefault;
	const int defaultIndex = mConfig->getInt("sip", "default_proxy", before ? -2 : 0);
	if (defaultIndex >= 0 && defaultIndex < static_cast<int>(mAccounts.size())) {
		auto position = mAccounts.begin();
		std::advance(position, defaultIndex);
		mDefault = *position;
	}
	result.defaultChanged = mDefault != before;
	return result;
}

void AccountRegistry::load(const std::shared_ptr<Core> &core) {
	loadAuthInfos();
	loadNew(core);
	const int defaultIndex = mConfig->getInt("sip", "default_proxy", 0);
	auto position = mAccounts.begin();
	if (defaultIndex >= 0 && defaultIndex < static_cast<int>(mAccounts.size())) {
		std::advance(position, defaultIndex);
		mDefault = *position;
	}
}

std::list<std::shared_ptr<Account>> AccountRegistry::loadNew(const std::shared_ptr<Core> &core) {
	std::list<std::shared_ptr<Account>> added;
	for (int index = static_cast<int>(mAccounts.size()); mConfig->hasSection(AccountStore::accountSection(index));
	     ++index) {
		const std::string section = AccountStore::accountSection(index);
		auto params = AccountStore::readParams(*mConfig, section);
		if (params->getIdkey().empty()) params->setIdkey(newIdkey());
		auto account = std::make_shared<Account>(core, params);
		add(account);
		AccountAccess::storedIn(*account, section);
		added.push_back(account);
	}
	return added;
}

void AccountRegistry::saveAccounts() {
	std::vector<std::vector<std::pair<std::string, std::string>>> kept;
	for (const auto &account : mAccounts)
		kept.push_back(entriesOf(*mConfig, AccountAccess::section(*account)));
	cleanIndexedSections(*mConfig, "proxy_");
	cleanIndexedSections(*mConfig, "nat_policy_");
	int index = 0;
	int defaultIndex = -1;
	for (const auto &account : mAccounts) {
		const std::string section = AccountStore::accountSection(index);
		for (const auto &[key, value] : kept[static_cast<size_t>(index)])
			mConfig->setString(section, key, value);
		AccountStore::writeParams(*mConfig, section, AccountStore::natPolicySection(index), *account->getParams());
		AccountAccess::storedIn(*account, section);
		if (account == mDefault) defaultIndex = index;
		++index;
	}
	mConfig->setInt("sip", "default_proxy", defaultIndex);
}

void AccountRegistry::saveAuthInfos() {
	cleanIndexedSections(*mConfig, "auth_info_");
	int index = 0;
	for (const auto &stored : mAuthInfos)
		AccountStore::writeAuthInfo(*mConfig, AccountStore::authInfoSection(index++), *stored.info,
		                            stored.passwordOnDisk);
}

std::shared_ptr<AccountParams> AccountRegistry::defaultParams() const {
	auto params = AccountStore::readParams(*mConfig, kDefaults);
	params->setIdkey(newIdkey());
	return params;
}

bool AccountRegistry::contains(const std::shared_ptr<Account> &account) const {
	return std::find(mAccounts.begin(), mAccounts.end(), account) != mAccounts.end();
}

int AccountRegistry::add(const std::shared_ptr<Account> &account) {
	const int id = mNextId++;
	AccountAccess::joined(*account, id);
	mById[id] = account;
	mAccounts.push_back(account);
	return id;
}

void AccountRegistry::remove(const std::shared_ptr<Account> &account) {
	mAccounts.remove(account);
	AccountAccess::left(*account);
	if (mDefault == account) mDefault = nullptr;
}

std::shared_ptr<Account> AccountRegistry::byId(int id) const {
	const auto found = mById.find(id);
	return found == mById.end() ? nullptr : found->second.lock();
}

std::list<std::shared_ptr<const AuthInfo>> AccountRegistry::authInfos() const {
	std::list<std::shared_ptr<const AuthInfo>> list;
	for (const auto &stored : mAuthInfos)
		list.push_back(stored.info);
	return list;
}

std::list<std::shared_ptr<AuthInfo>> AccountRegistry::storedAuthInfos() const {
	std::list<std::shared_ptr<AuthInfo>> list;
	for (const auto &stored : mAuthInfos)
		list.push_back(stored.info);
	return list;
}

std::shared_ptr<const AuthInfo> AccountRegistry::findBearerAuthInfo(const std::string &authorizationServer,
                                                                    const std::string &username) const {
	std::shared_ptr<const AuthInfo> found;
	for (const auto &stored : mAuthInfos) {
		const auto &info = stored.info;
		if (info->getAuthorizationServer() != authorizationServer) continue;
		if (!info->getAccessToken() && !info->getRefreshToken()) continue;
		if (info->getUsername() == username || !found || found->getUsername() != username) found = info;
	}
	return found;
}

void AccountRegistry::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	std::erase_if(mAuthInfos, [&](const StoredAuthInfo &stored) { return stored.info->isEqualButAlgorithms(info); });
	mAuthInfos.push_back({info->clone(), mNextId++, false});
}

void AccountRegistry::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	auto found = std::find_if(mAuthInfos.begin(), mAuthInfos.end(),
	                          [&](const StoredAuthInfo &stored) { return stored.info == info; });
	if (found == mAuthInfos.end())
		found = std::find_if(mAuthInfos.begin(), mAuthInfos.end(),
		                     [&](const StoredAuthInfo &stored) { return stored.info->isEqualButAlgorithms(info); });
	if (found != mAuthInfos.end()) mAuthInfos.erase(found);
}

std::shared_ptr<const AuthInfo> AccountRegistry::findAuthInfo(const std::string &realm, const std::string &username,
                                                              const std::string &domain) const {
	std::shared_ptr<const AuthInfo> candidate;
	for (const auto &stored : mAuthInfos) {
		const auto &info = stored.info;
		if (info->getUsername() != username) continue;
		if (!domain.empty() && !info->getDomain().empty() && info->getDomain() != domain && info->getRealm() != domain)
			continue;
		if (!realm.empty() && !info->getRealm().empty() && info->getRealm() != realm) continue;
		// One made for exactly this realm wins.
		if (!realm.empty() && info->getRealm() == realm) return info;
		if (!candidate) candidate = info;
	}
	return candidate;
}

bool AccountRegistry::learnDigest(int credentialId, const std::string &realm, const std::string &algorithm,
                                  const std::string &ha1) {
	for (auto &stored : mAuthInfos) {
		if (stored.id != credentialId) continue;
		if (!stored.info->getRealm().empty() && stored.info->getRealm() != realm) return false;
		stored.info->setRealm(realm);
		stored.info->setHa1(ha1);
		stored.info->setAlgorithm(algorithm);
		stored.passwordOnDisk = false;
		return true;
	}
	return false;
}

std::vector<Credential> AccountRegistry::credentials() const {
	std::vector<Credential> list;
	for (const auto &stored : mAuthInfos) {
		const auto &info = *stored.info;
		Credential credential{stored.id,     info.getUsername(),  info.getUserid(), AuthInfoAccess::password(info),
		                      info.getHa1(), info.getAlgorithm(), info.getRealm(),  info.getDomain()};
		credential.authorizationServer = info.getAuthorizationServer();
		if (const auto token = info.getAccessToken()) {
			credential.accessToken = token->getToken();
			credential.accessTokenExpiry = token->getExpirationTime();
		}
		list.push_back(std::move(credential));
	}
	return list;
}

std::shared_ptr<Account> AccountRegistry::accountFor(const std::shared_ptr<const Address> &local) const {
	if (!local) return nullptr;
	for (const auto &account : mAccounts) {
		const auto params = account->getParams();
		if (params && params->getIdentityAddress() && params->getIdentityAddress()->weakEqual(local)) return account;
	}
	return nullptr;
}

SipRoute AccountRegistry::routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const {
	SipRoute route;
	route.toUri = toUri;
	route.credentials = credentials();
	if (account && account->getParams() && account->getParams()->getIdentityAddress()) {
		const auto request = requestFor(*account->getParams());
		route.fromUri = account->getParams()->getIdentityAddress()->asStringUriOnly();
		route.fromName = account->getParams()->getIdentityAddress()->getDisplayName();
		route.contactUser = request.contactUser;
		route.routes = request.routes;
		route.username = request.username;
		route.domain = request.domain;
		// Over a connection, dialogs name the contact the registrar knows: the connection's address,
		// which the proxy reaches us at, where a new connection to our listener would not.
		const auto contact = account->getContactAddress();
		if (contact &&
		    (contact->getTransport() == TransportType::Tcp || contact->getTransport() == TransportType::Tls)) {
			// The registration's own contact: a URI with its transport, and nothing else.
			auto uri = contact->clone();
			uri->setDisplayName("");
			route.contactUser = uri->asString();
		}
		return route;
	}
	// No account: the core's own contact address speaks for it.
	const auto contact = Address::create(mConfig->getString("sip", "contact", "sip:anonymous@anonymous.invalid"));
	route.fromUri = contact ? contact->asStringUriOnly() : "sip:anonymous@anonymous.invalid";
	route.fromName = contact ? contact->getDisplayName() : "";
	route.contactUser = contact && !contact->getUsername().empty() ? contact->getUsername() : "anonymous";
	route.username = contact ? contact->getUsername() : std::string();
	route.domain = contact ? contact->getDomain() : std::string();
	return route;
}

RegistrationRequest AccountRegistry::requestFor(const AccountParams &params) {
	RegistrationRequest request;
	const auto identity = params.getIdentityAddress();
	// Without a registrar, the identity's domain is one.
	std::shared_ptr<Address> server;
	if (params.getServerAddress()) {
		server = params.getServerAddress()->clone();
	} else {
		server = identity->clone();
		server->clean();
	}
	server->setDisplayName("");
	server->setUsername("");
	request.requestUri = server->asString();
	request.toUri = identity->asStringUriOnly();
	request.displayName = identity->getDisplayName();
	request.tlsHosts = {server->getDomain(), identity->getDomain()};
	request.needsTls = server->getTransport() == TransportType::Tls;
	if (params.outboundProxyEnabled()) {
		for (const auto &route : params.getRoutesAddresses()) {
			// libre marks each route as loose itself.
			route->removeUriParam("lr");
			route->setDisplayName("");
			if (request.routes.empty()) request.needsTls = route->getTransport() == TransportType::Tls;
			request.routes.push_back(route->asString());
			request.tlsHosts.push_back(route->getDomain());
		}
	}
	request.expires = params.getExpires() > 0 ? static_cast<uint32_t>(params.getExpires()) : 3600;
	request.contactUser = identity->getUsername().empty() ? "anonymous" : identity->getUsername();
	request.contactParameters = params.getContactParameters();
	request.username = identity->getUsername();
	request.domain = identity->getDomain();
	return request;
}

} // namespace vantrope::internal
