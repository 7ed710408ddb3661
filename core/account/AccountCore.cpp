/*
 * Copies one SIP account into an object for the GUI, and carries requests and answers between the
 * two threads. Construction reads the account in the SIP thread; create() then moves the object to
 * the GUI thread and wires it. Requests leave as signals that connectRequests() turns into jobs
 * for the model or the bridge, and answers return through setters and apply methods. Saving sends
 * a snapshot with an edit number, and onSaved() uses that number to tell whether the user has
 * edited since. Registration and presence looks are worked out at each read.
 */
#include "core/account/AccountCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/StyleLookup.h"
#include "core/ValueMaps.h"
#include "core/account/AccountCoreBridge.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/DialPlan.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(AccountCore)

namespace {
// A null address gives an empty string. The display name is left out of the URI, since it has a
// field of its own.
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// What each registration state shows: short text, summary, colour and icon.
struct RegistrationLook {
	const char *text;
	// Null for a state without a summary: Progress and Refreshing then show the single space of
	// lookText().
	const char *explained;
	const char *color;
};

// The keys are only marked for translation here and translated when read, so the language loaded
// at that moment counts. All pointers are to string literals and stay valid after the return.
RegistrationLook registrationLook(VantropeEnums::RegistrationState state) {
	using State = VantropeEnums::RegistrationState;
	static const RegistrationLook kDisabled{
	    QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_cleared"),
	    QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_cleared_summary"), "warning_600"};
	switch (state) {
	case State::None:
	case State::Cleared:
		return kDisabled;
	case State::Progress:
		return {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_progress"), nullptr,
		        "main2_500_main"};
	case State::Ok:
		return {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_connected"),
		        QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_connected_summary"), "success_500_main"};
	case State::Failed:
		return {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_failed"),
		        QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_failed_summary"), "danger_500_main"};
	case State::Refreshing:
		return {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_refreshing"), nullptr,
		        "main2_500_main"};
	}
	// Reached only by a value outside the cases above; the null pointers make both texts a single
	// space.
	return {nullptr, nullptr, nullptr};
}

// A text of the table, or a single space where the table has none.
QString lookText(const char *text) {
	// The context must be the same "AccountCore" as in the QT_TRANSLATE_NOOP marks, or the lookup
	// misses and the raw key is shown.
	return text ? QCoreApplication::translate("AccountCore", text) : QStringLiteral(" ");
}
} // namespace

QSharedPointer<AccountCore> AccountCore::create(const std::shared_ptr<vantrope::Account> &account) {
	// The last reference may be dropped in any thread, while the destructor insists on the main
	// one; the custom deleter stands in for a direct delete.
	QSharedPointer<AccountCore> core(new AccountCore(account), &ThreadSanitizer::deleteLater);
	// A QObject can only be pushed away by the thread it lives in, so this call belongs here in
	// the SIP thread, where the object was just built.
	GuiThread::moveToGuiThread(core.get());
	// Cannot be done in the constructor: the connections need the shared pointer, which exists
	// only once the object is built.
	core->setSelf(core);
	return core;
}

AccountCore::AccountCore(const std::shared_ptr<vantrope::Account> &account) {
	// Shared pointers own this object. Without this mark the QML engine could take a parentless
	// object for its own and delete it a second time.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	auto core = CoreModel::getInstance()->getCore();
	mContactAddress = uriOnly(account->getContactAddress());
	// Works on a copy of the parameters; the account sees a change to it only through setParams()
	// below.
	auto params = account->getParams()->clone();
	const auto identity = params->getIdentityAddress();
	mIdentityAddress = uriOnly(identity);
	mPictureUri = StringConversion::cppStringToQString(params->getPictureUri());
	mRegistrationState = VantropeEnums::registrationStateFromSip(account->getState());
	mIsDefaultAccount = core && core->getDefaultAccount() == account;
	// The total counts both kinds: 2 missed calls and 3 unread messages give 5.
	mUnreadNotifications = account->getMissedCallsCount() + account->getUnreadChatMessageCount();
	mDisplayName = identity ? StringConversion::cppStringToQString(identity->getDisplayName()) : QString();
	mPublishEnabled = params->publishEnabled();
	// An identity without a display name gets a derived one. With no identity at all the name
	// stays empty and the account is not written.
	if (mDisplayName.isEmpty() && identity) {
		// The account is given the name it shows, once.
		mDisplayName = ToolModel::getDisplayNameOfAddress(identity);
		// The name goes into a copy of the address, the copy into the parameters, and the
		// parameters into the account. Leaving out the last step would name only this object.
		auto named = identity->clone();
		named->setDisplayName(StringConversion::qStringToCppString(mDisplayName));
		params->setIdentityAddress(named);
		account->setParams(params);
	}
	mRegisterEnabled = params->registerEnabled();
	for (const auto type : {VantropeEnums::TransportType::Udp, VantropeEnums::TransportType::Tcp,
	                        VantropeEnums::TransportType::Tls, VantropeEnums::TransportType::Dtls})
		mTransports << VantropeEnums::transportTypeToString(type);

	mAccountModel = makeQObject_ptr<AccountModel>(account);
	// The pointer shares ownership with mAccountModel but has the listener's type, so holding it
	// keeps the whole model alive.
	mAccountModel->setSelf(std::shared_ptr<vantrope::AccountListener>(mAccountModel, mAccountModel.get()));
	// An account without NAT policy shows what a fresh one holds, which the model's reads give too.
	AccountFields::readFromModel(mSettings, *mAccountModel);

	// Without a core the defaults of the header stay: no explicit presence, an empty note and a
	// limit of 140.
	if (core) {
		const std::string section = StringConversion::qStringToCppString(ToolModel::getAccountConfigSection(account));
		auto config = core->getConfig();
		mExplicitPresence = VantropeEnums::presenceFromString(
		    StringConversion::cppStringToQString(config->getString(section, "explicit_presence", "")));
		mPresenceNote = StringConversion::cppStringToQString(config->getString(section, "presence_note", ""));
		mMaxPresenceNoteSize = config->getInt(section, "max_presence_note_size", 140);
	}
	mPresence = mAccountModel->getPresence();
	mNotificationsAllowed = mAccountModel->getNotificationsAllowed();
	readDialPlans(account);
	mVoicemailCount = mAccountModel->getVoicemailCount();
	mShowMwi = mAccountModel->getShowMwi();
}

// Runs once, from the constructor. It appends to mDialPlans, so a second call would list every
// country twice.
void AccountCore::readDialPlans(const std::shared_ptr<vantrope::Account> &account) {
	// The blank entry comes first and stays selected when no calling code equals the account's
	// prefix. It also shifts every real plan by one place, which the lSetDialPlan handler takes
	// back.
	mDialPlan = ValueMaps::createDialPlanVariant("", " ");
	mDialPlans << mDialPlan;
	const std::string prefix = account->getParams()->getInternationalPrefix();
	for (const auto &plan : vantrope::Factory::get()->getDialPlans()) {
		// A plan for France with calling code 33 becomes the text "France | +33". The prefix is
		// compared with the bare code, so it must be "33" without the plus sign.
		const QVariantMap entry = ValueMaps::createDialPlanVariant(
		    StringConversion::cppStringToQString(plan->getFlag()),
		    StringConversion::cppStringToQString(plan->getCountry() + " | +" + plan->getCountryCallingCode()));
		mDialPlans << entry;
		// The last of several countries sharing a calling code wins.
		if (prefix == plan->getCountryCallingCode()) mDialPlan = entry;
	}
}

AccountCore::~AccountCore() {
	Thread::checkMainThread("~" + getClassName());
	// Both connections are invalidated before anything is let go, so that the teardown below
	// starts with the roads to this object closed. The model is told to drop its listener while it
	// is still held, and is released last.
	if (mAccountModelConnection) mAccountModelConnection->invalidate();
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
	if (mAccountModel) emit mAccountModel->removeListener();
	mBridge.reset();
	mCoreModelConnection.reset();
	mAccountModelConnection.reset();
	mAccountModel.reset();
}

//--------------------------------------------------------------------------------------------------
// The road to the model: requests go there, its answers come back through the bridge

void AccountCore::setSelf(QSharedPointer<AccountCore> me) {
	// Needs the model and the dial plans that the constructor filled. The bridge is given a weak
	// reference to the connection, so it does not keep the connection alive.
	mAccountModelConnection = SafeConnection<AccountCore, AccountModel>::create(me, mAccountModel);
	mCoreModelConnection = SafeConnection<AccountCore, CoreModel>::create(me, CoreModel::getInstance());
	// The list is fixed at construction: a copy of it serves the SIP thread.
	mBridge = makeBridge<AccountCoreBridge>(mAccountModelConnection.toWeakRef(), mAccountModel, mDialPlans);
	// The bridge must exist by now, as the models' signals are tied to it. Requests are connected
	// last, when both of their destinations are ready.
	AccountCoreBridge::connectModels(mBridge, *mAccountModelConnection, *mCoreModelConnection);
	connectRequests();
}

void AccountCore::connectRequests() {
	// A plain pointer adds no owner: the lambdas below rely on mAccountModelConnection living as
	// long as they can be called.
	auto *connection = mAccountModelConnection.get();
	// A request that only sets a value of the model is handed the model.
	const auto toModel = [connection](auto job) { connection->postToModel(std::move(job)); };
	// Arguments are captured by value here and in the handlers below, because the job runs after
	// the slot has returned and in another thread.
	connection->connectCoreSignal(&AccountCore::lSetPictureUri, [toModel](QString uri) {
		toModel([uri](AccountModel &model) { model.setPictureUri(uri); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDefaultAccount,
	                              [toModel]() { toModel([](AccountModel &model) { model.setDefault(); }); });
	connection->connectCoreSignal(&AccountCore::lResetMissedCalls,
	                              [toModel]() { toModel([](AccountModel &model) { model.resetMissedCallsCount(); }); });
	connection->connectCoreSignal(&AccountCore::lResetUnreadMessages, [this]() {
		toBridge(mAccountModelConnection, mBridge, [](AccountCoreBridge &bridge) { bridge.resetUnreadMessages(); });
	});
	connection->connectCoreSignal(&AccountCore::lRefreshNotifications, [toModel]() {
		toModel([](AccountModel &model) { model.refreshUnreadNotifications(); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDisplayName, [toModel](QString name) {
		toModel([name](AccountModel &model) { model.setDisplayName(name); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDialPlan, [this, toModel](QVariantMap dialPlan) {
		// Looks for an equal map, flag and text together; indexOf() gives -1 when there is none.
		const int position = static_cast<int>(mDialPlans.indexOf(dialPlan));
		// A map that is no entry of the list names no dial plan: nothing to ask.
		if (position < 0) {
			qCWarning(lcAccount).noquote() << log("Unknown dial plan") << dialPlan;
			return;
		}
		// Takes off the blank entry at the front: position 0 becomes -1, meaning no plan, and
		// position 12 becomes plan 11.
		toModel([position](AccountModel &model) { model.setDialPlan(position - 1); });
	});
	connection->connectCoreSignal(&AccountCore::lSetRegisterEnabled, [toModel](bool enabled) {
		toModel([enabled](AccountModel &model) { model.setRegisterEnabled(enabled); });
	});
	connection->connectCoreSignal(&AccountCore::lSetNotificationsAllowed, [toModel](bool value) {
		toModel([value](AccountModel &model) { model.setNotificationsAllowed(value); });
	});
	connection->connectCoreSignal(
	    &AccountCore::lSetPresence, [this](VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto) {
		    // The note and identity are copied while still in this object's thread, so the job
		    // never reads its members from the SIP thread.
		    toBridge(mAccountModelConnection, mBridge,
		             [presence, userInitiated, resetToAuto, note = mPresenceNote,
		              identity = mIdentityAddress](AccountCoreBridge &bridge) {
			             bridge.setPresence(presence, userInitiated, resetToAuto, note, identity);
		             });
	    });
	connection->connectCoreSignal(
	    &AccountCore::lResetToAutomaticPresence, [this](bool userInitiated, bool resetToAuto) {
		    // Carries the note as it is now, for the same reason as above, but needs no identity.
		    toBridge(mAccountModelConnection, mBridge,
		             [userInitiated, resetToAuto, note = mPresenceNote](AccountCoreBridge &bridge) {
			             bridge.resetToAutomaticPresence(userInitiated, resetToAuto, note);
		             });
	    });
}

//--------------------------------------------------------------------------------------------------
// Save, undo and removal

void AccountCore::save() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!mAccountModel || !mAccountModelConnection) return;
	// Sends copies, so later edits do not alter what is being written. Saved at generation 4 and
	// edited once before the answer, the object stands at 5: onSaved(4, 0) returns early and
	// isSaved stays false.
	toBridge(mAccountModelConnection, mBridge,
	         [snapshot = mSettings, generation = mEditGeneration](AccountCoreBridge &bridge) {
		         bridge.save(snapshot, generation);
	         });
}

void AccountCore::onSaved(quint64 generation, int refused) {
	// Edited meanwhile: those edits are not saved yet and stay on screen.
	if (generation != mEditGeneration) return;
	// A refused value was not saved: the page must not report success.
	setIsSaved(refused == 0);
	// Reads the model back even after a full success, so the page shows what the model now holds,
	// including for values it refused.
	undo();
}

void AccountCore::undo() {
	if (!mAccountModel || !mAccountModelConnection) return;
	// What the object holds is read here; the SIP thread fills its own copy.
	toBridge(mAccountModelConnection, mBridge, [unreadNotifications = mUnreadNotifications](AccountCoreBridge &bridge) {
		bridge.undo(unreadNotifications);
	});
}

// Runs in the GUI thread with what the bridge read. The counts go through the comparing setters,
// so an unchanged one is not signalled again.
void AccountCore::applyUndo(const AccountSettings &settings, int unreadNotifications, int missedCalls,
                            int unreadMessages) {
	setUnreadNotifications(unreadNotifications);
	setUnreadCallNotifications(missedCalls);
	setUnreadMessageNotifications(unreadMessages);
	AccountFields::apply(*this, settings);
}

// Only asks the model; this object stays until its owners let it go.
void AccountCore::removeAccount() {
	if (!mAccountModelConnection) return;
	mAccountModelConnection->postToModel([](AccountModel &model) { model.removeAccount(true); });
}

void AccountCore::resetToAutomaticPresence() {
	// Passes false and true, the reverse of the signal's defaults: not the user's own choice, and
	// a return to automatic.
	emit lResetToAutomaticPresence(false, true);
}

//--------------------------------------------------------------------------------------------------
// Values

void AccountCore::setDevices(const QVariantList &devices) {
	if (mDevices == devices) return;
	mDevices = devices;
	emit devicesChanged();
}

void AccountCore::setIsSaved(bool saved) {
	if (mIsSaved == saved) return;
	mIsSaved = saved;
	emit isSavedChanged();
}

// Stores nothing: mPresence changes when the answer reaches applyPresence(), so the view does not
// show a presence that was never set.
void AccountCore::setPresence(VantropeEnums::Presence presence) {
	emit lSetPresence(presence, true, false);
}

// Changes the held value only and sends no request, unlike setPresence().
void AccountCore::setExplicitPresence(VantropeEnums::Presence presence) {
	if (mExplicitPresence == presence) return;
	mExplicitPresence = presence;
	emit presenceChanged();
}

void AccountCore::setPresenceNote(const QString &note) {
	if (mPresenceNote == note) return;
	// Must be stored before the signal, because the lSetPresence handler takes the note from this
	// member.
	mPresenceNote = note;
	// The request counts as the user's choice only if an explicit presence was already set; a note
	// alone does not turn an automatic presence into a chosen one.
	emit lSetPresence(mPresence, mExplicitPresence != VantropeEnums::Presence::Undefined, false);
}

void AccountCore::setVoicemailCount(int count) {
	if (mVoicemailCount == count) return;
	mVoicemailCount = count;
	emit voicemailCountChanged();
}

void AccountCore::setShowMwi(bool show) {
	if (mShowMwi == show) return;
	mShowMwi = show;
	emit showMwiChanged();
}

// A chosen presence fills both members. An automatic one sets mPresence alone and clears the
// explicit one to Undefined, so an earlier choice does not linger.
void AccountCore::applyPresence(VantropeEnums::Presence presence, bool userInitiated) {
	mExplicitPresence = userInitiated ? presence : VantropeEnums::Presence::Undefined;
	mPresence = presence;
	emit presenceChanged();
}

// Signals without comparing, unlike setVoicemailCount().
void AccountCore::applyVoicemailCount(int count) {
	mVoicemailCount = count;
	emit voicemailCountChanged();
}

void AccountCore::applyShowMwi(bool show) {
	mShowMwi = show;
	emit showMwiChanged();
}

// Written out by hand, not generated in the header, because its update counterpart has a further
// step.
void AccountCore::setAudioVideoConferenceFactoryAddress(const QString &value) {
	setHeld(&AccountSettings::audioVideoConferenceFactoryAddress, value,
	        &AccountCore::audioVideoConferenceFactoryAddressChanged);
}

void AccountCore::updateAudioVideoConferenceFactoryAddress(const QString &value) {
	updateHeld(&AccountSettings::audioVideoConferenceFactoryAddress, value,
	           &AccountCore::audioVideoConferenceFactoryAddressChanged);
	// Whether meetings can be held depends on it; worked out where the settings live.
	SipJobs::post([]() {
		if (auto settings = SettingsModel::getInstance()) emit settings->disableMeetingsFeatureChanged();
	});
}

void AccountCore::setIsDefaultAccount(bool isDefault) {
	if (mIsDefaultAccount == isDefault) return;
	mIsDefaultAccount = isDefault;
	emit defaultAccountChanged(isDefault);
}

void AccountCore::setUnreadNotifications(int unread) {
	if (mUnreadNotifications == unread) return;
	mUnreadNotifications = unread;
	emit unreadNotificationsChanged(unread);
}

void AccountCore::setUnreadCallNotifications(int unread) {
	if (mUnreadCallNotifications == unread) return;
	mUnreadCallNotifications = unread;
	emit unreadCallNotificationsChanged(unread);
}

void AccountCore::setUnreadMessageNotifications(int unread) {
	if (mUnreadMessageNotifications == unread) return;
	mUnreadMessageNotifications = unread;
	emit unreadMessageNotificationsChanged(unread);
}

void AccountCore::updatePictureUri(const QString &uri) {
	if (mPictureUri == uri) return;
	mPictureUri = uri;
	emit pictureUriChanged();
}

void AccountCore::updateDisplayName(const QString &name) {
	if (mDisplayName == name) return;
	mDisplayName = name;
	emit displayNameChanged();
}

void AccountCore::updateDialPlan(const QVariantMap &dialPlan) {
	if (mDialPlan == dialPlan) return;
	mDialPlan = dialPlan;
	emit dialPlanChanged();
}

void AccountCore::updateRegisterEnabled(bool enabled) {
	if (mRegisterEnabled == enabled) return;
	mRegisterEnabled = enabled;
	emit registerEnabledChanged();
}

void AccountCore::updateNotificationsAllowed(bool allowed) {
	if (mNotificationsAllowed == allowed) return;
	mNotificationsAllowed = allowed;
	emit notificationsAllowedChanged();
}

void AccountCore::onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &,
                                             vantrope::RegistrationState state, const std::string &message) {
	// No comparison here: a repeated state can bring a new message, so the signal goes out every
	// time. The account argument is not needed, as this object stands for one account.
	mRegistrationState = VantropeEnums::registrationStateFromSip(state);
	qCDebug(lcAccount).noquote() << log(Q_FUNC_INFO) << mRegistrationState;
	emit registrationStateChanged(StringConversion::cppStringToQString(message));
}

//--------------------------------------------------------------------------------------------------
// Display

QString AccountCore::getHumaneReadableRegistrationState() const {
	return lookText(registrationLook(mRegistrationState).text);
}

QString AccountCore::getHumaneReadableRegistrationStateExplained() const {
	return lookText(registrationLook(mRegistrationState).explained);
}

QColor AccountCore::getRegistrationColor() const {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// A state without a colour name does not reach the style lookup.
	const char *color = registrationLook(mRegistrationState).color;
	return color ? StyleLookup::getDefaultStyleColor(color) : QColor(" ");
}

QUrl AccountCore::getRegistrationIcon() const {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	return StyleLookup::getRegistrationStateIcon(mRegistrationState);
}

QColor AccountCore::getPresenceColor() const {
	return StyleLookup::getPresenceColor(mPresence);
}

QUrl AccountCore::getPresenceIcon() const {
	return StyleLookup::getPresenceIcon(mPresence);
}

QString AccountCore::getPresenceStatus() const {
	return StyleLookup::getPresenceStatus(mPresence);
}
