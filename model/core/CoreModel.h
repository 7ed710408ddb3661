#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <list>
#include <memory>

class LoggerModel;
class MagicSearchModel;
class OIDCModel;
class QThread;

// The one owner of the library's core, in the SIP thread: creates, prepares,
// starts, iterates and stops it, and turns each of its events into a signal.
class CoreModel : public Listener<vantrope::Core, vantrope::CoreListener>,
                  public vantrope::CoreListener,
                  public AbstractObject {
	Q_OBJECT
public:
	using ParamsApplier = std::function<int(const std::shared_ptr<vantrope::Account> &,
	                                        const std::shared_ptr<vantrope::AccountParams> &)>;
	struct CleanedAccount {
		std::shared_ptr<vantrope::Account> account;
		std::shared_ptr<vantrope::AccountParams> oldParams;
		std::string newIdentity;
	};
	struct IdentityCleanup {
		std::list<CleanedAccount> accounts;
		unsigned failures = 0;
		unsigned rollbackFailures = 0;
	};
	struct MigrationCounts {
		unsigned restored = 0;
		unsigned failures = 0;
		unsigned rollbackFailures = 0;
	};

	// The configuration version this program writes.
	static constexpr int kRcVersion = 7;
	// Upload addresses of services the provider retired; a configuration that
	// still names them would send logs nowhere.
	static constexpr const char *kRetiredLogUploadUrl = "https://www.orviadesk.org/lft.php";
	static constexpr const char *kRetiredFileTransferUrl = "https://www.orviadesk.org/lft-files.php";

	CoreModel(const QString &configPath, QThread *thread);
	~CoreModel() override;

	static std::shared_ptr<CoreModel> create(const QString &configPath, QThread *thread);
	static std::shared_ptr<CoreModel> getInstance();

	std::shared_ptr<vantrope::Core> getCore();
	std::shared_ptr<LoggerModel> getLogger();
	bool isStarted() const { return mStarted; }
	// SIP thread: whether `contact`'s friendCreated, being emitted now, is told for a friendsCreated.
	bool isAnnouncedInBatch(const std::shared_ptr<vantrope::Friend> &contact) const {
		return contact && contact.get() == mAnnouncedInBatch;
	}
	// Read in the SIP thread only.
	int getLastConfiguringStatus() const { return mLastConfiguringStatus; }
	QString getLastConfiguringMessage() const { return mLastConfiguringMessage; }
	QTimer *getIterateTimer() const { return mIterateTimer; }
	// SIP thread: the room the user created last, until the conversation list has shown it.
	std::shared_ptr<vantrope::ChatRoom> pendingChatRoom;

	void start();
	static void setFactoryPaths();
	static void setDownloadPath();
	void setSecurityFilePaths();
	void setConfigPath(const QString &path);

	// Start-up migrations of older configurations.
	static IdentityCleanup cleanAccountIdentityPorts(const std::shared_ptr<vantrope::Core> &core,
	                                                 const ParamsApplier &apply);
	static MigrationCounts migrateBasicChatIdentities(const std::shared_ptr<vantrope::Core> &core,
	                                                  IdentityCleanup &cleanup, const ParamsApplier &apply);
	void migrate();
	static bool identityRepeatsServerPort(const std::shared_ptr<const vantrope::Address> &identity,
	                                      const std::shared_ptr<const vantrope::Address> &server);

	// Remote provisioning.
	void useFetchConfig(QString filePath, bool askForConfirmation);
	static QString resolveFetchConfigPath(const QString &filePath, bool *error);
	bool setFetchConfig(QString filePath);

	void refreshOidcRemainingTime();
	// The limited contact search made at start; results come through magicSearchResultReceived.
	void searchInMagicSearch(QString filter, int sourceFlags, int aggregation, int maxResults);
	std::shared_ptr<MagicSearchModel> getLimitedMagicSearch() const { return mMagicSearch; }

	// Core listener.
	void onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState gstate,
	                          const std::string &message) override;
	void onConfiguringStatus(const std::shared_ptr<vantrope::Core> &core, vantrope::ConfiguringState status,
	                         const std::string &message) override;
	void onNetworkReachable(const std::shared_ptr<vantrope::Core> &core, bool reachable) override;
	void onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::AuthInfo> &authInfo,
	                               vantrope::AuthMethod method) override;
	void onCallLogUpdated(const std::shared_ptr<vantrope::Core> &core,
	                      const std::shared_ptr<vantrope::CallLog> &callLog) override;
	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &message) override;
	void onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &core,
	                              const std::shared_ptr<const vantrope::ConferenceInfo> &conferenceInfo) override;
	void onNotifyPresenceReceived(const std::shared_ptr<vantrope::Core> &core,
	                              const std::shared_ptr<vantrope::Friend> &contact) override;
	void
	onNotifyPresenceReceivedForUriOrTel(const std::shared_ptr<vantrope::Core> &core,
	                                    const std::shared_ptr<vantrope::Friend> &contact, const std::string &uriOrTel,
	                                    const std::shared_ptr<const vantrope::PresenceModel> &presenceModel) override;
	void onMessageReceived(const std::shared_ptr<vantrope::Core> &core,
	                       const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                       const std::shared_ptr<vantrope::ChatMessage> &message) override;
	void onNewMessageReaction(const std::shared_ptr<vantrope::Core> &core,
	                          const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                          const std::shared_ptr<vantrope::ChatMessage> &message,
	                          const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) override;
	void onReactionRemoved(const std::shared_ptr<vantrope::Core> &core,
	                       const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                       const std::shared_ptr<vantrope::ChatMessage> &message,
	                       const std::shared_ptr<const vantrope::Address> &address) override;
	void onMessagesReceived(const std::shared_ptr<vantrope::Core> &core,
	                        const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                        const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages) override;
	void onChatRoomRead(const std::shared_ptr<vantrope::Core> &core,
	                    const std::shared_ptr<vantrope::ChatRoom> &chatRoom) override;
	void onIsComposingReceived(const std::shared_ptr<vantrope::Core> &core,
	                           const std::shared_ptr<vantrope::ChatRoom> &chatRoom) override;
	void onDtmfReceived(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                    int dtmf) override;
	void onCallEncryptionChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Call> &call, bool on,
	                             const std::string &authenticationToken) override;
	void onTransferStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::Call> &call, vantrope::Call::State state) override;
	void onCallStatsUpdated(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                        const std::shared_ptr<const vantrope::CallStats> &stats) override;
	void onLogCollectionUploadProgressIndication(const std::shared_ptr<vantrope::Core> &core, size_t offset,
	                                             size_t total) override;
	void onFriendListCreated(const std::shared_ptr<vantrope::Core> &core,
	                         const std::shared_ptr<vantrope::FriendList> &friendList) override;
	void onVersionUpdateCheckResultReceived(const std::shared_ptr<vantrope::Core> &core,
	                                        vantrope::VersionUpdateCheckResult result, const std::string &version,
	                                        const std::string &url) override;
	void onConferenceStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                              const std::shared_ptr<vantrope::Conference> &conference,
	                              vantrope::Conference::State state) override;
	void onChatRoomStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                            vantrope::ChatRoom::State state) override;
	void onQrcodeFound(const std::shared_ptr<vantrope::Core> &core, const std::string &result) override;
	void onAccountRegistrationStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                                       const std::shared_ptr<vantrope::Account> &account,
	                                       vantrope::RegistrationState state, const std::string &message) override;
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account) override;
	void onAccountAdded(const std::shared_ptr<vantrope::Core> &core,
	                    const std::shared_ptr<vantrope::Account> &account) override;
	void onAccountRemoved(const std::shared_ptr<vantrope::Core> &core,
	                      const std::shared_ptr<vantrope::Account> &account) override;
	void onLogCollectionUploadStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                                       vantrope::Core::LogCollectionUploadState state,
	                                       const std::string &info) override;
	void onCallCreated(const std::shared_ptr<vantrope::Core> &core,
	                   const std::shared_ptr<vantrope::Call> &call) override;
	void onFirstCallStarted(const std::shared_ptr<vantrope::Core> &core) override;
	void onLastCallEnded(const std::shared_ptr<vantrope::Core> &core) override;
	void onAudioDeviceChanged(const std::shared_ptr<vantrope::Core> &core,
	                          const std::shared_ptr<vantrope::AudioDevice> &device) override;
	void onAudioDevicesListUpdated(const std::shared_ptr<vantrope::Core> &core) override;
	void onEcCalibrationResult(const std::shared_ptr<vantrope::Core> &core, vantrope::EcCalibratorStatus status,
	                           int delayMs) override;
	void onFriendListRemoved(const std::shared_ptr<vantrope::Core> &core,
	                         const std::shared_ptr<vantrope::FriendList> &friendList) override;

signals:
	void bearerAccountAdded();
	void unreadNotificationsChanged();
	// A chat room's messages were marked as read in this program.
	void messageReadInChatRoom(const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	void requestFetchConfig(QString path, bool askForConfirmation);
	void fetchConfigFailed(QString message);
	void requestRestart();
	void oidcRemainingTimeBeforeTimeoutChanged(int remainingTime);
	void forceOidcTimeout();
	void timeoutTimerStarted();
	void timeoutTimerStopped();
	void oidcRequestFailed(QString error);
	void callLogUpdated(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::CallLog> &callLog);
	void callStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                      vantrope::Call::State state, const std::string &message);
	void accountAdded(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Account> &account);
	void accountRemoved(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Account> &account);
	void accountRegistrationStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                                     const std::shared_ptr<vantrope::Account> &account,
	                                     vantrope::RegistrationState state, const std::string &message);
	void authenticationRequested(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method);
	void configuringStatus(const std::shared_ptr<vantrope::Core> &core, vantrope::ConfiguringState status,
	                       const std::string &message);
	void defaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                           const std::shared_ptr<vantrope::Account> &account);
	void globalStateChanged(const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState gstate,
	                        const std::string &message);
	void networkReachableChanged(const std::shared_ptr<vantrope::Core> &core, bool reachable);
	void logCollectionUploadStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                                     vantrope::Core::LogCollectionUploadState state, const std::string &info);
	void callCreated(const std::shared_ptr<vantrope::Call> &call);
	// The number of calls after a change of state: presence follows it.
	void callCountChanged(int callCount);
	// A call was answered automatically: it gets its window once the call list has it.
	void callAutoAnswered(const QString &callId);
	// A ringing call, and received messages, for the desktop's notifications. Heard in this thread:
	// the notifier reads the call's details here.
	void incomingCallToNotify(const std::shared_ptr<vantrope::Call> &call);
	void messagesToNotify(const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                      const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages);
	// A text for screen readers, said in the main window.
	void announcementRequested(const QString &text);
	void firstCallStarted();
	void lastCallEnded();
	void audioDeviceChanged(const std::shared_ptr<vantrope::Core> &core,
	                        const std::shared_ptr<vantrope::AudioDevice> &device);
	void audioDevicesListUpdated(const std::shared_ptr<vantrope::Core> &core);
	void ecCalibrationResult(const std::shared_ptr<vantrope::Core> &core, vantrope::EcCalibratorStatus status,
	                         int delayMs);
	// A contact was added, saved or deleted in this program (the contact records, the searches that
	// copy directory contacts, the lists the core creates); every reader of contacts listens.
	void friendCreated(const std::shared_ptr<vantrope::Friend> &contact);
	void friendUpdated(const std::shared_ptr<vantrope::Friend> &contact);
	void friendRemoved(const std::shared_ptr<vantrope::Friend> &contact);
	// Half a second after the library dropped a friend list of any kind; a friendRemoved for each of its contacts
	// follows.
	void friendListRemoved(const std::shared_ptr<vantrope::Core> &core,
	                       const std::shared_ptr<vantrope::FriendList> &friendList);
	// Half a second after the library made a friend list; friendsCreated with all its contacts follows.
	void friendListCreated(const std::shared_ptr<vantrope::Core> &core,
	                       const std::shared_ptr<vantrope::FriendList> &friendList);
	// Contacts added together (a list just made, the directory contacts a search copied), for readers that
	// take them in at once. The core model tells friendCreated for each of them first, as it is told: those
	// readers skip it, told by isAnnouncedInBatch().
	void friendsCreated(const std::list<std::shared_ptr<vantrope::Friend>> &contacts);
	void conferenceInfoReceived(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<const vantrope::ConferenceInfo> &conferenceInfo);
	void notifyPresenceReceived(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::Friend> &contact);
	void notifyPresenceReceivedForUriOrTel(const std::shared_ptr<vantrope::Core> &core,
	                                       const std::shared_ptr<vantrope::Friend> &contact,
	                                       const std::string &uriOrTel,
	                                       const std::shared_ptr<const vantrope::PresenceModel> &presenceModel);
	// Only for incoming messages of a registered local account, while chat is enabled.
	void messageReceived(const std::shared_ptr<vantrope::Core> &core,
	                     const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                     const std::shared_ptr<vantrope::ChatMessage> &message);
	void messagesReceived(const std::shared_ptr<vantrope::Core> &core,
	                      const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                      const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages);
	void newMessageReaction(const std::shared_ptr<vantrope::Core> &core,
	                        const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                        const std::shared_ptr<vantrope::ChatMessage> &message,
	                        const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction);
	void reactionRemoved(const std::shared_ptr<vantrope::Core> &core,
	                     const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                     const std::shared_ptr<vantrope::ChatMessage> &message,
	                     const std::shared_ptr<const vantrope::Address> &address);
	void chatRoomRead(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	// Emitted by the conversation whose room sent a message, not by the core listener.
	void messageSent(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
	                 const std::shared_ptr<const vantrope::EventLog> &eventLog);
	void isComposingReceived(const std::shared_ptr<vantrope::Core> &core,
	                         const std::shared_ptr<vantrope::ChatRoom> &chatRoom);
	void dtmfReceived(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                  int dtmf);
	void callEncryptionChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                           bool on, const std::string &authenticationToken);
	void transferStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                          vantrope::Call::State state);
	void callStatsUpdated(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                      const std::shared_ptr<const vantrope::CallStats> &stats);
	void logCollectionUploadProgressIndication(const std::shared_ptr<vantrope::Core> &core, size_t offset,
	                                           size_t total);
	// The last argument says whether the user asked for the check; the library's own checks never are.
	void versionUpdateCheckResultReceived(const std::shared_ptr<vantrope::Core> &core,
	                                      vantrope::VersionUpdateCheckResult result, const std::string &version,
	                                      const std::string &url, bool checkRequestedByUser);
	void conferenceStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::Conference> &conference,
	                            vantrope::Conference::State state);
	void chatRoomStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                          const std::shared_ptr<vantrope::ChatRoom> &chatRoom, vantrope::ChatRoom::State state);
	void qrcodeFound(const std::shared_ptr<vantrope::Core> &core, const std::string &result);
	void magicSearchResultReceived(QString filter);

private:
	void onThreadFinished();
	// The incoming-call steps of a call that starts ringing.
	void handleIncomingCall(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call);
	static void runIncomingCallCommand(const std::shared_ptr<vantrope::Core> &core,
	                                   const std::shared_ptr<vantrope::Call> &call);
	// Whether a local account received the message and is registered.
	static bool isForRegisteredAccount(const std::shared_ptr<vantrope::ChatMessage> &message);
	static bool chatDisabled();
	using ListSignal = void (CoreModel::*)(const std::shared_ptr<vantrope::Core> &,
	                                       const std::shared_ptr<vantrope::FriendList> &);
	using ContactSignal = void (CoreModel::*)(const std::shared_ptr<vantrope::Friend> &);
	// The list's signal half a second late, then the contact signal for each of its contacts.
	void announceFriendListLater(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::FriendList> &friendList, ListSignal listSignal,
	                             ContactSignal contactSignal);

	int mLastConfiguringStatus = -1;
	QString mLastConfiguringMessage;
	std::shared_ptr<vantrope::Core> mCore;
	std::shared_ptr<LoggerModel> mLogger;
	QString mConfigPath;
	QTimer *mIterateTimer = nullptr;
	// Iterates as soon as the library has events waiting, between the timer's ticks.
	struct IterateWaker;
	std::shared_ptr<IterateWaker> mWaker;
	void stopWaking();
	bool mStarted = false;
	const vantrope::Friend *mAnnouncedInBatch = nullptr;
	// OpenID Connect sign-ins, by "user@realm server"; an entry of a finished sign-in is empty.
	QMap<QString, QPointer<OIDCModel>> mOpenIdConnections;
	std::shared_ptr<MagicSearchModel> mMagicSearch;

	DECLARE_ABSTRACT_OBJECT
};
