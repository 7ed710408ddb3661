/*
 * Builds the core and its services, takes it from off to on and back, and drives it from one
 * thread. Starting goes through remote provisioning when an address is set, then opens the network
 * engine and the store, loads rooms and contacts, and registers the accounts. Work reported by
 * other threads and news for listeners go into one event queue, which is emptied only by
 * iterating, so listeners hear of changes in order and in that thread. Stopping takes things down
 * in a fixed order, because services still use the engine, the configuration and the store while
 * they close.
 */
#include "vantrope/Core.h"

#include <QFileInfo>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Content.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/NatPolicy.h"
#include "vantrope/PayloadType.h"
#include "vantrope/Presence.h"
#include "vantrope/PrivateFiles.h"
#include "vantrope/Version.h"
#include "vantrope/account/AccountService.h"
#include "vantrope/account/BearerSignIn.h"
#include "vantrope/account/CoreEngineEvents.h"
#include "vantrope/account/ProvisioningService.h"
#include "vantrope/ams/AccountManagerService.h"
#include "vantrope/call/CallControlService.h"
#include "vantrope/call/CallLogService.h"
#include "vantrope/call/CallSecurityService.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CoreSipEvents.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/ChatTimers.h"
#include "vantrope/chat/CoreMessageEvents.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/conference/ConferenceService.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/device/SoundService.h"
#include "vantrope/directory/DirectoryService.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendListStore.h"
#include "vantrope/headset/HeadsetService.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Reachability.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/UrlInterpretation.h"
#include "vantrope/presence/FriendPresence.h"
#include "vantrope/presence/PresenceService.h"
#include "vantrope/upload/LogUploadService.h"
#include "vantrope/video/VideoService.h"

namespace vantrope {

namespace {
// How long stop() waits for registrars to confirm the unregistrations.
constexpr int kUnregisterTimeoutMs = 2000;

// On and Ready share a text. The empty one after the switch is for a value outside the
// enumeration.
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
} // namespace

// Nothing runs yet: the state stays Off until start(). Accounts are read in load(), since
// shared_from_this() cannot be used in a constructor. The registry takes mConfig, which is
// declared before it and so is already made.
Core::Core(const std::string &configPath, const std::string &factoryConfigPath, void *) :
    mConfig(std::make_shared<Config>(configPath, factoryConfigPath)), mEvents(std::make_shared<internal::EventQueue>()),
    mRegistry(std::make_unique<internal::AccountRegistry>(mConfig)) {
	// Each service is handed the services it uses, made before it; none reaches another through the core.
	mMeetings = std::make_unique<internal::MeetingBook>(*this);
	mDeviceService = std::make_unique<internal::DeviceService>(*this);
	mSoundService = std::make_unique<internal::SoundService>(*this);
	mVideoService = std::make_unique<internal::VideoService>(*this, *mDeviceService);
	mCallSecurityService = std::make_unique<internal::CallSecurityService>(*this);
	mContacts = std::make_unique<internal::ContactService>(*this, *mRegistry, *mCallSecurityService);
	mCallLogService = std::make_unique<internal::CallLogService>(*this, *mMeetings);
	// Takes references to seven objects made above; moving this line up would dereference null
	// pointers.
	mCallService =
	    std::make_unique<internal::CallService>(*this, *mRegistry, *mDeviceService, *mSoundService, *mVideoService,
	                                            *mCallSecurityService, *mCallLogService, *mContacts);
	mConferenceService = std::make_unique<internal::ConferenceService>(*this, *mRegistry, *mMeetings, *mCallService);
	mCallControlService = std::make_unique<internal::CallControlService>(*this, *mCallService);
	mPresence = std::make_unique<internal::PresenceService>(*this, *mRegistry);
	// Uses the call service's forwarding and the contacts, so it comes after both; provisioning in
	// turn needs the accounts.
	mAccounts = std::make_unique<internal::AccountService>(*this, *mRegistry, *mPresence, *mContacts,
	                                                       mCallService->forwarding());
	mProvisioning = std::make_unique<internal::ProvisioningService>(*this, *mAccounts);
	mChat = std::make_unique<internal::ChatService>(*this, *mRegistry, *mMeetings);
	mDirectories = std::make_unique<internal::DirectoryService>(*this);
	mAccountManager = std::make_unique<internal::AccountManagerService>(*this, *mRegistry);
	mLogUploader = std::make_unique<internal::LogUploadService>(*this);
	mHeadsets = std::make_unique<internal::HeadsetService>(*this, *mCallService);
	mUserAgent = "vantrope/" + version();
}

// A core let go while running is stopped first; after an explicit stop() the state is Off and
// nothing is left to do.
Core::~Core() {
	if (mState != GlobalState::Off) stop();
}

// Needs a core already owned by a shared_ptr, because the registry is given one.
void Core::load() {
	mRegistry->load(shared_from_this());
	mDirectories->load();
	mAccounts->bearer().load();
}

void Core::post(std::function<void()> event) {
	mEvents->post(std::move(event));
}

// Inside iterate() listeners may be called at once; outside it the announcement waits in the
// queue, which keeps the rule that listeners are called only from there.
void Core::tell(std::function<void()> announcement) {
	if (mIterating)
		announcement();
	else
		post(std::move(announcement));
}

// The state changes at once, the listeners hear of it later. The event carries its own copy of the
// state, so after a start without provisioning they are still told Startup and then On, though
// getGlobalState() already says On.
void Core::setState(GlobalState state, const std::string &message) {
	mState = state;
	internal::logMessage("Core: global state " + std::string(stateMessage(state)));
	post([this, state, message] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onGlobalStateChanged(self, state, message);
		});
	});
}

// Gives -1 unless the core is Off. Without a provisioning address the core is On when this
// returns; otherwise 0 only means that the fetch was started.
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
	// The configuration is merged before enterOn() reads the ports, the store's path and the rest
	// from it.
	mProvisioning->fetch([this] { enterOn(); });
	return 0;
}

int Core::setProvisioningUri(const std::string &uri) {
	return mProvisioning->setUri(uri);
}

std::string Core::getProvisioningUri() const {
	return mProvisioning->uri();
}

// The second half of the start, run directly or once provisioning calls back. The order matters:
// the store is opened before contacts are loaded from it, and the accounts register last, when
// everything that handles their traffic is in place.
void Core::enterOn() {
	internal::SipStack::Settings settings;
	settings.userAgent = mUserAgent;
	settings.udpPort = mConfig->getInt("sip", "sip_udp_port", -1);
	settings.tcpPort = mConfig->getInt("sip", "sip_tcp_port", -1);
	settings.tlsPort = mConfig->getInt("sip", "sip_tls_port", -1);
	settings.rootCa = getRootCa();
	settings.bindAddress = mConfig->getString("sip", "bind_address", "");
	// Read here only, as the ports are: a change applies from the core's next start.
	settings.ipv6 = ipv6Enabled();
	settings.bindAddress6 = mConfig->getString("sip", "bind_address6", "");
	// The event objects hold the core weakly and share the queue, through which network news
	// reaches the core's thread.
	auto callEvents = std::make_shared<internal::CoreSipEvents>(weak_from_this(), mEvents, *mCallService,
	                                                            *mCallControlService, *mConferenceService);
	auto messageEvents = std::make_shared<internal::CoreMessageEvents>(weak_from_this(), mEvents, *mChat);
	mEngine = std::make_unique<internal::Engine>(
	    std::make_shared<internal::CoreEngineEvents>(shared_from_this(), mEvents, *mAccounts),
	    internal::SipServices::Events{callEvents, messageEvents});
	// Not fatal: the core still gets to On, with stored contacts at hand, but engine() stays null,
	// so its users must check it.
	if (!mEngine->start(settings)) {
		internal::logError("Core: the network engine did not start; accounts cannot register");
		mEngine.reset();
	}
	mEngine ? mEngine->setCredentials(mRegistry->credentials()) : void();
	openStore();
	mChat->loadRooms();
	mContacts->storage().load();
	startSignalling();
	// Made here and let go in stop(), in the thread that runs the core: its socket notifier belongs
	// to that thread's event loop, whichever thread lets the core go last.
	std::weak_ptr<Core> weak = shared_from_this();
	mReachability = std::make_unique<internal::Reachability>(
	    [weak](bool reachable) {
		    // Held weakly, so that the watcher does not keep the core alive; a report that comes
		    // too late is dropped.
		    if (auto core = weak.lock()) core->onNetworkReachabilityChanged(reachable);
	    },
	    // The kernel's news are read inside iterate(), where a change may be told.
	    [this] {
		    post([this] {
			    // stop() may have let the watcher go between the post and this run.
			    if (mReachability) mReachability->poll();
		    });
	    });
	// Queued before the accounts start to register, so On is in the queue ahead of any event that
	// registering posts.
	setState(GlobalState::On, stateMessage(GlobalState::On));
	mAccounts->registerAll();
}

void Core::iterate() {
	// A listener that iterates from inside its callback gets nothing more.
	if (mIterating) return;
	// While this is set, tell() calls listeners directly.
	mIterating = true;
	const bool ran = mEvents->drain();
	// Cleared before the steps below: what they announce through tell() is queued for the next
	// iterate().
	mIterating = false;
	// What changes comes as an event or leaves a mark (a setting or a directory not saved yet);
	// sounds and the clocks of chat are looked after only while they run. An idle tick ends here.
	const bool settingsChanged = mConfig->isDirty();
	// All five must be quiet to skip the work. A running chat timer, for example, is enough to go
	// on even when no event came.
	if (!ran && !settingsChanged && !mSoundService->playing() && !mChat->timers().running() && !mDirectories->changed())
		return;
	mChat->timers().tick();
	mSoundService->iterate(ran || settingsChanged);
	mDirectories->saveIfChanged();
	// The flag was read before the timers and sounds ran; when it was false, a setting they change
	// is picked up by a later iterate().
	if (settingsChanged) {
		mConfig->sync();
		mCallService->refreshIncomingMedia(); // codec choices may have changed
	}
}

// Blocks while the engine unregisters, for up to kUnregisterTimeoutMs. It also works before On,
// for instance during provisioning, when engine and store are still null. A second call does
// nothing.
void Core::stop() {
	if (mState == GlobalState::Off) return;
	setState(GlobalState::Shutdown, stateMessage(GlobalState::Shutdown));
	// Contacts' presence subscriptions end before the stack closes.
	mContacts->presence().refresh();
	// A fetch that finished later would call enterOn() and bring a stopped core back to On.
	mProvisioning->cancel();
	mAccountManager->stop();
	// The camera is let go with the core.
	mVideoService->stop();
	// The devices are read by this thread's event loop: let go here, whichever thread lets the core go.
	mHeadsets->stop();
	mChat->files().stop();
	stopSignalling();
	// Let go before the engine, so that no change of network asks for new registrations during the
	// shutdown.
	mReachability.reset();
	mChat->requests().abandon();
	if (mEngine) {
		mEngine->stop(kUnregisterTimeoutMs);
		mEngine.reset();
	}
	// The calls' ZRTP secrets are on disk before the core is off.
	mCallSecurityService->flush();
	mAccounts->clearAtStop();
	// iterate() is what normally saves settings; this writes those changed since it last ran,
	// including any changed by the steps above.
	mConfig->sync();
	mChat->closeRooms();
	mMeetings->forget();
	// Closed after rooms and meetings are let go. openStore() returns early while a store is held,
	// so this reset is also what lets the next start() open it afresh.
	mStore.reset();
	// Only queued: listeners hear of Off if the application iterates once more after stop().
	setState(GlobalState::Off, stateMessage(GlobalState::Off));
}

std::string Core::dataFolder() const {
	// Beside the configuration unless the application named a data folder.
	std::string folder = Factory::get()->getDataDir();
	// The folder that holds the file: for "/home/me/app/settings.ini" it is "/home/me/app". With
	// no path either, the result is empty.
	if (folder.empty() && !mConfig->getPath().empty())
		folder = QFileInfo(QString::fromStdString(mConfig->getPath())).absolutePath().toStdString();
	return folder;
}

void Core::openStore() {
	if (mStore) return;
	const std::string folder = dataFolder();
	// The setting "storage/uri" wins. Otherwise a folder "/data" gives "/data/vantrope.db", and no
	// folder gives an empty name.
	const std::string file = mConfig->getString("storage", "uri", folder.empty() ? "" : folder + "/vantrope.db");
	// The folder has to exist before a database file can be created in it.
	if (!file.empty()) makePrivateDir(QFileInfo(QString::fromStdString(file)).absolutePath().toStdString());
	mStore = std::make_unique<internal::Store>();
	if (!mStore->open(file)) mStore->open(""); // still usable, only not kept
}

void Core::addListener(const std::shared_ptr<CoreListener> &listener) {
	mListeners.add(listener);
}

void Core::removeListener(const std::shared_ptr<CoreListener> &listener) {
	mListeners.remove(listener);
}

std::shared_ptr<Address> Core::interpretUrl(const std::string &url, bool) const {
	return internal::interpretUrl(url, mRegistry->defaultAccount());
}

std::shared_ptr<Address> Core::createAddress(const std::string &address) const {
	return Address::create(address);
}

std::shared_ptr<NatPolicy> Core::createNatPolicy() const {
	return std::make_shared<NatPolicy>();
}

std::shared_ptr<Content> Core::createContent() const {
	return std::make_shared<Content>();
}

// Only a change counts. The flag starts as true, so a first report of "reachable" does nothing;
// enterOn() registers the accounts itself. Losing the network is told to listeners but touches no
// registration.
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

// "app" with "1.2" gives "app/1.2"; an empty version gives "app" alone. enterOn() copies the text
// into the engine's settings, so it should be set before start().
void Core::setUserAgent(const std::string &name, const std::string &version) {
	mUserAgent = version.empty() ? name : name + "/" + version;
}

std::string Core::getUserAgent() const {
	return mUserAgent;
}

} // namespace vantrope
