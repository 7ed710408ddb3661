/*
 * Lets an application follow a core's calls, chats, presence, contacts, accounts and devices by
 * deriving from one class and overriding virtual methods. The class holds no data, so whatever a
 * listener must remember between events lives in the derived class. The callbacks return void: a
 * listener reacts by calling methods on the objects it is given, not by returning an answer. Slow
 * work in an override holds up the Core::iterate call it runs in. Arguments arrive as const
 * references, so copy a shared pointer or string that is needed after the callback returns.
 */
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "vantrope/Call.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Enums.h"
#include "vantrope/Types.h"

namespace vantrope {

// Events of a core. Every callback runs inside Core::iterate, in the core's
// thread. Each has an empty default, so a listener overrides what it needs.
class CoreListener {
public:
	// Virtual so that deleting a derived listener through a CoreListener pointer also runs the
	// derived destructor.
	virtual ~CoreListener() = default;

	// If a parameter type changes here, an old override becomes an unrelated method and this empty
	// body runs silently instead. Marking overrides with the override keyword turns that into a
	// compile error.
	virtual void onGlobalStateChanged(const std::shared_ptr<Core> &core, GlobalState state,
	                                  const std::string &message) {}
	virtual void onConferenceInfoReceived(const std::shared_ptr<Core> &core,
	                                      const std::shared_ptr<const ConferenceInfo> &conferenceInfo) {}
	// Call::State is nested in Call, so a forward declaration of Call is not enough and Call.h
	// must be included. The same holds for the nested states of Core, ChatRoom and Conference used
	// below.
	virtual void onCallStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call,
	                                Call::State state, const std::string &message) {}
	virtual void onNotifyPresenceReceived(const std::shared_ptr<Core> &core, const std::shared_ptr<Friend> &contact) {}
	// Tells apart the addresses or numbers of one contact through uriOrTel, which
	// onNotifyPresenceReceived does not carry. The presence model is const, so an override can
	// only read it.
	virtual void onNotifyPresenceReceivedForUriOrTel(const std::shared_ptr<Core> &core,
	                                                 const std::shared_ptr<Friend> &contact,
	                                                 const std::string &uriOrTel,
	                                                 const std::shared_ptr<const PresenceModel> &presenceModel) {}
	// Credentials are missing or were refused; the listener may add them with Core::addAuthInfo.
	virtual void onAuthenticationRequested(const std::shared_ptr<Core> &core, const std::shared_ptr<AuthInfo> &authInfo,
	                                       AuthMethod method) {}
	virtual void onCallLogUpdated(const std::shared_ptr<Core> &core, const std::shared_ptr<CallLog> &callLog) {}
	virtual void onMessageReceived(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                               const std::shared_ptr<ChatMessage> &message) {}
	virtual void onNewMessageReaction(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                                  const std::shared_ptr<ChatMessage> &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {}
	// Carries an address in place of the reaction object that onNewMessageReaction passes, so a
	// listener has to find the entry to drop by message and address.
	virtual void onReactionRemoved(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                               const std::shared_ptr<ChatMessage> &message,
	                               const std::shared_ptr<const Address> &address) {}
	// The default does not pass the list's messages on to onMessageReceived. A listener that
	// overrides only one of the two ignores whatever arrives through the other.
	virtual void onMessagesReceived(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                                const std::list<std::shared_ptr<ChatMessage>> &messages) {}
	virtual void onChatRoomRead(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom) {}
	// No participant or on/off flag is passed, so a listener has to get the composing state from
	// the room.
	virtual void onIsComposingReceived(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom) {}
	// The digit is an int, not a char, so streaming it prints a number.
	virtual void onDtmfReceived(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call, int dtmf) {}
	virtual void onCallEncryptionChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call, bool on,
	                                     const std::string &authenticationToken) {}
	// Uses the same state type as onCallStateChanged but is a separate callback, so neither
	// default forwards to the other.
	virtual void onTransferStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call,
	                                    Call::State state) {}
	virtual void onCallStatsUpdated(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call,
	                                const std::shared_ptr<const CallStats> &stats) {}
	// The outcome of remote provisioning at start: Successful, Failed (with the reason) or Skipped.
	virtual void onConfiguringStatus(const std::shared_ptr<Core> &core, ConfiguringState status,
	                                 const std::string &message) {}
	virtual void onNetworkReachable(const std::shared_ptr<Core> &core, bool reachable) {}
	virtual void onLogCollectionUploadStateChanged(const std::shared_ptr<Core> &core,
	                                               Core::LogCollectionUploadState state, const std::string &info) {}
	// Both counts are integers, so multiply before dividing: with offset 512 and total 2048,
	// offset / total gives 0 but offset * 100 / total gives 25. Check for a zero total first.
	virtual void onLogCollectionUploadProgressIndication(const std::shared_ptr<Core> &core, size_t offset,
	                                                     size_t total) {}
	virtual void onFriendListCreated(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &friendList) {
	}
	virtual void onFriendListRemoved(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &friendList) {
	}
	// Contacts a list gained, saw changed or lost on its own: a synchronisation with its server.
	virtual void onFriendListContactCreated(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list,
	                                        const std::shared_ptr<Friend> &contact) {}
	virtual void onFriendListContactUpdated(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list,
	                                        const std::shared_ptr<Friend> &contact) {}
	virtual void onFriendListContactRemoved(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list,
	                                        const std::shared_ptr<Friend> &contact) {}
	virtual void onCallCreated(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call) {}
	// The version and url parameters have the same type, so an override that swaps them still
	// compiles and still overrides.
	virtual void onVersionUpdateCheckResultReceived(const std::shared_ptr<Core> &core, VersionUpdateCheckResult result,
	                                                const std::string &version, const std::string &url) {}
	virtual void onConferenceStateChanged(const std::shared_ptr<Core> &core,
	                                      const std::shared_ptr<Conference> &conference, Conference::State state) {}
	virtual void onChatRoomStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                                    ChatRoom::State state) {}
	virtual void onQrcodeFound(const std::shared_ptr<Core> &core, const std::string &result) {}
	virtual void onFirstCallStarted(const std::shared_ptr<Core> &core) {}
	virtual void onLastCallEnded(const std::shared_ptr<Core> &core) {}
	virtual void onAudioDeviceChanged(const std::shared_ptr<Core> &core,
	                                  const std::shared_ptr<AudioDevice> &audioDevice) {}
	// Passes no devices, so a listener has to read the list again from the core.
	virtual void onAudioDevicesListUpdated(const std::shared_ptr<Core> &core) {}
	// A delay is passed whatever the status, so check status before using delayMs.
	virtual void onEcCalibrationResult(const std::shared_ptr<Core> &core, EcCalibratorStatus status, int delayMs) {}
	// Keep the state per account: with two accounts, a single stored value would let the failure
	// of one overwrite the success of the other.
	virtual void onAccountRegistrationStateChanged(const std::shared_ptr<Core> &core,
	                                               const std::shared_ptr<Account> &account, RegistrationState state,
	                                               const std::string &message) {}
	// The account is null when the core has no default account any more.
	virtual void onDefaultAccountChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Account> &account) {}
	virtual void onAccountAdded(const std::shared_ptr<Core> &core, const std::shared_ptr<Account> &account) {}
	virtual void onAccountRemoved(const std::shared_ptr<Core> &core, const std::shared_ptr<Account> &account) {}
};

} // namespace vantrope
