#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"
#include "core/account/AccountSettings.h"

#include <QString>
#include <QVariantList>
#include <list>
#include <memory>
#include <string>

namespace vantrope {
class Account;
class ChatRoom;
class ConferenceInfo;
enum class RegistrationState;
enum class TransportType;
} // namespace vantrope
class AccountCore;
class AccountModel;
class CoreModel;

// The account's SIP-thread half: it hears the account model and the core model there and posts what
// they say as plain values, and it does the model's side of the requests that read the library, of
// save and of undo.
class AccountCoreBridge : public Bridge<AccountCore, AccountModel>, public AbstractObject {
public:
	// `dialPlans` is the account object's list, fixed when it was built.
	AccountCoreBridge(Road road, std::weak_ptr<AccountModel> model, QVariantList dialPlans);
	~AccountCoreBridge() override;

	// The signals of the account model and of the core model, to the bridge's handlers; the links go
	// with the account object.
	static void connectModels(const std::shared_ptr<AccountCoreBridge> &bridge, Connection &connection,
	                          SafeConnection<AccountCore, CoreModel> &coreConnection);

	// Requests. `identity` only names the account in the log.
	void resetUnreadMessages();
	void setPresence(VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto, const QString &note,
	                 const QString &identity);
	// Busy while calls exist, Online otherwise.
	void resetToAutomaticPresence(bool userInitiated, bool resetToAuto, const QString &note);
	// Writes `snapshot` into the model, counting its refusals, for the edits of `generation`.
	void save(const AccountSettings &snapshot, quint64 generation);
	// Reads the settings and counts back; `unreadNotifications` is the object's own, handed back with them.
	void undo(int unreadNotifications);

private:
	void onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
	                                vantrope::RegistrationState state, const std::string &message);
	void onConferenceInformationUpdated(const std::shared_ptr<vantrope::Account> &account,
	                                    const std::list<std::shared_ptr<vantrope::ConferenceInfo>> &infos);
	void onUnreadNotificationsChanged(int messages, int calls);
	void onDialPlanChanged(int index);
	void onTransportChanged(vantrope::TransportType type);
	void onRemoved();
	void onPresenceChanged(VantropeEnums::Presence presence, bool userInitiated);
	void onVoicemailCountChanged(int count);
	void onShowMwiChanged(bool show);
	void onSetValueFailed(const QString &error);
	void onMessageReadInChatRoom(const std::shared_ptr<vantrope::ChatRoom> &room);

	std::weak_ptr<AccountModel> mModel;
	const QVariantList mDialPlans;

	DECLARE_ABSTRACT_OBJECT
};
