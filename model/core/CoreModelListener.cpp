// The core's events: each becomes one signal of the core model, some after work of their own.
#include "model/core/CoreModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/oidc/OIDCModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/FriendList.h"

#include <QTimer>

void CoreModel::onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState gstate,
                                     const std::string &message) {
	emit globalStateChanged(core, gstate, message);
}

void CoreModel::onConfiguringStatus(const std::shared_ptr<vantrope::Core> &core, vantrope::ConfiguringState status,
                                    const std::string &message) {
	mLastConfiguringStatus = static_cast<int>(status);
	mLastConfiguringMessage = StringConversion::cppStringToQString(message);
	emit configuringStatus(core, status, message);
}

void CoreModel::onNetworkReachable(const std::shared_ptr<vantrope::Core> &core, bool reachable) {
	emit networkReachableChanged(core, reachable);
}

void CoreModel::onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
                                          const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                          vantrope::AuthMethod method) {
	if (method == vantrope::AuthMethod::Bearer && authInfo && !authInfo->getAuthorizationServer().empty()) {
		const QString server = StringConversion::cppStringToQString(authInfo->getAuthorizationServer());
		const QString user = StringConversion::cppStringToQString(authInfo->getUsername());
		const QString realm = StringConversion::cppStringToQString(authInfo->getRealm());
		qCDebug(lcCore) << "onAuthenticationRequested for Bearer. Initialize OpenID connection for " << user << "@"
		                << realm << " at " << server;
		auto *oidc = new OIDCModel(authInfo, this);
		mOpenIdConnections[user + "@" + realm + " " + server] = oidc;
		connect(oidc, &OIDCModel::timeoutTimerStarted, this, [this]() {
			Thread::checkSipThread(log(Q_FUNC_INFO));
			emit timeoutTimerStarted();
			qCDebug(lcCore) << "start refresh timer";
		});
		connect(oidc, &OIDCModel::requestFailed, this, [this, oidc](const QString &error) {
			Thread::checkSipThread(log(Q_FUNC_INFO));
			qCWarning(lcCore).noquote() << log("Request failed") << error;
			emit oidcRequestFailed(error);
			oidc->forceTimeout();
		});
		connect(oidc, &OIDCModel::finished, this, [this]() {
			Thread::checkSipThread(log(Q_FUNC_INFO));
			qCInfo(lcCore).noquote() << log("Request finished");
		});
		if (oidc->isTimerRunning()) emit timeoutTimerStarted();
		connect(oidc, &OIDCModel::timeoutTimerStopped, this, [this]() { emit timeoutTimerStopped(); });
		connect(this, &CoreModel::forceOidcTimeout, oidc, [oidc]() {
			qCDebug(lcCore) << "Force OIDC timeout";
			if (oidc->isTimerRunning()) oidc->forceTimeout();
		});
	}
	emit authenticationRequested(core, authInfo, method);
}

void CoreModel::onCallLogUpdated(const std::shared_ptr<vantrope::Core> &core,
                                 const std::shared_ptr<vantrope::CallLog> &callLog) {
	// A missed call changes the counters the accounts show.
	if (callLog && callLog->getStatus() == vantrope::Call::Status::Missed) emit unreadNotificationsChanged();
	emit callLogUpdated(core, callLog);
}

void CoreModel::onAccountRegistrationStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                                  const std::shared_ptr<vantrope::Account> &account,
                                                  vantrope::RegistrationState state, const std::string &message) {
	emit accountRegistrationStateChanged(core, account, state, message);
}

void CoreModel::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
                                        const std::shared_ptr<vantrope::Account> &account) {
	emit defaultAccountChanged(core, account);
}

void CoreModel::onAccountAdded(const std::shared_ptr<vantrope::Core> &core,
                               const std::shared_ptr<vantrope::Account> &account) {
	emit accountAdded(core, account);
}

void CoreModel::onAccountRemoved(const std::shared_ptr<vantrope::Core> &core,
                                 const std::shared_ptr<vantrope::Account> &account) {
	if (!core->getDefaultAccount() && !core->getAccountList().empty())
		core->setDefaultAccount(core->getAccountList().front());
	emit accountRemoved(core, account);
}

void CoreModel::onLogCollectionUploadStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                                  vantrope::Core::LogCollectionUploadState state,
                                                  const std::string &info) {
	emit logCollectionUploadStateChanged(core, state, info);
}

void CoreModel::onCallCreated(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &call) {
	emit callCreated(call);
}

void CoreModel::onFirstCallStarted(const std::shared_ptr<vantrope::Core> &) {
	emit firstCallStarted();
}

void CoreModel::onLastCallEnded(const std::shared_ptr<vantrope::Core> &) {
	emit lastCallEnded();
}

void CoreModel::onAudioDeviceChanged(const std::shared_ptr<vantrope::Core> &core,
                                     const std::shared_ptr<vantrope::AudioDevice> &device) {
	emit audioDeviceChanged(core, device);
}

void CoreModel::onAudioDevicesListUpdated(const std::shared_ptr<vantrope::Core> &core) {
	emit audioDevicesListUpdated(core);
}

void CoreModel::onEcCalibrationResult(const std::shared_ptr<vantrope::Core> &core, vantrope::EcCalibratorStatus status,
                                      int delayMs) {
	emit ecCalibrationResult(core, status, delayMs);
}

void CoreModel::onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &core,
                                         const std::shared_ptr<const vantrope::ConferenceInfo> &conferenceInfo) {
	emit conferenceInfoReceived(core, conferenceInfo);
}

void CoreModel::onNotifyPresenceReceived(const std::shared_ptr<vantrope::Core> &core,
                                         const std::shared_ptr<vantrope::Friend> &contact) {
	emit notifyPresenceReceived(core, contact);
}

void CoreModel::onNotifyPresenceReceivedForUriOrTel(
    const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Friend> &contact,
    const std::string &uriOrTel, const std::shared_ptr<const vantrope::PresenceModel> &presenceModel) {
	emit notifyPresenceReceivedForUriOrTel(core, contact, uriOrTel, presenceModel);
}

bool CoreModel::chatDisabled() {
	auto settings = SettingsModel::getInstance();
	return settings && settings->getDisableChatFeature();
}

bool CoreModel::isForRegisteredAccount(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const auto account = ToolModel::findAccount(message->getToAddress());
	return account && account->getState() == vantrope::RegistrationState::Ok;
}

void CoreModel::onMessageReceived(const std::shared_ptr<vantrope::Core> &core,
                                  const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
                                  const std::shared_ptr<vantrope::ChatMessage> &message) {
	if (chatDisabled() || !message) return;
	if (!isForRegisteredAccount(message)) {
		qCInfo(lcCore).noquote() << log("Account not registered, do not display message notification.");
		return;
	}
	if (message->isOutgoing()) return;
	emit unreadNotificationsChanged();
	// The notification of messages comes with the conversations' own objects.
	emit messageReceived(core, chatRoom, message);
}

void CoreModel::onMessagesReceived(const std::shared_ptr<vantrope::Core> &core,
                                   const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
                                   const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages) {
	if (chatDisabled()) return;
	std::list<std::shared_ptr<vantrope::ChatMessage>> incoming;
	for (const auto &message : messages)
		if (message && !message->isOutgoing()) incoming.push_back(message);
	if (!incoming.empty()) {
		if (!isForRegisteredAccount(incoming.front())) {
			qCInfo(lcCore).noquote() << log("Account not registered, do not display messages notification.");
			return;
		}
		emit unreadNotificationsChanged();
		emit messagesReceived(core, chatRoom, incoming);
	}
	// Every message comes through here as well as one by one: the user hears of it once, from here.
	emit messagesToNotify(chatRoom, incoming);
}

void CoreModel::onNewMessageReaction(const std::shared_ptr<vantrope::Core> &core,
                                     const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
                                     const std::shared_ptr<vantrope::ChatMessage> &message,
                                     const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction) {
	if (!chatDisabled()) emit newMessageReaction(core, chatRoom, message, reaction);
}

void CoreModel::onReactionRemoved(const std::shared_ptr<vantrope::Core> &core,
                                  const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
                                  const std::shared_ptr<vantrope::ChatMessage> &message,
                                  const std::shared_ptr<const vantrope::Address> &address) {
	if (!chatDisabled()) emit reactionRemoved(core, chatRoom, message, address);
}

void CoreModel::onChatRoomRead(const std::shared_ptr<vantrope::Core> &core,
                               const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	emit chatRoomRead(core, chatRoom);
}

void CoreModel::onIsComposingReceived(const std::shared_ptr<vantrope::Core> &core,
                                      const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	emit isComposingReceived(core, chatRoom);
}

void CoreModel::onDtmfReceived(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
                               int dtmf) {
	emit dtmfReceived(core, call, dtmf);
}

void CoreModel::onCallEncryptionChanged(const std::shared_ptr<vantrope::Core> &core,
                                        const std::shared_ptr<vantrope::Call> &call, bool on,
                                        const std::string &authenticationToken) {
	emit callEncryptionChanged(core, call, on, authenticationToken);
}

void CoreModel::onTransferStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                       const std::shared_ptr<vantrope::Call> &call, vantrope::Call::State state) {
	emit transferStateChanged(core, call, state);
}

void CoreModel::onCallStatsUpdated(const std::shared_ptr<vantrope::Core> &core,
                                   const std::shared_ptr<vantrope::Call> &call,
                                   const std::shared_ptr<const vantrope::CallStats> &stats) {
	emit callStatsUpdated(core, call, stats);
}

void CoreModel::onLogCollectionUploadProgressIndication(const std::shared_ptr<vantrope::Core> &core, size_t offset,
                                                        size_t total) {
	emit logCollectionUploadProgressIndication(core, offset, total);
}

// Friend lists are announced half a second late, with their contacts after them: a made list's
// together (each of them is told too, as the constructor has it), a dropped list's one by one.
void CoreModel::onFriendListCreated(const std::shared_ptr<vantrope::Core> &core,
                                    const std::shared_ptr<vantrope::FriendList> &friendList) {
	announceFriendListLater(core, friendList, &CoreModel::friendListCreated, &CoreModel::friendCreated);
}

void CoreModel::onFriendListRemoved(const std::shared_ptr<vantrope::Core> &core,
                                    const std::shared_ptr<vantrope::FriendList> &friendList) {
	announceFriendListLater(core, friendList, &CoreModel::friendListRemoved, &CoreModel::friendRemoved);
}

void CoreModel::announceFriendListLater(const std::shared_ptr<vantrope::Core> &core,
                                        const std::shared_ptr<vantrope::FriendList> &friendList, ListSignal listSignal,
                                        ContactSignal contactSignal) {
	QTimer::singleShot(500, this, [this, core, friendList, listSignal, contactSignal]() {
		emit(this->*listSignal)(core, friendList);
		if (contactSignal == &CoreModel::friendCreated) {
			if (const auto contacts = friendList->getFriends(); !contacts.empty()) emit friendsCreated(contacts);
			return;
		}
		for (const auto &contact : friendList->getFriends())
			emit(this->*contactSignal)(contact);
	});
}

void CoreModel::onVersionUpdateCheckResultReceived(const std::shared_ptr<vantrope::Core> &core,
                                                   vantrope::VersionUpdateCheckResult result,
                                                   const std::string &version, const std::string &url) {
	emit versionUpdateCheckResultReceived(core, result, version, url, false);
}

void CoreModel::onConferenceStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                         const std::shared_ptr<vantrope::Conference> &conference,
                                         vantrope::Conference::State state) {
	emit conferenceStateChanged(core, conference, state);
}

void CoreModel::onChatRoomStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                       const std::shared_ptr<vantrope::ChatRoom> &chatRoom,
                                       vantrope::ChatRoom::State state) {
	emit chatRoomStateChanged(core, chatRoom, state);
}

void CoreModel::onQrcodeFound(const std::shared_ptr<vantrope::Core> &core, const std::string &result) {
	emit qrcodeFound(core, result);
}
