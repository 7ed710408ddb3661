#include "vantrope/Core.h"

#include <cstring>
#include <strings.h>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/device/EchoCalibrator.h"
#include "vantrope/upload/LogUploader.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/CoreListener.h"
#include "vantrope/NatPolicy.h"
#include "vantrope/PayloadType.h"
#include "vantrope/Version.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/LogCollection.h"
#include "vantrope/internal/Provisioning.h"
#include "vantrope/internal/Reachability.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

namespace internal {
// Hands what the network thread learns to the core's thread, for its next iterate().
class CoreEngineEvents : public Engine::Observer {
public:
	CoreEngineEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events) :
	    mCore(std::move(core)), mEvents(std::move(events)) {}

	void registrationStateChanged(int id, RegistrationState state, Reason reason, const std::string &message,
	                              const std::string &contact) override {
		post([=](Core &core) { core.onRegistrationState(id, state, reason, message, contact); });
	}
	void authenticationNeeded(int id, const std::string &realm, const std::string &algorithm, bool refused) override {
		post([=](Core &core) { core.onAuthenticationNeeded(id, realm, algorithm, refused); });
	}
	void credentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
	                       const std::string &ha1) override {
		post([=](Core &core) { core.onCredentialLearned(credentialId, realm, algorithm, ha1); });
	}

private:
	void post(std::function<void(Core &)> event) {
		mEvents->post([core = mCore, event = std::move(event)] {
			if (auto strong = core.lock()) event(*strong);
		});
	}
	std::weak_ptr<Core> mCore;
	std::shared_ptr<EventQueue> mEvents;
};
} // namespace internal

namespace {
// How long stop() waits for registrars to confirm the unregistrations.
constexpr int kUnregisterTimeoutMs = 2000;

const char *registrationMessage(RegistrationState state) {
	switch (state) {
	case RegistrationState::None:
		return "None";
	case RegistrationState::Progress:
		return "Registration in progress";
	case RegistrationState::Ok:
		return "Registration successful";
	case RegistrationState::Cleared:
		return "Unregistered";
	case RegistrationState::Failed:
		return "Registration failed";
	case RegistrationState::Refreshing:
		return "Refreshing registration";
	}
	return "";
}

const char *stateMessage(GlobalState state) {
	switch (state) {
	case GlobalState::Off:
		return "Off";
	case GlobalState::Startup:
		return "Starting up";
	case GlobalState::On:
		return "Ready";
	case GlobalState::Shutdown:
		return "Shutting down";
	case GlobalState::Configuring:
		return "Configuring";
	case GlobalState::Ready:
		return "Ready";
	}
	return "";
}

std::string joinLines(const std::list<std::string> &items) {
	std::string out;
	for (const auto &item : items)
		out += (out.empty() ? "" : "\n") + item;
	return out;
}

std::list<std::string> splitLines(const std::string &text) {
	std::list<std::string> items;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) end = text.size();
		if (end > start) items.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return items;
}
} // namespace

Core::Core(const std::string &configPath, const std::string &factoryConfigPath, void *) :
    mConfig(std::make_shared<Config>(configPath, factoryConfigPath)), mEvents(std::make_shared<internal::EventQueue>()),
    mRegistry(std::make_unique<internal::AccountRegistry>(mConfig)) {
	mUserAgent = "vantrope/" + version();
	initDevices();
}

Core::~Core() {
	if (mState != GlobalState::Off) stop();
}

void Core::load() {
	mRegistry->load(shared_from_this());
	std::weak_ptr<Core> weak = shared_from_this();
	mReachability = std::make_unique<internal::Reachability>([weak](bool reachable) {
		if (auto core = weak.lock()) core->onNetworkReachabilityChanged(reachable);
	});
}

void Core::post(std::function<void()> event) {
	mEvents->post(std::move(event));
}

void Core::setState(GlobalState state, const std::string &message) {
	mState = state;
	internal::logMessage("Core: global state " + std::string(stateMessage(state)));
	post([this, state, message] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onGlobalStateChanged(self, state, message);
		});
	});
}

int Core::start() {
	if (mState != GlobalState::Off) return -1;
	setState(GlobalState::Startup, stateMessage(GlobalState::Startup));
	const std::string uri = getProvisioningUri();
	if (uri.empty()) {
		post([this] {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onConfiguringStatus(self, ConfiguringState::Skipped, "");
			});
		});
		enterOn();
		return 0;
	}
	setState(GlobalState::Configuring, stateMessage(GlobalState::Configuring));
	internal::logMessage("Core: fetching the remote configuration");
	mProvisioning = std::make_unique<internal::Provisioning>(getRootCa());
	std::weak_ptr<Core> weak = shared_from_this();
	mProvisioning->fetch(uri, [weak, events = mEvents](const std::string &data, const std::string &error) {
		events->post([weak, data, error] {
			if (auto core = weak.lock()) core->onProvisioningFetched(data, error);
		});
	});
	return 0;
}

void Core::onProvisioningFetched(const std::string &data, const std::string &fetchError) {
	// Stopped while it was fetched.
	if (mState != GlobalState::Configuring) return;
	mProvisioning.reset();
	const std::string error = fetchError.empty() ? mConfig->loadFromXmlData(data) : fetchError;
	if (error.empty()) {
		internal::logMessage("Core: remote configuration applied");
		const auto result = mRegistry->reloadAfterMerge(shared_from_this());
		for (const auto &account : result.added) {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onAccountAdded(self, account);
			});
		}
		if (result.defaultChanged) {
			const auto account = mRegistry->defaultAccount();
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onDefaultAccountChanged(self, account);
			});
		}
		accountsChanged();
		mRegistry->saveAuthInfos();
	} else {
		internal::logWarning("Core: remote configuration failed: " + error);
	}
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onConfiguringStatus(self, error.empty() ? ConfiguringState::Successful : ConfiguringState::Failed,
		                             error);
	});
	enterOn();
}

int Core::setProvisioningUri(const std::string &uri) {
	if (uri.empty()) {
		mConfig->cleanEntry("misc", "config-uri");
		return 0;
	}
	if (!internal::Provisioning::isSupported(uri)) return -1;
	mConfig->setString("misc", "config-uri", uri);
	return 0;
}

std::string Core::getProvisioningUri() const {
	return mConfig->getString("misc", "config-uri", "");
}

void Core::enterOn() {
	internal::SipStack::Settings settings;
	settings.userAgent = mUserAgent;
	settings.udpPort = mConfig->getInt("sip", "sip_udp_port", -1);
	settings.tcpPort = mConfig->getInt("sip", "sip_tcp_port", -1);
	settings.tlsPort = mConfig->getInt("sip", "sip_tls_port", -1);
	settings.rootCa = getRootCa();
	settings.bindAddress = mConfig->getString("sip", "bind_address", "");
	mEngine =
	    std::make_unique<internal::Engine>(std::make_shared<internal::CoreEngineEvents>(shared_from_this(), mEvents));
	if (!mEngine->start(settings)) {
		internal::logError("Core: the network engine did not start; accounts cannot register");
		mEngine.reset();
	}
	mEngine ? mEngine->setCredentials(mRegistry->credentials()) : void();
	openStore();
	loadChatRooms();
	startSignalling();
	setState(GlobalState::On, stateMessage(GlobalState::On));
	for (const auto &account : mRegistry->accounts())
		startRegistration(account);
}

void Core::iterate() {
	// A listener that iterates from inside its callback gets nothing more.
	if (mIterating) return;
	mIterating = true;
	mEvents->drain();
	mIterating = false;
	if (mConfig->isDirty()) {
		mConfig->sync();
		refreshIncomingMedia(); // codec choices may have changed
	}
}

void Core::stop() {
	if (mState == GlobalState::Off) return;
	setState(GlobalState::Shutdown, stateMessage(GlobalState::Shutdown));
	mProvisioning.reset();
	stopSignalling();
	if (mEngine) {
		mEngine->stop(kUnregisterTimeoutMs);
		mEngine.reset();
	}
	for (const auto &account : mRegistry->accounts()) {
		if (account->mState != RegistrationState::None)
			setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
	}
	mConfig->sync();
	mChatRooms.clear();
	mStore.reset();
	setState(GlobalState::Off, stateMessage(GlobalState::Off));
}

void Core::addListener(const std::shared_ptr<CoreListener> &listener) {
	mListeners.add(listener);
}

void Core::removeListener(const std::shared_ptr<CoreListener> &listener) {
	mListeners.remove(listener);
}

std::shared_ptr<AccountParams> Core::createAccountParams() {
	return mRegistry->defaultParams();
}

std::shared_ptr<Account> Core::createAccount(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return nullptr;
	return std::make_shared<Account>(shared_from_this(), params);
}

int Core::addAccount(const std::shared_ptr<Account> &account) {
	if (!account || account->mAdded || account->getCore().get() != this || !account->getParams() ||
	    !account->getParams()->getIdentityAddress())
		return -1;
	mRegistry->add(account);
	internal::logMessage("Core: account added: " + account->getParams()->getIdentityAddress()->asStringUriOnly());
	accountsChanged();
	post([this, account] {
		notify(
		    [&](CoreListener &listener, const std::shared_ptr<Core> &self) { listener.onAccountAdded(self, account); });
	});
	startRegistration(account);
	return 0;
}

void Core::removeAccount(const std::shared_ptr<Account> &account) {
	if (!account || !mRegistry->contains(account)) return;
	const bool wasDefault = mRegistry->defaultAccount() == account;
	mRegistry->remove(account);
	internal::logMessage("Core: account removed: " + account->getParams()->getIdentityAddress()->asStringUriOnly());
	accountsChanged();
	if (wasDefault) {
		post([this] {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onDefaultAccountChanged(self, nullptr);
			});
		});
	}
	post([this, account] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRemoved(self, account);
		});
	});
	unpublishPresence(account);
	// What the registrar holds goes; an account that never got that far is simply gone.
	switch (account->mState) {
	case RegistrationState::Ok:
	case RegistrationState::Progress:
	case RegistrationState::Refreshing:
		if (mEngine)
			mEngine->unregisterAccount(account->mId);
		else
			setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::Failed:
		if (mEngine) mEngine->unregisterAccount(account->mId);
		setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		break;
	case RegistrationState::None:
	case RegistrationState::Cleared:
		break;
	}
}

void Core::removeAccountWithData(const std::shared_ptr<Account> &account) {
	// The account has no data of its own in the library yet beyond its configuration.
	removeAccount(account);
}

std::list<std::shared_ptr<Account>> Core::getAccountList() const {
	return mRegistry->accounts();
}

std::shared_ptr<Account> Core::getDefaultAccount() const {
	return mRegistry->defaultAccount();
}

void Core::setDefaultAccount(const std::shared_ptr<Account> &account) {
	if (account && !mRegistry->contains(account)) return;
	if (mRegistry->defaultAccount() == account) return;
	mRegistry->setDefaultAccount(account);
	accountsChanged();
	post([this, account] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onDefaultAccountChanged(self, account);
		});
	});
}

void Core::refreshRegisters() {
	for (const auto &account : mRegistry->accounts())
		refreshAccount(account);
}

void Core::accountsChanged() {
	mRegistry->saveAccounts();
}

void Core::authInfosChanged() {
	mRegistry->saveAuthInfos();
	if (mEngine) mEngine->setCredentials(mRegistry->credentials());
}

void Core::addAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	mRegistry->addAuthInfo(info);
	authInfosChanged();
}

void Core::removeAuthInfo(const std::shared_ptr<const AuthInfo> &info) {
	mRegistry->removeAuthInfo(info);
	authInfosChanged();
}

std::list<std::shared_ptr<const AuthInfo>> Core::getAuthInfoList() const {
	return mRegistry->authInfos();
}

std::shared_ptr<const AuthInfo> Core::findAuthInfo(const std::string &realm, const std::string &username,
                                                   const std::string &sipDomain) const {
	return mRegistry->findAuthInfo(realm, username, sipDomain);
}

void Core::abortAuthentication(const std::shared_ptr<const AuthInfo> &info) {
	if (!info) return;
	for (const auto &account : mRegistry->accounts()) {
		if (account->mState != RegistrationState::Progress) continue;
		const auto identity = account->getParams()->getIdentityAddress();
		if (identity->getUsername() != info->getUsername()) continue;
		if (mEngine) mEngine->unregisterAccount(account->mId);
		setAccountState(account, RegistrationState::Failed, Reason::Unauthorized, "Authentication aborted");
	}
}

std::shared_ptr<Address> Core::interpretUrl(const std::string &url, bool) const {
	std::string text = url;
	text.erase(0, text.find_first_not_of(" \t\r\n"));
	text.erase(text.find_last_not_of(" \t\r\n") + 1);
	if (text.empty()) return nullptr;
	const auto hasScheme = [&](const char *scheme) {
		const size_t length = strlen(scheme);
		return text.size() >= length && strncasecmp(text.c_str(), scheme, length) == 0;
	};
	if (hasScheme("sip:") || hasScheme("sips:") || text.find('<') != std::string::npos) return Address::create(text);
	// A web or file address is no SIP address; a telephone number is a user name.
	if (text.find("://") != std::string::npos) return nullptr;
	if (hasScheme("tel:")) text.erase(0, 4);
	if (text.empty()) return nullptr;
	if (text.find('@') != std::string::npos) return Address::create("sip:" + text);
	// A bare user name (or number): the default account's domain completes it.
	const auto account = mRegistry->defaultAccount();
	if (!account) return Address::create("sip:" + text);
	auto address = account->getParams()->getIdentityAddress()->clone();
	address->clean();
	address->setDisplayName("");
	address->setPort(0);
	address->setUsername(text);
	return address;
}

std::shared_ptr<Address> Core::createAddress(const std::string &address) const {
	return Address::create(address);
}

std::shared_ptr<NatPolicy> Core::createNatPolicy() const {
	return std::make_shared<NatPolicy>();
}

void Core::startRegistration(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account->mAdded || !account->getParams()->registerEnabled()) return;
	if (!mEngine) {
		setAccountState(account, RegistrationState::Failed, Reason::IOError, "The network is not available");
		return;
	}
	setAccountState(account, RegistrationState::Progress, Reason::None,
	                registrationMessage(RegistrationState::Progress));
	mEngine->registerAccount(account->mId, internal::AccountRegistry::requestFor(*account->getParams()));
}

void Core::refreshAccount(const std::shared_ptr<Account> &account) {
	if (mState != GlobalState::On || !account->mAdded || !account->getParams()->registerEnabled() || !mEngine) return;
	const auto state =
	    account->mState == RegistrationState::Ok ? RegistrationState::Refreshing : RegistrationState::Progress;
	setAccountState(account, state, Reason::None, registrationMessage(state));
	mEngine->registerAccount(account->mId, internal::AccountRegistry::requestFor(*account->getParams()));
}

void Core::onAccountParamsChanged(const std::shared_ptr<Account> &account,
                                  const std::shared_ptr<const AccountParams> &previous) {
	accountsChanged();
	if (mState != GlobalState::On) return;
	publishPresence(account);
	const auto &params = *account->getParams();
	if (!params.registerEnabled()) {
		if (previous && previous->registerEnabled() && account->mState != RegistrationState::None) {
			if (mEngine)
				mEngine->unregisterAccount(account->mId);
			else
				setAccountState(account, RegistrationState::Cleared, Reason::None, "Unregistered");
		}
		return;
	}
	const auto before = previous ? internal::AccountRegistry::requestFor(*previous) : internal::RegistrationRequest{};
	const auto after = internal::AccountRegistry::requestFor(params);
	const bool changed = !previous || !previous->registerEnabled() || !before.sameBinding(after) ||
	                     before.expires != after.expires || before.contactParameters != after.contactParameters ||
	                     before.displayName != after.displayName;
	if (changed) startRegistration(account);
}

void Core::setAccountState(const std::shared_ptr<Account> &account, RegistrationState state, Reason reason,
                           const std::string &message) {
	// A refresh that keeps the account registered is no news.
	if (account->mState == state && state != RegistrationState::Failed) return;
	account->mState = state;
	if (state == RegistrationState::Failed)
		account->mError = reason;
	else if (state == RegistrationState::Ok)
		account->mError = Reason::None;
	if (state != RegistrationState::Ok && state != RegistrationState::Refreshing) account->mContact = nullptr;
	internal::logMessage("Core: account " + account->getParams()->getIdentityAddress()->asStringUriOnly() + ": " +
	                     registrationMessage(state) + (message.empty() ? "" : " (" + message + ")"));
	if (state == RegistrationState::Ok) publishPresence(account);
	post([this, account, state, message] {
		account->mListeners.notify(
		    [&](AccountListener &listener) { listener.onRegistrationStateChanged(account, state, message); });
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAccountRegistrationStateChanged(self, account, state, message);
		});
	});
}

void Core::onRegistrationState(int id, RegistrationState state, Reason reason, const std::string &message,
                               const std::string &contact) {
	const auto account = mRegistry->byId(id);
	if (!account) return;
	// A removed account only has its unregistration left to tell.
	if (!account->mAdded && state != RegistrationState::Cleared) return;
	if (state == RegistrationState::Ok) account->mContact = Address::create(contact);
	setAccountState(account, state, reason, message);
}

void Core::onAuthenticationNeeded(int id, const std::string &realm, const std::string &algorithm, bool refused) {
	const auto account = mRegistry->byId(id);
	if (!account || !account->mAdded) return;
	const auto identity = account->getParams()->getIdentityAddress();
	std::shared_ptr<AuthInfo> info;
	// Refused credentials come back for a new password; missing ones are described.
	if (const auto known = mRegistry->findAuthInfo(realm, identity->getUsername(), identity->getDomain());
	    known && refused)
		info = known->clone();
	else
		info = std::make_shared<AuthInfo>(identity->getUsername(), "", "", "", realm, identity->getDomain());
	info->setAlgorithm(algorithm);
	internal::logMessage("Core: credentials needed for " + identity->asStringUriOnly() + " in realm " + realm);
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onAuthenticationRequested(self, info, AuthMethod::HttpDigest);
	});
}

void Core::onCredentialLearned(int credentialId, const std::string &realm, const std::string &algorithm,
                               const std::string &ha1) {
	if (mRegistry->learnDigest(credentialId, realm, algorithm, ha1)) mRegistry->saveAuthInfos();
}

void Core::onNetworkReachabilityChanged(bool reachable) {
	if (reachable == mNetworkReachable) return;
	mNetworkReachable = reachable;
	internal::logMessage(std::string("Core: network ") + (reachable ? "reachable" : "unreachable"));
	post([this, reachable] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onNetworkReachable(self, reachable);
		});
	});
	// Back on the network: the bindings may be gone, register again.
	if (reachable) refreshRegisters();
}

void Core::setUserAgent(const std::string &name, const std::string &version) {
	mUserAgent = version.empty() ? name : name + "/" + version;
}

std::string Core::getUserAgent() const {
	return mUserAgent;
}

void Core::usePreviewWindow(bool yesno) {
	mConfig->setBool("video", "use_preview_window", yesno);
}

void Core::enableVideoPreview(bool enable) {
	mConfig->setBool("video", "show_local", enable);
}

bool Core::videoPreviewEnabled() const {
	return mConfig->getBool("video", "show_local", false);
}

void Core::setVideoCodecPriorityPolicy(int policy) {
	mConfig->setInt("video", "codec_priority_policy", policy);
}

int Core::getVideoCodecPriorityPolicy() const {
	return mConfig->getInt("video", "codec_priority_policy", 0);
}

std::string Core::getVideoDisplayFilter() const {
	return mConfig->getString("video", "displaytype", "");
}

void Core::setVideoDisplayFilter(const std::string &filterName) {
	mConfig->setString("video", "displaytype", filterName);
}

void Core::enableFriendListSubscription(bool enable) {
	mConfig->setBool("net", "friendlist_subscription_enabled", enable);
}

bool Core::isFriendListSubscriptionEnabled() const {
	return mConfig->getBool("net", "friendlist_subscription_enabled", true);
}

bool Core::ipv6Enabled() const {
	return mConfig->getBool("sip", "use_ipv6", false);
}

void Core::enableIpv6(bool enable) {
	mConfig->setBool("sip", "use_ipv6", enable);
}

bool Core::callToneIndicationsEnabled() const {
	return mConfig->getBool("misc", "tone_indications", true);
}

void Core::enableCallToneIndications(bool enable) {
	mConfig->setBool("misc", "tone_indications", enable);
}

MediaEncryption Core::getMediaEncryption() const {
	const int value = mConfig->getInt("sip", "media_encryption", 0);
	return value >= 0 && value <= 3 ? static_cast<MediaEncryption>(value) : MediaEncryption::None;
}

int Core::setMediaEncryption(MediaEncryption encryption) {
	mConfig->setInt("sip", "media_encryption", static_cast<int>(encryption));
	return 0;
}

bool Core::isMediaEncryptionMandatory() const {
	return mConfig->getBool("sip", "media_encryption_mandatory", false);
}

void Core::setMediaEncryptionMandatory(bool mandatory) {
	mConfig->setBool("sip", "media_encryption_mandatory", mandatory);
}

Conference::Layout Core::getDefaultConferenceLayout() const {
	return mConfig->getInt("misc", "conference_layout", 0) == 1 ? Conference::Layout::ActiveSpeaker
	                                                            : Conference::Layout::Grid;
}

void Core::setDefaultConferenceLayout(Conference::Layout layout) {
	mConfig->setInt("misc", "conference_layout", static_cast<int>(layout));
}

std::string Core::getFileTransferServer() const {
	return mConfig->getString("misc", "file_transfer_server_url", "");
}

void Core::setFileTransferServer(const std::string &serverUrl) {
	mConfig->setString("misc", "file_transfer_server_url", serverUrl);
}

int Core::getMaxSizeForAutoDownloadIncomingFiles() const {
	return mConfig->getInt("app", "auto_download_incoming_files_max_size", -1);
}

void Core::setMaxSizeForAutoDownloadIncomingFiles(int size) {
	mConfig->setInt("app", "auto_download_incoming_files_max_size", size);
}

std::list<std::string> Core::getChatMessageFilesDirectories() const {
	return splitLines(mConfig->getString("misc", "chat_message_files_directories", ""));
}

void Core::setChatMessageFilesDirectories(const std::list<std::string> &directories) {
	mConfig->setString("misc", "chat_message_files_directories", joinLines(directories));
}

void Core::enableChatMessageFilesDeletion(bool enable) {
	mConfig->setBool("misc", "chat_message_files_deletion", enable);
}

bool Core::chatMessageFilesDeletionEnabled() const {
	return mConfig->getBool("misc", "chat_message_files_deletion", false);
}

std::string Core::getZrtpSecretsFile() const {
	return mConfig->getString("sip", "zrtp_secrets_file", "");
}

void Core::setZrtpSecretsFile(const std::string &file) {
	mConfig->setString("sip", "zrtp_secrets_file", file);
}

std::string Core::getUserCertificatesPath() const {
	return mConfig->getString("sip", "user_certificates_path", "");
}

void Core::setUserCertificatesPath(const std::string &path) {
	mConfig->setString("sip", "user_certificates_path", path);
}

std::string Core::getRootCa() const {
	return mConfig->getString("sip", "root_ca", "");
}

void Core::setRootCa(const std::string &path) {
	mConfig->setString("sip", "root_ca", path);
}

void Core::setLogCollectionPath(const std::string &path) {
	internal::LogCollection::instance().setPath(path);
}

std::string Core::getLogCollectionPath() {
	return internal::LogCollection::instance().getPath();
}

void Core::setLogCollectionPrefix(const std::string &prefix) {
	internal::LogCollection::instance().setPrefix(prefix);
}

std::string Core::getLogCollectionPrefix() {
	return internal::LogCollection::instance().getPrefix();
}

void Core::setLogCollectionMaxFileSize(size_t size) {
	internal::LogCollection::instance().setMaxFileSize(size);
}

void Core::enableLogCollection(LogCollectionState state) {
	internal::LogCollection::instance().setState(state);
}

LogCollectionState Core::logCollectionEnabled() {
	return internal::LogCollection::instance().getState();
}

void Core::resetLogCollection() {
	internal::LogCollection::instance().reset();
}

std::string Core::getLogCollectionUploadServerUrl() const {
	return mConfig->getString("misc", "log_collection_upload_server_url", "");
}

void Core::setLogCollectionUploadServerUrl(const std::string &serverUrl) {
	mConfig->setString("misc", "log_collection_upload_server_url", serverUrl);
}

} // namespace vantrope
