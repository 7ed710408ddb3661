#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Enums.h"
#include "vantrope/Types.h"
#include "vantrope/internal/ListenerList.h"

struct FWFactory;
// The core as the plain-function interface knows it.
struct VantropeCore;

namespace vantrope {

class ConferenceScheduler;

namespace internal {
class AccountRegistry;
class AccountManagerService;
class AccountService;
class ChatService;
class ContactService;
class CoreSipEvents;
struct SipRoute;
class VideoPreview;
class DirectoryService;
class LogUploadService;
class Engine;
class CallSession;
class SipServices;
class Store;
class EventQueue;
class PresenceService;
class ProvisioningService;
class Reachability;
class CallService;
class CallControlService;
class CallSecurityService;
class CallLogService;
class ConferenceService;
class MeetingBook;
class DeviceService;
class SoundService;
class VideoService;
class HeadsetService;
} // namespace internal
class Player;

// A SIP user agent. Every call is made in one thread (the one that iterates
// it); listeners are called only from inside iterate().
class Core : public std::enable_shared_from_this<Core> {
public:
	enum class LogCollectionUploadState { InProgress = 0, Delivered = 1, NotDelivered = 2 };

	// Use Factory::createCore.
	Core(const std::string &configPath, const std::string &factoryConfigPath, void *systemContext);
	~Core();
	Core(const Core &) = delete;
	Core &operator=(const Core &) = delete;

	// Lifecycle. start() takes the core from Off to On (through Configuring when a
	// provisioning address is set); stop() brings it back to Off before it returns.
	int start();
	void iterate();
	void stop();
	GlobalState getGlobalState() const { return mState; }

	void addListener(const std::shared_ptr<CoreListener> &listener);
	void removeListener(const std::shared_ptr<CoreListener> &listener);

	std::shared_ptr<Config> getConfig() const { return mConfig; }

	// Accounts (account/CoreAccounts.cpp). Parameters made here start from the
	// configuration's "proxy_default_values".
	std::shared_ptr<AccountParams> createAccountParams();
	// An account not added yet.
	std::shared_ptr<Account> createAccount(const std::shared_ptr<const AccountParams> &params);
	// 0, or -1 when the account cannot be added (no identity, another core's, added already).
	int addAccount(const std::shared_ptr<Account> &account);
	// Unregisters the account and forgets it.
	void removeAccount(const std::shared_ptr<Account> &account);
	void removeAccountWithData(const std::shared_ptr<Account> &account);
	std::list<std::shared_ptr<Account>> getAccountList() const;
	std::shared_ptr<Account> getDefaultAccount() const;
	void setDefaultAccount(const std::shared_ptr<Account> &account);
	// Registers every account again.
	void refreshRegisters();

	// Credentials.
	void addAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	void removeAuthInfo(const std::shared_ptr<const AuthInfo> &info);
	std::list<std::shared_ptr<const AuthInfo>> getAuthInfoList() const;
	std::shared_ptr<const AuthInfo> findAuthInfo(const std::string &realm, const std::string &username,
	                                             const std::string &sipDomain) const;
	// Gives up waiting for credentials: the accounts that wait for these fail.
	void abortAuthentication(const std::shared_ptr<const AuthInfo> &info);

	// Addresses. A bare user name takes the default account's domain.
	std::shared_ptr<Address> interpretUrl(const std::string &url, bool applyInternationalPrefix = false) const;
	std::shared_ptr<Address> createAddress(const std::string &address) const;
	std::shared_ptr<NatPolicy> createNatPolicy() const;
	// An empty content (plain text) for a message to carry, usable at once.
	std::shared_ptr<Content> createContent() const;
	// The provider's account-manager web service (ams/CoreAccountManagerServices.cpp).
	std::shared_ptr<AccountManagerServices> createAccountManagerServices();

	bool isNetworkReachable() const { return mNetworkReachable; }

	// Remote provisioning: an http, https or file address whose XML configuration
	// is fetched and merged at every start. 0 when accepted; an empty text clears it.
	int setProvisioningUri(const std::string &uri);
	std::string getProvisioningUri() const;
	// Calls.
	std::shared_ptr<CallParams> createCallParams(const std::shared_ptr<Call> &call);
	// The new call, announced through onCallCreated; null when it cannot even start.
	std::shared_ptr<Call> inviteAddressWithParams(const std::shared_ptr<const Address> &address,
	                                              const std::shared_ptr<const CallParams> &params);
	std::shared_ptr<Call> inviteAddress(const std::shared_ptr<const Address> &address);
	std::list<std::shared_ptr<Call>> getCalls() const;
	int getCallsNb() const;
	std::shared_ptr<Call> getCurrentCall() const;
	std::shared_ptr<Call> getCallByRemoteAddress2(const std::shared_ptr<const Address> &address) const;
	void terminateAllCalls();
	// Incoming calls answered 302 Moved Temporarily towards `address` (ToAddress) or towards the
	// voicemail of the account called (ToVoicemail; an account without one keeps ringing).
	void setCallForwarding(CallForwardingMode mode, const std::shared_ptr<const Address> &address = nullptr);
	CallForwardingMode getCallForwardingMode() const;
	// Missed calls not yet seen: those of every account and those no account received.
	int getMissedCallsCount() const;
	void resetMissedCallsCount();
	// Unread messages of the conversations of the local accounts.
	int getUnreadChatMessageCountFromActiveLocals() const;
	// Call logs (call/CoreCallLogs.cpp), newest first. Asked twice, a log is the same object.
	std::list<std::shared_ptr<CallLog>> getCallLogs();
	// The logs with `peer` whose local address is `local`, both compared weakly.
	std::list<std::shared_ptr<CallLog>> getCallHistory(const std::shared_ptr<const Address> &peer,
	                                                   const std::shared_ptr<const Address> &local);
	// Deletes the log from the store; it stays readable.
	void removeCallLog(const std::shared_ptr<CallLog> &log);
	void clearCallLogs();
	// Meetings (conference/CoreMeetings.cpp): those kept in the store, one live object each.
	std::shared_ptr<ConferenceInfo> findConferenceInformationFromUri(const std::shared_ptr<const Address> &uri) const;
	std::list<std::shared_ptr<ConferenceInfo>> getConferenceInformationList() const;
	void deleteConferenceInformation(const std::shared_ptr<ConferenceInfo> &info);
	std::shared_ptr<ConferenceScheduler> createConferenceScheduler(const std::shared_ptr<Account> &account);
	// A copy of the conference's current parameters, or new ones on the default account.
	std::shared_ptr<ConferenceParams> createConferenceParams(const std::shared_ptr<Conference> &conference) const;
	// A local conference (conference/CoreConferences.cpp), the local user in; where the account names an
	// audio-video conference factory, one that server creates once participants are invited. Null for a
	// chat room kept on a server, which is not supported.
	std::shared_ptr<Conference> createConferenceWithParams(const std::shared_ptr<const ConferenceParams> &params);
	std::list<std::shared_ptr<Conference>> getConferences() const;

	// Real-time text is not supported: no text codec.
	std::list<std::shared_ptr<PayloadType>> getTextPayloadTypes() const { return {}; }
	// Audio.
	std::list<std::shared_ptr<PayloadType>> getAudioPayloadTypes();
	// Video: VP8, then H.264 while the downloaded codec is loaded (see reloadFwPlugins).
	std::list<std::shared_ptr<PayloadType>> getVideoPayloadTypes();
	// Takes up the codecs of libraries loaded into the process since the last call, for the
	// calls from now on: audio plug-ins, and the H.264 library once loaded from the codecs
	// folder (`dataFolder()` + "/codecs"), where the downloaded codec is installed and, after
	// its digest is checked, loaded. `path` is not used.
	void reloadFwPlugins(const std::string &path);
	std::list<std::shared_ptr<AudioDevice>> getExtendedAudioDevices() const;
	std::shared_ptr<AudioDevice> getInputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getOutputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	// Plays the tone of a DTMF character ("0123456789*#ABCD") on the output device, for the user's own ear.
	void playDtmf(char dtmf, int durationMs);
	// Plays a 16-bit WAV file on the output device, for the user's own ear (a chat sound):
	// 0 when it plays, -1 when the file cannot be read. On the null device the sound goes,
	// for tests, into the WAV file of "sound/null_local_playback_wav".
	int playLocal(const std::string &wavPath);
	// A player of media files on the sound card `soundCardName` ("driver: name"; the null card when no
	// card has that name), no file open. Pictures are not drawn: the display and window are not used.
	std::shared_ptr<Player> createLocalPlayer(const std::string &soundCardName, const std::string &videoDisplayName,
	                                          void *windowId);
	std::shared_ptr<RecorderParams> createRecorderParams() const;
	// A recorder from the input device (the default one when none is chosen); null without parameters.
	std::shared_ptr<Recorder> createRecorder(const std::shared_ptr<RecorderParams> &params);

	// Sound and video devices (device/CoreDevices.cpp). The "null" device, which
	// records silence (or the WAV file of "sound/null_capture_wav") and plays
	// into nothing (or, for tests, the WAV file of "sound/null_playback_wav"),
	// exists on every machine.
	std::shared_ptr<AudioDevice> getDefaultInputAudioDevice() const;
	void setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getDefaultOutputAudioDevice() const;
	void setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	// Enumerates the sound cards again; onAudioDevicesListUpdated follows when the list changed.
	void reloadSoundDevices();
	std::list<std::string> getVideoDevicesList() const;
	std::string getVideoDevice() const;
	// 0, or -1 when no camera has that identifier.
	int setVideoDevice(const std::string &id);
	void reloadVideoDevices();
	bool videoEnabled() const;
	bool videoCaptureEnabled() const;
	void enableVideoCapture(bool enable);
	bool videoDisplayEnabled() const;
	void enableVideoDisplay(bool enable);
	bool echoCancellationEnabled() const;
	void enableEchoCancellation(bool enable);
	// Measures the echo delay of the current devices; the outcome comes through
	// onEcCalibrationResult. 0 when it started, -1 when a device is missing.
	int startEchoCancellerCalibration();
	// The last measured echo delay in milliseconds.
	int getEchoCancellationCalibration() const;
	bool noiseSuppressionEnabled() const;
	void enableNoiseSuppression(bool enable);
	std::string getRing() const;
	void setRing(const std::string &path);
	// The media factory, for the plain-function interface.
	FWFactory *getFwFactory() const;
	VantropeCore *cPtr() { return reinterpret_cast<VantropeCore *>(this); }

	// Chat.
	std::shared_ptr<ChatRoom> createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::list<std::shared_ptr<Address>> &participants);
	std::shared_ptr<ChatRoom> searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::shared_ptr<const Address> &localAddress,
	                                         const std::shared_ptr<const Address> &remoteAddress,
	                                         const std::list<std::shared_ptr<Address>> &participants) const;
	void deleteChatRoom(const std::shared_ptr<ChatRoom> &room);
	std::list<std::shared_ptr<ChatRoom>> getChatRooms() const;
	bool vexaX3DhEnabled() const { return false; }
	bool vexaX3DhAvailable() const { return false; }

	// Contacts (friend/). Lists added with their storage on are kept in the store
	// with their contacts, and come back at the next start; while the core lives,
	// a list and a contact are the same objects every time.
	// A contact in no list.
	std::shared_ptr<Friend> createFriend() const;
	std::shared_ptr<FriendList> createFriendList() const;
	// Announced through onFriendListCreated.
	void addFriendList(const std::shared_ptr<FriendList> &list);
	// Forgets it, with its stored contacts; announced through onFriendListRemoved.
	void removeFriendList(const std::shared_ptr<FriendList> &list);
	std::list<std::shared_ptr<FriendList>> getFriendsLists() const;
	std::shared_ptr<FriendList> getFriendListByName(const std::string &name) const;
	// The first contact of any list with that address.
	std::shared_ptr<Friend> findFriend(const std::shared_ptr<const Address> &address) const;
	// Contact searches (search/).
	std::shared_ptr<MagicSearch> createMagicSearch();

	// Remote directories (directory/CoreDirectories.cpp), kept in the configuration.
	std::shared_ptr<LdapParams> createLdapParams() const;
	// A directory not added yet.
	std::shared_ptr<RemoteContactDirectory>
	createLdapRemoteContactDirectory(const std::shared_ptr<LdapParams> &params) const;
	// 0, or -1 when it is null or held already.
	int addRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory);
	// 0, or -1 when the core does not hold it (nothing changes then).
	int removeRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory);
	std::list<std::shared_ptr<RemoteContactDirectory>> getRemoteContactDirectories() const;

	// Presence.
	std::shared_ptr<PresenceModel> createPresenceModel() const;
	// The user's presence: the one an account published last, open (online) before any.
	std::shared_ptr<PresenceModel> getPresenceModel() const;
	std::shared_ptr<PresenceNote> createPresenceNote(const std::string &content, const std::string &lang) const;

	// Internal: for the library's own classes. A service is handed the services it uses when the
	// core makes it (Core.cpp); what it asks of the core itself is here.
	// Reads what the configuration holds (accounts, credentials, directories); Factory::createCore calls it.
	void load();
	// Runs `task` in the network thread, unless the SIP services are closed by then.
	void runInNetwork(std::function<void(internal::SipServices &)> task);
	// Runs `task` in the network thread on the session of the call `id`, if it still runs there.
	void runInSession(int id, std::function<void(internal::CallSession &)> task);
	template <class Callback> void notifyListeners(Callback &&callback) { notify(std::forward<Callback>(callback)); }
	// Runs `announcement` (which tells listeners) now when inside iterate(), else at the next iterate().
	void tell(std::function<void()> announcement);
	// Posts an event for iterate(): listeners hear of changes in the order they happened.
	void post(std::function<void()> event);
	// Chat (chat/).
	static constexpr int kComposingRefresh = 60; // seconds an "active" notice lasts
	static constexpr int kComposingIdle = 15;    // seconds without typing before "idle"
	// Where work of other threads goes to be run by iterate(); any thread may post.
	std::shared_ptr<internal::EventQueue> getEventQueue() const { return mEvents; }
	// While the core is on; null when it is off.
	internal::Store *store() const { return mStore.get(); }
	internal::Engine *engine() { return mEngine.get(); }
	// The account registry's answers: the account whose identity is `local`, and where a request of
	// `account` (null: of none) to `toUri` goes.
	std::shared_ptr<Account> accountFor(const std::shared_ptr<const Address> &local) const;
	internal::SipRoute routeFor(const std::shared_ptr<Account> &account, const std::string &toUri) const;
	// Where the store and the codecs folder lie: the application's data folder, else the
	// configuration's; empty when neither is known.
	std::string dataFolder() const;
	// The way of a public class to its own service, through the core it holds weakly: an account to
	// the accounts', a call to the calls', an account's call logs to the call logs', a room or a
	// message to the chat's, a conference to the conferences', a contact or a list to the
	// contacts', a meeting scheduler to the meetings (and to the rooms its invitations go in).
	// No service uses them.
	internal::AccountService &accounts() { return *mAccounts; }
	internal::CallService &calls();
	internal::CallLogService &callLogs();
	internal::ChatService &chat() { return *mChat; }
	internal::ConferenceService &conferences();
	internal::ContactService &contacts() { return *mContacts; }
	internal::MeetingBook &meetings() const { return *mMeetings; }
	internal::HeadsetService &headsets() { return *mHeadsets; }

	// Identity of the user agent in its requests.
	void setUserAgent(const std::string &name, const std::string &version);
	std::string getUserAgent() const;

	// The local camera preview (video/CoreVideo.cpp): on or off, kept as "show_local".
	void enableVideoPreview(bool enable);
	bool videoPreviewEnabled() const;
	// A new renderer for the preview, for Qt Quick to own; `context` is unused.
	void *createNativePreviewWindowId(void *context = nullptr);
	// The preview draws into that renderer; null, or an id this library did not make, detaches it.
	void setNativePreviewWindowId(void *windowId);
	// Made on first use: the capture backend loads only when video is wanted.
	internal::VideoPreview &videoPreview();

	// Settings kept in the configuration (setting/CoreSettings.cpp).
	void usePreviewWindow(bool yesno);
	void setVideoCodecPriorityPolicy(int policy);
	int getVideoCodecPriorityPolicy() const;
	std::string getVideoDisplayFilter() const;
	void setVideoDisplayFilter(const std::string &filterName);
	void enableFriendListSubscription(bool enable);
	bool isFriendListSubscriptionEnabled() const;
	// Listening, calling and chatting over IPv6 besides IPv4; the sockets follow at the next start().
	bool ipv6Enabled() const;
	void enableIpv6(bool enable);
	bool callToneIndicationsEnabled() const;
	void enableCallToneIndications(bool enable);
	MediaEncryption getMediaEncryption() const;
	int setMediaEncryption(MediaEncryption encryption);
	bool isMediaEncryptionMandatory() const;
	void setMediaEncryptionMandatory(bool mandatory);
	Conference::Layout getDefaultConferenceLayout() const;
	void setDefaultConferenceLayout(Conference::Layout layout);
	std::string getFileTransferServer() const;
	void setFileTransferServer(const std::string &serverUrl);
	int getMaxSizeForAutoDownloadIncomingFiles() const;
	void setMaxSizeForAutoDownloadIncomingFiles(int size);
	// Received files download into the last of these folders. With deletion on, a deleted message
	// takes with it the files it downloaded into any of them.
	std::list<std::string> getChatMessageFilesDirectories() const;
	void setChatMessageFilesDirectories(const std::list<std::string> &directories);
	void enableChatMessageFilesDeletion(bool enable);
	bool chatMessageFilesDeletionEnabled() const;

	// Security files.
	std::string getZrtpSecretsFile() const;
	void setZrtpSecretsFile(const std::string &file);
	std::string getUserCertificatesPath() const;
	void setUserCertificatesPath(const std::string &path);
	std::string getRootCa() const;
	void setRootCa(const std::string &path);

	// Headset buttons (headset/): the telephony keys of the input devices that offer them, read
	// in this thread while detection runs and told to the calls' listeners; devices plugged in
	// meanwhile are followed. stop() ends the detection too.
	void startHidDevicesDetection();
	void stopHidDevicesDetection();

	// The log collection, shared by the whole process (upload/CoreLogUpload.cpp).
	static void setLogCollectionPath(const std::string &path);
	static std::string getLogCollectionPath();
	static void setLogCollectionPrefix(const std::string &prefix);
	static std::string getLogCollectionPrefix();
	static void setLogCollectionMaxFileSize(size_t size);
	static void enableLogCollection(LogCollectionState state);
	static LogCollectionState logCollectionEnabled();
	static void resetLogCollection();
	std::string getLogCollectionUploadServerUrl() const;
	void setLogCollectionUploadServerUrl(const std::string &serverUrl);
	// Sends the log files to the upload server (upload/CoreLogUpload.cpp); the
	// states come through onLogCollectionUploadStateChanged, the address of the
	// uploaded logs with Delivered.
	void uploadLogCollection();

private:
	void setState(GlobalState state, const std::string &message);
	template <class Callback> void notify(Callback &&callback) {
		const auto self = shared_from_this();
		mListeners.notify([&](CoreListener &listener) { callback(listener, self); });
	}
	void enterOn();
	void onNetworkReachabilityChanged(bool reachable);

	// Calls and chat (call/CoreCalls.cpp, chat/CoreChat.cpp).
	void startSignalling();
	void stopSignalling();
	void openStore();
	// The calls' services: what the network reports goes to them (call/, conference/).
	std::unique_ptr<internal::CallService> mCallService;
	std::unique_ptr<internal::CallLogService> mCallLogService;
	std::unique_ptr<internal::ConferenceService> mConferenceService;
	std::unique_ptr<internal::MeetingBook> mMeetings;
	std::unique_ptr<internal::CallControlService> mCallControlService;
	std::unique_ptr<internal::CallSecurityService> mCallSecurityService;
	std::unique_ptr<internal::Store> mStore;
	// Devices first: the players and the engine play on their cards, so the cards go last.
	std::unique_ptr<internal::DeviceService> mDeviceService;
	std::unique_ptr<internal::SoundService> mSoundService;
	std::unique_ptr<internal::VideoService> mVideoService;
	std::shared_ptr<Config> mConfig;
	std::shared_ptr<internal::EventQueue> mEvents;
	internal::ListenerList<CoreListener> mListeners;
	GlobalState mState = GlobalState::Off;
	std::string mUserAgent;
	bool mIterating = false;
	bool mNetworkReachable = true;
	std::unique_ptr<internal::AccountRegistry> mRegistry;
	std::unique_ptr<internal::Engine> mEngine;
	std::unique_ptr<internal::Reachability> mReachability;
	// The services, made last: they use what the core holds.
	std::unique_ptr<internal::AccountService> mAccounts;
	std::unique_ptr<internal::ProvisioningService> mProvisioning;
	std::unique_ptr<internal::ChatService> mChat;
	std::unique_ptr<internal::ContactService> mContacts;
	std::unique_ptr<internal::PresenceService> mPresence;
	std::unique_ptr<internal::DirectoryService> mDirectories;
	std::unique_ptr<internal::AccountManagerService> mAccountManager;
	std::unique_ptr<internal::LogUploadService> mLogUploader;
	std::unique_ptr<internal::HeadsetService> mHeadsets;
};

} // namespace vantrope

// The plain-function interface: the media factory of a core.
FWFactory *vantrope_core_get_fw_factory(VantropeCore *core);
