/*
 * Presents one SIP account to QML as properties that can be read without waiting for the SIP
 * thread. Writes take two roads. Held settings change in mSettings at once, raise the edit
 * generation and wait for save(); properties whose WRITE is an `l` signal keep their old value
 * until the model answers. The set and update methods keep these roads apart, so an answer from
 * the model is never mistaken for an edit. Objects come from create(), since requests lead nowhere
 * before setSelf() has wired them.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "core/account/AccountFields.h"
#include "core/account/AccountSettings.h"

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <string>

namespace vantrope {
class Account;
// Declared without its values: an enum class rests on int unless told otherwise, so it can be
// passed by value here without the SDK's header.
enum class RegistrationState;
} // namespace vantrope
class AccountCoreBridge;
class AccountModel;
class CoreModel;
// Declared only, as the members hold it through shared pointers; code that creates or calls a
// connection needs the full definition.
template <class A, class B> class SafeConnection;

// One SIP account as QML sees it, in the GUI thread: a copy of what the account
// model reads, kept up to date by the model's signals. Settings the user edits
// are held here until save(); immediate requests (the `l` signals) go to the
// model at once and come back as its answer.
class AccountCore : public QObject, public AbstractObject {
	Q_OBJECT

	Q_PROPERTY(QString contactAddress READ getContactAddress CONSTANT)
	Q_PROPERTY(QString identityAddress READ getIdentityAddress CONSTANT)
	Q_PROPERTY(QString pictureUri READ getPictureUri WRITE lSetPictureUri NOTIFY pictureUriChanged)
	Q_PROPERTY(
	    VantropeEnums::RegistrationState registrationState READ getRegistrationState NOTIFY registrationStateChanged)
	Q_PROPERTY(bool isDefaultAccount READ getIsDefaultAccount NOTIFY defaultAccountChanged)
	Q_PROPERTY(int unreadNotifications READ getUnreadNotifications NOTIFY unreadNotificationsChanged)
	Q_PROPERTY(int unreadCallNotifications READ getUnreadCallNotifications NOTIFY unreadCallNotificationsChanged)
	Q_PROPERTY(
	    int unreadMessageNotifications READ getUnreadMessageNotifications NOTIFY unreadMessageNotificationsChanged)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE lSetDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QVariantList dialPlans READ getDialPlans CONSTANT)
	Q_PROPERTY(QVariantMap dialPlan READ getDialPlan WRITE lSetDialPlan NOTIFY dialPlanChanged)
	Q_PROPERTY(
	    QString humaneReadableRegistrationState READ getHumaneReadableRegistrationState NOTIFY registrationStateChanged)
	Q_PROPERTY(QString humaneReadableRegistrationStateExplained READ getHumaneReadableRegistrationStateExplained NOTIFY
	               registrationStateChanged)
	Q_PROPERTY(bool registerEnabled READ getRegisterEnabled WRITE lSetRegisterEnabled NOTIFY registerEnabledChanged)
	Q_PROPERTY(QVariantList devices READ getDevices WRITE setDevices NOTIFY devicesChanged)
	Q_PROPERTY(bool notificationsAllowed READ getNotificationsAllowed WRITE lSetNotificationsAllowed NOTIFY
	               notificationsAllowedChanged)
	Q_PROPERTY(
	    QString mwiServerAddress READ getMwiServerAddress WRITE setMwiServerAddress NOTIFY mwiServerAddressChanged)
	Q_PROPERTY(QStringList transports READ getTransports CONSTANT)
	Q_PROPERTY(QString transport READ getTransport WRITE setTransport NOTIFY transportChanged)
	Q_PROPERTY(QString registrarUri READ getRegistrarUri WRITE setRegistrarUri NOTIFY registrarUriChanged)
	Q_PROPERTY(
	    QString outboundProxyUri READ getOutboundProxyUri WRITE setOutboundProxyUri NOTIFY outboundProxyUriChanged)
	Q_PROPERTY(QString stunServer READ getStunServer WRITE setStunServer NOTIFY stunServerChanged)
	Q_PROPERTY(bool iceEnabled READ getIceEnabled WRITE setIceEnabled NOTIFY iceEnabledChanged)
	Q_PROPERTY(bool avpfEnabled READ getAvpfEnabled WRITE setAvpfEnabled NOTIFY avpfEnabledChanged)
	Q_PROPERTY(
	    bool bundleModeEnabled READ getBundleModeEnabled WRITE setBundleModeEnabled NOTIFY bundleModeEnabledChanged)
	Q_PROPERTY(int expire READ getExpire WRITE setExpire NOTIFY expireChanged)
	Q_PROPERTY(QString conferenceFactoryAddress READ getConferenceFactoryAddress WRITE setConferenceFactoryAddress
	               NOTIFY conferenceFactoryAddressChanged)
	Q_PROPERTY(QString audioVideoConferenceFactoryAddress READ getAudioVideoConferenceFactoryAddress WRITE
	               setAudioVideoConferenceFactoryAddress NOTIFY audioVideoConferenceFactoryAddressChanged)
	Q_PROPERTY(QString vexaServerUrl READ getVexaServerUrl WRITE setVexaServerUrl NOTIFY vexaServerUrlChanged)
	Q_PROPERTY(bool isSaved READ getIsSaved WRITE setIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(
	    QString voicemailAddress READ getVoicemailAddress WRITE setVoicemailAddress NOTIFY voicemailAddressChanged)
	Q_PROPERTY(VantropeEnums::Presence presence READ getPresence WRITE setPresence NOTIFY presenceChanged)
	Q_PROPERTY(QColor presenceColor READ getPresenceColor NOTIFY presenceChanged)
	Q_PROPERTY(QUrl presenceIcon READ getPresenceIcon NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceStatus READ getPresenceStatus NOTIFY presenceChanged)
	Q_PROPERTY(QColor registrationColor READ getRegistrationColor NOTIFY registrationStateChanged)
	Q_PROPERTY(QUrl registrationIcon READ getRegistrationIcon NOTIFY registrationStateChanged)
	Q_PROPERTY(VantropeEnums::Presence explicitPresence READ getExplicitPresence WRITE setExplicitPresence NOTIFY
	               presenceChanged)
	Q_PROPERTY(QString presenceNote READ getPresenceNote WRITE setPresenceNote NOTIFY presenceChanged)
	Q_PROPERTY(int maxPresenceNoteSize READ getMaxPresenceNoteSize CONSTANT)
	Q_PROPERTY(bool publishEnabled READ getPublishEnabled CONSTANT)
	Q_PROPERTY(QString ccmpServerUrl READ getCcmpServerUrl WRITE setCcmpServerUrl NOTIFY ccmpServerUrlChanged)
	Q_PROPERTY(int voicemailCount READ getVoicemailCount WRITE setVoicemailCount NOTIFY voicemailCountChanged)
	Q_PROPERTY(bool showMwi READ getShowMwi WRITE setShowMwi NOTIFY showMwiChanged)

public:
	// SIP thread: builds the object from the account, moves it to the GUI thread and wires it to its model.
	static QSharedPointer<AccountCore> create(const std::shared_ptr<vantrope::Account> &account);
	// SIP thread.
	explicit AccountCore(const std::shared_ptr<vantrope::Account> &account);
	// Main thread only; create() sets a deleter that takes care of this when the last reference
	// goes elsewhere.
	~AccountCore() override;
	// Called once by create(), after the move to the GUI thread. Makes the connections and the
	// bridge, which are null until then.
	void setSelf(QSharedPointer<AccountCore> me);

	// A reference to the member, valid while this object lives; copy it to keep the model for
	// longer.
	const std::shared_ptr<AccountModel> &accountModelRef() const { return mAccountModel; }

	// Edit cycle: save writes the held settings into the model, undo reads them back.
	Q_INVOKABLE void save();
	// Asks for the model's values and returns; the held settings change later, in applyUndo(). The
	// edit generation is not raised.
	Q_INVOKABLE void undo();
	// Discards nothing here and waits for nothing: the request goes to the model, and unsaved
	// edits are not written first.
	Q_INVOKABLE void removeAccount();
	// Gives up the user's explicit presence and lets the automatic one decide again.
	Q_INVOKABLE void resetToAutomaticPresence();

	// The inline getters return the GUI thread's copy and never reach for the model, so they are
	// cheap but may lag behind it by one queued answer.
	QString getContactAddress() const { return mContactAddress; }
	QString getIdentityAddress() const { return mIdentityAddress; }
	QString getPictureUri() const { return mPictureUri; }
	VantropeEnums::RegistrationState getRegistrationState() const { return mRegistrationState; }
	bool getIsDefaultAccount() const { return mIsDefaultAccount; }
	int getUnreadNotifications() const { return mUnreadNotifications; }
	int getUnreadCallNotifications() const { return mUnreadCallNotifications; }
	int getUnreadMessageNotifications() const { return mUnreadMessageNotifications; }
	QString getDisplayName() const { return mDisplayName; }
	QVariantList getDialPlans() const { return mDialPlans; }
	QVariantMap getDialPlan() const { return mDialPlan; }
	// Not stored but derived from mRegistrationState at each read, which is why it shares
	// registrationStateChanged with the state.
	QString getHumaneReadableRegistrationState() const;
	QString getHumaneReadableRegistrationStateExplained() const;
	bool getRegisterEnabled() const { return mRegisterEnabled; }
	QVariantList getDevices() const { return mDevices; }
	// A list equal to the held one is ignored. The devices are no held setting: replacing them
	// leaves isSaved alone.
	void setDevices(const QVariantList &devices);
	bool getNotificationsAllowed() const { return mNotificationsAllowed; }
	QStringList getTransports() const { return mTransports; }
	bool getIsSaved() const { return mIsSaved; }
	// Sets the flag only. QML can write it too, but that neither saves nor discards an edit.
	void setIsSaved(bool saved);
	VantropeEnums::Presence getPresence() const { return mPresence; }
	// Asks for the presence as the user's own choice.
	void setPresence(VantropeEnums::Presence presence);
	// The presence looks follow mPresence, the presence in force, and not the explicit one.
	QColor getPresenceColor() const;
	QUrl getPresenceIcon() const;
	QString getPresenceStatus() const;
	QColor getRegistrationColor() const;
	QUrl getRegistrationIcon() const;
	VantropeEnums::Presence getExplicitPresence() const { return mExplicitPresence; }
	// Updates the local value alone; to ask the model for a presence, use setPresence().
	void setExplicitPresence(VantropeEnums::Presence presence);
	QString getPresenceNote() const { return mPresenceNote; }
	// Publishes the note at once with the current presence.
	void setPresenceNote(const QString &note);
	// The limit is offered to the views; setPresenceNote() itself does not shorten a longer note.
	int getMaxPresenceNoteSize() const { return mMaxPresenceNoteSize; }
	bool getPublishEnabled() const { return mPublishEnabled; }
	int getVoicemailCount() const { return mVoicemailCount; }
	// Signals only a change, where applyVoicemailCount() signals every report.
	void setVoicemailCount(int count);
	bool getShowMwi() const { return mShowMwi; }
	void setShowMwi(bool show);

	// The held settings: a getter, the edit setter QML calls (marks the object
	// unsaved) and the update setter of the model's answers (leaves isSaved alone).
#define ACCOUNT_HELD_SETTING(Type, name, Name)                                                                         \
	Type get##Name() const {                                                                                           \
		return mSettings.name;                                                                                         \
	}                                                                                                                  \
	void set##Name(const Type &value) {                                                                                \
		setHeld(&AccountSettings::name, value, &AccountCore::name##Changed);                                           \
	}                                                                                                                  \
	void update##Name(const Type &value) {                                                                             \
		updateHeld(&AccountSettings::name, value, &AccountCore::name##Changed);                                        \
	}
	// Each entry needs a field of the same name in AccountSettings and a matching signal: `expire`
	// goes with AccountSettings::expire and expireChanged(). If either is absent, the build fails.
	// The Q_PROPERTY has to be added by hand.
	ACCOUNT_HELD_SETTING(QString, mwiServerAddress, MwiServerAddress)
	ACCOUNT_HELD_SETTING(QString, transport, Transport)
	ACCOUNT_HELD_SETTING(QString, registrarUri, RegistrarUri)
	ACCOUNT_HELD_SETTING(QString, outboundProxyUri, OutboundProxyUri)
	ACCOUNT_HELD_SETTING(QString, stunServer, StunServer)
	ACCOUNT_HELD_SETTING(bool, iceEnabled, IceEnabled)
	ACCOUNT_HELD_SETTING(bool, avpfEnabled, AvpfEnabled)
	ACCOUNT_HELD_SETTING(bool, bundleModeEnabled, BundleModeEnabled)
	ACCOUNT_HELD_SETTING(int, expire, Expire)
	ACCOUNT_HELD_SETTING(QString, conferenceFactoryAddress, ConferenceFactoryAddress)
	ACCOUNT_HELD_SETTING(QString, vexaServerUrl, VexaServerUrl)
	ACCOUNT_HELD_SETTING(QString, ccmpServerUrl, CcmpServerUrl)
	ACCOUNT_HELD_SETTING(QString, voicemailAddress, VoicemailAddress)
#undef ACCOUNT_HELD_SETTING
	QString getAudioVideoConferenceFactoryAddress() const {
		return mSettings.audioVideoConferenceFactoryAddress;
	}
	// An edit like the generated ones: marks the object unsaved and leaves meetings as they are
	// until the model answers.
	void setAudioVideoConferenceFactoryAddress(const QString &value);
	// Also has meetings' availability worked out again, in the SIP thread.
	void updateAudioVideoConferenceFactoryAddress(const QString &value);
	// Refers to the live settings, so later edits show through it. Take a copy before handing them
	// to another thread, as save() does.
	const AccountSettings &getSettings() const {
		return mSettings;
	}

	// The model's answers.
	void onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
	                                vantrope::RegistrationState state, const std::string &message);
	// This and the setters below compare first, so an answer that repeats the held value emits
	// nothing and cannot start a loop with the view. None of them touches isSaved or the edit
	// generation.
	void setIsDefaultAccount(bool isDefault);
	void setUnreadNotifications(int unread);
	void setUnreadCallNotifications(int unread);
	void setUnreadMessageNotifications(int unread);
	void updatePictureUri(const QString &uri);
	void updateDisplayName(const QString &name);
	// Compares flag and text. The map should be an entry of dialPlans, so that a view can find the
	// selection in its list.
	void updateDialPlan(const QVariantMap &dialPlan);
	void updateRegisterEnabled(bool enabled);
	void updateNotificationsAllowed(bool allowed);

	// What the bridge's jobs hand over, in this thread.
	// The presence the model now has, the user's own choice when `userInitiated`.
	void applyPresence(VantropeEnums::Presence presence, bool userInitiated);
	// Told on every report, also of an unchanged value.
	void applyVoicemailCount(int count);
	// As with the voicemail count, every report is signalled, even one that changes nothing.
	void applyShowMwi(bool show);
	// The save of the edits of `generation` is written, `refused` of its values refused.
	void onSaved(quint64 generation, int refused);
	// What undo read back, with the unread count the object had when it asked.
	void applyUndo(const AccountSettings &settings, int unreadNotifications, int missedCalls, int unreadMessages);

signals:
	void voicemailCountChanged();
	void showMwiChanged();
	void pictureUriChanged();
	// Renews the state, its texts, its colour and its icon together, as they all derive from one
	// member. The message is the SIP side's own text for the change.
	void registrationStateChanged(QString message);
	void conferenceInformationUpdated();
	void defaultAccountChanged(bool isDefault);
	void unreadNotificationsChanged(int unread);
	void unreadCallNotificationsChanged(int unread);
	void unreadMessageNotificationsChanged(int unread);
	void displayNameChanged();
	void dialPlanChanged();
	void registerEnabledChanged();
	void allAddressesChanged();
	void devicesChanged();
	void notificationsAllowedChanged();
	void mwiServerAddressChanged();
	void transportChanged();
	void registrarUriChanged();
	void outboundProxyUriChanged();
	void stunServerChanged();
	void iceEnabledChanged();
	void avpfEnabledChanged();
	void bundleModeEnabledChanged();
	void expireChanged();
	void conferenceFactoryAddressChanged();
	void audioVideoConferenceFactoryAddressChanged();
	void vexaServerUrlChanged();
	void removed();
	void isSavedChanged();
	void voicemailAddressChanged();
	// Shared by the presence, its looks, the explicit presence and the note, so changing one has
	// QML read them all again.
	void presenceChanged();
	void ccmpServerUrlChanged();
	void setValueFailed(QString error);

	// Requests to the account model.
	void lSetPictureUri(QString pictureUri);
	// Takes no value: the model makes its own account the default, and isDefaultAccount follows
	// through setIsDefaultAccount().
	void lSetDefaultAccount();
	void lResetMissedCalls();
	// Goes to the bridge, unlike the request for missed calls, which the model answers alone.
	void lResetUnreadMessages();
	void lRefreshNotifications();
	// Also the WRITE of displayName: assigning the property in QML emits this signal and leaves
	// mDisplayName unchanged until updateDisplayName().
	void lSetDisplayName(QString displayName);
	// Expects a whole entry of dialPlans, flag and text, not a bare prefix. A map that is not in
	// the list is logged and dropped.
	void lSetDialPlan(QVariantMap internationalPrefix);
	void lSetRegisterEnabled(bool enabled);
	void lSetNotificationsAllowed(bool value);
	// With the defaults, a call that gives only a presence counts as the user's own choice.
	void lSetPresence(VantropeEnums::Presence presence, bool userInitiated = true, bool resetToAuto = false);
	void lResetToAutomaticPresence(bool userInitiated = true, bool resetToAuto = false);

private:
	// AccountFields::apply() is handed this object to fill; friendship opens the private settings
	// and their helpers to it.
	friend class AccountFields;

	// The road of an edit. With 3600 held, setting `expire` to 3600 does nothing; setting 600
	// stores it, raises the generation by one, emits expireChanged() and clears isSaved.
	template <class T> void setHeld(T AccountSettings::*member, const T &value, void (AccountCore::*changed)()) {
		if (mSettings.*member == value) return;
		mSettings.*member = value;
		// Raised before the signal, so a slot that calls save() straight away sends the number
		// that belongs to the new value.
		++mEditGeneration;
		emit(this->*changed)();
		setIsSaved(false);
	}
	// The road of an answer. The generation stays, so a model update arriving between save() and
	// onSaved() does not make that save look outdated.
	template <class T> void updateHeld(T AccountSettings::*member, const T &value, void (AccountCore::*changed)()) {
		if (mSettings.*member == value) return;
		mSettings.*member = value;
		emit(this->*changed)();
	}
	// SIP thread, from the constructor only: fills mDialPlans and picks mDialPlan from it.
	void readDialPlans(const std::shared_ptr<vantrope::Account> &account);
	// The `l` signals, each posted to the model or to the bridge.
	void connectRequests();

	// This and the identity are read once in the constructor and have no setter, as their CONSTANT
	// properties promise.
	QString mContactAddress;
	QString mIdentityAddress;
	QString mPictureUri;
	VantropeEnums::RegistrationState mRegistrationState = VantropeEnums::RegistrationState::None;
	bool mIsDefaultAccount = false;
	// A number of its own, not the sum of the two below: setting either of them does not change
	// it.
	int mUnreadNotifications = 0;
	int mUnreadCallNotifications = 0;
	int mUnreadMessageNotifications = 0;
	QString mDisplayName;
	// A blank entry first, then the factory's plans in their order, so index minus one is the
	// plan's number for the model. The bridge has its own copy, so this list must not change after
	// setSelf().
	QVariantList mDialPlans;
	QVariantMap mDialPlan;
	bool mRegisterEnabled = false;
	QVariantList mDevices;
	bool mNotificationsAllowed = true;
	QStringList mTransports;
	// What the page shows, edits included; it can differ from the model until a save or an undo.
	AccountSettings mSettings;
	// Starts true because the constructor fills the settings from the model, with nothing edited
	// yet.
	bool mIsSaved = true;
	// Raised by every edit of a held setting: a save that finds it moved on leaves isSaved false.
	quint64 mEditGeneration = 0;
	// The presence in force, whether chosen or automatic.
	VantropeEnums::Presence mPresence = VantropeEnums::Presence::Undefined;
	// The user's own choice; Undefined means there is none and the presence is automatic.
	VantropeEnums::Presence mExplicitPresence = VantropeEnums::Presence::Undefined;
	QString mPresenceNote;
	int mMaxPresenceNoteSize = 140;
	bool mPublishEnabled = false;
	int mVoicemailCount = 0;
	bool mShowMwi = false;

	// Members are destroyed in reverse order, so the bridge and both connections go before the
	// model they work on. The destructor resets them in that same order; keep the two in step.
	std::shared_ptr<AccountModel> mAccountModel;
	QSharedPointer<SafeConnection<AccountCore, AccountModel>> mAccountModelConnection;
	QSharedPointer<SafeConnection<AccountCore, CoreModel>> mCoreModelConnection;
	// Does the SIP-thread work that needs more than one call on the model, such as saving and
	// undoing, and hands the results back to this object.
	std::shared_ptr<AccountCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
