#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The values the settings object takes from the settings model. A plain value:
// the working copies of save and undo, and what a reload reads, are copies of
// it. What each field takes part in is told by SettingsFields.
struct SettingsValues {
	// Saved options: save writes them, undo restores them.
	bool vfsEnabled = false;
	bool videoEnabled = false;
	bool echoCancellationEnabled = false;
	bool noiseSuppressionEnabled = false;
	bool automaticallyRecordCallsEnabled = false;
	bool autoAnswerEnabled = false;
	bool keepCallViewInBackground = false;
	bool autoDownloadReceivedFiles = false;
	bool displayNotificationContent = true;
	QVariantMap captureDevice;
	QVariantMap playbackDevice;
	QVariantMap ringerDevice;
	QString ringtonePath;
	QVariantMap conferenceLayout;
	QVariantMap mediaEncryption;
	bool mediaEncryptionMandatory = false;
	bool createEndToEndEncryptedMeetingsAndGroupCalls = false;
	float captureGain = 0;
	float playbackGain = 0;
	QString videoDevice;
	bool logsEnabled = false;
	bool fullLogsEnabled = false;
	bool crashReporterEnabled = true;
	bool showPastMeetings = false;
	bool hideFps = true;
	bool ipv6Enabled = false;
	bool autoStart = false;
	// The stored text; the folder in use is derived from it.
	QString downloadFolder;
	bool callToneIndicationsEnabled = true;
	QString callForwardToAddress;

	// What is in force and what can be chosen.
	bool autoAnswerActive = false;
	bool keepCallViewInBackgroundActive = false;
	QVariantList captureDevices;
	QVariantList playbackDevices;
	QVariantList ringerDevices;
	QString ringtoneName;
	QString ringtoneFolder;
	QVariantList conferenceLayouts;
	QVariantList mediaEncryptions;
	QStringList videoDevices;
	QString logsFolder;
	QString logsEmail;
	bool dnd = false;
	bool disableMeetingsFeature = false;
	bool showAccountDevices = false;
	QString defaultDomain;
	int cardDAVMinCharForResearch = 0;

	// Configuration-driven switches: they change only through the model.
	bool disableChatFeature = false;
	QString fileTransferServer;
	bool disableBroadcastFeature = true;
	bool disableCallForward = true;
	bool hideSettings = false;
	bool hideAccountSettings = false;
	bool disableCallRecordings = false;
	bool assistantHideCreateAccount = false;
	bool assistantDisableQrCode = true;
	bool assistantHideThirdPartyAccount = false;
	bool hideSipAddresses = false;
	bool darkModeAllowed = false;
	int maxAccount = 0;
	bool assistantGoDirectlyToThirdPartySipAccountLogin = false;
	QString assistantThirdPartySipAccountDomain;
	QString assistantThirdPartySipAccountTransport;
	bool exitOnClose = false;
	bool syncLdapContacts = false;
	QString configLocale;
	bool disableCommandLine = false;
	QString commandLine;
	QString themeMainColor;
	QString themeAboutPictureUrl;
	int shortcutCount = 0;
	QVariantList shortcuts;
	QFont emojiFont;
	QFont textMessageFont;

	bool operator==(const SettingsValues &) const = default;

	// The ringtone's name and folder: those of the file when it exists, else
	// the path split at its last separator.
	void deriveRingtone();
};
