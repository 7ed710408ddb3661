// The user's availability on an account, its notification switches, its
// voicemail indicator and its unread counters.
#include "model/account/AccountModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/FriendList.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/Presence.h"

namespace {
// The several-argument form of QString::arg takes strings only, so the flags are spelled out for
// the log.
const char *text(bool value) {
	return value ? "true" : "false";
}
} // namespace

// Passes three gates (publishing enabled, core On, a defined presence), then weighs the request
// against the choice stored in explicit_presence. A request that gets through is stored, published
// if needed, and turned into notification and ringing switches before presenceChanged goes out.
// Example: the user picks Busy, which is stored; a later automatic Away returns early, while the
// same Away with resetToAuto erases the stored choice and applies.
void AccountModel::setPresence(VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto,
                               QString presenceNote) {
	using Presence = VantropeEnums::Presence;
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto current = params();
	if (!current || !current->publishEnabled()) {
		qCDebug(lcAccount).noquote() << log("cannot set presence as publish is disabled in account params, return");
		return;
	}
	qCDebug(lcAccount).noquote() << log("presence set request to: %1 | user initiated? %2 | reset to auto? %3")
	                                    .arg(VantropeEnums::presenceToString(presence), text(userInitiated),
	                                         text(resetToAuto));
	auto core = CoreModel::getInstance()->getCore();
	// A request turned down here or by the checks around it writes nothing to the configuration
	// and emits nothing.
	if (!core || core->getGlobalState() != vantrope::GlobalState::On) {
		qCWarning(lcAccount).noquote() << log("Unable to set presence this time as core state is not ON");
		return;
	}
	if (presence == Presence::Undefined) {
		qCWarning(lcAccount).noquote() << log("Unable to set Undefined presence");
		return;
	}
	const std::string section = StringConversion::qStringToCppString(ToolModel::getAccountConfigSection(mMonitor));
	auto config = core->getConfig();
	const std::string explicitPresence = config->getString(section, "explicit_presence", "");
	// Only the user or a reset may override a stored choice; an empty entry means the presence is
	// in automatic mode.
	if (!userInitiated && !resetToAuto && !explicitPresence.empty()) {
		qCDebug(lcAccount).noquote()
		    << log("Ignoring automatic presence update, as user already set a presence explicitely : ") +
		           StringConversion::cppStringToQString(explicitPresence);
		return;
	}
	if (userInitiated) {
		config->setString(section, "explicit_presence",
		                  StringConversion::qStringToCppString(VantropeEnums::presenceToString(presence)));
		config->sync();
	}
	// Runs after the user's block, so a request carrying both flags ends with no stored choice.
	if (resetToAuto) {
		config->cleanEntry(section, "explicit_presence");
		config->sync();
	}
	// The note is written for automatic requests too, and an empty one overwrites the previous
	// text.
	config->setString(section, "presence_note", StringConversion::qStringToCppString(presenceNote));
	config->sync();
	// Every call state change asks again for the presence the account holds: an automatic request
	// is published, and the contact lists' subscriptions switched, only when it changes something.
	// The user's own choice is applied again as asked.
	const auto wanted = ToolModel::buildPresenceModel(presence, presenceNote);
	const auto held = mMonitor->getPresenceModel();
	// The two models are compared by their PIDF text, as distinct objects may describe the same
	// presence. A null on either side counts as a change.
	if (userInitiated || !held || !wanted || held->toPidf({}) != wanted->toPidf({})) {
		mMonitor->setPresenceModel(wanted);
		for (const auto &list : core->getFriendsLists())
			list->enableSubscriptions(presence != Presence::Offline);
	}
	// From here on the steps run even when nothing was published, so the switches and the signal
	// follow each request that was let through.
	bool allowed = true;
	// Offline and DoNotDisturb silence notifications whatever the configuration says. Away and
	// Busy each follow their own entry, which counts as true when absent; the other presences
	// allow them.
	switch (presence) {
	case Presence::Offline:
	case Presence::DoNotDisturb:
		allowed = false;
		break;
	case Presence::Away:
		allowed = config->getBool(section, "allow_notifications_in_presence_away", true);
		break;
	case Presence::Busy:
		allowed = config->getBool(section, "allow_notifications_in_presence_busy", true);
		break;
	default:
		break;
	}
	// Overwrites the account's stored switch, including a value set directly through
	// setNotificationsAllowed.
	setNotificationsAllowed(allowed);
	// Ringing is left as it is while SettingsModel::dndEnabled holds. Otherwise only DoNotDisturb
	// turns it off: Offline blocks notifications but keeps ringing enabled.
	if (auto settings = SettingsModel::getInstance(); settings && !SettingsModel::dndEnabled(config))
		settings->enableRinging(presence != Presence::DoNotDisturb);
	emit presenceChanged(presence, userInitiated);
}

// Reads the core's presence model, whereas setPresence writes the account's. Without a core,
// toAppPresence is given null.
VantropeEnums::Presence AccountModel::getPresence() const {
	auto core = CoreModel::getInstance()->getCore();
	return ToolModel::toAppPresence(core ? core->getPresenceModel() : nullptr);
}

// True unless the entry says otherwise: a missing account, core or entry all count as allowed.
bool AccountModel::getNotificationsAllowed() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = mMonitor ? mMonitor->getCore() : nullptr;
	return !core || core->getConfig()->getBool(getConfigAccountUiSection(), "notifications_allowed", true);
}

// The signal is sent even when there is no core to store the value in.
void AccountModel::setNotificationsAllowed(bool value) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (auto core = mMonitor ? mMonitor->getCore() : nullptr)
		core->getConfig()->setBool(getConfigAccountUiSection(), "notifications_allowed", value);
	emit notificationsAllowedChanged(value);
}

// Read from the same section as explicit_presence, not from the "ui_" one; off unless configured.
bool AccountModel::forwardToVoicemailInDnd() const {
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return false;
	const std::string section = StringConversion::qStringToCppString(ToolModel::getAccountConfigSection(mMonitor));
	return core->getConfig()->getBool(section, "forward_to_voicemail_in_dnd_presence", false);
}

// Comes from the record shared by the account's models, so it is 0 until a first indication has
// been stored.
int AccountModel::getVoicemailCount() const {
	const auto data = getUserData(mMonitor);
	return data ? data->voicemailCount : 0;
}

bool AccountModel::getShowMwi() const {
	const auto data = getUserData(mMonitor);
	return data && data->showMwi;
}

// Updates the account's shared record, creating it on the first indication. Each summary
// overwrites the count and is signalled: summaries with 2 and then 5 new messages emit twice and
// leave 5. An indication without summaries keeps the earlier count and changes only showMwi.
void AccountModel::onMessageWaitingIndicationChanged(
    const std::shared_ptr<vantrope::Account> &account,
    const std::shared_ptr<const vantrope::MessageWaitingIndication> &mwi) {
	auto data = getUserData(account);
	if (!data) data = std::make_shared<AccountUserData>();
	data->showMwi = mwi->hasMessageWaiting();
	for (const auto &summary : mwi->getSummaries()) {
		qCInfo(lcAccount) << "[MWI] new" << summary->getNbNew() << "new+urgent" << summary->getNbNewUrgent() << "old"
		                  << summary->getNbOld() << "old+urgent" << summary->getNbOldUrgent();
		data->voicemailCount = summary->getNbNew();
		emit voicemailCountChanged(data->voicemailCount);
	}
	// Stored before showMwiChanged, as a record created above is not yet known to getUserData.
	setUserData(account, data);
	emit showMwiChanged(mwi->hasMessageWaiting());
}

// Silent unless the account is registered, so listeners keep their last figures meanwhile.
void AccountModel::refreshUnreadNotifications() {
	if (!mMonitor || mMonitor->getState() != vantrope::RegistrationState::Ok) return;
	emit unreadNotificationsChanged(mMonitor->getUnreadChatMessageCount(), mMonitor->getMissedCallsCount());
}

// Announces the counters at once, registered or not, reading both again after the reset.
void AccountModel::resetMissedCallsCount() {
	if (!mMonitor) return;
	mMonitor->resetMissedCallsCount();
	emit unreadNotificationsChanged(mMonitor->getUnreadChatMessageCount(), mMonitor->getMissedCallsCount());
}
