#pragma once

#include "base/abstract/AbstractObject.h"
#include "vantrope/Conference.h"
#include "vantrope/Enums.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <string>

namespace vantrope {
class Account;
class Config;
class Core;
class FriendList;
} // namespace vantrope
class CaptureGraph;
class CaptureGraphRetirement;

// The settings of the SIP thread: every configuration key of the application,
// the settings the library's core holds, the audio and video devices and the
// microphone test. Values are never cached here: a getter reads the
// configuration or the core at every call. Setters emit the value in force
// after the write, so a view that showed a refused value returns to the truth.
class SettingsModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	SettingsModel();
	~SettingsModel() override;

	static std::shared_ptr<SettingsModel> create();
	static std::shared_ptr<SettingsModel> getInstance();

	std::shared_ptr<vantrope::Config> getConfig() const { return mConfig; }
	void notifyConfigReady();

	std::string getEntryFullName(const std::string &section, const std::string &key) const;
	bool isReadOnly(const std::string &section, const std::string &key) const;
	static bool getVfsEncrypted() { return false; }
	bool isVexaAvailable() const;

	// Features and restrictions ("ui").
	bool getDisableChatFeature() const;
	void setDisableChatFeature(bool value);
	bool getDisableMeetingsFeature() const;
	void setDisableMeetingsFeature(bool value);
	bool getDisableBroadcastFeature() const;
	void setDisableBroadcastFeature(bool value);
	bool getDisableCallForward() const;
	void setDisableCallForward(bool value);
	bool getDisableCallRecordings() const;
	void setDisableCallRecordings(bool value);
	bool getDisableCommandLine() const;
	void setDisableCommandLine(bool value);
	bool getHideSettings() const;
	void setHideSettings(bool value);
	bool getHideAccountSettings() const;
	void setHideAccountSettings(bool value);
	bool getHideSipAddresses() const;
	void setHideSipAddresses(bool value);
	bool getHideFps() const;
	void setHideFps(bool value);
	bool getHideNotificationCounter() const;
	void setHideNotificationCounter(bool value);
	bool getDarkModeAllowed() const;
	void setDarkModeAllowed(bool value);
	bool getShowPastMeetings() const;
	void setShowPastMeetings(bool value);
	bool getVfsEnabled() const;
	void setVfsEnabled(bool value);
	int getMaxAccount() const;
	void setMaxAccount(int value);
	bool getExitOnClose() const;
	void setExitOnClose(bool value);
	bool getAutoStart() const;
	void setAutoStart(bool value);

	// Sign-in assistant ("ui").
	bool getAssistantHideCreateAccount() const;
	void setAssistantHideCreateAccount(bool value);
	bool getAssistantDisableQrCode() const;
	void setAssistantDisableQrCode(bool value);
	bool getAssistantHideThirdPartyAccount() const;
	void setAssistantHideThirdPartyAccount(bool value);
	bool getAssistantGoDirectlyToThirdPartySipAccountLogin() const;
	void setAssistantGoDirectlyToThirdPartySipAccountLogin(bool value);
	QString getAssistantThirdPartySipAccountDomain() const;
	void setAssistantThirdPartySipAccountDomain(const QString &value);
	QString getAssistantThirdPartySipAccountTransport() const;
	void setAssistantThirdPartySipAccountTransport(const QString &value);

	// Application, appearance and folders ("ui").
	QString getConfigLocale() const;
	void setConfigLocale(const QString &value);
	QString getThemeMainColor() const;
	void setThemeMainColor(const QString &value);
	QString getThemeAboutPictureUrl() const;
	void setThemeAboutPictureUrl(const QString &value);
	QString getCommandLine() const;
	void setCommandLine(const QString &value);
	int getShortcutCount() const;
	void setShortcutCount(int value);
	QVariantList getShortcuts() const;
	void setShortcuts(const QVariantList &shortcuts);
	QFont getEmojiFont() const;
	int getEmojiFontSize() const;
	QFont getTextMessageFont() const;
	int getTextMessageFontSize() const;
	QString getDownloadFolder() const;
	void setDownloadFolder(const QString &folder);
	QString getSavedCallsFolder() const;
	static QString getSavedVideosFolder(const std::shared_ptr<vantrope::Config> &config);
	static QString getDeviceName(const std::shared_ptr<vantrope::Config> &config);
	void setAutoCheckForUpdateOnStart(bool value);
	void setCheckForUpdateEnabled(bool value);

	// Calls, chat and notifications ("ui").
	bool getAutoAnswerEnabled() const;
	void setAutoAnswerEnabled(bool value);
	bool getAutomaticallyRecordCallsEnabled() const;
	void setAutomaticallyRecordCallsEnabled(bool value);
	bool getKeepCallViewInBackground() const;
	void setKeepCallViewInBackground(bool value);
	QString getCallForwardToAddress() const;
	void setCallForwardToAddress(const QString &value);
	bool dndEnabled() const;
	static bool dndEnabled(const std::shared_ptr<vantrope::Config> &config);
	void enableDnd(bool enable);
	bool getDisplayNotificationContent() const;
	void setDisplayNotificationContent(bool value);
	QString getChatNotificationSoundPath() const;
	void setChatNotificationSoundPath(const QString &path);
	bool getStandardChatEnabled() const;
	bool getSecureChatEnabled() const;
	bool defaultAccountHasConferenceFactory() const;
	// The contact list new contacts go to; null when none is configured or found.
	static std::shared_ptr<vantrope::FriendList> getCardDAVListForNewFriends();
	static void setCardDAVListForNewFriends(const std::string &name);
	bool getSystrayNotificationBlink() const;
	bool getSystrayNotificationFiltered() const;
	bool getSystrayNotificationGlobal() const;

	// Directories ("ui" and "carddav_0").
	bool getSyncLdapContacts() const;
	void setSyncLdapContacts(bool value);
	bool getUsernameOnlyForLdapLookupsInCalls() const;
	void setUsernameOnlyForLdapLookupsInCalls(bool value);
	bool getUsernameOnlyForCardDAVLookupsInCalls() const;
	void setUsernameOnlyForCardDAVLookupsInCalls(bool value);
	static bool clearLocalLdapFriendsUponStartup(const std::shared_ptr<vantrope::Config> &config);
	int getCardDAVMinCharResearch() const;
	void setCardDAVMinCharResearch(int value);

	// Logs ("ui" and "app").
	bool getLogsEnabled() const;
	void setLogsEnabled(bool value);
	bool getFullLogsEnabled() const;
	void setFullLogsEnabled(bool value);
	QString getLogsFolder() const;
	QString getLogsEmail() const;
	bool getCrashReporterEnabled() const;
	void setCrashReporterEnabled(bool value);
	QString getLogsUploadUrl() const;
	void setLogsUploadUrl(const QString &url);
	void sendLogs();
	void cleanLogs();
	// Class operations on a configuration, for readers that run before the model exists.
	static bool getLogsEnabled(const std::shared_ptr<vantrope::Config> &config);
	static bool getFullLogsEnabled(const std::shared_ptr<vantrope::Config> &config);
	static QString getLogsFolder(const std::shared_ptr<vantrope::Config> &config);
	// The user's configuration as it is on disk, for what must be known before the core exists.
	static std::shared_ptr<vantrope::Config> readUserConfig();

	// Other keys ("app", "misc").
	bool getCreateEndToEndEncryptedMeetingsAndGroupCalls() const;
	void setCreateEndToEndEncryptedMeetingsAndGroupCalls(bool value);
	QString getDefaultDomain() const;
	static QString getDefaultDomain(const std::shared_ptr<vantrope::Config> &config);
	int getEphemeralNotReadLifetime() const;
	QString getOverriddenBZipPath() const;
	void setOverriddenBZipPath(const QString &path);
	QString getVersionCheckUrl() const;
	// The archive of the downloadable H.264 codec and its SHA-256 digest (empty: nothing is installed).
	QString getH264DownloadUrl() const;
	QString getH264DownloadChecksum() const;
	void setVersionCheckUrl(const QString &url);

	// Held by the core.
	bool getIpv6Enabled() const;
	void setIpv6Enabled(bool value);
	bool getCallToneIndicationsEnabled() const;
	void setCallToneIndicationsEnabled(bool value);
	vantrope::Conference::Layout getDefaultConferenceLayout() const;
	void setDefaultConferenceLayout(vantrope::Conference::Layout layout);
	vantrope::MediaEncryption getDefaultMediaEncryption() const;
	void setDefaultMediaEncryption(vantrope::MediaEncryption encryption);
	bool getMediaEncryptionMandatory() const;
	void setMediaEncryptionMandatory(bool mandatory);
	bool getAutoDownloadReceivedFiles() const;
	void setAutoDownloadReceivedFiles(bool value);
	QString getFileTransferServer() const;
	void setFileTransferServer(const QString &url);

	// Audio and video devices.
	QVariantMap getCaptureDevice() const;
	void setCaptureDevice(const QVariantMap &device);
	QVariantMap getPlaybackDevice() const;
	void setPlaybackDevice(const QVariantMap &device);
	QVariantMap getRingerDevice() const;
	void setRingerDevice(QVariantMap device);
	QVariantList getCaptureDevices() const;
	QVariantList getPlaybackDevices() const;
	QVariantList getRingerDevices() const;
	QString getVideoDevice() const;
	void setVideoDevice(const QString &id);
	QStringList getVideoDevices() const;
	float getCaptureGain() const;
	void setCaptureGain(float gain);
	float getPlaybackGain() const;
	void setPlaybackGain(float gain);
	bool getEchoCancellationEnabled() const;
	void setEchoCancellationEnabled(bool enabled);
	void startEchoCancellerCalibration();
	int getEchoCancellationCalibration() const;
	bool getNoiseSuppressionEnabled() const;
	void setNoiseSuppressionEnabled(bool enabled);
	QString getRingtone() const;
	void setRingtone(const QString &path);
	void enableRinging(bool enable);
	bool getVideoEnabled() const;
	void setVideoEnabled(bool enabled);

	// Microphone test and call-settings mode.
	void accessCallSettings();
	void closeCallSettings();
	void updateCallSettings();
	float getMicVolume();
	bool getIsInCall() const;
	bool getCaptureGraphRunning() const;
	void startCaptureGraph();
	void stopCaptureGraph();
	void createCaptureGraph();
	void deleteCaptureGraph();
	void resetCaptureGraph();
	// The reference count, for the tests of the call-settings mode.
	int getCaptureGraphReferenceCount() const { return mCaptureGraphReferenceCount; }
	// Microphone tests ended while their card still opens, not gone yet.
	int getCaptureGraphsWaitingForTheirCard() const;
	// -120 dB (no sound) up to 0 dB, mapped onto 0 to 1.
	static float levelToVolume(float decibels);

signals:
	void disableChatFeatureChanged(bool disableChatFeature);
	void disableMeetingsFeatureChanged();
	void disableBroadcastFeatureChanged(bool disableBroadcastFeature);
	void disableCallForwardChanged(bool disableCallForward);
	void disableCallRecordingsChanged(bool disableCallRecordings);
	void disableCommandLineChanged(bool disableCommandLine);
	void hideSettingsChanged(bool hideSettings);
	void hideAccountSettingsChanged(bool hideAccountSettings);
	void hideSipAddressesChanged(bool hideSipAddresses);
	void hideFpsChanged(bool hideFps);
	void hideNotificationCounterChanged(bool hide);
	void darkModeAllowedChanged(bool darkModeAllowed);
	void showPastMeetingsChanged(bool value);
	void vfsEnabledChanged(bool enabled);

	void assistantHideCreateAccountChanged(bool assistantHideCreateAccount);
	void assistantDisableQrCodeChanged(bool assistantDisableQrCode);
	void assistantHideThirdPartyAccountChanged(bool assistantHideThirdPartyAccount);
	void assistantGoDirectlyToThirdPartySipAccountLoginChanged(bool assistantGoDirectlyToThirdPartySipAccountLogin);
	void assistantThirdPartySipAccountDomainChanged(QString assistantThirdPartySipAccountDomain);
	void assistantThirdPartySipAccountTransportChanged(QString assistantThirdPartySipAccountTransport);
	void maxAccountChanged(int maxAccount);

	void autoStartChanged(bool autoStart);
	void exitOnCloseChanged(bool exitOnClose);
	void configLocaleChanged(QString configLocale);
	void downloadFolderChanged(QString downloadFolder);
	void commandLineChanged(QString commandLine);
	void themeMainColorChanged(QString themeMainColor);
	void themeAboutPictureUrlChanged(QString themeAboutPictureUrl);
	void shortcutCountChanged(int shortcutCount);
	void shortcutsChanged(QVariantList shortcuts);
	void autoCheckForUpdateOnStartChanged();
	void checkForUpdateEnabledChanged();
	void versionCheckUrlChanged();

	void syncLdapContactsChanged(bool syncLdapContacts);
	void usernameOnlyForLdapLookupsInCallsChanged(bool usernameOnly);
	void usernameOnlyForCardDAVLookupsInCallsChanged(bool usernameOnly);
	void cardDAVMinCharResearchChanged(int min);

	void ipv6EnabledChanged(bool ipv6Enabled);
	void conferenceLayoutChanged();
	void mediaEncryptionChanged();
	void mediaEncryptionMandatoryChanged();
	void createEndToEndEncryptedMeetingsAndGroupCallsChanged(bool endtoend);
	void automaticallyRecordCallsEnabledChanged(bool enabled);
	void autoAnswerEnabledChanged(bool enabled);
	void keepCallViewInBackgroundChanged(bool keep);
	void callToneIndicationsEnabledChanged(bool enabled);
	void callForwardToAddressChanged(QString callForwardToAddress);
	void dndChanged(bool value);
	void autoDownloadReceivedFilesChanged(bool enabled);
	void displayNotificationContentChanged(bool display);
	void chatNotificationSoundPathChanged(QString path);
	void fileTransferServerChanged(QString fileTransferServer);

	void logsEnabledChanged(bool status);
	void fullLogsEnabledChanged(bool status);
	void crashReporterEnabledChanged(bool status);
	void logsUploadUrlChanged();

	void videoEnabledChanged(bool enabled);
	void captureGraphRunningChanged(bool running);
	void playbackGainChanged(float gain);
	void captureGainChanged(float gain);
	void captureDevicesChanged(QVariantList devices);
	void playbackDevicesChanged(QVariantList devices);
	void ringerDevicesChanged(QVariantList devices);
	void videoDevicesChanged(QStringList devices);
	void captureDeviceChanged(QVariantMap device);
	void playbackDeviceChanged(QVariantMap device);
	void ringerDeviceChanged(QVariantMap device);
	void videoDeviceChanged(QString device);
	void ringtoneChanged(QString ringtonePath);
	void echoCancellationEnabledChanged(bool enabled);
	void noiseSuppressionEnabledChanged(bool enabled);
	void micVolumeChanged(float volume);
	void setCaptureDeviceFailed(QString error);
	void setPlaybackDeviceFailed(QString error);
	// A change of a key the configuration locks with "/readonly" was refused.
	void lockedSettingRefused(QString key);

private:
	// The sections named for the whole class; the others are spelled where they are used.
	static constexpr const char *kUi = "ui";
	static constexpr const char *kApp = "app";
	static constexpr const char *kCardDav = "carddav_0";

	std::shared_ptr<vantrope::Core> core() const;
	// Logs at critical level when called outside the SIP thread; `function` names the caller.
	void checkSipThread(const char *function) const;
	void onThreadFinished();
	void onGlobalStateChanged(vantrope::GlobalState state);
	void onConfiguringStatus(vantrope::ConfiguringState status);
	// Hands the saved forwarding choice to the core, which answers incoming calls with it.
	void applyCallForward();

	// The entry a setting is read from: its lock when the configuration has one.
	static std::string entryName(const vantrope::Config &config, const std::string &section, const std::string &key);
	bool readBool(const char *section, const char *key, bool defaultValue) const;
	int readInt(const char *section, const char *key, int defaultValue) const;
	QString readString(const char *section, const char *key, const QString &defaultValue = QString()) const;
	// Write a key; false, reported, when a lock keeps another value in force.
	bool writeBool(const char *section, const char *key, bool value);
	bool writeInt(const char *section, const char *key, int value);
	bool writeString(const char *section, const char *key, const QString &value);
	// A switch stored as the number 0 or 1.
	bool writeIntSwitch(const char *section, const char *key, bool value);
	bool refuseLocked(const char *section, const char *key, bool sameValue);
	void emitDeviceAnnouncements(bool withVideo);

	std::shared_ptr<vantrope::Config> mConfig;
	std::unique_ptr<CaptureGraph> mCaptureGraph;
	int mCaptureGraphReferenceCount = 0;
	std::unique_ptr<CaptureGraphRetirement> mRetiredCaptureGraphs;

	DECLARE_ABSTRACT_OBJECT
};
