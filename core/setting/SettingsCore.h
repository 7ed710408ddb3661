/*
 * Offers the settings to QML as properties, most of them backed by one SettingsValues member. A
 * saved option is changed in place by its setter, through store, and waits for save. Some media
 * values can also be applied at once through a request signal, counted per kind so that the
 * model's answer is not mistaken for an edit. For many configuration switches the setter named in
 * the property is itself a signal, so a write sends a request and leaves the copy as it is. The
 * take methods are the way back from the bridge and, like the setters, belong to the GUI thread.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/setting/SettingsValues.h"

#include <QFont>
#include <QObject>
#include <QSettings>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <type_traits>

// Declarations are enough here: the members hold these types through shared pointers, and the
// methods name the model only in references and member pointers. A source file that calls into
// them includes their headers itself, as SettingsCore.cpp does.
template <class A, class B> class SafeConnection;
class SettingsCoreBridge;
class SettingsModel;

// The settings QML sees as SettingsCpp: a GUI-thread copy of the settings
// model. QML edits the copy; save writes it into the model and undo reads the
// model back. Its SIP-thread half is SettingsCoreBridge: values and requests
// cross to it only through the settings connection.
class SettingsCore : public QObject, public AbstractObject {
	Q_OBJECT

	// Saved options.
	Q_PROPERTY(bool vfsEnabled READ getVfsEnabled WRITE setVfsEnabled NOTIFY vfsEnabledChanged)
	Q_PROPERTY(bool videoEnabled READ getVideoEnabled WRITE setVideoEnabled NOTIFY videoEnabledChanged)
	Q_PROPERTY(bool echoCancellationEnabled READ getEchoCancellationEnabled WRITE setEchoCancellationEnabled NOTIFY
	               echoCancellationEnabledChanged)
	Q_PROPERTY(bool noiseSuppressionEnabled READ getNoiseSuppressionEnabled WRITE setNoiseSuppressionEnabled NOTIFY
	               noiseSuppressionEnabledChanged)
	Q_PROPERTY(bool autoDownloadReceivedFiles READ getAutoDownloadReceivedFiles WRITE setAutoDownloadReceivedFiles
	               NOTIFY autoDownloadReceivedFilesChanged)
	Q_PROPERTY(QString downloadFolder READ getDownloadFolder WRITE setDownloadFolder NOTIFY downloadFolderChanged)
	Q_PROPERTY(bool displayNotificationContent READ getDisplayNotificationContent WRITE setDisplayNotificationContent
	               NOTIFY displayNotificationContentChanged)
	Q_PROPERTY(bool automaticallyRecordCallsEnabled READ getAutomaticallyRecordCallsEnabled WRITE
	               setAutomaticallyRecordCallsEnabled NOTIFY automaticallyRecordCallsEnabledChanged)
	Q_PROPERTY(bool callToneIndicationsEnabled READ getCallToneIndicationsEnabled WRITE setCallToneIndicationsEnabled
	               NOTIFY callToneIndicationsEnabledChanged)
	Q_PROPERTY(
	    bool autoAnswerEnabled READ getAutoAnswerEnabled WRITE setAutoAnswerEnabled NOTIFY autoAnswerEnabledChanged)
	Q_PROPERTY(bool keepCallViewInBackground READ getKeepCallViewInBackground WRITE setKeepCallViewInBackground NOTIFY
	               keepCallViewInBackgroundChanged)
	Q_PROPERTY(bool showPastMeetings READ getShowPastMeetings WRITE setShowPastMeetings NOTIFY showPastMeetingsChanged)
	Q_PROPERTY(QString callForwardToAddress READ getCallForwardToAddress WRITE setCallForwardToAddress NOTIFY
	               callForwardToAddressChanged)
	Q_PROPERTY(bool ipv6Enabled READ getIpv6Enabled WRITE setIpv6Enabled NOTIFY ipv6EnabledChanged)
	Q_PROPERTY(bool hideFps READ getHideFps WRITE setHideFps NOTIFY hideFpsChanged)
	Q_PROPERTY(bool autoStart READ getAutoStart WRITE setAutoStart NOTIFY autoStartChanged)
	Q_PROPERTY(
	    bool createEndToEndEncryptedMeetingsAndGroupCalls READ getCreateEndToEndEncryptedMeetingsAndGroupCalls WRITE
	        setCreateEndToEndEncryptedMeetingsAndGroupCalls NOTIFY createEndToEndEncryptedMeetingsAndGroupCallsChanged)
	Q_PROPERTY(bool logsEnabled READ getLogsEnabled WRITE setLogsEnabled NOTIFY logsEnabledChanged)
	Q_PROPERTY(bool fullLogsEnabled READ getFullLogsEnabled WRITE setFullLogsEnabled NOTIFY fullLogsEnabledChanged)
	Q_PROPERTY(bool crashReporterEnabled READ getCrashReporterEnabled WRITE setCrashReporterEnabled NOTIFY
	               crashReporterEnabledChanged)

	// Media settings.
	Q_PROPERTY(QVariantMap captureDevice READ getCaptureDevice WRITE setCaptureDevice NOTIFY captureDeviceChanged)
	Q_PROPERTY(QVariantMap playbackDevice READ getPlaybackDevice WRITE setPlaybackDevice NOTIFY playbackDeviceChanged)
	Q_PROPERTY(QVariantMap ringerDevice READ getRingerDevice WRITE setRingerDevice NOTIFY ringerDeviceChanged)
	Q_PROPERTY(float captureGain READ getCaptureGain WRITE setCaptureGain NOTIFY captureGainChanged)
	Q_PROPERTY(float playbackGain READ getPlaybackGain WRITE setPlaybackGain NOTIFY playbackGainChanged)
	Q_PROPERTY(QString videoDevice READ getVideoDevice WRITE setVideoDevice NOTIFY videoDeviceChanged)
	Q_PROPERTY(int videoDeviceIndex READ getVideoDeviceIndex NOTIFY videoDeviceChanged)
	Q_PROPERTY(QString ringtonePath READ getRingtonePath WRITE setRingtonePath NOTIFY ringtoneChanged)
	Q_PROPERTY(QString ringtoneName READ getRingtoneName NOTIFY ringtoneChanged)
	Q_PROPERTY(QString ringtoneFolder READ getRingtoneFolder WRITE setRingtoneFolder NOTIFY ringtoneChanged)
	Q_PROPERTY(
	    QVariantMap conferenceLayout READ getConferenceLayout WRITE setConferenceLayout NOTIFY conferenceLayoutChanged)
	Q_PROPERTY(
	    QVariantMap mediaEncryption READ getMediaEncryption WRITE setMediaEncryption NOTIFY mediaEncryptionChanged)
	Q_PROPERTY(bool mediaEncryptionMandatory READ getMediaEncryptionMandatory WRITE setMediaEncryptionMandatory NOTIFY
	               mediaEncryptionMandatoryChanged)
	Q_PROPERTY(QVariantList captureDevices READ getCaptureDevices NOTIFY captureDevicesChanged)
	Q_PROPERTY(QVariantList playbackDevices READ getPlaybackDevices NOTIFY playbackDevicesChanged)
	Q_PROPERTY(QVariantList ringerDevices READ getRingerDevices NOTIFY ringerDevicesChanged)
	Q_PROPERTY(QStringList videoDevices READ getVideoDevices NOTIFY videoDevicesChanged)
	Q_PROPERTY(QVariantList conferenceLayouts READ getConferenceLayouts NOTIFY conferenceLayoutsChanged)
	Q_PROPERTY(QVariantList mediaEncryptions READ getMediaEncryptions NOTIFY mediaEncryptionsChanged)

	// Configuration-driven switches: a write only asks the model, whose answer updates the copy.
	Q_PROPERTY(
	    bool disableChatFeature READ getDisableChatFeature WRITE setDisableChatFeature NOTIFY disableChatFeatureChanged)
	Q_PROPERTY(QString fileTransferServer READ getFileTransferServer WRITE setFileTransferServer NOTIFY
	               fileTransferServerChanged)
	Q_PROPERTY(bool disableBroadcastFeature READ getDisableBroadcastFeature WRITE setDisableBroadcastFeature NOTIFY
	               disableBroadcastFeatureChanged)
	Q_PROPERTY(
	    bool disableCallForward READ getDisableCallForward WRITE setDisableCallForward NOTIFY disableCallForwardChanged)
	Q_PROPERTY(bool hideSettings READ getHideSettings WRITE setHideSettings NOTIFY hideSettingsChanged)
	Q_PROPERTY(bool hideAccountSettings READ getHideAccountSettings WRITE setHideAccountSettings NOTIFY
	               hideAccountSettingsChanged)
	Q_PROPERTY(bool disableCallRecordings READ getDisableCallRecordings WRITE setDisableCallRecordings NOTIFY
	               disableCallRecordingsChanged)
	Q_PROPERTY(bool assistantHideCreateAccount READ getAssistantHideCreateAccount WRITE setAssistantHideCreateAccount
	               NOTIFY assistantHideCreateAccountChanged)
	Q_PROPERTY(bool assistantDisableQrCode READ getAssistantDisableQrCode WRITE setAssistantDisableQrCode NOTIFY
	               assistantDisableQrCodeChanged)
	Q_PROPERTY(bool assistantHideThirdPartyAccount READ getAssistantHideThirdPartyAccount WRITE
	               setAssistantHideThirdPartyAccount NOTIFY assistantHideThirdPartyAccountChanged)
	Q_PROPERTY(bool hideSipAddresses READ getHideSipAddresses WRITE setHideSipAddresses NOTIFY hideSipAddressesChanged)
	Q_PROPERTY(bool darkModeAllowed READ getDarkModeAllowed WRITE setDarkModeAllowed NOTIFY darkModeAllowedChanged)
	Q_PROPERTY(int maxAccount READ getMaxAccount WRITE setMaxAccount NOTIFY maxAccountChanged)
	Q_PROPERTY(
	    bool assistantGoDirectlyToThirdPartySipAccountLogin READ getAssistantGoDirectlyToThirdPartySipAccountLogin WRITE
	        setAssistantGoDirectlyToThirdPartySipAccountLogin NOTIFY
	            assistantGoDirectlyToThirdPartySipAccountLoginChanged)
	Q_PROPERTY(QString assistantThirdPartySipAccountDomain READ getAssistantThirdPartySipAccountDomain WRITE
	               setAssistantThirdPartySipAccountDomain NOTIFY assistantThirdPartySipAccountDomainChanged)
	Q_PROPERTY(QString assistantThirdPartySipAccountTransport READ getAssistantThirdPartySipAccountTransport WRITE
	               setAssistantThirdPartySipAccountTransport NOTIFY assistantThirdPartySipAccountTransportChanged)
	Q_PROPERTY(bool exitOnClose READ getExitOnClose WRITE setExitOnClose NOTIFY exitOnCloseChanged)
	Q_PROPERTY(bool syncLdapContacts READ getSyncLdapContacts WRITE setSyncLdapContacts NOTIFY syncLdapContactsChanged)
	Q_PROPERTY(QString configLocale READ getConfigLocale WRITE setConfigLocale NOTIFY configLocaleChanged)
	Q_PROPERTY(
	    bool disableCommandLine READ getDisableCommandLine WRITE setDisableCommandLine NOTIFY disableCommandLineChanged)
	Q_PROPERTY(QString commandLine READ getCommandLine WRITE setCommandLine NOTIFY commandLineChanged)
	Q_PROPERTY(QString themeMainColor READ getThemeMainColor WRITE setThemeMainColor NOTIFY themeMainColorChanged)
	Q_PROPERTY(QString themeAboutPictureUrl READ getThemeAboutPictureUrl WRITE setThemeAboutPictureUrl NOTIFY
	               themeAboutPictureUrlChanged)
	Q_PROPERTY(int shortcutCount READ getShortcutCount WRITE setShortcutCount NOTIFY shortcutCountChanged)
	Q_PROPERTY(QVariantList shortcuts READ getShortcuts WRITE setShortcuts NOTIFY shortcutsChanged)
	Q_PROPERTY(QFont emojiFont READ getEmojiFont CONSTANT)
	Q_PROPERTY(QFont textMessageFont READ getTextMessageFont CONSTANT)
	Q_PROPERTY(bool disableMeetingsFeature READ getDisableMeetingsFeature WRITE setDisableMeetingsFeature NOTIFY
	               disableMeetingsFeatureChanged)

	// States and other values.
	Q_PROPERTY(bool dnd READ dndEnabled WRITE lEnableDnd NOTIFY dndChanged)
	Q_PROPERTY(bool isSaved READ getIsSaved WRITE setIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(
	    bool showAccountDevices READ getShowAccountDevices WRITE setShowAccountDevices NOTIFY showAccountDevicesChanged)
	Q_PROPERTY(bool autoAnswerActive READ getAutoAnswerActive NOTIFY autoAnswerActiveChanged)
	Q_PROPERTY(bool captureGraphRunning READ getCaptureGraphRunning NOTIFY captureGraphRunningChanged)
	Q_PROPERTY(float micVolume READ getMicVolume WRITE setMicVolume NOTIFY micVolumeChanged)
	Q_PROPERTY(
	    int echoCancellationCalibration READ getEchoCancellationCalibration NOTIFY echoCancellationCalibrationChanged)
	Q_PROPERTY(QString logsFolder READ getLogsFolder NOTIFY logsFolderChanged)
	Q_PROPERTY(QString logsEmail READ getLogsEmail CONSTANT)

public:
	// The requests that apply a media value at once; their answers leave isSaved alone.
	enum class Request { CaptureDevice, PlaybackDevice, CaptureGain, PlaybackGain, VideoDevice, ConferenceLayout };

	// SIP thread: builds the object from the settings model, wires it and moves it to the GUI thread.
	static QSharedPointer<SettingsCore> create();
	// Any thread: the settings the program runs on, set by whoever starts the core (tests that
	// start it by hand set their own); null before and after.
	static QSharedPointer<SettingsCore> getCurrent();
	// Keeps a strong reference and gives up the one held before; null clears it. Callers that
	// already took the previous object from getCurrent keep it alive for as long as they hold
	// their copy.
	static void setCurrent(QSharedPointer<SettingsCore> settings);
	// Leaves the object unwired: until setSelf has run there is no bridge and no connection, so
	// save, undo and the diagnostic calls return without doing anything. create performs all the
	// steps. An object given a parent could not be moved to the GUI thread.
	explicit SettingsCore(QObject *parent = nullptr);
	~SettingsCore() override;

	// SIP thread, before the object changes thread: makes the bridge and every connection.
	void setSelf(QSharedPointer<SettingsCore> me);
	// SIP thread: the bridge reads the configuration-driven values again and hands them over. It
	// reads only the bridge, set by setSelf before the object changed thread and never after.
	void reloadConfigSwitches();

	// Edit cycle.
	Q_INVOKABLE void save();
	// Like save, it only posts work. On return the copy can still hold the edits, so a caller has
	// to follow the change signals or isSaved rather than read the values straight after the call.
	Q_INVOKABLE void undo();
	// Applies the values through the setters, as edits.
	void reset(const SettingsValues &source);
	// What the working copies of save and undo start from (GUI thread).
	const SettingsValues &values() const { return mValues; }
	// True when every saved option holds the same value here and in `other`.
	bool hasSameSavedOptions(const SettingsValues &other) const;
	// Turns false at an edit and is worked out afresh by takeSaved and takeUndone.
	bool getIsSaved() const { return mIsSaved; }
	// Also the property's WRITE function, so QML can set the flag directly. Such a write lasts
	// until the next edit, save answer or undo answer decides otherwise, and it neither stores nor
	// restores an option.
	void setIsSaved(bool saved);

	// Per-user values.
	Q_INVOKABLE void setFirstLaunch(bool first);
	// The per-user values are methods, not properties: a QML binding that calls one is not
	// evaluated again by itself when the value changes. The matching change signal has to be
	// handled explicitly.
	Q_INVOKABLE bool getFirstLaunch() const;
	// As with the other per-user setters, a changed value goes to permanent storage at once: it
	// does not wait for save, undo does not bring the old one back, and isSaved is not affected.
	Q_INVOKABLE void setDisplayDeviceCheckConfirmation(bool display);
	Q_INVOKABLE bool getDisplayDeviceCheckConfirmation() const;
	// The index is stored as given, with no range check, so a caller reading it back has to
	// compare it with the tabs it really has.
	Q_INVOKABLE void setLastActiveTabIndex(int index);
	Q_INVOKABLE int getLastActiveTabIndex();

	// Call settings and diagnostics.
	Q_INVOKABLE void startEchoCancellerCalibration();
	Q_INVOKABLE void accessCallSettings();
	Q_INVOKABLE void closeCallSettings();
	// Can be const, like the two calls after it, because it only posts a job to the model and
	// changes no field of this object.
	Q_INVOKABLE void updateMicVolume() const;
	Q_INVOKABLE void cleanLogs() const;
	Q_INVOKABLE void sendLogs() const;

	// The getters read mValues without a lock, so they are for the GUI thread, the one that writes
	// it once the object is built. Code in another thread has to ask the model or be handed a
	// copy.
	bool getVfsEnabled() const { return mValues.vfsEnabled; }
	// Most setters are generated by macros in SettingsCore.cpp, so a search for
	// "SettingsCore::setVfsEnabled" finds no definition: look for the name as a macro argument.
	// The macro chosen there decides what a change does to isSaved, which makes it the place to
	// look before moving a value from one group to another.
	void setVfsEnabled(bool value);
	bool getVideoEnabled() const { return mValues.videoEnabled; }
	void setVideoEnabled(bool value);
	bool getEchoCancellationEnabled() const { return mValues.echoCancellationEnabled; }
	void setEchoCancellationEnabled(bool value);
	bool getNoiseSuppressionEnabled() const { return mValues.noiseSuppressionEnabled; }
	void setNoiseSuppressionEnabled(bool value);
	bool getAutoDownloadReceivedFiles() const { return mValues.autoDownloadReceivedFiles; }
	void setAutoDownloadReceivedFiles(bool value);
	// The folder in use: the stored one, else the default download folder. The SIP side reads the
	// model's own value.
	QString getDownloadFolder() const;
	void setDownloadFolder(QString folder);
	bool getDisplayNotificationContent() const { return mValues.displayNotificationContent; }
	void setDisplayNotificationContent(bool value);
	bool getAutomaticallyRecordCallsEnabled() const { return mValues.automaticallyRecordCallsEnabled; }
	void setAutomaticallyRecordCallsEnabled(bool value);
	bool getCallToneIndicationsEnabled() const { return mValues.callToneIndicationsEnabled; }
	void setCallToneIndicationsEnabled(bool value);
	bool getAutoAnswerEnabled() const { return mValues.autoAnswerEnabled; }
	void setAutoAnswerEnabled(bool value);
	// Kept apart from autoAnswerEnabled, which is the option under edit and may differ from the
	// model until save. This one is a state: its setter announces a change and leaves isSaved
	// alone.
	bool getAutoAnswerActive() const { return mValues.autoAnswerActive; }
	void setAutoAnswerActive(bool value);
	bool getKeepCallViewInBackground() const { return mValues.keepCallViewInBackground; }
	void setKeepCallViewInBackground(bool value);
	// Has no property and no change signal, so QML cannot bind to it; a C++ caller has to read it
	// again whenever it needs the present value.
	bool getKeepCallViewInBackgroundActive() const { return mValues.keepCallViewInBackgroundActive; }
	bool getShowPastMeetings() const { return mValues.showPastMeetings; }
	void setShowPastMeetings(bool value);
	QString getCallForwardToAddress() const { return mValues.callForwardToAddress; }
	// A write changes the value without emitting the property's NOTIFY signal: bindings that have
	// already read the address keep showing it until callForwardToAddressChanged is emitted.
	void setCallForwardToAddress(QString address);
	bool getIpv6Enabled() const { return mValues.ipv6Enabled; }
	void setIpv6Enabled(bool value);
	bool getHideFps() const { return mValues.hideFps; }
	void setHideFps(bool value);
	bool getAutoStart() const { return mValues.autoStart; }
	// Stores silently. autoStartChanged comes from takeSaved, after each save and whether or not
	// this option was changed, so a listener has to read getAutoStart and cope with being told the
	// same value again.
	void setAutoStart(bool value);
	bool getCreateEndToEndEncryptedMeetingsAndGroupCalls() const {
		return mValues.createEndToEndEncryptedMeetingsAndGroupCalls;
	}
	void setCreateEndToEndEncryptedMeetingsAndGroupCalls(bool value);
	bool getLogsEnabled() const { return mValues.logsEnabled; }
	void setLogsEnabled(bool value);
	bool getFullLogsEnabled() const { return mValues.fullLogsEnabled; }
	void setFullLogsEnabled(bool value);
	bool getCrashReporterEnabled() const { return mValues.crashReporterEnabled; }
	void setCrashReporterEnabled(bool value);
	QString getLogsFolder() const { return mValues.logsFolder; }
	// The property has no WRITE function, so QML only reads the folder. A change made from C++
	// still counts as an edit and clears isSaved.
	void setLogsFolder(QString folder);
	QString getLogsEmail() const { return mValues.logsEmail; }

	QVariantMap getCaptureDevice() const { return mValues.captureDevice; }
	// The default argument lets this double as the property's WRITE function, which passes a
	// single value: a write from QML is therefore never forced. Without force,
	// SettingsFields::sameId decides whether the device is new, not a comparison of the whole map.
	void setCaptureDevice(QVariantMap device, bool force = false);
	QVariantMap getPlaybackDevice() const { return mValues.playbackDevice; }
	void setPlaybackDevice(QVariantMap device, bool force = false);
	QVariantMap getRingerDevice() const { return mValues.ringerDevice; }
	// Has neither a force flag nor an immediate request behind it: a device that sameId finds
	// different is simply an edit, and always clears isSaved.
	void setRingerDevice(QVariantMap device);
	QVariantList getCaptureDevices() const { return mValues.captureDevices; }
	// Stores and announces the list even when it equals the held one, as do the setters of the
	// other device maps, the conference layouts and the media encryptions. setVideoDevices and
	// setShortcuts compare first and stay silent on an equal list.
	void setCaptureDevices(QVariantList devices);
	QVariantList getPlaybackDevices() const { return mValues.playbackDevices; }
	void setPlaybackDevices(QVariantList devices);
	QVariantList getRingerDevices() const { return mValues.ringerDevices; }
	void setRingerDevices(QVariantList devices);
	float getCaptureGain() const { return mValues.captureGain; }
	// The edit side of the gain: a new value clears isSaved unless a CaptureGain request is
	// pending.
	void setCaptureGain(float gain);
	// The answer side of the same field: stores and announces like setCaptureGain but leaves
	// isSaved alone whatever the pending count. Example: with 0.5 held, an answer of 0.5 is
	// silent, while 0.4 emits captureGainChanged(0.4) and a saved copy stays saved.
	void updateCaptureGain(float gain);
	float getPlaybackGain() const { return mValues.playbackGain; }
	// Split from updatePlaybackGain in the same way as the capture gain, with a pending count of
	// its own: a capture request on its way does not hide a playback edit.
	void setPlaybackGain(float gain);
	void updatePlaybackGain(float gain);
	QString getVideoDevice() const { return mValues.videoDevice; }
	// Stores the device whether or not videoDevices contains it; if it does not,
	// getVideoDeviceIndex answers -1 and a view using it as a current index shows no selection.
	void setVideoDevice(QString device);
	int getVideoDeviceIndex() const;
	QStringList getVideoDevices() const { return mValues.videoDevices; }
	// Compares the lists entry by entry, in order: the same devices in another order count as a
	// change. The chosen device is left as it is, even when the new list no longer contains it.
	void setVideoDevices(QStringList devices);
	QString getRingtonePath() const { return mValues.ringtonePath; }
	// Marks the copy unsaved, as the path is the saved part of the ringtone; the name and the
	// folder can follow from it.
	void setRingtonePath(QString path);
	QString getRingtoneName() const { return mValues.ringtoneName; }
	QString getRingtoneFolder() const { return mValues.ringtoneFolder; }
	// Emits the signal shared with the path and the name, so bindings on those are evaluated again
	// too. Unlike setRingtonePath it is a state setter: it derives nothing and leaves isSaved
	// alone.
	void setRingtoneFolder(QString folder);
	QVariantMap getConferenceLayout() const { return mValues.conferenceLayout; }
	// Decides by sameId, like the devices, and leaves isSaved alone while a ConferenceLayout
	// request is pending.
	void setConferenceLayout(QVariantMap layout);
	QVariantList getConferenceLayouts() const { return mValues.conferenceLayouts; }
	void setConferenceLayouts(QVariantList layouts);
	QVariantMap getMediaEncryption() const { return mValues.mediaEncryption; }
	// Compares the whole map, unlike the devices and the conference layout: a difference in any
	// entry is stored and counts as an edit.
	void setMediaEncryption(QVariantMap encryption);
	QVariantList getMediaEncryptions() const { return mValues.mediaEncryptions; }
	void setMediaEncryptions(QVariantList encryptions);
	bool getMediaEncryptionMandatory() const { return mValues.mediaEncryptionMandatory; }
	void setMediaEncryptionMandatory(bool mandatory);

	// Several of the switches below have their setter among the signals. Example: QML writing
	// disableChatFeature emits setDisableChatFeature, and this getter goes on returning the old
	// value until the model's answer has been applied.
	bool getDisableChatFeature() const { return mValues.disableChatFeature; }
	QString getFileTransferServer() const { return mValues.fileTransferServer; }
	bool getDisableBroadcastFeature() const { return mValues.disableBroadcastFeature; }
	bool getDisableCallForward() const { return mValues.disableCallForward; }
	bool getHideSettings() const { return mValues.hideSettings; }
	bool getHideAccountSettings() const { return mValues.hideAccountSettings; }
	bool getDisableCallRecordings() const { return mValues.disableCallRecordings; }
	bool getAssistantHideCreateAccount() const { return mValues.assistantHideCreateAccount; }
	bool getAssistantDisableQrCode() const { return mValues.assistantDisableQrCode; }
	bool getAssistantHideThirdPartyAccount() const { return mValues.assistantHideThirdPartyAccount; }
	bool getHideSipAddresses() const { return mValues.hideSipAddresses; }
	bool getDarkModeAllowed() const { return mValues.darkModeAllowed; }
	int getMaxAccount() const { return mValues.maxAccount; }
	bool getAssistantGoDirectlyToThirdPartySipAccountLogin() const {
		return mValues.assistantGoDirectlyToThirdPartySipAccountLogin;
	}
	QString getAssistantThirdPartySipAccountDomain() const { return mValues.assistantThirdPartySipAccountDomain; }
	QString getAssistantThirdPartySipAccountTransport() const { return mValues.assistantThirdPartySipAccountTransport; }
	bool getExitOnClose() const { return mValues.exitOnClose; }
	bool getSyncLdapContacts() const { return mValues.syncLdapContacts; }
	QString getConfigLocale() const { return mValues.configLocale; }
	bool getDisableCommandLine() const { return mValues.disableCommandLine; }
	QString getCommandLine() const { return mValues.commandLine; }
	QString getThemeMainColor() const { return mValues.themeMainColor; }
	QString getThemeAboutPictureUrl() const { return mValues.themeAboutPictureUrl; }
	int getShortcutCount() const { return mValues.shortcutCount; }
	// An ordinary method, like setShortcuts and setDisableMeetingsFeature: a write from QML
	// changes the copy directly, where the other switches send a request. The count and the list
	// are set independently, and nothing here ties one to the length of the other.
	void setShortcutCount(int count);
	QVariantList getShortcuts() const { return mValues.shortcuts; }
	void setShortcuts(QVariantList shortcuts);
	// Declared CONSTANT, as are the message font and the logs address: QML does not expect a
	// change, so a value altered after a binding has read it would not show up there.
	QFont getEmojiFont() const { return mValues.emojiFont; }
	QFont getTextMessageFont() const { return mValues.textMessageFont; }
	bool getDisableMeetingsFeature() const { return mValues.disableMeetingsFeature; }
	void setDisableMeetingsFeature(bool value);

	// The dnd property reads this but writes through lEnableDnd, which is a signal. A switch in
	// QML therefore shows the new state only once setDnd has stored it.
	bool dndEnabled() const { return mValues.dnd; }
	// Takes the state in and announces a change; it sends nothing to the model, so calling it
	// alone does not turn the mode on or off there.
	void setDnd(bool value);
	bool getShowAccountDevices() const { return mValues.showAccountDevices; }
	// A state that QML may write directly. takeReload uses it too, but only when there is a
	// default account.
	void setShowAccountDevices(bool show);
	bool getCaptureGraphRunning() const { return mCaptureGraphRunning; }
	float getMicVolume() const { return mMicVolume; }
	void setMicVolume(float volume);
	int getEchoCancellationCalibration() const { return mEchoCancellationCalibration; }
	int getCardDAVMinCharForResearch() const { return mValues.cardDAVMinCharForResearch; }
	// There is no property for this minimum; its signal carries the new value, so a listener need
	// not read it back.
	void setCardDAVMinCharForResearch(int min);
	// Whether an immediate request of that kind is on its way through the model.
	bool isRequestPending(Request request) const { return mPendingRequests[static_cast<size_t>(request)] > 0; }

	// What the bridge's jobs hand over, in this thread.
	// The model's answers to the writes of save have arrived: the copy is saved unless it was
	// edited meanwhile or keeps a value the model refused (`inForce` is what it holds).
	void takeSaved(const SettingsValues &inForce);
	// The model's values, restored by undo.
	void takeUndone(const SettingsValues &restored);
	// The model has answered an immediate request of that kind.
	void takeAnswer(Request request);
	// The device in force after the model refused a device request, and the model's error.
	void takeRefusedDevice(Request request, const QVariantMap &current, const QString &error);
	// The values read again after a remote configuration.
	void takeReload(const SettingsValues &fresh, bool hasDefaultAccount);
	// The domain of the new default account (empty without one).
	void takeDefaultAccountDomain(const QString &domain);

signals:
	// A change signal has either no parameter, and the listener reads the value back, or a single
	// one holding the new value. store picks the matching call at compile time, so changing
	// between the two shapes needs no change in the setter, only in the listeners that use the
	// parameter.
	void vfsEnabledChanged();
	void videoEnabledChanged();
	void echoCancellationEnabledChanged();
	void noiseSuppressionEnabledChanged();
	void autoDownloadReceivedFilesChanged();
	void downloadFolderChanged();
	void displayNotificationContentChanged();
	void automaticallyRecordCallsEnabledChanged();
	void callToneIndicationsEnabledChanged();
	void autoAnswerEnabledChanged();
	void autoAnswerActiveChanged();
	void keepCallViewInBackgroundChanged();
	void showPastMeetingsChanged();
	void callForwardToAddressChanged();
	void ipv6EnabledChanged();
	void hideFpsChanged();
	void autoStartChanged();
	void createEndToEndEncryptedMeetingsAndGroupCallsChanged(bool endtoend);
	void logsEnabledChanged();
	void fullLogsEnabledChanged();
	void crashReporterEnabledChanged();
	void logsFolderChanged(QString folder);

	// The parameters are types that Qt's meta-type system knows and copies, so these signals can
	// also be delivered through queued connections to another thread.
	void captureDeviceChanged(QVariantMap device);
	void playbackDeviceChanged(QVariantMap device);
	void ringerDeviceChanged(QVariantMap device);
	void captureDevicesChanged(QVariantList devices);
	void playbackDevicesChanged(QVariantList devices);
	void ringerDevicesChanged(QVariantList devices);
	void captureGainChanged(float gain);
	void playbackGainChanged(float gain);
	// Notifies two properties, videoDevice and videoDeviceIndex, since the index is looked up from
	// the device on each read.
	void videoDeviceChanged();
	void videoDevicesChanged();
	void ringtoneChanged();
	void conferenceLayoutChanged();
	void conferenceLayoutsChanged(QVariantList layouts);
	void mediaEncryptionChanged();
	void mediaEncryptionsChanged(QVariantList encryptions);
	void mediaEncryptionMandatoryChanged(bool mandatory);

	// The six lSet signals pair with the values of Request. Emitting one changes no field here: it
	// asks for the value to be applied at once, whereas setCaptureDevice and its like change the
	// copy and leave the model to save.
	void lSetCaptureDevice(QVariantMap device);
	void lSetPlaybackDevice(QVariantMap device);
	void lSetCaptureGain(float gain);
	void lSetPlaybackGain(float gain);
	void lSetVideoDevice(QString id);
	void lSetConferenceLayout(QVariantMap layout);
	// Has no counterpart in Request and needs none: setDnd never touches isSaved, so the model's
	// answer does not have to be told apart from an edit.
	void lEnableDnd(bool value);

	// Named like a setter because it is the WRITE function of its property: a signal is an
	// ordinary member function, so the property system can call it. A call from C++ likewise only
	// emits and stores nothing. The Changed signal beside each one is the NOTIFY of the same
	// property. Turning one of these into a plain method would make a write bypass whoever handles
	// the request.
	void setDisableChatFeature(bool data);
	void disableChatFeatureChanged();
	void setFileTransferServer(QString data);
	void fileTransferServerChanged();
	void setDisableBroadcastFeature(bool data);
	void disableBroadcastFeatureChanged();
	void setDisableCallForward(bool data);
	void disableCallForwardChanged();
	void setHideSettings(bool data);
	void hideSettingsChanged();
	void setHideAccountSettings(bool data);
	void hideAccountSettingsChanged();
	void setDisableCallRecordings(bool data);
	void disableCallRecordingsChanged();
	void setAssistantHideCreateAccount(bool data);
	void assistantHideCreateAccountChanged();
	void setAssistantDisableQrCode(bool data);
	void assistantDisableQrCodeChanged();
	void setAssistantHideThirdPartyAccount(bool data);
	void assistantHideThirdPartyAccountChanged();
	void setHideSipAddresses(bool data);
	void hideSipAddressesChanged();
	void setDarkModeAllowed(bool data);
	void darkModeAllowedChanged();
	void setMaxAccount(int data);
	void maxAccountChanged();
	void setAssistantGoDirectlyToThirdPartySipAccountLogin(bool data);
	void assistantGoDirectlyToThirdPartySipAccountLoginChanged();
	void setAssistantThirdPartySipAccountDomain(QString data);
	void assistantThirdPartySipAccountDomainChanged();
	void setAssistantThirdPartySipAccountTransport(QString data);
	void assistantThirdPartySipAccountTransportChanged();
	void setExitOnClose(bool data);
	void exitOnCloseChanged();
	void setSyncLdapContacts(bool data);
	void syncLdapContactsChanged();
	void setConfigLocale(QString data);
	void configLocaleChanged();
	void shortcutCountChanged();
	void shortcutsChanged();
	void setDisableCommandLine(bool data);
	void disableCommandLineChanged();
	void setCommandLine(QString data);
	void commandLineChanged();
	void setThemeMainColor(QString data);
	void themeMainColorChanged();
	void setThemeAboutPictureUrl(QString data);
	void themeAboutPictureUrlChanged();
	void disableMeetingsFeatureChanged();

	void dndChanged();
	void isSavedChanged(bool saved);
	void showAccountDevicesChanged(bool show);
	void captureGraphRunningChanged(bool running);
	void micVolumeChanged(float volume);
	void echoCancellationCalibrationChanged();
	void cardDAVMinCharForResearchChanged(int min);
	// This signal and the two after it report events. No property keeps what they carry, so a
	// listener connected too late cannot read it afterwards.
	void cardDAVAddressBookSynchronized();
	void ldapConfigChanged();
	void logsUploadTerminated(bool status, QString url);
	void firstLaunchChanged(bool firstLaunch);
	void showVerifyDeviceConfirmationChanged(bool showVerifyDeviceConfirmation);
	void lastActiveTabIndexChanged();

private:
	// A saved option changed by an edit: unsaved, unless it is the answer to a pending request.
	void markChanged(Request request);
	void connectModel();
	void connectDevice(Request request);
	// GUI thread: runs `job` on the bridge; the model's answers to it leave isSaved alone.
	template <class Job> void postRequest(Request request, Job job);
	// The same for a request that runs `apply` on the model.
	void postModelRequest(Request request, std::function<void(SettingsModel &)> apply);
	// Connects a model signal to `apply`, which then runs with this object in the GUI thread: the
	// handler holds the bridge, never this object.
	template <class T, class Apply> void relay(void (SettingsModel::*signal)(T), Apply apply);
	// Logs the error and shows it on the last active window.
	void showError(const QString &error);
	// The setter rule: a value that differs from the held one (by `same`) is
	// stored and announced by `notify`, if any. True when it was stored.
	template <class T, class Notify, class Same = std::equal_to<T>>
	bool store(T SettingsValues::*field, const T &value, Notify notify, Same same = {});
	// Lists are stored and announced whatever they hold.
	template <class T> static bool neverSame(const T &, const T &) { return false; }

	// Filled in the SIP thread by the constructor, then used in the GUI thread alone. save and
	// undo send a copy of it across, never a reference, which is what makes the lock-free access
	// in the getters and setters possible.
	SettingsValues mValues;
	// This and the next two fields stay outside SettingsValues because they are not options: the
	// snapshot of save does not carry them, undo does not restore them, and a change leaves
	// isSaved alone.
	float mMicVolume = 0;
	bool mCaptureGraphRunning = false;
	int mEchoCancellationCalibration = 0;
	// A remembered result that is not worked out on reading. Example: turning videoEnabled off and
	// on again by hand brings back the saved value, yet both steps are edits, so the flag stays
	// false until the next save or undo answer compares the options.
	bool mIsSaved = true;
	// Requests of each kind on their way through the model (GUI thread only).
	std::array<int, 6> mPendingRequests{};
	// Built without arguments, so QSettings takes its location from the organization and
	// application names of QCoreApplication; these have to be set before the first SettingsCore is
	// built.
	QSettings mAppSettings;
	// Null until setSelf has run, which is why save, undo and the calls posted to the model test
	// it first.
	QSharedPointer<SafeConnection<SettingsCore, SettingsModel>> mSettingsConnection;
	// Shared, so that handlers and jobs can hold the bridge without keeping this object alive. The
	// SIP thread reads the pointer without a lock, so it must not be reassigned once the object
	// has changed thread.
	std::shared_ptr<SettingsCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};

// The common path of nearly all setters. It knows nothing of isSaved: it reports whether the value
// was new, and the caller decides what that means for the flag.
template <class T, class Notify, class Same>
bool SettingsCore::store(T SettingsValues::*field, const T &value, Notify notify, Same same) {
	// The held value goes first, the new one second. Returning here is what keeps an unchanged
	// value from being announced or marked as an edit; neverSame gets past this test each time.
	if (same(mValues.*field, value)) return false;
	// Stored before the signal goes out, so a slot that calls the getter finds the new value. A
	// slot that sets the same value again stops at the comparison above, which ends the loop of a
	// two-way binding.
	mValues.*field = value;
	// The shape of the signal selects the branch at compile time: dndChanged() takes the first,
	// captureGainChanged(float) the second, and nullptr falls through to the last, where nothing
	// is emitted. A signal with other parameters stops the build. The second branch sends the
	// caller's argument and not the field, so a slot that changes the field meanwhile does not
	// alter what later slots receive.
	if constexpr (std::is_invocable_v<Notify, SettingsCore *>)
		emit(this->*notify)();
	else if constexpr (std::is_invocable_v<Notify, SettingsCore *, const T &>)
		emit(this->*notify)(value);
	else
		static_assert(std::is_null_pointer_v<Notify>, "a change signal carries the value or nothing");
	// Also true when no signal was given, so that the caller can do the rest: setRingtonePath then
	// derives its values and emits, and setAutoStart clears isSaved.
	return true;
}
