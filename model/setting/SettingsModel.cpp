#include "model/setting/SettingsModel.h"

#include "app/LogCategories.h"
#include "app/paths/AppPaths.h"
#include "app/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/logger/LoggerModel.h"
#include "model/setting/CaptureGraph.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMutex>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

DEFINE_ABSTRACT_OBJECT(SettingsModel)

#define CHECK_SIP_THREAD() Thread::checkSipThread(log(Q_FUNC_INFO))

namespace {
QMutex gInstanceMutex;
std::shared_ptr<SettingsModel> gInstance;

const char *kUi = "ui";
const char *kApp = "app";
const char *kCardDav = "carddav_0";
const char *kMisc = "misc";
const char *kSound = "sound";
// The provider's SIP domain: the accounts on it get the provider's features.
const char *kDefaultDomain = "sip.orviadesk.org";
// Where the provider asks users to send their logs.
const char *kDefaultLogsEmail = "support@orviadesk.org";
const char *kShortcutPrefix = "shortcut";

// The entry a setting is read from: its lock when the configuration has one.
std::string entryName(const vantrope::Config &config, const std::string &section, const std::string &key) {
	const std::string locked = key + "/readonly";
	return config.hasEntry(section, locked) ? locked : key;
}

bool isShortcutSection(const QString &name, int *id) {
	const QStringList parts = name.split('_', Qt::KeepEmptyParts);
	if (parts.size() < 2 || parts.first().compare(kShortcutPrefix, Qt::CaseInsensitive) != 0) return false;
	*id = parts.at(1).toInt();
	return true;
}
} // namespace

SettingsModel::SettingsModel() {
	CHECK_SIP_THREAD();
	auto coreModel = CoreModel::getInstance();
	connect(coreModel->thread(), &QThread::finished, this, &SettingsModel::onThreadFinished);
	mConfig = coreModel->getCore()->getConfig();
	coreModel->getLogger()->applyConfig(mConfig);
	// Call tones and ringing stay off with do-not-disturb, from the start on.
	if (dndEnabled()) enableDnd(true);
	connect(coreModel.get(), &CoreModel::globalStateChanged, this,
	        [this](const auto &, vantrope::GlobalState state, const auto &) { onGlobalStateChanged(state); });
	connect(coreModel.get(), &CoreModel::configuringStatus, this,
	        [this](const auto &, vantrope::ConfiguringState status, const auto &) { onConfiguringStatus(status); });
	connect(coreModel.get(), &CoreModel::defaultAccountChanged, this, [this]() {
		CHECK_SIP_THREAD();
		emit disableMeetingsFeatureChanged();
	});
	connect(coreModel.get(), &CoreModel::firstCallStarted, this, [this]() { deleteCaptureGraph(); });
	connect(coreModel.get(), &CoreModel::lastCallEnded, this, [this]() {
		if (mCaptureGraphReferenceCount > 0) createCaptureGraph();
	});
	connect(coreModel.get(), &CoreModel::audioDevicesListUpdated, this, [this]() {
		qCInfo(lcSettings).noquote() << log("audio device list updated");
		updateCallSettings();
	});
	connect(coreModel.get(), &CoreModel::audioDeviceChanged, this,
	        [this](const auto &, const std::shared_ptr<vantrope::AudioDevice> &device) {
		        qCInfo(lcSettings).noquote() << log("audio device changed");
		        if (device)
			        qCInfo(lcSettings).noquote()
			            << log("device :") << Utils::cppStringToQString(device->getDeviceName());
	        });
}

SettingsModel::~SettingsModel() {
	// The last owner usually lets go as the SIP thread ends, while the
	// application goes away: compare threads without asking the application.
	if (QThread::currentThread() != thread())
		qCCritical(lcThread).noquote() << "[Thread] Not processing in Vantrope thread from " << log(Q_FUNC_INFO);
	delete mCaptureGraph;
	mCaptureGraph = nullptr;
	mConfig.reset();
}

std::shared_ptr<SettingsModel> SettingsModel::create() {
	QMutexLocker locker(&gInstanceMutex);
	if (!gInstance) gInstance = std::make_shared<SettingsModel>();
	return gInstance;
}

std::shared_ptr<SettingsModel> SettingsModel::getInstance() {
	QMutexLocker locker(&gInstanceMutex);
	return gInstance;
}

void SettingsModel::onThreadFinished() {
	std::shared_ptr<SettingsModel> last;
	{
		QMutexLocker locker(&gInstanceMutex);
		last = std::move(gInstance);
	}
}

std::shared_ptr<vantrope::Core> SettingsModel::core() const {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

// A new core (a restart, a remote configuration) comes with its own
// configuration: follow it, or settings would go to a stopped core's file.
void SettingsModel::onGlobalStateChanged(vantrope::GlobalState state) {
	CHECK_SIP_THREAD();
	if (state != vantrope::GlobalState::On) return;
	if (auto current = core()) mConfig = current->getConfig();
	notifyConfigReady();
}

void SettingsModel::onConfiguringStatus(vantrope::ConfiguringState status) {
	CHECK_SIP_THREAD();
	if (status != vantrope::ConfiguringState::Successful) return;
	if (auto current = core()) mConfig = current->getConfig();
	notifyConfigReady();
}

void SettingsModel::notifyConfigReady() {
	emit disableChatFeatureChanged(getDisableChatFeature());
	emit hideNotificationCounterChanged(getHideNotificationCounter());
	emit disableMeetingsFeatureChanged();
	emit hideSettingsChanged(getHideSettings());
	emit hideAccountSettingsChanged(getHideAccountSettings());
	emit hideFpsChanged(getHideFps());
	emit disableCallRecordingsChanged(getDisableCallRecordings());
	emit assistantHideCreateAccountChanged(getAssistantHideCreateAccount());
	emit assistantDisableQrCodeChanged(getAssistantDisableQrCode());
	emit assistantHideThirdPartyAccountChanged(getAssistantHideThirdPartyAccount());
	emit hideSipAddressesChanged(getHideSipAddresses());
	emit darkModeAllowedChanged(getDarkModeAllowed());
	emit fileTransferServerChanged(getFileTransferServer());
	emit assistantGoDirectlyToThirdPartySipAccountLoginChanged(getAssistantGoDirectlyToThirdPartySipAccountLogin());
	emit assistantThirdPartySipAccountDomainChanged(getAssistantThirdPartySipAccountDomain());
	emit assistantThirdPartySipAccountTransportChanged(getAssistantThirdPartySipAccountTransport());
	emit autoStartChanged(getAutoStart());
	emit exitOnCloseChanged(getExitOnClose());
	emit syncLdapContactsChanged(getSyncLdapContacts());
	emit configLocaleChanged(getConfigLocale());
	emit downloadFolderChanged(getDownloadFolder());
	emit shortcutCountChanged(getShortcutCount());
	emit shortcutsChanged(getShortcuts());
	emit usernameOnlyForLdapLookupsInCallsChanged(getUsernameOnlyForLdapLookupsInCalls());
	emit usernameOnlyForCardDAVLookupsInCallsChanged(getUsernameOnlyForCardDAVLookupsInCalls());
	emit commandLineChanged(getCommandLine());
	emit disableCommandLineChanged(getDisableCommandLine());
	emit themeMainColorChanged(getThemeMainColor());
	emit themeAboutPictureUrlChanged(getThemeAboutPictureUrl());
	// Also saved from the settings copy: a copy that missed a provisioned value would write the old one back.
	emit disableBroadcastFeatureChanged(getDisableBroadcastFeature());
	emit disableCallForwardChanged(getDisableCallForward());
	emit maxAccountChanged(getMaxAccount());
}

//--------------------------------------------------------------------------------------------------
// Reading and writing keys

std::string SettingsModel::getEntryFullName(const std::string &section, const std::string &key) const {
	return entryName(*mConfig, section, key);
}

bool SettingsModel::isReadOnly(const std::string &section, const std::string &key) const {
	return mConfig->hasEntry(section, key + "/readonly");
}

bool SettingsModel::readBool(const char *section, const char *key, bool defaultValue) const {
	return mConfig->getBool(section, getEntryFullName(section, key), defaultValue);
}

int SettingsModel::readInt(const char *section, const char *key, int defaultValue) const {
	return mConfig->getInt(section, getEntryFullName(section, key), defaultValue);
}

QString SettingsModel::readString(const char *section, const char *key, const QString &defaultValue) const {
	return Utils::cppStringToQString(
	    mConfig->getString(section, getEntryFullName(section, key), Utils::qStringToCppString(defaultValue)));
}

bool SettingsModel::refuseLocked(const char *section, const char *key, bool sameValue) {
	if (!isReadOnly(section, key)) return false;
	if (!sameValue) {
		qCWarning(lcSettings).noquote() << log(
		    QStringLiteral("[%1] %2 is locked by the configuration: the change is refused").arg(section, key));
		emit lockedSettingRefused(QString::fromUtf8(key));
	}
	return true;
}

bool SettingsModel::writeBool(const char *section, const char *key, bool value) {
	if (refuseLocked(section, key, readBool(section, key, !value) == value)) return false;
	mConfig->setBool(section, key, value);
	return true;
}

bool SettingsModel::writeInt(const char *section, const char *key, int value) {
	if (refuseLocked(section, key, readInt(section, key, value) == value)) return false;
	mConfig->setInt(section, key, value);
	return true;
}

bool SettingsModel::writeString(const char *section, const char *key, const QString &value) {
	if (refuseLocked(section, key, readString(section, key, value) == value)) return false;
	mConfig->setString(section, key, Utils::qStringToCppString(value));
	return true;
}

// Getter and setter pairs of the plain keys. A changed-only setter stops on
// the value in force; every setter announces what the configuration holds
// after the write, which differs from the value asked for only when a lock refused it.
#define BOOL_KEY(Getter, Setter, Signal, Section, Key, Default, ChangedOnly, CheckGet, CheckSet)                       \
	bool SettingsModel::Getter() const {                                                                               \
		if (CheckGet) CHECK_SIP_THREAD();                                                                              \
		return readBool(Section, Key, Default);                                                                        \
	}                                                                                                                  \
	void SettingsModel::Setter(bool value) {                                                                           \
		if (CheckSet) CHECK_SIP_THREAD();                                                                              \
		if (ChangedOnly && value == Getter()) return;                                                                  \
		writeBool(Section, Key, value);                                                                                \
		emit Signal(Getter());                                                                                         \
	}

#define INT_SWITCH_KEY(Getter, Setter, Signal, Section, Key, Default, ChangedOnly, CheckGet, CheckSet)                 \
	bool SettingsModel::Getter() const {                                                                               \
		if (CheckGet) CHECK_SIP_THREAD();                                                                              \
		return readBool(Section, Key, Default != 0);                                                                   \
	}                                                                                                                  \
	void SettingsModel::Setter(bool value) {                                                                           \
		if (CheckSet) CHECK_SIP_THREAD();                                                                              \
		if (ChangedOnly && value == Getter()) return;                                                                  \
		writeInt(Section, Key, value ? 1 : 0);                                                                         \
		emit Signal(Getter());                                                                                         \
	}

#define STRING_KEY(Getter, Setter, Signal, Section, Key, Default)                                                      \
	QString SettingsModel::Getter() const {                                                                            \
		CHECK_SIP_THREAD();                                                                                            \
		return readString(Section, Key, Default);                                                                      \
	}                                                                                                                  \
	void SettingsModel::Setter(const QString &value) {                                                                 \
		if (value == Getter()) return;                                                                                 \
		writeString(Section, Key, value);                                                                              \
		emit Signal(Getter());                                                                                         \
	}

constexpr bool ChangedOnly = true;
constexpr bool Unconditional = false;

BOOL_KEY(getDisableChatFeature, setDisableChatFeature, disableChatFeatureChanged, kUi, "disable_chat_feature", false,
         ChangedOnly, true, false)
BOOL_KEY(getDisableBroadcastFeature, setDisableBroadcastFeature, disableBroadcastFeatureChanged, kUi,
         "disable_broadcast_feature", true, ChangedOnly, true, false)
BOOL_KEY(getDisableCallForward, setDisableCallForward, disableCallForwardChanged, kUi, "disable_call_forward", true,
         ChangedOnly, true, false)
BOOL_KEY(getDisableCallRecordings, setDisableCallRecordings, disableCallRecordingsChanged, kUi,
         "disable_call_recordings_feature", false, ChangedOnly, true, false)
BOOL_KEY(getDisableCommandLine, setDisableCommandLine, disableCommandLineChanged, kUi, "disable_command_line", false,
         ChangedOnly, true, false)
BOOL_KEY(getHideSettings, setHideSettings, hideSettingsChanged, kUi, "hide_settings", false, ChangedOnly, true, false)
BOOL_KEY(getHideAccountSettings, setHideAccountSettings, hideAccountSettingsChanged, kUi, "hide_account_settings",
         false, ChangedOnly, true, false)
BOOL_KEY(getHideSipAddresses, setHideSipAddresses, hideSipAddressesChanged, kUi, "hide_sip_addresses", false,
         ChangedOnly, true, false)
BOOL_KEY(getHideFps, setHideFps, hideFpsChanged, kUi, "hide_fps", true, ChangedOnly, true, false)
BOOL_KEY(getHideNotificationCounter, setHideNotificationCounter, hideNotificationCounterChanged, kUi,
         "hide_systray_notification_counter", false, ChangedOnly, true, false)
BOOL_KEY(getDarkModeAllowed, setDarkModeAllowed, darkModeAllowedChanged, kUi, "dark_mode_allowed", false, ChangedOnly,
         true, false)
BOOL_KEY(getExitOnClose, setExitOnClose, exitOnCloseChanged, kUi, "exit_on_close", false, ChangedOnly, true, false)
BOOL_KEY(getAutoStart, setAutoStart, autoStartChanged, kUi, "auto_start", false, ChangedOnly, true, false)
BOOL_KEY(getAssistantHideCreateAccount, setAssistantHideCreateAccount, assistantHideCreateAccountChanged, kUi,
         "assistant_hide_create_account", false, ChangedOnly, true, false)
BOOL_KEY(getAssistantDisableQrCode, setAssistantDisableQrCode, assistantDisableQrCodeChanged, kUi,
         "assistant_disable_qr_code", true, ChangedOnly, true, false)
BOOL_KEY(getAssistantHideThirdPartyAccount, setAssistantHideThirdPartyAccount, assistantHideThirdPartyAccountChanged,
         kUi, "assistant_hide_third_party_account", false, ChangedOnly, true, false)
BOOL_KEY(getAssistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin,
         assistantGoDirectlyToThirdPartySipAccountLoginChanged, kUi,
         "assistant_go_directly_to_third_party_sip_account_login", false, ChangedOnly, true, false)
BOOL_KEY(getSyncLdapContacts, setSyncLdapContacts, syncLdapContactsChanged, kUi, "sync_ldap_contacts", false,
         ChangedOnly, true, false)
BOOL_KEY(getUsernameOnlyForLdapLookupsInCalls, setUsernameOnlyForLdapLookupsInCalls,
         usernameOnlyForLdapLookupsInCallsChanged, kUi, "username_only_for_ldap_lookups_in_calls", false, ChangedOnly,
         true, false)
BOOL_KEY(getUsernameOnlyForCardDAVLookupsInCalls, setUsernameOnlyForCardDAVLookupsInCalls,
         usernameOnlyForCardDAVLookupsInCallsChanged, kUi, "username_only_for_carddav_lookups_in_calls", false,
         ChangedOnly, true, false)
BOOL_KEY(getCreateEndToEndEncryptedMeetingsAndGroupCalls, setCreateEndToEndEncryptedMeetingsAndGroupCalls,
         createEndToEndEncryptedMeetingsAndGroupCallsChanged, kApp, "create_e2e_encrypted_conferences", false,
         Unconditional, true, true)

INT_SWITCH_KEY(getShowPastMeetings, setShowPastMeetings, showPastMeetingsChanged, kUi, "show_past_meetings", 0,
               Unconditional, false, false)
INT_SWITCH_KEY(getVfsEnabled, setVfsEnabled, vfsEnabledChanged, kUi, "vfs_enabled", 0, Unconditional, true, true)
INT_SWITCH_KEY(getAutoAnswerEnabled, setAutoAnswerEnabled, autoAnswerEnabledChanged, kUi, "auto_answer", 0, ChangedOnly,
               true, true)
INT_SWITCH_KEY(getAutomaticallyRecordCallsEnabled, setAutomaticallyRecordCallsEnabled,
               automaticallyRecordCallsEnabledChanged, kUi, "automatically_record_calls", 0, Unconditional, true, true)
INT_SWITCH_KEY(getKeepCallViewInBackground, setKeepCallViewInBackground, keepCallViewInBackgroundChanged, kUi,
               "keep_calls_window_in_background", 0, ChangedOnly, true, true)
INT_SWITCH_KEY(getDisplayNotificationContent, setDisplayNotificationContent, displayNotificationContentChanged, kUi,
               "display_notification_content", 1, Unconditional, true, true)
INT_SWITCH_KEY(getCrashReporterEnabled, setCrashReporterEnabled, crashReporterEnabledChanged, kApp,
               "send_logs_to_crashlytics", 1, Unconditional, true, true)

STRING_KEY(getAssistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain,
           assistantThirdPartySipAccountDomainChanged, kUi, "assistant_third_party_sip_account_domain", QString())
STRING_KEY(getAssistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport,
           assistantThirdPartySipAccountTransportChanged, kUi, "assistant_third_party_sip_account_transport", "TLS")
STRING_KEY(getConfigLocale, setConfigLocale, configLocaleChanged, kUi, "locale", QString())
STRING_KEY(getThemeMainColor, setThemeMainColor, themeMainColorChanged, kUi, "theme_main_color", "orvia")
STRING_KEY(getThemeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged, kUi,
           "theme_about_picture_url", QString())
STRING_KEY(getCommandLine, setCommandLine, commandLineChanged, kUi, "command_line", QString())

bool SettingsModel::getDisableMeetingsFeature() const {
	return readBool(kUi, "disable_meetings_feature", false);
}

void SettingsModel::setDisableMeetingsFeature(bool value) {
	writeBool(kUi, "disable_meetings_feature", value);
	emit disableMeetingsFeatureChanged();
}

int SettingsModel::getMaxAccount() const {
	CHECK_SIP_THREAD();
	return readInt(kUi, "max_account", 0);
}

void SettingsModel::setMaxAccount(int value) {
	if (value == getMaxAccount()) return;
	writeInt(kUi, "max_account", value);
	emit maxAccountChanged(getMaxAccount());
}

int SettingsModel::getShortcutCount() const {
	CHECK_SIP_THREAD();
	return readInt(kUi, "shortcut_count", 0);
}

void SettingsModel::setShortcutCount(int value) {
	if (value == getShortcutCount()) return;
	writeInt(kUi, "shortcut_count", value);
	emit shortcutCountChanged(getShortcutCount());
}

QVariantList SettingsModel::getShortcuts() const {
	CHECK_SIP_THREAD();
	QVariantList shortcuts;
	for (const auto &section : mConfig->getSectionsNamesList()) {
		int id = 0;
		if (!isShortcutSection(Utils::cppStringToQString(section), &id)) continue;
		QVariantMap shortcut;
		shortcut["id"] = id;
		for (const char *key : {"name", "link", "icon"})
			shortcut[key] = Utils::cppStringToQString(mConfig->getString(section, key, ""));
		shortcuts << shortcut;
	}
	return shortcuts;
}

void SettingsModel::setShortcuts(const QVariantList &shortcuts) {
	if (shortcuts == getShortcuts()) return;
	for (const auto &section : mConfig->getSectionsNamesList()) {
		int id = 0;
		if (isShortcutSection(Utils::cppStringToQString(section), &id)) mConfig->cleanSection(section);
	}
	for (int i = 0; i < shortcuts.size(); ++i) {
		const QVariantMap shortcut = shortcuts.at(i).toMap();
		const std::string section = "shortcut_" + std::to_string(i);
		for (const char *key : {"name", "link", "icon"})
			mConfig->setString(section, key, Utils::qStringToCppString(shortcut.value(key).toString()));
	}
	emit shortcutsChanged(shortcuts);
}

QFont SettingsModel::getEmojiFont() const {
	const QString family = QFontDatabase::font("Noto Color Emoji", QString(), 10).family();
	return QFont(readString(kUi, "emoji_font", family), getEmojiFontSize());
}

int SettingsModel::getEmojiFontSize() const {
	return readInt(kUi, "emoji_font_size", 10);
}

QFont SettingsModel::getTextMessageFont() const {
	return QFont(readString(kUi, "text_message_font", QApplication::font().family()), getTextMessageFontSize());
}

int SettingsModel::getTextMessageFontSize() const {
	return readInt(kUi, "text_message_font_size", 10);
}

QString SettingsModel::getDownloadFolder() const {
	return readString(kUi, "download_folder");
}

void SettingsModel::setDownloadFolder(const QString &folder) {
	if (folder == getDownloadFolder()) return;
	QString path = folder;
	// Empty means the default folder, not the root.
	if (!path.isEmpty() && !path.endsWith(QDir::separator())) path += QDir::separator();
	if (!writeString(kUi, "download_folder", path)) {
		emit downloadFolderChanged(getDownloadFolder());
		return;
	}
	qCInfo(lcSettings).noquote() << log(QStringLiteral("Set download folder %1").arg(path));
	vantrope::Factory::get()->setDownloadDir(
	    Utils::qStringToCppString(path.isEmpty() ? AppPaths::getDownloadDirPath() : path));
	emit downloadFolderChanged(path);
}

QString SettingsModel::getSavedCallsFolder() const {
	QString folder = readString(kUi, "saved_calls_folder");
	if (folder.isEmpty()) folder = getSavedVideosFolder(mConfig);
	return QDir::cleanPath(folder) + QDir::separator();
}

QString SettingsModel::getSavedVideosFolder(const std::shared_ptr<vantrope::Config> &config) {
	const QString folder =
	    Utils::cppStringToQString(config->getString(kUi, entryName(*config, kUi, "saved_videos_folder"), ""));
	return folder.isEmpty() ? AppPaths::getCapturesDirPath() : folder;
}

QString SettingsModel::getDeviceName(const std::shared_ptr<vantrope::Config> &config) {
	return Utils::cppStringToQString(config->getString(kUi, entryName(*config, kUi, "device_name"),
	                                                   Utils::qStringToCppString(QSysInfo::machineHostName())));
}

void SettingsModel::setAutoCheckForUpdateOnStart(bool value) {
	writeInt(kUi, "auto_check_for_update_on_start", value ? 1 : 0);
	emit autoCheckForUpdateOnStartChanged();
}

void SettingsModel::setCheckForUpdateEnabled(bool value) {
	writeInt(kUi, "check_for_update_enabled", value ? 1 : 0);
	emit checkForUpdateEnabledChanged();
}

//--------------------------------------------------------------------------------------------------
// Calls, chat and notifications

QString SettingsModel::getCallForwardToAddress() const {
	CHECK_SIP_THREAD();
	return readString(kUi, "call_forward_to_address");
}

void SettingsModel::setCallForwardToAddress(const QString &value) {
	writeString(kUi, "call_forward_to_address", value);
	emit callForwardToAddressChanged(getCallForwardToAddress());
}

bool SettingsModel::dndEnabled() const {
	CHECK_SIP_THREAD();
	return dndEnabled(mConfig);
}

bool SettingsModel::dndEnabled(const std::shared_ptr<vantrope::Config> &config) {
	if (!config) return false;
	return config->getBool(kUi, entryName(*config, kUi, "do_not_disturb"), false);
}

void SettingsModel::enableDnd(bool enable) {
	CHECK_SIP_THREAD();
	// Locked on the other value: refused, and tones and ringing stay as the lock wants them.
	if (!writeInt(kUi, "do_not_disturb", enable ? 1 : 0) && dndEnabled() != enable) {
		emit dndChanged(dndEnabled());
		return;
	}
	setCallToneIndicationsEnabled(!enable);
	enableRinging(!enable);
	emit dndChanged(dndEnabled());
}

QString SettingsModel::getChatNotificationSoundPath() const {
	static const QString defaultPath =
	    Utils::cppStringToQString(vantrope::Factory::get()->getSoundResourcesDir()) + "/incoming_chat.wav";
	return readString(kUi, "chat_sound_notification_file", defaultPath);
}

void SettingsModel::setChatNotificationSoundPath(const QString &path) {
	writeString(kUi, "chat_sound_notification_file", QDir::cleanPath(path));
	emit chatNotificationSoundPathChanged(getChatNotificationSoundPath());
}

bool SettingsModel::getStandardChatEnabled() const {
	if (getDisableChatFeature()) return false;
	return readBool(kUi, "standard_chat_enabled", true);
}

bool SettingsModel::getSecureChatEnabled() const {
	if (getDisableChatFeature()) return false;
	if (!readBool(kUi, "secure_chat_enabled", true)) return false;
	if (!isVexaAvailable()) return false;
	auto account = core()->getDefaultAccount();
	if (!account || account->getParams()->getVexaServerUrl().empty()) return false;
	return defaultAccountHasConferenceFactory();
}

bool SettingsModel::defaultAccountHasConferenceFactory() const {
	auto account = core()->getDefaultAccount();
	return account && !account->getParams()->getConferenceFactoryUri().empty();
}

bool SettingsModel::isVexaAvailable() const {
	return core()->vexaX3DhAvailable();
}

std::shared_ptr<vantrope::FriendList> SettingsModel::getCardDAVListForNewFriends() {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto current = coreModel ? coreModel->getCore() : nullptr;
	if (!current) return nullptr;
	const std::string name = current->getConfig()->getString(kUi, "friend_list_to_store_newly_created_contacts", "");
	return name.empty() ? nullptr : current->getFriendListByName(name);
}

void SettingsModel::setCardDAVListForNewFriends(const std::string &name) {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto current = coreModel ? coreModel->getCore() : nullptr;
	if (current) current->getConfig()->setString(kUi, "friend_list_to_store_newly_created_contacts", name);
}

bool SettingsModel::getSystrayNotificationBlink() const {
	return readBool(kUi, "systray_notification_blink", true);
}

bool SettingsModel::getSystrayNotificationFiltered() const {
	return readBool(kUi, "systray_notification_filtered", false);
}

bool SettingsModel::getSystrayNotificationGlobal() const {
	return readBool(kUi, "systray_notification_global", true);
}

//--------------------------------------------------------------------------------------------------
// Directories

bool SettingsModel::clearLocalLdapFriendsUponStartup(const std::shared_ptr<vantrope::Config> &config) {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	return config && config->getBool(kUi, entryName(*config, kUi, "clear_local_ldap_friends_upon_startup"), false);
}

int SettingsModel::getCardDAVMinCharResearch() const {
	CHECK_SIP_THREAD();
	return readInt(kCardDav, "min_characters", 0);
}

void SettingsModel::setCardDAVMinCharResearch(int value) {
	CHECK_SIP_THREAD();
	writeInt(kCardDav, "min_characters", value);
	emit cardDAVMinCharResearchChanged(getCardDAVMinCharResearch());
}

//--------------------------------------------------------------------------------------------------
// Logs

bool SettingsModel::getLogsEnabled() const {
	CHECK_SIP_THREAD();
	return getLogsEnabled(mConfig);
}

void SettingsModel::setLogsEnabled(bool value) {
	CHECK_SIP_THREAD();
	writeInt(kUi, "logs_enabled", value ? 1 : 0);
	const bool enabled = getLogsEnabled();
	CoreModel::getInstance()->getLogger()->enableLogCollection(enabled);
	emit logsEnabledChanged(enabled);
}

bool SettingsModel::getFullLogsEnabled() const {
	CHECK_SIP_THREAD();
	return getFullLogsEnabled(mConfig);
}

void SettingsModel::setFullLogsEnabled(bool value) {
	CHECK_SIP_THREAD();
	writeInt(kUi, "full_logs_enabled", value ? 1 : 0);
	const bool enabled = getFullLogsEnabled();
	CoreModel::getInstance()->getLogger()->setVerbose(enabled);
	emit fullLogsEnabledChanged(enabled);
}

QString SettingsModel::getLogsFolder() const {
	CHECK_SIP_THREAD();
	return getLogsFolder(mConfig);
}

QString SettingsModel::getLogsEmail() const {
	CHECK_SIP_THREAD();
	return readString(kUi, "logs_email", kDefaultLogsEmail);
}

bool SettingsModel::getLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	return config && config->getBool(kUi, entryName(*config, kUi, "logs_enabled"), false);
}

bool SettingsModel::getFullLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	return config && config->getBool(kUi, entryName(*config, kUi, "full_logs_enabled"), false);
}

QString SettingsModel::getLogsFolder(const std::shared_ptr<vantrope::Config> &config) {
	const std::string folder = Utils::qStringToCppString(AppPaths::getLogsDirPath());
	return Utils::cppStringToQString(config ? config->getString(kUi, entryName(*config, kUi, "logs_folder"), folder)
	                                        : folder);
}

std::shared_ptr<vantrope::Config> SettingsModel::readUserConfig() {
	return std::make_shared<vantrope::Config>(Utils::qStringToCppString(AppPaths::getConfigFilePath("", false)), "");
}

QString SettingsModel::getLogsUploadUrl() const {
	CHECK_SIP_THREAD();
	return Utils::cppStringToQString(core()->getLogCollectionUploadServerUrl());
}

void SettingsModel::setLogsUploadUrl(const QString &url) {
	CHECK_SIP_THREAD();
	if (url == getLogsUploadUrl()) return;
	core()->setLogCollectionUploadServerUrl(Utils::qStringToCppString(url));
	emit logsUploadUrlChanged();
}

void SettingsModel::sendLogs() {
	CHECK_SIP_THREAD();
	auto current = core();
	qCInfo(lcSettings).noquote() << QStringLiteral("Send logs to: `%1` from `%2`.")
	                                    .arg(Utils::cppStringToQString(current->getLogCollectionUploadServerUrl()),
	                                         Utils::cppStringToQString(vantrope::Core::getLogCollectionPath()));
	current->uploadLogCollection();
}

void SettingsModel::cleanLogs() {
	CHECK_SIP_THREAD();
	vantrope::Core::resetLogCollection();
}

//--------------------------------------------------------------------------------------------------
// Other keys

QString SettingsModel::getDefaultDomain() const {
	return getDefaultDomain(mConfig);
}

QString SettingsModel::getDefaultDomain(const std::shared_ptr<vantrope::Config> &config) {
	return Utils::cppStringToQString(
	    config ? config->getString(kApp, entryName(*config, kApp, "default_domain"), kDefaultDomain) : kDefaultDomain);
}

int SettingsModel::getEphemeralNotReadLifetime() const {
	return readInt(kMisc, "ephemeral_not_read_lifetime", -1);
}

QString SettingsModel::getOverriddenBZipPath() const {
	CHECK_SIP_THREAD();
	return readString(kMisc, "bzip_download_path");
}

void SettingsModel::setOverriddenBZipPath(const QString &path) {
	writeString(kMisc, "bzip_download_path", path);
}

QString SettingsModel::getVersionCheckUrl() const {
	return readString(kMisc, "version_check_url_root");
}

void SettingsModel::setVersionCheckUrl(const QString &url) {
	if (url == getVersionCheckUrl()) return;
	writeString(kMisc, "version_check_url_root", url.trimmed());
	emit versionCheckUrlChanged();
}

//--------------------------------------------------------------------------------------------------
// Held by the core

bool SettingsModel::getIpv6Enabled() const {
	CHECK_SIP_THREAD();
	return core()->ipv6Enabled();
}

void SettingsModel::setIpv6Enabled(bool value) {
	CHECK_SIP_THREAD();
	if (value == getIpv6Enabled()) return;
	core()->enableIpv6(value);
	emit ipv6EnabledChanged(getIpv6Enabled());
}

bool SettingsModel::getCallToneIndicationsEnabled() const {
	CHECK_SIP_THREAD();
	return core()->callToneIndicationsEnabled();
}

void SettingsModel::setCallToneIndicationsEnabled(bool value) {
	CHECK_SIP_THREAD();
	if (value == getCallToneIndicationsEnabled()) return;
	core()->enableCallToneIndications(value);
	emit callToneIndicationsEnabledChanged(getCallToneIndicationsEnabled());
}

vantrope::Conference::Layout SettingsModel::getDefaultConferenceLayout() const {
	CHECK_SIP_THREAD();
	return core()->getDefaultConferenceLayout();
}

void SettingsModel::setDefaultConferenceLayout(vantrope::Conference::Layout layout) {
	CHECK_SIP_THREAD();
	core()->setDefaultConferenceLayout(layout);
	emit conferenceLayoutChanged();
}

vantrope::MediaEncryption SettingsModel::getDefaultMediaEncryption() const {
	CHECK_SIP_THREAD();
	return core()->getMediaEncryption();
}

void SettingsModel::setDefaultMediaEncryption(vantrope::MediaEncryption encryption) {
	CHECK_SIP_THREAD();
	core()->setMediaEncryption(encryption);
	emit mediaEncryptionChanged();
}

bool SettingsModel::getMediaEncryptionMandatory() const {
	CHECK_SIP_THREAD();
	return core()->isMediaEncryptionMandatory();
}

void SettingsModel::setMediaEncryptionMandatory(bool mandatory) {
	CHECK_SIP_THREAD();
	core()->setMediaEncryptionMandatory(mandatory);
	emit mediaEncryptionMandatoryChanged();
}

bool SettingsModel::getAutoDownloadReceivedFiles() const {
	CHECK_SIP_THREAD();
	return core()->getMaxSizeForAutoDownloadIncomingFiles() != -1;
}

void SettingsModel::setAutoDownloadReceivedFiles(bool value) {
	CHECK_SIP_THREAD();
	core()->setMaxSizeForAutoDownloadIncomingFiles(value ? 0 : -1);
	emit autoDownloadReceivedFilesChanged(getAutoDownloadReceivedFiles());
}

QString SettingsModel::getFileTransferServer() const {
	return Utils::cppStringToQString(core()->getFileTransferServer());
}

void SettingsModel::setFileTransferServer(const QString &url) {
	const QString trimmed = url.trimmed();
	const QUrl parsed(trimmed, QUrl::TolerantMode);
	const bool accepted =
	    trimmed.isEmpty() ||
	    (parsed.isValid() && parsed.scheme().compare("https", Qt::CaseInsensitive) == 0 && !parsed.host().isEmpty());
	if (accepted) core()->setFileTransferServer(Utils::qStringToCppString(trimmed));
	// Refused or not, the view shows what is in force.
	emit fileTransferServerChanged(getFileTransferServer());
}

//--------------------------------------------------------------------------------------------------
// Audio and video devices

QVariantMap SettingsModel::getCaptureDevice() const {
	CHECK_SIP_THREAD();
	auto current = core();
	auto device = current->getInputAudioDevice();
	return ToolModel::audioDeviceToMap(device ? device : current->getDefaultInputAudioDevice());
}

QVariantMap SettingsModel::getPlaybackDevice() const {
	CHECK_SIP_THREAD();
	auto current = core();
	auto device = current->getOutputAudioDevice();
	return ToolModel::audioDeviceToMap(device ? device : current->getDefaultOutputAudioDevice());
}

QVariantMap SettingsModel::getRingerDevice() const {
	CHECK_SIP_THREAD();
	for (const auto &device : core()->getExtendedAudioDevices())
		if (device->getUseForRinging()) return ToolModel::audioDeviceToMap(device);
	return ToolModel::audioDeviceToMap(nullptr);
}

namespace {
QVariantList devicesWith(const std::shared_ptr<vantrope::Core> &core, vantrope::AudioDevice::Capabilities capability) {
	QVariantList devices;
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(capability)) devices << ToolModel::audioDeviceToMap(device);
	return devices;
}
} // namespace

QVariantList SettingsModel::getCaptureDevices() const {
	CHECK_SIP_THREAD();
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityRecord);
}

QVariantList SettingsModel::getPlaybackDevices() const {
	CHECK_SIP_THREAD();
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityPlay);
}

QVariantList SettingsModel::getRingerDevices() const {
	CHECK_SIP_THREAD();
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityPlay);
}

void SettingsModel::setCaptureDevice(const QVariantMap &device) {
	CHECK_SIP_THREAD();
	const QVariant id = device.value("id");
	qCInfo(lcSettings).noquote() << log("Trying to set capture device with id :") << id.toString();
	if (getCaptureDevice().value("id") == id) {
		qCWarning(lcSettings).noquote() << log("Trying to set capture device that is the current one :")
		                                << id.toString() << "; return";
		return;
	}
	auto found = ToolModel::findAudioDevice(id.toString(), 1);
	if (!found) {
		const QString error = tr("set_capture_device_error").arg(id.toString());
		qCWarning(lcSettings).noquote() << log(error) << device;
		emit setCaptureDeviceFailed(error);
		return;
	}
	qCInfo(lcSettings).noquote() << log("Set capture device") << id.toString();
	core()->setDefaultInputAudioDevice(found);
	core()->setInputAudioDevice(found);
	resetCaptureGraph();
}

// A refused playback device is reported like a refused capture device, so the
// view does not keep showing a device that is not in use.
void SettingsModel::setPlaybackDevice(const QVariantMap &device) {
	CHECK_SIP_THREAD();
	const QVariant id = device.value("id");
	qCInfo(lcSettings).noquote() << log("Trying to set playback device with id :") << id.toString();
	if (getPlaybackDevice().value("id") == id) {
		qCWarning(lcSettings).noquote() << log("Trying to set playback device that is the current one :")
		                                << id.toString() << "; return";
		return;
	}
	auto found = ToolModel::findAudioDevice(id.toString(), 2);
	if (!found) {
		qCWarning(lcSettings).noquote()
		    << log("Cannot set Playback device. The ID cannot be matched with an existant device : ") << device;
		emit setPlaybackDeviceFailed(tr("set_playback_device_error").arg(id.toString()));
		return;
	}
	qCInfo(lcSettings).noquote() << log("Set playback device") << id.toString();
	core()->setDefaultOutputAudioDevice(found);
	core()->setOutputAudioDevice(found);
	resetCaptureGraph();
}

// Announces the device that rings afterwards: an identifier no device has leaves none.
void SettingsModel::setRingerDevice(QVariantMap device) {
	CHECK_SIP_THREAD();
	const std::string id = Utils::qStringToCppString(device.value("id").toString());
	for (const auto &candidate : core()->getExtendedAudioDevices())
		candidate->setUseForRinging(candidate->getId() == id);
	emit ringerDeviceChanged(getRingerDevice());
}

QString SettingsModel::getVideoDevice() const {
	CHECK_SIP_THREAD();
	return Utils::cppStringToQString(core()->getVideoDevice());
}

void SettingsModel::setVideoDevice(const QString &id) {
	CHECK_SIP_THREAD();
	core()->setVideoDevice(Utils::qStringToCppString(id));
	emit videoDeviceChanged(getVideoDevice());
}

QStringList SettingsModel::getVideoDevices() const {
	CHECK_SIP_THREAD();
	QStringList devices;
	for (const auto &device : core()->getVideoDevicesList())
		devices << Utils::cppStringToQString(device);
	return devices;
}

float SettingsModel::getCaptureGain() const {
	CHECK_SIP_THREAD();
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getCaptureGain();
	auto call = core()->getCurrentCall();
	return call ? call->getMicrophoneVolumeGain() : 0.f;
}

float SettingsModel::getPlaybackGain() const {
	CHECK_SIP_THREAD();
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getPlaybackGain();
	auto call = core()->getCurrentCall();
	return call ? call->getSpeakerVolumeGain() : 0.f;
}

namespace {
int thousandths(float gain) {
	return static_cast<int>(gain * 1000);
}
} // namespace

// Announces the gain in force: also when nothing took the gain asked for
// (no test running, no call), so that no view shows a gain applied nowhere.
void SettingsModel::setCaptureGain(float gain) {
	CHECK_SIP_THREAD();
	const float old = getCaptureGain();
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setCaptureGain(gain);
	if (auto call = core()->getCurrentCall()) call->setMicrophoneVolumeGain(gain);
	const float inForce = getCaptureGain();
	if (thousandths(old) != thousandths(inForce) || thousandths(inForce) != thousandths(gain))
		emit captureGainChanged(inForce);
}

void SettingsModel::setPlaybackGain(float gain) {
	CHECK_SIP_THREAD();
	const float old = getPlaybackGain();
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setPlaybackGain(gain);
	if (auto call = core()->getCurrentCall()) call->setSpeakerVolumeGain(gain);
	const float inForce = getPlaybackGain();
	if (thousandths(old) != thousandths(inForce) || thousandths(inForce) != thousandths(gain))
		emit playbackGainChanged(inForce);
}

bool SettingsModel::getEchoCancellationEnabled() const {
	CHECK_SIP_THREAD();
	return core()->echoCancellationEnabled();
}

void SettingsModel::setEchoCancellationEnabled(bool enabled) {
	CHECK_SIP_THREAD();
	core()->enableEchoCancellation(enabled);
	emit echoCancellationEnabledChanged(getEchoCancellationEnabled());
}

void SettingsModel::startEchoCancellerCalibration() {
	CHECK_SIP_THREAD();
	core()->startEchoCancellerCalibration();
}

int SettingsModel::getEchoCancellationCalibration() const {
	CHECK_SIP_THREAD();
	return core()->getEchoCancellationCalibration();
}

bool SettingsModel::getNoiseSuppressionEnabled() const {
	CHECK_SIP_THREAD();
	return core()->noiseSuppressionEnabled();
}

void SettingsModel::setNoiseSuppressionEnabled(bool enabled) {
	CHECK_SIP_THREAD();
	core()->enableNoiseSuppression(enabled);
	emit noiseSuppressionEnabledChanged(getNoiseSuppressionEnabled());
}

QString SettingsModel::getRingtone() const {
	return Utils::cppStringToQString(core()->getRing());
}

// A path that names no file is refused: the views return to the ring sound in force.
void SettingsModel::setRingtone(const QString &path) {
	CHECK_SIP_THREAD();
	if (!path.isEmpty() && QFileInfo::exists(path)) {
		core()->setRing(Utils::qStringToCppString(path));
		emit ringtoneChanged(path);
	} else if (path != getRingtone()) {
		emit ringtoneChanged(getRingtone());
	}
}

void SettingsModel::enableRinging(bool enable) {
	CHECK_SIP_THREAD();
	writeInt(kSound, "disable_ringing", enable ? 0 : 1);
}

bool SettingsModel::getVideoEnabled() const {
	CHECK_SIP_THREAD();
	return core()->videoEnabled();
}

void SettingsModel::setVideoEnabled(bool enabled) {
	CHECK_SIP_THREAD();
	core()->enableVideoCapture(enabled);
	core()->enableVideoDisplay(enabled);
	emit videoEnabledChanged(getVideoEnabled());
}

//--------------------------------------------------------------------------------------------------
// Microphone test and call-settings mode

void SettingsModel::emitDeviceAnnouncements(bool withVideo) {
	emit playbackDeviceChanged(getPlaybackDevice());
	emit playbackDevicesChanged(getPlaybackDevices());
	emit ringerDeviceChanged(getRingerDevice());
	emit ringerDevicesChanged(getRingerDevices());
	emit captureDeviceChanged(getCaptureDevice());
	emit captureDevicesChanged(getCaptureDevices());
	emit playbackGainChanged(getPlaybackGain());
	emit captureGainChanged(getCaptureGain());
	if (withVideo) emit videoDevicesChanged(getVideoDevices());
}

void SettingsModel::accessCallSettings() {
	CHECK_SIP_THREAD();
	startCaptureGraph();
	core()->reloadSoundDevices();
	emitDeviceAnnouncements(false);
	core()->reloadVideoDevices();
	emit videoDevicesChanged(getVideoDevices());
}

void SettingsModel::closeCallSettings() {
	CHECK_SIP_THREAD();
	stopCaptureGraph();
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

void SettingsModel::updateCallSettings() {
	CHECK_SIP_THREAD();
	emitDeviceAnnouncements(true);
}

float SettingsModel::levelToVolume(float decibels) {
	if (decibels < -20) return 0;
	if (decibels > 0) return 1;
	return (decibels + 20) / 20;
}

float SettingsModel::getMicVolume() {
	CHECK_SIP_THREAD();
	float level = -120;
	if (mCaptureGraph && mCaptureGraph->isRunning())
		level = mCaptureGraph->getCaptureVolume();
	else if (auto call = core()->getCurrentCall())
		level = call->getRecordVolume();
	const float volume = levelToVolume(level);
	emit micVolumeChanged(volume);
	return volume;
}

bool SettingsModel::getIsInCall() const {
	CHECK_SIP_THREAD();
	return core()->getCallsNb() != 0;
}

bool SettingsModel::getCaptureGraphRunning() const {
	CHECK_SIP_THREAD();
	return mCaptureGraph && mCaptureGraph->isRunning() && !getIsInCall();
}

void SettingsModel::startCaptureGraph() {
	CHECK_SIP_THREAD();
	if (getIsInCall() || mCaptureGraph) {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Adding capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	} else {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Starting capture graph [%1]").arg(mCaptureGraphReferenceCount));
		createCaptureGraph();
	}
	++mCaptureGraphReferenceCount;
}

void SettingsModel::stopCaptureGraph() {
	CHECK_SIP_THREAD();
	--mCaptureGraphReferenceCount;
	if (mCaptureGraphReferenceCount == 0) {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Stopping capture graph [%1]").arg(mCaptureGraphReferenceCount));
		deleteCaptureGraph();
	} else if (mCaptureGraphReferenceCount < 0) {
		qCCritical(lcSettings).noquote() << log(
		    QStringLiteral("Removing too much capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	} else {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Removing capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	}
}

void SettingsModel::createCaptureGraph() {
	CHECK_SIP_THREAD();
	const std::string playback = Utils::qStringToCppString(getPlaybackDevice().value("id").toString());
	const std::string capture = Utils::qStringToCppString(getCaptureDevice().value("id").toString());
	mCaptureGraph = new CaptureGraph(capture, playback);
	mCaptureGraph->start();
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

void SettingsModel::deleteCaptureGraph() {
	CHECK_SIP_THREAD();
	if (!mCaptureGraph) return;
	if (mCaptureGraph->isRunning()) mCaptureGraph->stop();
	delete mCaptureGraph;
	mCaptureGraph = nullptr;
}

void SettingsModel::resetCaptureGraph() {
	CHECK_SIP_THREAD();
	if (!mCaptureGraph) return;
	deleteCaptureGraph();
	createCaptureGraph();
}
