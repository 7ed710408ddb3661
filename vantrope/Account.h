#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/Types.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

namespace internal {
struct AccountAccess;
}

class AccountListener {
public:
	virtual ~AccountListener() = default;
	virtual void onRegistrationStateChanged(const std::shared_ptr<Account> &account, RegistrationState state,
	                                        const std::string &message) {}
	virtual void onMessageWaitingIndicationChanged(const std::shared_ptr<Account> &account,
	                                               const std::shared_ptr<const MessageWaitingIndication> &mwi) {}
	virtual void onConferenceInformationUpdated(const std::shared_ptr<Account> &account,
	                                            const std::list<std::shared_ptr<ConferenceInfo>> &infos) {}
};

// One SIP account of a core: its parameters and its registration.
class Account : public std::enable_shared_from_this<Account> {
public:
	// Use Core::createAccount.
	Account(const std::shared_ptr<Core> &core, const std::shared_ptr<const AccountParams> &params);

	std::shared_ptr<const AccountParams> getParams() const { return mParams; }
	// Applies a copy of the parameters; registers again when what the registrar sees changed. 0 on success.
	int setParams(const std::shared_ptr<const AccountParams> &params);

	RegistrationState getState() const { return mState; }
	// Why the last registration failed.
	Reason getError() const { return mError; }
	void refreshRegister();
	// The address this device is registered under; null until registered.
	std::shared_ptr<const Address> getContactAddress() const { return mContact; }
	// Accounts that register through another are not supported: always null.
	std::shared_ptr<Account> getDependency() const { return nullptr; }
	// The core's credentials for this account's identity, or null.
	std::shared_ptr<const AuthInfo> findAuthInfo() const;
	std::shared_ptr<Core> getCore() const { return mCore.lock(); }
	bool avpfEnabled() const;

	// Incoming calls of this account that ended unanswered since the last reset.
	int getMissedCallsCount() const { return mMissedCalls; }
	void resetMissedCallsCount() { mMissedCalls = 0; }
	// The logs of calls under this account's identity (weakly equal local address), newest first.
	std::list<std::shared_ptr<CallLog>> getCallLogs() const;
	void clearCallLogs();
	// The stored meetings this account's identity organizes or is invited to, by start.
	std::list<std::shared_ptr<ConferenceInfo>> getConferenceInformationList() const;
	// Unread messages in the chat rooms of this account's identity.
	int getUnreadChatMessageCount() const;
	std::list<std::shared_ptr<ChatRoom>> getChatRooms() const;
	// The rooms whose subject or peer (address or name) holds `filter`, letter case aside; all for an
	// empty one. The most recently active first. The conversations of the meetings the core keeps are
	// left out.
	std::list<std::shared_ptr<ChatRoom>> filterChatRooms(const std::string &filter) const;
	// The last message-waiting indication of the account's voicemail server; null before any.
	std::shared_ptr<const MessageWaitingIndication> getMessageWaitingIndication() const { return mMwi; }

	// The user's presence, published (PUBLISH, PIDF with RPID) while the account is
	// registered and its parameters allow publishing.
	void setPresenceModel(const std::shared_ptr<PresenceModel> &presence);
	std::shared_ptr<PresenceModel> getPresenceModel() const { return mPresence; }

	void addListener(const std::shared_ptr<AccountListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<AccountListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::AccountAccess;

	void joined(int id);
	void left() { mAdded = false; }
	void storedIn(const std::string &section) { mSection = section; }
	void reloaded(std::shared_ptr<const AccountParams> params) { mParams = std::move(params); }
	bool enterState(RegistrationState state, Reason reason);
	void registeredAt(const std::string &contact);
	void tellRegistration(RegistrationState state, const std::string &message);
	bool followMwi(const std::string &target);
	bool unfollowMwi();
	void receiveMwi(const std::shared_ptr<const MessageWaitingIndication> &indication);
	void countMissedCall() { ++mMissedCalls; }

	std::weak_ptr<Core> mCore;
	std::shared_ptr<const AccountParams> mParams;
	RegistrationState mState = RegistrationState::None;
	Reason mError = Reason::None;
	std::shared_ptr<const Address> mContact;
	std::shared_ptr<PresenceModel> mPresence;
	internal::ListenerList<AccountListener> mListeners;
	// Set while the account belongs to the core.
	bool mAdded = false;
	// The registration's key in the network engine.
	int mId = 0;
	// The configuration section the account was last stored in.
	std::string mSection;
	int mMissedCalls = 0;
	std::shared_ptr<const MessageWaitingIndication> mMwi;
	// Where the voicemail subscription of the current registration went; empty when none did.
	std::string mMwiTarget;
};

} // namespace vantrope
